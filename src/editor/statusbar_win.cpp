#include "editor/statusbar_win.h"

#include "configfiles/catalogue_win.h"
#include "editor/editor_win.h"
#include "common/windowids.h"
#include "common/shellstate_win.h"

#include <commctrl.h>

namespace {

constexpr int kCaretPart = 3;
constexpr DWORD kStatusBarStyle = WS_CHILD | WS_VISIBLE | 0x10;

struct StatusBarState {
    HWND hwnd = nullptr;
};

StatusBarState g_bar;

}  // namespace

HWND CreateStatusBar(HWND mainWindow) {
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_BAR_CLASSES};
    InitCommonControlsEx(&init);
    HWND bar = CreateWindowExA(0, STATUSCLASSNAMEA, "", kStatusBarStyle, 0, 0, 0, 0, mainWindow,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBarId)), Shell().instance, nullptr);
    if (bar) SendMessageA(bar, WM_SETFONT, reinterpret_cast<WPARAM>(Shell().uiFont), FALSE);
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

void SetStatusBarText(int part, const char* text) { StatusBar_SetText(g_bar.hwnd, part, text); }

void ShowCaretPosition() {
    char text[256];
    FormatCaretPosition(text, sizeof text, GetCaretRowCol(CurrentEditor()), MessageText(IDS_Row),
                        MessageText(IDS_Col));
    SetStatusBarText(kCaretPart, text);
}
