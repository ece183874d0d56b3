// Page files in their encodings and line ends: what the editor is handed on
// load, what the file gets on save, and the temporary names of a save.
#include "common/savetemp.h"
#include "pages/textencoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// UTF-16 LE bytes of an ASCII text (what the editor's Unicode stream holds).
std::string Wide(const std::string& ascii) {
    // Correct only for ASCII input: each byte is followed by a zero high byte.
    std::string out;
    for (char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

// Serves a file's bytes in pieces of at most `piece` bytes.
struct PieceSource {
    std::string bytes;
    // The largest number of bytes one read may return, so multi-byte sequences and marks get split
    // across reads.
    std::size_t piece;
    // Offset of the next byte to serve.
    std::size_t at = 0;
    // When set, a read after the last byte returns kChunkSourceError instead of 0.
    bool failAtEnd = false;
};

std::size_t ReadPieces(void* context, char* buf, std::size_t capacity) {
    PieceSource& s = *static_cast<PieceSource*>(context);
    // The error comes only after every byte has been served, so the reader has seen all the data
    // before the failure.
    if (s.at == s.bytes.size() && s.failAtEnd) return kChunkSourceError;
    std::size_t n = s.bytes.size() - s.at;
    if (n > capacity) n = capacity;
    // Each read returns the smallest of what is left, the caller's capacity and the piece size. A
    // return of 0 means end of file.
    if (n > s.piece) n = s.piece;
    s.bytes.copy(buf, n, s.at);
    s.at += n;
    return n;
}

struct ReadResult {
    PageTextForm form;
    std::string text;                 // everything handed to the editor
    std::vector<std::string> chunks;  // as handed
};

ReadResult ReadAll(const std::string& file, std::size_t piece, std::size_t capacity) {
    PieceSource source{file, piece};
    PageTextReader reader(ReadPieces, &source);
    // Start reads the byte order mark and must succeed before Next is called.
    EXPECT_TRUE(reader.Start());
    ReadResult r;
    std::vector<char> buf(capacity);
    for (;;) {
        // Next returns a chunk's size in bytes, 0 at the end, or kChunkSourceError. An error fails
        // the test and also ends the loop, so it can never be appended as a size.
        std::size_t n = reader.Next(buf.data(), buf.size());
        EXPECT_NE(n, kChunkSourceError);
        if (n == 0 || n == kChunkSourceError) break;
        r.chunks.emplace_back(buf.data(), n);
        r.text.append(buf.data(), n);
    }
    // Form is read after the last chunk, once every line end has been seen.
    r.form = reader.Form();
    return r;
}

// Writer sink: appends every block to the string and returns true so that writing goes on. Refuse
// below returns false instead.
bool Collect(void* context, const char* data, std::size_t size) {
    static_cast<std::string*>(context)->append(data, size);
    return true;
}

std::string WriteAll(PageTextForm form, const std::string& stream, std::size_t piece) {
    std::string file;
    PageTextWriter writer(form, Collect, &file);
    // Feeds the stream in slices of `piece` bytes, so a UTF-16 unit, a surrogate pair or a CR LF
    // can be split across Write calls.
    for (std::size_t at = 0; at < stream.size(); at += piece)
        EXPECT_TRUE(writer.Write(stream.data() + at, std::min(piece, stream.size() - at)));
    // Finish must be called to write anything still held back, such as a trailing high surrogate
    // or a final CR.
    EXPECT_TRUE(writer.Finish());
    return file;
}

const std::string kKanjiUtf8 = "\xE6\xBC\xA2\xE5\xAD\x97";     // U+6F22 U+5B57
const std::string kEmojiUtf8 = "\xF0\x9F\x98\x80";               // U+1F600
const std::string kEmojiUtf16 = std::string("\x3D\xD8\x00\xDE", 4);  // D83D DE00

TEST(DetectEncoding, ReadsTheByteOrderMarkAndNothingElse) {
    struct Case {
        std::string head;
        PageEncoding encoding;
        // Bytes to skip before the text, 0 when no mark is found.
        std::size_t mark;
    };
    // Only the full three-byte UTF-8 mark and FF FE count as marks, and FF FE counts even when a
    // zero byte follows it. FE FF, unmarked UTF-8 and a cut-off mark all read as ANSI.
    const Case cases[] = {
        {"\xEF\xBB\xBF", PageEncoding::Utf8, 3},
        {"\xEF\xBB", PageEncoding::Ansi, 0},  // a file of two bytes is no mark
        {std::string("\xFF\xFE\0", 3), PageEncoding::Utf16Le, 2},
        {"\xFF\xFE", PageEncoding::Utf16Le, 2},
        {"\xFE\xFF", PageEncoding::Ansi, 0},  // big-endian is not taken for a mark
        {"abc", PageEncoding::Ansi, 0},
        {"", PageEncoding::Ansi, 0},
        {"\xE6\xBC\xA2", PageEncoding::Ansi, 0},  // UTF-8 without a mark stays ANSI
    };
    for (const Case& c : cases) {
        // Starting at 99 shows whether DetectEncoding writes the mark size on every path,
        // including when there is no mark.
        std::size_t mark = 99;
        EXPECT_EQ(DetectEncoding(reinterpret_cast<const unsigned char*>(c.head.data()), c.head.size(), &mark),
                  c.encoding);
        EXPECT_EQ(mark, c.mark);
    }
}

TEST(LineEndSurvey, OnlyAFileOfLfBreaksIsWrittenBackWithLf) {
    struct Case {
        const char* text;
        LineEndStyle style;
    };
    // Lf is chosen only when at least one LF occurs and no CR occurs anywhere. No breaks at all,
    // or any CR, give CrLf.
    const Case cases[] = {
        {"a\nb\n", LineEndStyle::Lf},   {"a\nb", LineEndStyle::Lf},       {"a\r\nb\r\n", LineEndStyle::CrLf},
        {"a\r\nb\n", LineEndStyle::CrLf}, {"a\rb\n", LineEndStyle::CrLf}, {"a\n\r", LineEndStyle::CrLf},
        {"", LineEndStyle::CrLf},       {"no break", LineEndStyle::CrLf}, {"\n", LineEndStyle::Lf},
    };
    for (const Case& c : cases) {
        LineEndSurvey survey;
        for (const char* p = c.text; *p; ++p) survey.See(static_cast<unsigned char>(*p));
        EXPECT_EQ(survey.Result(), c.style) << c.text;
    }
}

TEST(PageTextReader, HandsTheEditorTheTextInEveryEncoding) {
    // Bytes above 0x7F, CR LF and the NUL pushed next must all reach the editor unchanged.
    std::string ansi = "caf\xE9 \x80\x81\r\nline\r\n";
    ansi.push_back('\0');
    ansi += "after NUL";
    struct Case {
        const char* what;
        std::string file;
        PageEncoding encoding;
        std::string text;
        LineEndStyle lineEnds;
    };
    // UTF-8 comes out as UTF-16 LE, and a four-byte sequence becomes a surrogate pair. A bad byte,
    // an overlong pair or a sequence cut off at the end each become one U+FFFD (bytes FD FF). An
    // odd last byte in UTF-16 does the same.
    const Case cases[] = {
        {"ANSI bytes pass untouched", ansi, PageEncoding::Ansi, ansi, LineEndStyle::CrLf},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + kKanjiUtf8 + "\n" + kEmojiUtf8 + "\n", PageEncoding::Utf8,
         std::string("\x22\x6F\x57\x5B\n\0", 6) + kEmojiUtf16 + std::string("\n\0", 2), LineEndStyle::Lf},
        {"UTF-16 LE with a mark", "\xFF\xFE" + Wide("ab\r\n") + kEmojiUtf16, PageEncoding::Utf16Le,
         Wide("ab\r\n") + kEmojiUtf16, LineEndStyle::CrLf},
        {"only a UTF-8 mark", "\xEF\xBB\xBF", PageEncoding::Utf8, "", LineEndStyle::CrLf},
        {"a bad byte, an overlong form and a cut sequence become U+FFFD", "\xEF\xBB\xBF" "a\xFF" "b\xC0\xAF" "c\xE6\xBC",
         PageEncoding::Utf8,
         Wide("a") + "\xFD\xFF" + Wide("b") + "\xFD\xFF" + Wide("c") + "\xFD\xFF", LineEndStyle::CrLf},
        {"a UTF-16 file with an odd last byte", "\xFF\xFE" + Wide("x") + "y", PageEncoding::Utf16Le,
         Wide("x") + "\xFD\xFF", LineEndStyle::CrLf},
        {"an empty file", "", PageEncoding::Ansi, "", LineEndStyle::CrLf},
    };
    for (const Case& c : cases) {
        // Pieces of 1, 2, 3 and 5 bytes split marks and multi-byte sequences across reads, and the
        // output must not change.
        for (std::size_t piece : {1, 2, 3, 5, 4096}) {
            SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece));
            ReadResult r = ReadAll(c.file, piece, 4096);
            EXPECT_EQ(r.form.encoding, c.encoding);
            EXPECT_EQ(r.text, c.text);
            EXPECT_EQ(r.form.lineEnds, c.lineEnds);
        }
    }
}

