// A bounds-checked little-endian reader and writer over a byte buffer, for
// binary records read and written field by field. Every access past the end
// clears the `ok` flag and reads zero / writes nothing, so a caller can run a
// whole record and check once. Pure logic: no Windows headers.
#pragma once
#include <cstddef>
#include <cstdint>

class ByteReader {
public:
    ByteReader(const void* data, size_t size)
        : data_(static_cast<const uint8_t*>(data)), size_(size) {}

    bool ok() const { return ok_; }
    size_t Position() const { return pos_; }
    size_t Size() const { return size_; }
    size_t Remaining() const { return pos_ <= size_ ? size_ - pos_ : 0; }

    // Moves the cursor to an absolute offset; past the end clears ok.
    void Seek(size_t offset);
    void Skip(size_t count) { Seek(pos_ + count); }

    uint8_t U8();
    int8_t I8() { return static_cast<int8_t>(U8()); }
    uint32_t U32();
    int32_t I32() { return static_cast<int32_t>(U32()); }
    // Copies count raw bytes; on a short buffer dest is zero-filled.
    void Bytes(void* dest, size_t count);
    // A NUL-terminated text in a field of `width` bytes: copies up to the
    // first NUL, cuts a text without one at width - 1 characters, and
    // zero-fills the rest of dest (which is `width` bytes).
    void Text(char* dest, size_t width);

private:
    bool Take(size_t count);  // true when count bytes are there at pos_
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};

class ByteWriter {
public:
    ByteWriter(void* data, size_t size) : data_(static_cast<uint8_t*>(data)), size_(size) {}

    bool ok() const { return ok_; }
    size_t Position() const { return pos_; }

    void Seek(size_t offset);
    void U8(uint8_t value);
    void I8(int8_t value) { U8(static_cast<uint8_t>(value)); }
    void U32(uint32_t value);
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void Bytes(const void* source, size_t count);
    void Zeros(size_t count);
    // Writes the text up to its NUL, at most width - 1 characters, then
    // zero bytes up to the field's width: the field always ends in a NUL.
    void Text(const char* text, size_t width);

private:
    bool Take(size_t count);
    uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};
