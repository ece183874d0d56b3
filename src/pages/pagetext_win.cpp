#include "pages/pagetext_win.h"

#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "editor/richstream_win.h"

#include <memory>

namespace {

// Above this size a load takes long enough to show the wait cursor.
constexpr uint64_t kWaitCursorBytes = 1024 * 1024;

std::size_t ReadFromChunkSource(void* context, char* buffer, std::size_t capacity) {
    const ChunkSource* source = static_cast<const ChunkSource*>(context);
    std::size_t produced = 0;
    if (!source->Read(buffer, capacity, &produced)) return kChunkSourceError;
    return produced;
}

// The reader hands out CR-safe chunks itself, in whole UTF-16 units for the
// Unicode stream, so it feeds the control directly rather than through the
// byte-wise chunker of the editor's memory streams.
DWORD CALLBACK ReadPageText(DWORD_PTR cookie, LPBYTE buffer, LONG capacity, LONG* done) {
    PageTextReader* reader = reinterpret_cast<PageTextReader*>(cookie);
    *done = 0;
    if (capacity <= 0) return 0;
    std::size_t n = reader->Next(reinterpret_cast<char*>(buffer), static_cast<std::size_t>(capacity));
    if (n == kChunkSourceError) return 1;
    *done = static_cast<LONG>(n);
    return 0;
}

UINT StreamFormat(PageEncoding encoding) {
    return encoding == PageEncoding::Ansi ? SF_TEXT : SF_TEXT | SF_UNICODE;
}

// An ANSI page is taken from the editor's Unicode stream and converted
// here, a block at a time: the text is read once, and a character the code
// page cannot hold stops the stream as soon as it is met (the page is then
// written as UTF-8 instead).
struct AnsiOut {
    PageTextWriter* writer = nullptr;
    bool notAnsi = false;
    int oddByte = -1;
    int count = 0;
    WCHAR units[0x2000];
    char bytes[2 * 0x2000];  // a double-byte code page takes two per unit
};

bool FlushAnsi(AnsiOut& out) {
    if (out.count == 0) return true;
    const int count = out.count;
    out.count = 0;
    bool plain = true;
    for (int i = 0; i < count && plain; ++i) plain = out.units[i] < 0x80;
    if (plain) {
        for (int i = 0; i < count; ++i) out.bytes[i] = static_cast<char>(out.units[i]);
        return out.writer->Write(out.bytes, static_cast<std::size_t>(count));
    }
    BOOL usedDefault = FALSE;
    // WC_NO_BEST_FIT_CHARS: a look-alike (an A for an A with a macron) would
    // change the text as surely as a question mark. Half a surrogate pair at
    // the end of a block is no loss: no ANSI code page holds either half.
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, out.units, count, out.bytes,
                                         static_cast<int>(sizeof out.bytes), nullptr, &usedDefault);
    if (size <= 0 || usedDefault) {
        out.notAnsi = true;
        return false;
    }
    return out.writer->Write(out.bytes, static_cast<std::size_t>(size));
}

bool ConvertToAnsi(void* context, const char* data, std::size_t size) {
    AnsiOut& out = *static_cast<AnsiOut*>(context);
    const int capacity = static_cast<int>(sizeof out.units / sizeof out.units[0]);
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned b = static_cast<unsigned char>(data[i]);
        if (out.oddByte < 0) {
            out.oddByte = static_cast<int>(b);
            continue;
        }
        out.units[out.count++] = static_cast<WCHAR>(static_cast<unsigned>(out.oddByte) | (b << 8));
        out.oddByte = -1;
        if (out.count == capacity && !FlushAnsi(out)) return false;
    }
    return FlushAnsi(out);
}

bool WriteToChunkSink(void* context, const char* data, std::size_t size) {
    return static_cast<const ChunkSink*>(context)->Write(data, size);
}

bool WriteThroughWriter(void* context, const char* data, std::size_t size) {
    return static_cast<PageTextWriter*>(context)->Write(data, size);
}

}  // namespace

namespace {

bool StreamReaderIn(HWND editor, void* context) {
    PageTextReader* reader = static_cast<PageTextReader*>(context);
    EDITSTREAM stream = {};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(reader);
    stream.pfnCallback = ReadPageText;
    RichEdit_StreamIn(editor, StreamFormat(reader->Encoding()) | SFF_SELECTION, stream);
    return stream.dwError == 0;
}

}  // namespace

bool StreamPageTextIn(HWND editor, const ChunkSource& source, uint64_t fileSize, TooLargeNotice notice,
                      PageTextIn* result) {
    PageTextReader reader(ReadFromChunkSource, const_cast<ChunkSource*>(&source));
    if (!reader.Start()) return false;
    // The control stops a stream-in at its limit (Windows does; Wine reads
    // on), and the next save would then cut the file. Raised to fit, the
    // whole file goes in.
    const uint64_t characters = MaxCharactersOf(fileSize, reader.Encoding());
    result->tooLarge = characters > static_cast<uint64_t>(kEditorTextLimit);
    const uint64_t limit = result->tooLarge ? characters + 1 : kEditorTextLimit;
    RichEdit_ExLimitText(editor, limit > 0x7FFFFFFE ? 0x7FFFFFFE : static_cast<LONG>(limit));
    if (result->tooLarge && notice) notice();

    HCURSOR previous = nullptr;
    if (fileSize >= kWaitCursorBytes) previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    const bool streamed = StreamIntoEmptiedEditor(editor, StreamReaderIn, &reader);
    if (fileSize >= kWaitCursorBytes) SetCursor(previous);
    result->form = reader.Form();
    return streamed;
}

namespace {

struct SaveAttempt {
    HWND editor;
    PageTextForm form;
    bool notAnsi;
};

bool StreamAttemptOut(void* context, const ChunkSink& sink) {
    SaveAttempt& attempt = *static_cast<SaveAttempt*>(context);
    PageTextWriter writer(attempt.form, WriteToChunkSink, const_cast<ChunkSink*>(&sink));
    if (attempt.form.encoding != PageEncoding::Ansi)
        return StreamOutToSink(attempt.editor, StreamFormat(attempt.form.encoding), WriteThroughWriter, &writer) &&
               writer.Finish();
    // Large: off the stack.
    std::unique_ptr<AnsiOut> out(new AnsiOut());
    out->writer = &writer;
    const bool streamed = StreamOutToSink(attempt.editor, SF_TEXT | SF_UNICODE, ConvertToAnsi, out.get());
    attempt.notAnsi = out->notAnsi;
    return streamed && writer.Finish();
}

}  // namespace

bool SavePageText(const char* path, HWND editor, PageTextForm* form) {
    SaveAttempt attempt = {editor, *form, false};
    if (!SaveFileAtomically(path, StreamAttemptOut, &attempt)) {
        // Nothing of the first attempt is left on disk: written again, whole.
        if (!attempt.notAnsi) return false;
        attempt.form.encoding = PageEncoding::Utf8;
        attempt.notAnsi = false;
        if (!SaveFileAtomically(path, StreamAttemptOut, &attempt)) return false;
    }
    *form = attempt.form;
    return true;
}