TEST(PageTextReader, NeverEndsAChunkOnCarriageReturnWhileTextFollows) {
    std::string lines;
    // 400 lines of 0 to 6 x's put the CR LF pairs at every offset against the chunk size.
    for (int i = 0; i < 400; ++i) lines += std::string(i % 7, 'x') + "\r\n";
    lines += "\r";  // a CR at the very end goes out as it is
    struct Case {
        const char* what;
        std::string file;
        std::string text;
        std::size_t unit;
    };
    const Case cases[] = {
        {"ANSI", lines, lines, 1},
        {"UTF-8", "\xEF\xBB\xBF" + lines, Wide(lines), 2},
        {"UTF-16", "\xFF\xFE" + Wide(lines), Wide(lines), 2},
    };
    for (const Case& c : cases) {
        for (std::size_t capacity : {4, 6, 7, 64, 1000}) {
            SCOPED_TRACE(std::string(c.what) + ", capacity " + std::to_string(capacity));
            // Reads of 7 bytes and capacities from 4 to 1000 make chunk ends fall next to a CR
            // often.
            ReadResult r = ReadAll(c.file, 7, capacity);
            EXPECT_EQ(r.text, c.text);
            // Every chunk but the last must be whole units, fit the capacity and not end in CR, so
            // a CR and the LF after it always arrive together. With capacity 7 and 2-byte units, a
            // chunk holds at most 6 bytes.
            for (std::size_t i = 0; i + 1 < r.chunks.size(); ++i) {
                const std::string& chunk = r.chunks[i];
                ASSERT_EQ(chunk.size() % c.unit, 0u);
                ASSERT_LE(chunk.size(), capacity);
                ASSERT_NE(chunk[chunk.size() - c.unit], '\r') << "chunk " << i;
            }
        }
    }
}

