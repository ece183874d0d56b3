#include "editor/editor_win.h"

#include "common/options.h"
#include "configfiles/catalogue_win.h"
#include "editor/richedit_win.h"
#include "editor/richstream_win.h"
#include "common/windowids.h"
#include "common/shellstate_win.h"

#include <commdlg.h>

#include <cstring>
#include <initializer_list>

namespace {

EditorState g_editor;
CarryBufferAllocator g_carryAllocator = nullptr;

constexpr LONG kTextLimit = kEditorTextLimit;
constexpr int kLeftMargin = 6;
// The rich edit's own default number of undo steps.
constexpr WPARAM kUndoLimit = 100;
constexpr char kEmptyDocument[] = "{\\rtf1\\par}";

// Wine's RTF reader keeps two heap blocks of every \par it reads for the
// life of the process. Two resets a page switch leaked about 1 KB each
// time, and the blocks taken while a large page was open held its freed
// heap committed after it was left (58 MB each time at 10 MB). There the
// reset streams the document without its paragraph mark: the whole text is
// replaced by an empty one with the default formats either way, and the
// window text is emptied right after.
const char* EmptyDocument() {
    static const bool wine = GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
    return wine ? "{\\rtf1}" : kEmptyDocument;
}

// ES_DISABLENOSCROLL keeps the vertical scroll bar in place from the start:
// a rich edit that has to add its bar in the middle of a stream-in lays the
// whole text out again and again (10 MB: 38.7 s without, 7.1 s with it).
constexpr DWORD kWrapEditorStyle = WS_CHILD | WS_VSCROLL | ES_MULTILINE | ES_DISABLENOSCROLL;
constexpr DWORD kNoWrapEditorStyle = WS_CHILD | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_DISABLENOSCROLL;

HWND CreateEditor(HWND parent, DWORD style, int id) {
    return CreateWindowExA(0, "RichEdit20A", "", style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Shell().richEdit, nullptr);
}

WNDPROC& StockProcOf(HWND editor) {
    return editor == g_editor.wrapEditor ? g_editor.wrapStockProc : g_editor.noWrapStockProc;
}

// Each step goes to every control given (the wrap editor first), then the
// next step; both stock procedures are saved before either subclass.
void SetUpControls(std::initializer_list<HWND> editors) {
    for (HWND e : editors) RichEdit_ExLimitText(e, kTextLimit);
    // Dual-font mode would switch the font of Latin text typed on an Asian
    // keyboard layout behind the page font's back.
    for (HWND e : editors) RichEdit_SetLangOptions(e, RichEdit_GetLangOptions(e) & ~IMF_DUALFONT);
    for (HWND e : editors) RichEdit_AutoUrlDetect(e, true);
    // ENM_CHANGE: the main window saves the page once typing pauses.
    for (HWND e : editors) RichEdit_SetEventMask(e, RichEdit_GetEventMask(e) | ENM_LINK | ENM_SELCHANGE | ENM_CHANGE);
    for (HWND e : editors) RichEdit_SetLeftMargin(e, kLeftMargin);
    for (HWND e : editors) StockProcOf(e) = reinterpret_cast<WNDPROC>(GetWindowLongA(e, GWL_WNDPROC));
    for (HWND e : editors) SetWindowLongA(e, GWL_WNDPROC, reinterpret_cast<LONG>(EditorSubclassProc));
}

void SetUpEditors() {
    SetUpControls({g_editor.wrapEditor, g_editor.noWrapEditor});
    g_editor.current = g_editor.wrapEditor;
    ShowWindow(g_editor.current, SW_SHOW);
}

// Rich edit under Wine takes time that grows with the square of the number
// of lines to empty itself (4,000 lines: 0.9 s; 8,000: 3.8 s; 1 MB: about a
// minute), while destroying the control takes milliseconds. So a control
// holding much text is let go of whole and made anew, with the same place,
// style, set-up and page options; on Windows this is merely as fast.
constexpr int kReplaceAboveCharacters = 32 * 1024;

void ReplaceControl(HWND old) {
    const bool isWrap = old == g_editor.wrapEditor;
    const bool wasCurrent = old == g_editor.current;
    const bool hadFocus = GetFocus() == old;
    const bool visible = IsWindowVisible(old) != FALSE;
    HWND parent = GetParent(old);
    RECT rect;
    GetWindowRect(old, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    DWORD style = static_cast<DWORD>(GetWindowLongA(old, GWL_STYLE)) & ~WS_VISIBLE;
    const int id = GetDlgCtrlID(old);
    // The old control goes first: made the other way round, the process
    // holds both texts at their peak and its heap grows with every large
    // page entered and left.
    SetWindowLongA(old, GWL_WNDPROC, reinterpret_cast<LONG>(StockProcOf(old)));
    DestroyWindow(old);
    HWND fresh = CreateEditor(parent, style, id);
    (isWrap ? g_editor.wrapEditor : g_editor.noWrapEditor) = fresh;
    if (wasCurrent) g_editor.current = fresh;
    if (!fresh) {
        ShowMessage(parent, MessageText(IDS_ERROR_OnSubClass), MB_ICONERROR);
        return;
    }
    // Placed before anything else, while it is empty. Its left margin
    // follows a resize only once the subclass is in place, and the next
    // layout gives it the same size again: set it here, where it costs
    // nothing without text.
    MoveWindow(fresh, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, FALSE);
    SetUpControls({fresh});
    EnsureLeftMargin(fresh);
    RichEdit_AutoUrlDetect(fresh, g_editor.urlDetect);
    if (visible) ShowWindow(fresh, SW_SHOW);
    if (hadFocus) SetFocus(fresh);
}

void* AllocateCarryBuffer(SIZE_T size) {
    if (g_carryAllocator) return g_carryAllocator(size);
    return VirtualAlloc(nullptr, size, MEM_COMMIT, PAGE_READWRITE);
}

// The text of an editor on its way to the other one, as the editor streams
// it out: every byte, NUL included (the window text stops at the first NUL,
// and so would a page carried through it). The buffer comes from the carry
// allocator and grows by doubling.
struct CarriedText {
    char* text = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;
    CHARRANGE selection = {0, 0};
    bool modified = false;
    ~CarriedText() {
        if (text) VirtualFree(text, 0, MEM_RELEASE);
    }
};

bool AppendCarried(void* context, const char* data, std::size_t size) {
    CarriedText* carried = static_cast<CarriedText*>(context);
    if (size > carried->capacity - carried->size) {
        std::size_t capacity = carried->capacity;
        while (capacity - carried->size < size) {
            if (capacity > (static_cast<std::size_t>(-1) >> 2)) return false;
            capacity *= 2;
        }
        char* grown = static_cast<char*>(AllocateCarryBuffer(capacity));
        if (!grown) return false;
        std::memcpy(grown, carried->text, carried->size);
        VirtualFree(carried->text, 0, MEM_RELEASE);
        carried->text = grown;
        carried->capacity = capacity;
    }
    std::memcpy(carried->text + carried->size, data, size);
    carried->size += size;
    return true;
}

bool TakeText(HWND editor, CarriedText& carried) {
    carried.modified = RichEdit_GetModify(editor);
    carried.selection = RichEdit_GetSel(editor);
    // The text's length in bytes with CR LF line ends is what the stream
    // gives; a wrong guess only costs a regrowth.
    GETTEXTLENGTHEX query = {GTL_USECRLF | GTL_PRECISE | GTL_NUMBYTES, 1200};
    LRESULT length = SendMessageA(editor, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0);
    carried.capacity = (length > 0 ? static_cast<std::size_t>(length) : 0) + 4096;
    carried.text = static_cast<char*>(AllocateCarryBuffer(carried.capacity));
    if (!carried.text) return false;
    // As UTF-16: the page may hold characters the ANSI code page cannot, and
    // the stream (unlike the window text) keeps NUL bytes.
    return StreamOutToSink(editor, SF_TEXT | SF_UNICODE, AppendCarried, &carried);
}

void ReportNoMemoryForSwitch() {
    char system[256] = {};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, ERROR_NOT_ENOUGH_MEMORY, 0,
                   system, sizeof system, nullptr);
    ShowMessage(g_editor.owner, FormatMessageText("SwitchWrap:%s", system), MB_ICONERROR);
}

void ShowAndFocus(HWND editor) {
    ShowWindow(editor, SW_SHOW);
    SetFocus(editor);
}

// Keeps the editor's selection changes from its parent while it lives.
class QuietSelection {
public:
    explicit QuietSelection(HWND editor) : editor_(editor), events_(RichEdit_GetEventMask(editor)) {
        RichEdit_SetEventMask(editor, events_ & ~ENM_SELCHANGE);
    }
    ~QuietSelection() { RichEdit_SetEventMask(editor_, events_); }
    QuietSelection(const QuietSelection&) = delete;
    QuietSelection& operator=(const QuietSelection&) = delete;
    bool ParentListens() const { return (events_ & ENM_SELCHANGE) != 0; }

private:
    HWND editor_;
    DWORD events_;
};

// The notice the control itself sends when its selection changes.
void NotifySelectionChange(HWND editor) {
    SELCHANGE change = {};
    change.nmhdr.hwndFrom = editor;
    change.nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(editor));
    change.nmhdr.code = EN_SELCHANGE;
    change.chrg = RichEdit_GetSel(editor);
    change.seltyp = change.chrg.cpMin == change.chrg.cpMax ? SEL_EMPTY : SEL_TEXT;
    SendMessageA(GetParent(editor), WM_NOTIFY, change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&change));
}

