#include "editor/statusbar_win.h"

#include "configfiles/catalogue_win.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "common/windowids.h"
#include "common/shellstate_win.h"

#include <commctrl.h>

#include <cstring>

namespace {

constexpr int kNotSavedPart = 0;
constexpr int kCaretPart = 3;
constexpr DWORD kStatusBarStyle = WS_CHILD | WS_VISIBLE | 0x10;

struct StatusBarState {
    HWND hwnd = nullptr;
};

StatusBarState g_bar;

// The caret's row and column cost a walk through the text in Wine's rich
// edit (EM_EXLINEFROMCHAR and EM_LINEINDEX, about 13 ms each at the end of
// 10 MB). Near the start of the text, and with the caret at its very end
// (where a memo grows), the answer is cheap and shown at once. Anywhere else
// it waits for a short pause after the last selection change, so a burst of
// changes (typing, a control being emptied) costs one computation.
constexpr LONG kCheapCaretIndex = 64 * 1024;
constexpr UINT_PTR kCaretTimerId = kStatusBarId;  // on the bar's parent
constexpr UINT kCaretDelayMs = 60;

LONG TextLength(HWND editor) {
    GETTEXTLENGTHEX query = {GTL_DEFAULT, CP_ACP};
    return static_cast<LONG>(SendMessageA(editor, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0));
}

// The bar is painted as soon as its caret text changes. The editor repaints
// itself after a keystroke too, and Wine's rich edit walks every paragraph
// above the caret to find the first one to draw (about 6 ms at the end of
// 10 MB, in the bare control alike); queued behind that paint, the new
// column would show only after it.
void ShowRowCol(RowCol position) {
    char text[256];
    FormatCaretPosition(text, sizeof text, position, MessageText(IDS_Row), MessageText(IDS_Col));
    if (SetStatusBarText(kCaretPart, text)) UpdateWindow(g_bar.hwnd);
}

void CALLBACK CaretTimerProc(HWND hwnd, UINT, UINT_PTR id, DWORD) {
    KillTimer(hwnd, id);
    ShowCaretPosition();
}

}  // namespace

HWND CreateStatusBar(HWND mainWindow) {
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_BAR_CLASSES};
    InitCommonControlsEx(&init);
    HWND bar = CreateWindowExA(0, STATUSCLASSNAMEA, "", kStatusBarStyle, 0, 0, 0, 0, mainWindow,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBarId)), Shell().instance, nullptr);
    if (bar) SendMessageA(bar, WM_SETFONT, reinterpret_cast<WPARAM>(Shell().UiFont()), FALSE);
    g_bar.hwnd = bar;
    return bar;
}

int StatusBarHeight() {
    HWND bar = g_bar.hwnd;
    // The bar's own visibility: the main window may still be hidden.
    if (!bar || !(GetWindowLongA(bar, GWL_STYLE) & WS_VISIBLE)) return 0;
    RECT rc;
    GetWindowRect(bar, &rc);
    return rc.bottom - rc.top;
}

void SetStatusBarParts(int clientWidth) {
    int edges[kStatusBarParts];
    StatusBarPartEdges(clientWidth, StatusBarHeight(), edges);
    StatusBar_SetParts(g_bar.hwnd, kStatusBarParts, edges);
}

bool SetStatusBarText(int part, const char* text) {
    // The bar draws each new text at once (a millisecond or more under
    // Wine, and a page switch sets several): the same text is left alone.
    if (!text) text = "";
    char shown[256] = {};
    if (LOWORD(SendMessageA(g_bar.hwnd, SB_GETTEXTLENGTHA, part, 0)) < sizeof shown) {
        SendMessageA(g_bar.hwnd, SB_GETTEXTA, part, reinterpret_cast<LPARAM>(shown));
        if (std::strcmp(shown, text) == 0) return false;
    }
    StatusBar_SetText(g_bar.hwnd, part, text);
    return true;
}

void ShowCaretPosition() {
    KillTimer(GetParent(g_bar.hwnd), kCaretTimerId);
    ShowRowCol(GetCaretRowCol(CurrentEditor()));
}

bool CaretAtTextEnd(HWND editor) {
    CHARRANGE selection = RichEdit_GetSel(editor);
    return selection.cpMin == selection.cpMax && selection.cpMax == TextLength(editor);
}

RowCol CaretRowColAtTextEnd(HWND editor) {
    // The last row, and the start of the caret's own row: both answered from
    // what the control keeps, without a walk through the text.
    LONG end = RichEdit_GetSel(editor).cpMax;
    int lastRow = RichEdit_GetLineCount(editor) - 1;
    return RowColFromIndex(lastRow < 0 ? 0 : lastRow, RichEdit_LineIndex(editor, -1), end);
}

void ShowCaretPositionSoon(HWND editor) {
    // A hidden editor's selection is not the one shown.
    if (editor != CurrentEditor()) return;
    if (RichEdit_GetSel(editor).cpMax <= kCheapCaretIndex) {
        ShowCaretPosition();
    } else if (CaretAtTextEnd(editor)) {
        KillTimer(GetParent(g_bar.hwnd), kCaretTimerId);
        ShowRowCol(CaretRowColAtTextEnd(editor));
    } else {
        SetTimer(GetParent(g_bar.hwnd), kCaretTimerId, kCaretDelayMs, CaretTimerProc);
    }
}

void ShowPageNotSaved(bool notSaved) {
    SetStatusBarText(kNotSavedPart, notSaved ? MessageText(IDS_NotSaved) : "");
}