TEST(PageTextReader, ReportsAFailingSource) {
    // The mark plus "abc", served two bytes at a time, then an error where the end of file would
    // be.
    PieceSource source{"\xEF\xBB\xBF" "abc", 2, 0, true};
    PageTextReader reader(ReadPieces, &source);
    ASSERT_TRUE(reader.Start());
    char buf[64];
    std::size_t n = 0;
    // The loop stops at the first error. Within ten calls the error must surface, instead of a
    // plain 0.
    for (int i = 0; i < 10 && n != kChunkSourceError; ++i) n = reader.Next(buf, sizeof buf);
    EXPECT_EQ(n, kChunkSourceError);
}

TEST(PageTextWriter, WritesTheFileInItsOwnForm) {
    const PageTextForm ansiCrLf{PageEncoding::Ansi, LineEndStyle::CrLf};
    const PageTextForm ansiLf{PageEncoding::Ansi, LineEndStyle::Lf};
    const PageTextForm utf8Lf{PageEncoding::Utf8, LineEndStyle::Lf};
    const PageTextForm utf8CrLf{PageEncoding::Utf8, LineEndStyle::CrLf};
    const PageTextForm utf16{PageEncoding::Utf16Le, LineEndStyle::CrLf};
    const PageTextForm utf16Lf{PageEncoding::Utf16Le, LineEndStyle::Lf};
    const std::string kanjiStream = std::string("\x22\x6F\x57\x5B", 4);
    struct Case {
        const char* what;
        PageTextForm form;
        std::string stream;  // what the editor streams out
        std::string file;
    };
    // An LF file gets each CR LF written as LF, but a lone CR stays, even a final one. UTF-8
    // always gets its mark, even for empty text. Lone or trailing surrogates become EF BF BD, the
    // UTF-8 form of U+FFFD. U+07FF and U+0800 check the boundary between two-byte and three-byte
    // forms. UTF-16 gets FF FE before its units.
    const Case cases[] = {
        {"ANSI as it comes", ansiCrLf, "a\r\nb\xE9\r\n", "a\r\nb\xE9\r\n"},
        {"ANSI, LF file", ansiLf, "a\r\n\r\nb\rc\r\n", "a\n\nb\rc\n"},
        {"ANSI, LF file ending on CR", ansiLf, "a\r", "a\r"},
        {"UTF-8 with mark", utf8CrLf, kanjiStream + Wide("\r\n") + kEmojiUtf16,
         "\xEF\xBB\xBF" + kKanjiUtf8 + "\r\n" + kEmojiUtf8},
        {"UTF-8, LF", utf8Lf, Wide("x\r\ny\r\n"), "\xEF\xBB\xBFx\ny\n"},
        {"UTF-8 of an empty text keeps its mark", utf8CrLf, "", "\xEF\xBB\xBF"},
        {"UTF-8, lone surrogates become U+FFFD", utf8CrLf, std::string("\x3D\xD8", 2) + Wide("a") + std::string("\x00\xDE", 2),
         "\xEF\xBB\xBF\xEF\xBF\xBD" "a\xEF\xBF\xBD"},
        {"UTF-8, a high surrogate at the end", utf8CrLf, Wide("a") + std::string("\x3D\xD8", 2),
         "\xEF\xBB\xBF" "a\xEF\xBF\xBD"},
        {"UTF-8, U+07FF and U+0800", utf8CrLf, std::string("\xFF\x07\x00\x08", 4),
         "\xEF\xBB\xBF\xDF\xBF\xE0\xA0\x80"},
        {"UTF-16 LE", utf16, Wide("a\r\n") + kEmojiUtf16, "\xFF\xFE" + Wide("a\r\n") + kEmojiUtf16},
        {"UTF-16 LE, LF", utf16Lf, Wide("a\r\nb"), "\xFF\xFE" + Wide("a\nb")},
    };
    for (const Case& c : cases) {
        // Pieces of 1 to 3 bytes split units, surrogate pairs and CR LF across Write calls.
        for (std::size_t piece : {1, 2, 3, 4096}) {
            SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece));
            EXPECT_EQ(WriteAll(c.form, c.stream, piece), c.file);
        }
    }
}

