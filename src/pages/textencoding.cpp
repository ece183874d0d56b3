/*
 * Converts page files between their bytes on disk and the editor's streams. PageTextReader's Start
 * reads up to three bytes to pick the encoding from a byte-order mark. Decode then turns source
 * chunks into out_, raw bytes for ANSI and UTF-16 LE otherwise, while LineEndSurvey records the
 * breaks, and Next hands that text out. PageTextWriter goes the other way: Write buffers the mark
 * and the converted units and passes them to the sink in blocks of about 64 KiB. Finish must come
 * last to release a held CR or surrogate.
 */
#include "pages/textencoding.h"

#include <cstring>

namespace {

// U+FFFD, the Unicode replacement character, stands in for every malformed or cut-short sequence
// in both directions.
constexpr std::uint32_t kReplacement = 0xFFFD;
constexpr std::size_t kReadSize = 0x10000;
constexpr std::size_t kFlushSize = 0x10000;

bool IsHighSurrogate(std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

// Only the UTF-8 and UTF-16 LE marks are recognised; any other start, a UTF-16 BE mark included,
// reads as ANSI with markSize 0.
PageEncoding DetectEncoding(const unsigned char* head, std::size_t size, std::size_t* markSize) {
    if (size >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) {
        *markSize = 3;
        return PageEncoding::Utf8;
    }
    if (size >= 2 && head[0] == 0xFF && head[1] == 0xFE) {
        *markSize = 2;
        return PageEncoding::Utf16Le;
    }
    *markSize = 0;
    return PageEncoding::Ansi;
}

std::string ByteOrderMark(PageEncoding encoding) {
    switch (encoding) {
    case PageEncoding::Utf8: return "\xEF\xBB\xBF";
    case PageEncoding::Utf16Le: return "\xFF\xFE";
    case PageEncoding::Ansi: break;
    }
    return std::string();
}

// ANSI counts one byte per character. UTF-8 counts one per byte after its 3-byte mark, an upper
// bound since multi-byte sequences only lower it. UTF-16 rounds an odd byte up, because it becomes
// a replacement character: a 7-byte file gives (7-2+1)/2 = 3.
std::uint64_t MaxCharactersOf(std::uint64_t fileSize, PageEncoding encoding) {
    switch (encoding) {
    case PageEncoding::Utf8: return fileSize >= 3 ? fileSize - 3 : 0;
    case PageEncoding::Utf16Le: return fileSize >= 2 ? (fileSize - 2 + 1) / 2 : 0;
    case PageEncoding::Ansi: break;
    }
    return fileSize;
}

// A CR is held until the next unit decides it. Followed by LF it counts as CR LF, and that LF is
// not counted alone; otherwise it is a lone CR and the unit is seen afresh, so "\r\r\n" gives one
// lone CR and one CR LF.
void LineEndSurvey::See(std::uint32_t unit) {
    if (pendingCr_) {
        pendingCr_ = false;
        if (unit == '\n') {
            crlf_ = true;
            return;
        }
        loneCr_ = true;
    }
    if (unit == '\r')
        pendingCr_ = true;
    else if (unit == '\n')
        lf_ = true;
}

LineEndStyle LineEndSurvey::Result() const {
    // Only a file that has LF breaks and nothing else goes back as LF; a
    // file without any break keeps the editor's CR LF.
    const bool anyCr = crlf_ || loneCr_ || pendingCr_;
    // A pending CR counts too, so a file that ends in a bare CR is never written back as LF.
    return lf_ && !anyCr ? LineEndStyle::Lf : LineEndStyle::CrLf;
}

// Loops because a source may deliver fewer bytes than asked. It stops at three bytes or at the
// end, so a one- or two-byte file still gets an encoding; the mark is cut from head_ and the rest
// waits for the first Decode.
bool PageTextReader::Start() {
    char buffer[3];
    while (head_.size() < 3 && !sourceEnded_) {
        std::size_t got = source_(context_, buffer, 3 - head_.size());
        if (got == kChunkSourceError) return false;
        if (got == 0) sourceEnded_ = true;
        head_.append(buffer, got);
    }
    std::size_t markSize = 0;
    encoding_ = DetectEncoding(reinterpret_cast<const unsigned char*>(head_.data()), head_.size(), &markSize);
    head_.erase(0, markSize);
    return true;
}

void PageTextReader::EmitUnit(std::uint16_t unit) {
    out_.push_back(static_cast<char>(unit & 0xFF));
    out_.push_back(static_cast<char>(unit >> 8));
    survey_.See(unit);
}

// A code point above U+FFFF becomes a surrogate pair: U+1F600 minus 0x10000 is 0xF600, giving
// 0xD83D then 0xDE00.
void PageTextReader::Emit(std::uint32_t codePoint) {
    if (codePoint >= 0x10000) {
        codePoint -= 0x10000;
        EmitUnit(static_cast<std::uint16_t>(0xD800 + (codePoint >> 10)));
        EmitUnit(static_cast<std::uint16_t>(0xDC00 + (codePoint & 0x3FF)));
    } else {
        EmitUnit(static_cast<std::uint16_t>(codePoint));
    }
}

bool PageTextReader::Decode() {
    std::string raw;
    // Bytes left over from Start are decoded first, without a read, so the text after the mark
    // keeps its place.
    if (!head_.empty()) {
        raw.swap(head_);
    } else if (!sourceEnded_) {
        raw.resize(kReadSize);
        std::size_t got = source_(context_, &raw[0], raw.size());
        if (got == kChunkSourceError) return false;
        if (got == 0) sourceEnded_ = true;
        raw.resize(got);
    }
    // Text already handed out is cut off before new text is appended, so out_ only ever holds what
    // is still pending.
    if (outStart_ > 0) {
        out_.erase(0, outStart_);
        outStart_ = 0;
    }
    switch (encoding_) {
    case PageEncoding::Ansi:
        out_.append(raw);
        for (char c : raw) survey_.See(static_cast<unsigned char>(c));
        break;
    case PageEncoding::Utf16Le:
        for (char c : raw) {
            const unsigned b = static_cast<unsigned char>(c);
            if (oddByte_ < 0) {
                oddByte_ = static_cast<int>(b);
            } else {
                EmitUnit(static_cast<std::uint16_t>(static_cast<unsigned>(oddByte_) | (b << 8)));
                oddByte_ = -1;
            }
        }
        break;
    case PageEncoding::Utf8:
        for (char c : raw) {
            const std::uint32_t b = static_cast<unsigned char>(c);
            // Inside a multi-byte sequence each continuation byte adds its six low bits to the
            // code point.
            if (needed_ > 0) {
                if ((b & 0xC0) == 0x80) {
                    codePoint_ = (codePoint_ << 6) | (b & 0x3F);
                    if (--needed_ == 0) {
                        // lowest_ rejects overlong forms: C0 80 assembles 0, below 0x80, so it
                        // becomes U+FFFD, as do surrogate values and anything above U+10FFFF.
                        const bool valid = codePoint_ >= lowest_ && codePoint_ <= 0x10FFFF &&
                                           !IsHighSurrogate(codePoint_) && !IsLowSurrogate(codePoint_);
                        Emit(valid ? codePoint_ : kReplacement);
                    }
                    continue;
                }
                // A sequence cut short: mark it, and read this byte afresh.
                Emit(kReplacement);
                needed_ = 0;
            }
            if (b < 0x80) {
                Emit(b);
            } else if ((b & 0xE0) == 0xC0) {
                codePoint_ = b & 0x1F;
                needed_ = 1;
                lowest_ = 0x80;
            } else if ((b & 0xF0) == 0xE0) {
                codePoint_ = b & 0x0F;
                needed_ = 2;
                lowest_ = 0x800;
            } else if ((b & 0xF8) == 0xF0) {
                codePoint_ = b & 0x07;
                needed_ = 3;
                lowest_ = 0x10000;
            } else {
                // A stray continuation byte or a lead byte from F8 to FF yields one replacement
                // character each.
                Emit(kReplacement);
            }
        }
        break;
    }
    // Only once the source is drained and head_ is empty is a half character known to be final; a
    // cut UTF-8 sequence or an odd last UTF-16 byte leaves one U+FFFD.
    if (sourceEnded_ && head_.empty()) {
        // The file ended inside a character: keep a mark of it.
        if (needed_ > 0) Emit(kReplacement);
        if (oddByte_ >= 0) Emit(kReplacement);
        needed_ = 0;
        oddByte_ = -1;
    }
    return true;
}

std::size_t PageTextReader::Next(char* buf, std::size_t capacity) {
    // ANSI chunks count bytes, the others whole UTF-16 units, so an odd capacity is rounded down
    // for UTF-16.
    const std::size_t unit = encoding_ == PageEncoding::Ansi ? 1 : 2;
    capacity -= capacity % unit;
    if (capacity == 0) return 0;
    // One unit more than asked for, to see what follows a final CR.
    while (out_.size() - outStart_ < capacity + unit && !(sourceEnded_ && head_.empty())) {
        if (!Decode()) return kChunkSourceError;
    }
    const std::size_t pending = out_.size() - outStart_;
    std::size_t n = pending < capacity ? pending : capacity;
    // A chunk that would end on a CR while text still follows is shortened by one unit, so the CR
    // goes out with its LF next time: capacity 3 with "ab\r\n" pending gives "ab". A chunk of one
    // unit is never shortened, so Next returns 0 only at the end.
    if (n > unit && n < pending) {
        const std::size_t last = outStart_ + n - unit;
        // In UTF-16 a CR is 0x0D followed by 0x00; testing both bytes keeps a unit such as U+010D
        // from passing for a CR.
        const bool cr = out_[last] == '\r' && (unit == 1 || out_[last + 1] == '\0');
        if (cr) n -= unit;
    }
    std::memcpy(buf, out_.data() + outStart_, n);
    outStart_ += n;
    return n;
}

void PageTextWriter::Put(char byte) { buffer_.push_back(byte); }

// ANSI keeps the low byte only; in the ANSI form Write builds each unit from a single byte, so
// nothing is dropped there.
void PageTextWriter::Encode(std::uint16_t unit) {
    switch (form_.encoding) {
    case PageEncoding::Ansi: Put(static_cast<char>(unit)); return;
    case PageEncoding::Utf16Le:
        Put(static_cast<char>(unit & 0xFF));
        Put(static_cast<char>(unit >> 8));
        return;
    case PageEncoding::Utf8: break;
    }
    std::uint32_t cp = unit;
    // A held high surrogate followed by a low one makes one four-byte sequence; followed by
    // anything else, the orphan becomes U+FFFD and this unit is encoded on its own.
    if (highSurrogate_ != 0) {
        const std::uint32_t high = highSurrogate_;
        highSurrogate_ = 0;
        if (IsLowSurrogate(unit)) {
            cp = 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00);
            Put(static_cast<char>(0xF0 | (cp >> 18)));
            Put(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            Put(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            Put(static_cast<char>(0x80 | (cp & 0x3F)));
            return;
        }
        Encode(static_cast<std::uint16_t>(kReplacement));
    }
    if (IsHighSurrogate(cp)) {
        highSurrogate_ = cp;
        return;
    }
    // A low surrogate with no high one before it also becomes U+FFFD.
    if (IsLowSurrogate(cp)) cp = kReplacement;
    if (cp < 0x80) {
        Put(static_cast<char>(cp));
    } else if (cp < 0x800) {
        Put(static_cast<char>(0xC0 | (cp >> 6)));
        Put(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        Put(static_cast<char>(0xE0 | (cp >> 12)));
        Put(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        Put(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Only the LF form holds a CR back: CR LF becomes LF, and a CR before anything else is written as
// it was, so lone CRs survive.
void PageTextWriter::Unit(std::uint16_t unit) {
    if (form_.lineEnds == LineEndStyle::Lf) {
        if (pendingCr_) {
            pendingCr_ = false;
            if (unit == '\n') {
                Encode(unit);
                return;
            }
            Encode('\r');
        }
        if (unit == '\r') {
            pendingCr_ = true;
            return;
        }
    }
    Encode(unit);
}

bool PageTextWriter::Flush() {
    // After a refusal the buffer is still cleared and failed_ stays set, so later writes are
    // dropped.
    if (!failed_ && !buffer_.empty() && !sink_(context_, buffer_.data(), buffer_.size())) failed_ = true;
    buffer_.clear();
    return !failed_;
}

bool PageTextWriter::Write(const char* data, std::size_t size) {
    if (failed_) return false;
    if (!started_) {
        // The mark opens the buffer on the first Write, including Finish's empty one, so even an
        // empty text gets its mark.
        buffer_ = ByteOrderMark(form_.encoding);
        started_ = true;
    }
    if (form_.encoding == PageEncoding::Ansi && form_.lineEnds == LineEndStyle::CrLf) {
        // The bytes as they come: no need to look at each.
        buffer_.append(data, size);
        // On this path a block is appended whole before the check, so the buffer can pass
        // kFlushSize by one block's size.
        return buffer_.size() < kFlushSize || Flush();
    }
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned b = static_cast<unsigned char>(data[i]);
        if (form_.encoding == PageEncoding::Ansi) {
            Unit(static_cast<std::uint16_t>(b));
        } else if (oddByte_ < 0) {
            oddByte_ = static_cast<int>(b);
        } else {
            Unit(static_cast<std::uint16_t>(static_cast<unsigned>(oddByte_) | (b << 8)));
            oddByte_ = -1;
        }
        if (buffer_.size() >= kFlushSize && !Flush()) return false;
    }
    return true;
}

bool PageTextWriter::Finish() {
    // The empty Write puts the mark out if nothing came yet and returns false if the writer
    // already failed.
    if (!Write(nullptr, 0)) return false;
    if (pendingCr_) {
        pendingCr_ = false;
        Encode('\r');
    }
    // A high surrogate still held at the end becomes U+FFFD.
    if (highSurrogate_ != 0) {
        highSurrogate_ = 0;
        if (form_.encoding == PageEncoding::Utf8) Encode(static_cast<std::uint16_t>(kReplacement));
    }
    return Flush();
}
