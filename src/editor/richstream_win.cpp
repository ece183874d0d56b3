/*
 * Moves text between a rich edit control and memory, or a caller's read and write functions,
 * through EDITSTREAM callbacks. Stream-in from bytes wraps the reader in a CrSafeChunker, and the
 * callback hands its chunks to the control. UTF-16 stream-in cuts the block itself with
 * Utf16CrSafeChunkLength. Stream-out passes every block to a sink; StreamOutToHeap uses a sink
 * that appends to a growing process-heap buffer. Success in each case is a zero dwError once the
 * control returns.
 */
#include "editor/richstream_win.h"

#include "editor/richedit_win.h"

#include <cstring>

namespace {

struct MemorySource {
    const char* data;
    std::size_t remaining;
};

// Copies the smaller of what is left and what fits. With 10 bytes left and a capacity of 4096 it
// copies 10, and the next call returns 0, which ends the input.
std::size_t ReadMemory(void* context, char* buf, std::size_t capacity) {
    MemorySource* source = static_cast<MemorySource*>(context);
    std::size_t n = source->remaining < capacity ? source->remaining : capacity;
    std::memcpy(buf, source->data, n);
    source->data += n;
    source->remaining -= n;
    return n;
}

// Writing 0 to *pcb before anything else means an early return hands the control no bytes, and
// zero bytes end the stream.
DWORD CALLBACK StreamInCallback(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* pcb) {
    CrSafeChunker* chunker = reinterpret_cast<CrSafeChunker*>(cookie);
    *pcb = 0;
    if (cb <= 0) return 0;
    std::size_t n = chunker->Next(reinterpret_cast<char*>(buf), static_cast<std::size_t>(cb));
    // A nonzero return stops the stream, and the control reports it in dwError, which StreamIn
    // reads.
    if (n == kChunkSourceError) return 1;
    *pcb = static_cast<LONG>(n);
    return 0;
}

bool StreamIn(HWND edit, UINT format, CrSafeChunker& chunker) {
    EDITSTREAM stream = {};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&chunker);
    stream.pfnCallback = StreamInCallback;
    RichEdit_StreamIn(edit, format, stream);
    return stream.dwError == 0;
}

struct SinkTarget {
    StreamWriteFn sink;
    void* context;
};

DWORD CALLBACK StreamOutCallback(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* pcb) {
    SinkTarget* target = reinterpret_cast<SinkTarget*>(cookie);
    *pcb = 0;
    if (cb < 0) return 1;
    // A sink that refuses a block fails the stream, and StreamOutToSink then returns false.
    if (!target->sink(target->context, reinterpret_cast<const char*>(buf), static_cast<std::size_t>(cb))) return 1;
    *pcb = cb;
    return 0;
}

// A growing block of the process heap, doubled as needed.
struct HeapBuffer {
    char* data = nullptr;
    std::size_t size = 0;
    // Counts room for the terminating NUL, so size always stays below capacity once data exists.
    std::size_t capacity = 0;
};

bool AppendToHeap(void* context, const char* data, std::size_t size) {
    HeapBuffer* buffer = static_cast<HeapBuffer*>(context);
    // Grows when the new bytes plus the NUL do not fit, or when nothing is allocated yet.
    if (size + 1 > buffer->capacity - buffer->size || !buffer->data) {
        std::size_t wanted = buffer->size + size + 1;
        // Starts at 64 KiB and doubles. Appending 100000 bytes to an empty buffer wants 100001 and
        // gets 131072. Doubling is refused once it could overflow.
        std::size_t capacity = buffer->capacity ? buffer->capacity : 64 * 1024;
        while (capacity < wanted) {
            if (capacity > (static_cast<std::size_t>(-1) >> 2)) return false;
            capacity *= 2;
        }
        void* grown = buffer->data ? HeapReAlloc(GetProcessHeap(), 0, buffer->data, capacity)
                                   : HeapAlloc(GetProcessHeap(), 0, capacity);
        if (!grown) return false;
        buffer->data = static_cast<char*>(grown);
        buffer->capacity = capacity;
    }
    std::memcpy(buffer->data + buffer->size, data, size);
    buffer->size += size;
    // Keeps the text NUL-terminated after every append.
    buffer->data[buffer->size] = '\0';
    return true;
}

}  // namespace

bool StreamInFromMemory(HWND edit, UINT format, const char* data, std::size_t size) {
    MemorySource source = {data, size};
    CrSafeChunker chunker(ReadMemory, &source);
    return StreamIn(edit, format, chunker);
}

namespace {

struct Utf16Source {
    const char* data;
    std::size_t size;
    std::size_t pos;
};

DWORD CALLBACK StreamInUtf16Callback(DWORD_PTR cookie, LPBYTE buf, LONG cb, LONG* pcb) {
    Utf16Source* source = reinterpret_cast<Utf16Source*>(cookie);
    // Takes only as many bytes as Utf16CrSafeChunkLength allows within cb. At the end of the data
    // n is 0, which ends the stream, so this callback never reports an error.
    std::size_t n = cb > 0 ? Utf16CrSafeChunkLength(source->data + source->pos, source->size - source->pos,
                                                    static_cast<std::size_t>(cb))
                           : 0;
    std::memcpy(buf, source->data + source->pos, n);
    source->pos += n;
    *pcb = static_cast<LONG>(n);
    return 0;
}

}  // namespace

bool StreamInUtf16FromMemory(HWND edit, const char* data, std::size_t size) {
    Utf16Source source = {data, size, 0};
    EDITSTREAM stream = {};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    stream.pfnCallback = StreamInUtf16Callback;
    RichEdit_StreamIn(edit, SF_TEXT | SF_UNICODE, stream);
    return stream.dwError == 0;
}

bool StreamInFromSource(HWND edit, UINT format, StreamReadFn source, void* context) {
    CrSafeChunker chunker(source, context);
    return StreamIn(edit, format, chunker);
}

bool StreamOutToSink(HWND edit, UINT format, StreamWriteFn sink, void* context) {
    SinkTarget target = {sink, context};
    EDITSTREAM stream = {};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&target);
    stream.pfnCallback = StreamOutCallback;
    RichEdit_StreamOut(edit, format, stream);
    return stream.dwError == 0;
}

UniqueHeapBlock StreamOutToHeap(HWND edit, UINT format, std::size_t* size) {
    HeapBuffer buffer;
    // The empty append allocates and terminates the buffer first, so even an empty control yields
    // a NUL-terminated block.
    bool ok = AppendToHeap(&buffer, "", 0) && StreamOutToSink(edit, format, AppendToHeap, &buffer);
    // The buffer is wrapped even on failure, so that reset releases it.
    UniqueHeapBlock block(buffer.data);
    *size = ok ? buffer.size : 0;
    if (!ok) block.reset();
    return block;
}