// Paragraph formats reach only the selected paragraphs: select everything,
// set the stops, and put back the selection, the modify flag and an empty
// undo buffer (the change is not the user's to undo).
void SetTabStopsAsParagraphFormat(HWND editor, int templateUnits) {
    HDC dc = GetDC(editor);
    int dpiX = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(editor, dc);
    int step = TabStopTwips(templateUnits, LOWORD(GetDialogBaseUnits()), dpiX);
    PARAFORMAT format = {};
    format.cbSize = sizeof format;
    format.dwMask = PFM_TABSTOPS;
    format.cTabCount = MAX_TAB_STOPS;
    for (int i = 0; i < MAX_TAB_STOPS; ++i) format.rgxTabs[i] = step * (i + 1);
    // The selection goes round and comes back where it was: nobody is to
    // hear of it (each notice redraws the status bar).
    QuietSelection quiet(editor);
    CHARRANGE selection = RichEdit_GetSel(editor);
    bool modified = RichEdit_GetModify(editor);
    bool couldUndo = RichEdit_CanUndo(editor);
    RichEdit_SetSel(editor, 0, -1);
    RichEdit_SetParaFormat(editor, format);
    RichEdit_SetSel(editor, selection);
    RichEdit_SetModify(editor, modified);
    if (!couldUndo) SendMessageA(editor, EM_EMPTYUNDOBUFFER, 0, 0);
}


}  // namespace

