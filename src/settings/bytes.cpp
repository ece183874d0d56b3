/*
 * Little-endian readers and writers over a fixed buffer share a sticky ok_ flag. The first
 * out-of-range Seek, read or write clears it; after that, every read yields zeros and every write
 * is skipped, so a whole sequence of calls can be checked once at the end.
 */
#include "settings/bytes.h"

#include <cstring>

void ByteReader::Seek(size_t offset) {
    // Seeking to exactly size_, the end, is allowed; a seek beyond it clears ok_ and parks at the
    // end.
    if (offset > size_) {
        ok_ = false;
        pos_ = size_;
        return;
    }
    pos_ = offset;
}

bool ByteReader::Take(size_t count) {
    if (!ok_ || count > Remaining()) {
        ok_ = false;
        return false;
    }
    return true;
}

uint8_t ByteReader::U8() {
    if (!Take(1)) return 0;
    return data_[pos_++];
}

uint32_t ByteReader::U32() {
    if (!Take(4)) return 0;
    const uint8_t* p = data_ + pos_;
    pos_ += 4;
    // Assembled byte by byte, so the result does not depend on the host's byte order: bytes 01 02
    // 03 04 read as 0x04030201.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void ByteReader::Bytes(void* dest, size_t count) {
    if (count == 0) return;
    if (!Take(count)) {
        std::memset(dest, 0, count);
        return;
    }
    std::memcpy(dest, data_ + pos_, count);
    pos_ += count;
}

// Reads a fixed-width field: at most width-1 characters are copied, so dest always ends in a
// terminator, and the position moves by the whole width. A failed read leaves dest all zeros.
void ByteReader::Text(char* dest, size_t width) {
    if (width == 0) return;
    std::memset(dest, 0, width);
    if (!Take(width)) return;
    const uint8_t* field = data_ + pos_;
    size_t length = 0;
    while (length < width - 1 && field[length] != 0) ++length;
    std::memcpy(dest, field, length);
    pos_ += width;
}

void ByteWriter::Seek(size_t offset) {
    if (offset > size_) {
        ok_ = false;
        pos_ = size_;
        return;
    }
    pos_ = offset;
}

bool ByteWriter::Take(size_t count) {
    // pos_ > size_ is tested before size_ - pos_, which would otherwise wrap around.
    if (!ok_ || pos_ > size_ || count > size_ - pos_) {
        ok_ = false;
        return false;
    }
    return true;
}

void ByteWriter::U8(uint8_t value) {
    if (!Take(1)) return;
    data_[pos_++] = value;
}

void ByteWriter::U32(uint32_t value) {
    if (!Take(4)) return;
    uint8_t* p = data_ + pos_;
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
    p[2] = static_cast<uint8_t>(value >> 16);
    p[3] = static_cast<uint8_t>(value >> 24);
    pos_ += 4;
}

void ByteWriter::Bytes(const void* source, size_t count) {
    if (count == 0 || !Take(count)) return;
    std::memcpy(data_ + pos_, source, count);
    pos_ += count;
}

void ByteWriter::Zeros(size_t count) {
    if (count == 0 || !Take(count)) return;
    std::memset(data_ + pos_, 0, count);
    pos_ += count;
}

// A longer text is cut to width-1 characters and the rest of the field is zero-filled: "abc" at
// width 8 writes abc and five zeros.
void ByteWriter::Text(const char* text, size_t width) {
    if (width == 0 || !Take(width)) return;
    size_t length = 0;
    while (length < width - 1 && text[length] != 0) ++length;
    std::memcpy(data_ + pos_, text, length);
    std::memset(data_ + pos_ + length, 0, width - length);
    pos_ += width;
}
