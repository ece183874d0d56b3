#include "editor/statusbar_win.h"

#include "configfiles/catalogue_win.h"
#include "editor/editor_win.h"
#include "mainwindow/mainwindow_win.h"
#include "shell/startup_win.h"

#include <commctrl.h>

namespace {

constexpr int kNotSavedPart = 0;
constexpr int kCaretPart = 3;
constexpr DWORD kStatusBarStyle = WS_CHILD | WS_VISIBLE | 0x10;

}  // namespace

HWND CreateStatusBar(HWND mainWindow) {
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_BAR_CLASSES};
    InitCommonControlsEx(&init);
    HWND bar = CreateWindowExA(0, STATUSCLASSNAMEA, "", kStatusBarStyle, 0, 0, 0, 0, mainWindow,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBarId)), Shell().instance, nullptr);
    if (bar) SendMessageA(bar, WM_SETFONT, reinterpret_cast<WPARAM>(Shell().uiFont), FALSE);
    MainWindowMutable().statusBar = bar;
    return bar;
}

int StatusBarHeight() {
    HWND bar = MainWindow().statusBar;
    // The bar's own visibility: the main window may still be hidden.
    if (!bar || !(GetWindowLongA(bar, GWL_STYLE) & WS_VISIBLE)) return 0;
    RECT rc;
    GetWindowRect(bar, &rc);
    return rc.bottom - rc.top;
}

void SetStatusBarParts(int clientWidth) {
    int edges[kStatusBarParts];
    StatusBarPartEdges(clientWidth, StatusBarHeight(), edges);
    StatusBar_SetParts(MainWindow().statusBar, kStatusBarParts, edges);
}

void SetStatusBarText(int part, const char* text) { StatusBar_SetText(MainWindow().statusBar, part, text); }

void ShowCaretPosition() {
    char text[256];
    FormatCaretPosition(text, sizeof text, GetCaretRowCol(CurrentEditor()), MessageText(IDS_Row),
                        MessageText(IDS_Col));
    SetStatusBarText(kCaretPart, text);
}

void ShowPageNotSaved(bool notSaved) {
    SetStatusBarText(kNotSavedPart, notSaved ? MessageText(IDS_NotSaved) : "");
}