const EditorState& Editors() { return g_editor; }
EditorState& EditorsMutable() { return g_editor; }
HWND CurrentEditor() { return g_editor.current; }

void SetCarryBufferAllocator(CarryBufferAllocator allocator) { g_carryAllocator = allocator; }

bool CreateEditors(HWND mainWindow, const EditorHost& host) {
    g_editor = EditorState();
    g_editor.owner = mainWindow;
    g_editor.host = host;
    g_editor.wrapEditor = CreateEditor(mainWindow, kWrapEditorStyle, kWrapEditorId);
    g_editor.noWrapEditor = CreateEditor(mainWindow, kNoWrapEditorStyle, kNoWrapEditorId);
    if (!g_editor.wrapEditor || !g_editor.noWrapEditor) {
        ShowMessage(mainWindow, MessageText(IDS_ERROR_OnSubClass), MB_ICONERROR);
        return false;
    }
    SetUpEditors();
    return true;
}

void RestoreEditorProcedures() {
    if (g_editor.wrapEditor && g_editor.wrapStockProc)
        SetWindowLongA(g_editor.wrapEditor, GWL_WNDPROC, reinterpret_cast<LONG>(g_editor.wrapStockProc));
    if (g_editor.noWrapEditor && g_editor.noWrapStockProc)
        SetWindowLongA(g_editor.noWrapEditor, GWL_WNDPROC, reinterpret_cast<LONG>(g_editor.noWrapStockProc));
}

