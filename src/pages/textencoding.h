// The form of a page file's bytes, and the conversions between a file and
// the rich edit's text streams. Standard C++ only.
//
// A page file is kept in the form it was found in:
//  - ANSI (no byte-order mark): the bytes go to and come from the editor's
//    plain-text stream untouched, so such files stay byte for byte as they
//    were, for other programs that read them;
//  - UTF-8 or UTF-16 LE with a byte-order mark: the editor gets and gives
//    UTF-16 (its Unicode text stream), converted here, and the mark is
//    written back.
// Line ends follow the file too: a file whose only breaks are LF gets LF
// again; CR LF, lone CR or a mix is written CR LF, as the editor gives it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/streamchunk.h"

enum class PageEncoding { Ansi, Utf8, Utf16Le };
enum class LineEndStyle { CrLf, Lf };

struct PageTextForm {
    PageEncoding encoding = PageEncoding::Ansi;
    LineEndStyle lineEnds = LineEndStyle::CrLf;
};

// The encoding a file's first bytes announce, and the length of the mark
// (0 for ANSI). head holds the first min(size, 3) bytes of the file.
PageEncoding DetectEncoding(const unsigned char* head, std::size_t size, std::size_t* markSize);

// The byte-order mark written at the start of a file of that encoding.
std::string ByteOrderMark(PageEncoding encoding);

// An upper bound of the characters a file of that size and encoding holds
// (what the editor's text limit is measured in).
std::uint64_t MaxCharactersOf(std::uint64_t fileSize, PageEncoding encoding);

// Watches the line breaks of a text, one code unit at a time.
class LineEndSurvey {
public:
    void See(std::uint32_t unit);
    // The style a file with the breaks seen so far is written back in.
    LineEndStyle Result() const;

private:
    bool pendingCr_ = false;
    bool crlf_ = false;
    bool lf_ = false;
    bool loneCr_ = false;
};

// Reads a page file from a byte source and serves the editor's stream-in:
// ANSI as the file's bytes (for the plain-text stream), the others as
// UTF-16 LE (for the Unicode text stream). A chunk never ends on a CR while
// more text follows: Wine's rich edit makes two line breaks of a CR LF
// pair split between chunks.
class PageTextReader {
public:
    PageTextReader(StreamReadFn source, void* context) : source_(source), context_(context) {}
    // Reads the first bytes and decides the encoding; false on a read error.
    bool Start();
    PageEncoding Encoding() const { return encoding_; }
    // Fills buf with at most capacity bytes (whole UTF-16 units for the
    // Unicode forms); returns the count, 0 at the end, or kChunkSourceError.
    std::size_t Next(char* buf, std::size_t capacity);
    // The form the file is to be written back in; complete after the end.
    PageTextForm Form() const { return {encoding_, survey_.Result()}; }

private:
    bool Decode();  // more of the source into out_; false on a read error
    void Emit(std::uint32_t codePoint);
    void EmitUnit(std::uint16_t unit);

    StreamReadFn source_;
    void* context_;
    PageEncoding encoding_ = PageEncoding::Ansi;
    LineEndSurvey survey_;
    std::string head_;        // bytes read by Start, not yet decoded
    std::string out_;         // decoded text waiting for the editor
    std::size_t outStart_ = 0;
    bool sourceEnded_ = false;
    // UTF-8: the code point being assembled and the bytes it still needs.
    std::uint32_t codePoint_ = 0;
    int needed_ = 0;
    std::uint32_t lowest_ = 0;  // the smallest value the sequence may hold
    // UTF-16: a byte whose partner has not arrived yet.
    int oddByte_ = -1;
};

// Takes the editor's stream-out (ANSI bytes, or UTF-16 LE for the Unicode
// forms) and writes the file's bytes to a sink: the byte-order mark first,
// UTF-8 encoded when asked, CR LF made LF for the LF form.
class PageTextWriter {
public:
    using Sink = bool (*)(void* context, const char* data, std::size_t size);
    PageTextWriter(PageTextForm form, Sink sink, void* context) : form_(form), sink_(sink), context_(context) {}
    // False when the sink refused bytes; the writer then stays failed.
    bool Write(const char* data, std::size_t size);
    // Writes what is held back (a last CR, half a surrogate pair); call once.
    bool Finish();

private:
    void Unit(std::uint16_t unit);
    void Encode(std::uint16_t unit);
    void Put(char byte);
    bool Flush();

    PageTextForm form_;
    Sink sink_;
    void* context_;
    bool started_ = false;
    bool failed_ = false;
    bool pendingCr_ = false;
    int oddByte_ = -1;
    std::uint32_t highSurrogate_ = 0;
    std::string buffer_;
};
