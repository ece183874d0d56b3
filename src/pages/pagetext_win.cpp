#include "pages/pagetext_win.h"

#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "editor/richstream_win.h"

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

// Looks at the editor's Unicode stream-out for a character the ANSI code
// page cannot hold; stops the stream at the first one.
struct AnsiCheck {
    bool holds = true;
    int oddByte = -1;
    WCHAR units[0x2000];
};

bool UnitsFitAnsi(const WCHAR* units, int count) {
    bool plain = true;
    for (int i = 0; i < count && plain; ++i) plain = units[i] < 0x80;
    if (plain) return true;
    BOOL usedDefault = FALSE;
    // WC_NO_BEST_FIT_CHARS: a look-alike (an A for an A with a macron) would
    // change the text as surely as a question mark.
    int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, units, count, nullptr, 0, nullptr, &usedDefault);
    return size > 0 && !usedDefault;
}

bool CheckAnsi(void* context, const char* data, std::size_t size) {
    AnsiCheck& check = *static_cast<AnsiCheck*>(context);
    int count = 0;
    const int capacity = static_cast<int>(sizeof check.units / sizeof check.units[0]);
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned b = static_cast<unsigned char>(data[i]);
        if (check.oddByte < 0) {
            check.oddByte = static_cast<int>(b);
            continue;
        }
        check.units[count++] = static_cast<WCHAR>(static_cast<unsigned>(check.oddByte) | (b << 8));
        check.oddByte = -1;
        if (count == capacity) {
            if (!UnitsFitAnsi(check.units, count)) return check.holds = false;
            count = 0;
        }
    }
    if (count > 0 && !UnitsFitAnsi(check.units, count)) return check.holds = false;
    return true;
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

bool AnsiCodePageHoldsText(HWND editor) {
    // Large: off the stack.
    AnsiCheck* check = new AnsiCheck;
    StreamOutToSink(editor, SF_TEXT | SF_UNICODE, CheckAnsi, check);
    const bool holds = check->holds;
    delete check;
    return holds;
}

PageTextForm FormForSaving(HWND editor, PageTextForm loaded) {
    PageTextForm form = loaded;
    if (form.encoding == PageEncoding::Ansi && !AnsiCodePageHoldsText(editor)) form.encoding = PageEncoding::Utf8;
    return form;
}

bool StreamPageTextOut(HWND editor, PageTextForm form, const ChunkSink& sink) {
    PageTextWriter writer(form, WriteToChunkSink, const_cast<ChunkSink*>(&sink));
    if (!StreamOutToSink(editor, StreamFormat(form.encoding), WriteThroughWriter, &writer)) return false;
    return writer.Finish();
}