void SwitchWrap(bool wrap, bool carryText) {
    HWND old = g_editor.current;
    ShowWindow(old, SW_HIDE);
    CarriedText carried;
    if (carryText && !TakeText(old, carried)) {
        // Without a copy the text would be lost with the reset: keep the old
        // editor, untouched.
        ReportNoMemoryForSwitch();
        ShowAndFocus(old);
        return;
    }
    g_editor.current = wrap ? g_editor.wrapEditor : g_editor.noWrapEditor;
    ResetEditor(g_editor.wrapEditor);
    ResetEditor(g_editor.noWrapEditor);
    if (carryText) {
        StreamInUtf16FromMemory(g_editor.current, carried.text, carried.size);
        // The carried text is the page's, not an edit to undo.
        SendMessageA(g_editor.current, EM_EMPTYUNDOBUFFER, 0, 0);
        RichEdit_SetSel(g_editor.current, carried.selection);
        RichEdit_SetModify(g_editor.current, carried.modified);
    }
    if (g_editor.host.relayout) g_editor.host.relayout();
    ShowAndFocus(g_editor.current);
}

void ResetEditor(HWND editor) {
    if (GetWindowTextLengthA(editor) > kReplaceAboveCharacters) {
        ReplaceControl(editor);
        if (g_editor.hasPageFont) ApplyPageFont(g_editor.pageFont);
        if (g_editor.tabWidth > 0) SetTabWidth(g_editor.tabWidth);
        return;
    }
    const char* document = EmptyDocument();
    StreamInFromMemory(editor, SF_RTF, document, std::strlen(document));
    SetWindowTextA(editor, "");
}

bool StreamIntoEmptiedEditor(HWND editor, EmptiedEditorStream streamIn, void* context) {
    // Wine's rich edit gives text that replaces the whole text the default
    // paragraph format, so emulated tab stops would need a pass over every
    // paragraph after the load (at 4 MB as long as the load itself). Text
    // inserted into the emptied control takes the format of the paragraph
    // it goes into, which already carries the stops; the result is the same
    // text with the same stops, at the cost of the stream alone.
    // Each block streamed in moves the selection, and each notice of it
    // redraws the status bar and the check states: the parent hears of the
    // whole load once, at its end.
    bool parentListens = false;
    bool streamed = false;
    {
        QuietSelection quiet(editor);
        parentListens = quiet.ParentListens();
        SetWindowTextA(editor, "");
        RichEdit_SetSel(editor, 0, 0);
        // The insertion is the page's text, not an edit to undo: nothing of
        // it is recorded (the default limit comes back after).
        SendMessageA(editor, EM_SETUNDOLIMIT, 0, 0);
        streamed = streamIn(editor, context);
        SendMessageA(editor, EM_SETUNDOLIMIT, kUndoLimit, 0);
        RichEdit_SetSel(editor, 0, 0);
    }
    if (parentListens) NotifySelectionChange(editor);
    return streamed;
}

namespace {

struct PlainSource {
    StreamReadFn source;
    void* context;
};

bool StreamPlainSelection(HWND editor, void* context) {
    const PlainSource* plain = static_cast<const PlainSource*>(context);
    return StreamInFromSource(editor, SF_TEXT | SFF_SELECTION, plain->source, plain->context);
}

}  // namespace

bool StreamPlainTextIn(StreamReadFn source, void* context) {
    PlainSource plain = {source, context};
    return StreamIntoEmptiedEditor(g_editor.current, StreamPlainSelection, &plain);
}

void SetEditorReadOnly(bool readOnly) {
    RichEdit_SetReadOnly(g_editor.current, readOnly);
    RichEdit_SetBkgndColor(g_editor.current, GetSysColor(readOnly ? COLOR_3DFACE : COLOR_WINDOW));
}

void SetUrlDetect(bool on) {
    g_editor.urlDetect = on;
    RichEdit_AutoUrlDetect(g_editor.wrapEditor, on);
    RichEdit_AutoUrlDetect(g_editor.noWrapEditor, on);
}

void SetTabWidth(int characters) {
    g_editor.tabWidth = characters;
    int stop = TabStopUnits(characters);
    g_editor.emulatedTabStop = 0;
    for (HWND e : {g_editor.wrapEditor, g_editor.noWrapEditor}) {
        // Wine's rich edit does not implement EM_SETTABSTOPS (it answers 0);
        // the same stops as a paragraph format work there. Such a format
        // belongs to the text, so the subclass sets it again whenever the
        // whole text is replaced (RestoreEmulatedTabStops).
        if (!RichEdit_SetTabStops(e, 1, &stop)) {
            g_editor.emulatedTabStop = stop;
            SetTabStopsAsParagraphFormat(e, stop);
        }
    }
}

void RestoreEmulatedTabStops(HWND editor) {
    if (g_editor.emulatedTabStop > 0) SetTabStopsAsParagraphFormat(editor, g_editor.emulatedTabStop);
}

