// Feeds arbitrary bytes to the page-file reader as a page file, in pieces
// of a size taken from the input: it must never fail or overrun, and what it
// hands the editor, given back as the editor gives it (every break CR LF)
// and written in the form the reader chose, must read back as the same text
// in the same form.
#include "pages/textencoding.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

struct Source {
    const std::string* bytes;
    std::size_t piece;
    std::size_t at;
};

std::size_t Read(void* context, char* buf, std::size_t capacity) {
    Source& s = *static_cast<Source*>(context);
    std::size_t n = s.bytes->size() - s.at;
    if (n > capacity) n = capacity;
    if (n > s.piece) n = s.piece;
    s.bytes->copy(buf, n, s.at);
    s.at += n;
    return n;
}

struct Read_ {
    PageTextForm form;
    std::string text;
};

Read_ ReadAll(const std::string& file, std::size_t piece, std::size_t capacity) {
    Source source{&file, piece, 0};
    PageTextReader reader(Read, &source);
    Check(reader.Start());
    Read_ r;
    char buf[512];
    const std::size_t unit = reader.Encoding() == PageEncoding::Ansi ? 1 : 2;
    for (;;) {
        std::size_t n = reader.Next(buf, capacity);
        Check(n != kChunkSourceError && n <= capacity && n % unit == 0);
        if (n == 0) break;
        r.text.append(buf, n);
    }
    Check(source.at == file.size());
    r.form = reader.Form();
    return r;
}

// Every break as the editor streams it out: CR LF.
std::string AsEditorGivesIt(const std::string& text, std::size_t unit) {
    std::string out;
    auto isUnit = [&](std::size_t i, char c) { return text[i] == c && (unit == 1 || text[i + 1] == '\0'); };
    for (std::size_t i = 0; i + unit <= text.size(); i += unit) {
        if (isUnit(i, '\r')) {
            out += unit == 1 ? std::string("\r\n") : std::string("\r\0\n\0", 4);
            if (i + 2 * unit <= text.size() && isUnit(i + unit, '\n')) i += unit;
        } else if (isUnit(i, '\n')) {
            out += unit == 1 ? std::string("\r\n") : std::string("\r\0\n\0", 4);
        } else {
            out.append(text, i, unit);
        }
    }
    return out;
}

bool Append(void* context, const char* data, std::size_t size) {
    static_cast<std::string*>(context)->append(data, size);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::size_t piece = 1 + data[0] % 64;
    const std::size_t capacity = 4 + data[1] % 500;
    const std::string file(reinterpret_cast<const char*>(data) + 2, size - 2);
    const Read_ first = ReadAll(file, piece, capacity);
    const std::size_t unit = first.form.encoding == PageEncoding::Ansi ? 1 : 2;
    const std::string stream = AsEditorGivesIt(first.text, unit);

    std::string written;
    PageTextWriter writer(first.form, Append, &written);
    for (std::size_t at = 0; at < stream.size(); at += piece)
        Check(writer.Write(stream.data() + at, stream.size() - at < piece ? stream.size() - at : piece));
    Check(writer.Finish());

    const Read_ again = ReadAll(written, piece, capacity);
    Check(again.form.encoding == first.form.encoding);
    if (first.form.lineEnds == LineEndStyle::Lf) Check(again.form.lineEnds == LineEndStyle::Lf);
    Check(AsEditorGivesIt(again.text, unit) == stream);
    return 0;
}
