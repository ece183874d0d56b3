// Chunking of text handed to a rich edit control's stream-in callback.
//
// A CR LF pair split across two chunks becomes two line breaks in some rich
// edit implementations (Wine's among them), so no chunk may end on CR while
// more data follows. Standard C++ only.
#pragma once
#include <cstddef>

// Bytes to hand out from a memory block: at most `requested`, and one fewer
// when that would end on CR with more data after it (unless the chunk would
// then be empty).
std::size_t CrSafeChunkLength(const char* data, std::size_t remaining, std::size_t requested);

// The same for UTF-16 LE text: whole code units only, and a chunk with more
// data after it never ends on CR, nor between the two halves of a surrogate
// pair (unless the chunk would then be empty).
std::size_t Utf16CrSafeChunkLength(const char* data, std::size_t remaining, std::size_t requested);

// A source that fills buf with up to capacity bytes; returns the count, 0 at
// the end, or kChunkSourceError.
using StreamReadFn = std::size_t (*)(void* context, char* buf, std::size_t capacity);
constexpr std::size_t kChunkSourceError = static_cast<std::size_t>(-1);

// Turns any chunk source into CR-safe chunks: a chunk that ends on CR keeps
// the CR back and hands it out at the start of the next one.
class CrSafeChunker {
public:
    CrSafeChunker(StreamReadFn source, void* context) : source_(source), context_(context) {}
    // Fills buf (capacity > 0); returns the count, 0 at the end, or
    // kChunkSourceError when the source failed.
    std::size_t Next(char* buf, std::size_t capacity);

private:
    StreamReadFn source_;
    void* context_;
    bool heldCr_ = false;
};