void EnsureLeftMargin(HWND editor) {
    // Wine's rich edit ignores EM_SETMARGINS; where the formatting rectangle
    // has no margin after a resize, move its left edge in (the control then
    // keeps the offset through later resizes).
    RECT rect;
    SendMessageA(editor, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
    if (rect.right <= rect.left || rect.left >= kLeftMargin) return;
    rect.left = kLeftMargin;
    SendMessageA(editor, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&rect));
}

void ApplyPageFont(const LOGFONTA& font) {
    g_editor.pageFont = font;
    g_editor.hasPageFont = true;
    CHARFORMATA format;
    std::memset(&format, 0, sizeof format);
    format.cbSize = sizeof format;
    format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_SIZE | CFM_FACE;
    format.yHeight = PointsFromLogHeight(g_editor.current, font.lfHeight) * 20;
    if (font.lfWeight > FW_NORMAL) format.dwEffects |= CFE_BOLD;
    if (font.lfItalic) format.dwEffects |= CFE_ITALIC;
    if (font.lfUnderline) format.dwEffects |= CFE_UNDERLINE;
    if (font.lfStrikeOut) format.dwEffects |= CFE_STRIKEOUT;
    lstrcpynA(format.szFaceName, font.lfFaceName, LF_FACESIZE);
    bool wrapModified = RichEdit_GetModify(g_editor.wrapEditor);
    bool noWrapModified = RichEdit_GetModify(g_editor.noWrapEditor);
    for (HWND e : {g_editor.wrapEditor, g_editor.noWrapEditor}) {
        RichEdit_SetCharFormatAll(e, format);
        // Wine's rich edit gives text that replaces the whole text (stream-in,
        // WM_SETTEXT) its default format, which SCF_ALL leaves alone there:
        // make the page font the default too.
        RichEdit_SetCharFormatDefault(e, format);
    }
    RichEdit_SetModify(g_editor.wrapEditor, wrapModified);
    RichEdit_SetModify(g_editor.noWrapEditor, noWrapModified);
}

bool ChooseEditorFont(HWND owner, LOGFONTA& font) {
    CHOOSEFONTA choose = {};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = owner;
    choose.lpLogFont = &font;
    choose.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_NOSCRIPTSEL | CF_NOVERTFONTS;
    return ChooseFontA(&choose) != FALSE;
}

int PointsFromLogHeight(HWND window, int lfHeight) {
    HDC dc = GetDC(window);
    int dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(window, dc);
    return PointsFromLogHeightDpi(lfHeight, dpiY);
}

RowCol GetCaretRowCol(HWND editor) {
    LONG end = RichEdit_GetSel(editor).cpMax;
    int line = RichEdit_LineFromChar(editor, end);
    return RowColFromIndex(line, RichEdit_LineIndex(editor, line), end);
}

void SelectAllText(HWND editor) { RichEdit_SetSel(editor, 0, -1); }

void SelectAllPlain(HWND edit) { Edit_SelectAllPlain(edit); }

bool HasSelection(HWND editor) {
    CHARRANGE range = RichEdit_GetSel(editor);
    return range.cpMin != range.cpMax;
}

bool CanUndo(HWND editor) { return RichEdit_CanUndo(editor); }

bool CanRedo(HWND editor) { return RichEdit_CanRedo(editor); }

// Wine's rich edit leaves the final paragraph mark selected in a document
// that has just been emptied (0..1 with no text at all); copying that would
// replace the user's clipboard text with an empty one. Only characters of
// the text count.
bool SelectionHoldsText(HWND editor) {
    CHARRANGE range = RichEdit_GetSel(editor);
    GETTEXTLENGTHEX query = {GTL_DEFAULT, CP_ACP};
    LONG length = static_cast<LONG>(SendMessageA(editor, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0));
    LONG end = range.cpMax < 0 || range.cpMax > length ? length : range.cpMax;
    return end > range.cpMin;
}

void AutoCopySelection() {
    if (!AutoCopyApplies(AppOptions().autoCopyMode, g_editor.host.pageReadOnly && g_editor.host.pageReadOnly())) return;
    if (SelectionHoldsText(g_editor.current)) SendMessageA(g_editor.current, WM_COPY, 0, 0);
}

void FocusCurrentEditor() {
    if (g_editor.current) SetFocus(g_editor.current);
}