bool Refuse(void*, const char*, std::size_t) { return false; }

TEST(PageTextWriter, StopsWhenTheSinkRefuses) {
    PageTextWriter writer({PageEncoding::Ansi, LineEndStyle::CrLf}, Refuse, nullptr);
    // The writer hands this block to the sink during Write, so the refusal shows up at once. After
    // that, every later call keeps failing, Finish included.
    std::string big(0x20000, 'a');
    EXPECT_FALSE(writer.Write(big.data(), big.size()));
    EXPECT_FALSE(writer.Write("b", 1));
    EXPECT_FALSE(writer.Finish());
}

// A file read as the editor gets it and written back from that is the same
// file, whatever its form.
TEST(PageText, AFileReadAndWrittenBackIsUnchanged) {
    const std::string files[] = {
        "plain\r\nANSI \xE9\xFC\r\n",
        "LF only\nlines\n\nend",
        "\xEF\xBB\xBF" + kKanjiUtf8 + "\r\n" + kEmojiUtf8 + " and text\r\n",
        "\xEF\xBB\xBF" "lf\n" + kKanjiUtf8 + "\n",
        "\xFF\xFE" + Wide("wide\r\n") + kEmojiUtf16,
        "\xEF\xBB\xBF",
        "\xFF\xFE",
    };
    for (const std::string& file : files) {
        // Reads of 3 bytes and a capacity of 5 cut the file at awkward points on the way in.
        ReadResult r = ReadAll(file, 3, 5);
        // The editor gives every break back as CR LF.
        std::string stream;
        // UTF-8 reaches the editor as UTF-16, so only ANSI text is handled one byte at a time.
        const std::size_t unit = r.form.encoding == PageEncoding::Ansi ? 1 : 2;
        for (std::size_t i = 0; i < r.text.size(); i += unit) {
            // In UTF-16, a unit counts as LF or CR only when its high byte is zero. A CR in the
            // unit's width goes in before each LF not already preceded by CR, so "a\nb" becomes
            // "a\r\nb".
            const bool lf = r.text[i] == '\n' && (unit == 1 || r.text[i + 1] == '\0');
            const bool afterCr = i >= unit && r.text[i - unit] == '\r' && (unit == 1 || r.text[i - 1] == '\0');
            if (lf && !afterCr) stream += unit == 1 ? std::string("\r") : std::string("\r\0", 2);
            stream.append(r.text, i, unit);
        }
        // The writer must undo that: an Lf form turns each CR LF back into LF, so the bytes match
        // the original file exactly.
        EXPECT_EQ(WriteAll(r.form, stream, 7), file);
    }
}

