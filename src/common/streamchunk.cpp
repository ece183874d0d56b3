#include "common/streamchunk.h"

std::size_t CrSafeChunkLength(const char* data, std::size_t remaining, std::size_t requested) {
    std::size_t n = remaining < requested ? remaining : requested;
    if (n > 1 && n < remaining && data[n - 1] == '\r') --n;
    return n;
}

std::size_t Utf16CrSafeChunkLength(const char* data, std::size_t remaining, std::size_t requested) {
    std::size_t n = (remaining < requested ? remaining : requested) & ~static_cast<std::size_t>(1);
    if (n > 2 && n < remaining) {
        unsigned last = static_cast<unsigned char>(data[n - 2]) | (static_cast<unsigned char>(data[n - 1]) << 8);
        if (last == '\r' || (last >= 0xD800 && last <= 0xDBFF)) n -= 2;
    }
    return n;
}

std::size_t CrSafeChunker::Next(char* buf, std::size_t capacity) {
    if (capacity == 0) return 0;
    std::size_t n = 0;
    if (heldCr_) {
        buf[n++] = '\r';
        heldCr_ = false;
    }
    // Fill the whole chunk: a source that hands out little at a time must
    // not leave a chunk that is nothing but a CR.
    bool ended = false;
    while (n < capacity) {
        std::size_t read = source_(context_, buf + n, capacity - n);
        if (read == kChunkSourceError) return kChunkSourceError;
        if (read == 0) {
            ended = true;
            break;
        }
        n += read;
    }
    // A full chunk ending on CR keeps it back for the next call (more may
    // follow); at the source's end it goes out as it is.
    if (!ended && n > 1 && buf[n - 1] == '\r') {
        heldCr_ = true;
        --n;
    }
    return n;
}