TEST(MaxCharactersOf, BoundsTheTextOfAFile) {
    // ANSI allows one character per byte, and UTF-8 subtracts its 3-byte mark. UTF-16 subtracts
    // its 2-byte mark and halves the rest: (17000064 − 2) / 2 = 8500031. A file smaller than the
    // mark gives 0 rather than wrapping round.
    EXPECT_EQ(MaxCharactersOf(17000064, PageEncoding::Ansi), 17000064u);
    EXPECT_EQ(MaxCharactersOf(17000064, PageEncoding::Utf8), 17000061u);
    EXPECT_EQ(MaxCharactersOf(17000064, PageEncoding::Utf16Le), 8500031u);
    EXPECT_EQ(MaxCharactersOf(1, PageEncoding::Utf16Le), 0u);
    EXPECT_EQ(MaxCharactersOf(2, PageEncoding::Utf8), 0u);
}

TEST(SaveTemporaryPath, NamesTheFileItBelongsTo) {
    struct Case {
        std::string path;
        std::size_t maxPath;
        std::string temporary;
    };
    const std::string longName(240, 'n');
    // The suffix is appended to the full name. When that would reach maxPath, the name part
    // becomes page in the same directory, and when even that does not fit, the result is empty.
    // For example, 10 + 240 + 17 = 267 is at least 260, so the path falls back to 31 characters,
    // which a maxPath of 20 cannot hold.
    const Case cases[] = {
        {"C:\\J\\memo\\notes.txt", 260, "C:\\J\\memo\\notes.txt.Jotwick-save.tmp"},
        {"C:\\J\\JK.ini", 260, "C:\\J\\JK.ini.Jotwick-save.tmp"},
        {"C:\\J\\memo\\" + longName, 260, "C:\\J\\memo\\page.Jotwick-save.tmp"},
        {"C:\\J\\memo\\" + longName, 20, ""},
        {"bare", 260, "bare.Jotwick-save.tmp"},
    };
    for (const Case& c : cases) {
        const std::string t = SaveTemporaryPath(c.path, c.maxPath);
        EXPECT_EQ(t, c.temporary);
        if (!t.empty()) {
            // A non-empty temporary path must be strictly shorter than maxPath, and its file name
            // must be recognised by IsSaveTemporaryName.
            EXPECT_LT(t.size(), c.maxPath);
            EXPECT_TRUE(IsSaveTemporaryName(t.substr(t.find_last_of('\\') + 1)));
        }
    }
}

TEST(IsSaveTemporaryName, TakesOnlyTheProgramsOwnPattern) {
    struct Case {
        const char* name;
        bool ours;
    };
    // A match needs a non-empty stem, the exact suffix in any case, and no backslash. The system's
    // own temporary names never match.
    const Case cases[] = {
        {"notes.txt.Jotwick-save.tmp", true},
        {"JK.ini.jotwick-SAVE.TMP", true},  // file names ignore case
        {"page.Jotwick-save.tmp", true},
        {".Jotwick-save.tmp", false},
        {"jk1A2B.tmp", false},  // the system's own temporary names are not ours
        {"notes.txt", false},
        {"notes.Jotwick-save.tmp.txt", false},
        {"notes.Jotwick-save.tm", false},
        {"notes Jotwick-save.tmp", false},
        {"a\\b.Jotwick-save.tmp", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSaveTemporaryName(c.name), c.ours) << c.name;
}

}  // namespace
