#include "mainwindow/contextmenu_win.h"

#include "configfiles/menus_win.h"
#include "editor/editor_win.h"
#include "mainwindow/mainwindow_win.h"

#include <windowsx.h>

namespace {

// Shift+F10 or the menu key: the position must be found near the place the
// user is working in.
POINT CaretOnScreen(HWND window) {
    POINT at = {};
    GetCaretPos(&at);
    ClientToScreen(window, &at);
    return at;
}

POINT TopLeftOf(HWND window) {
    RECT rc = {};
    if (window) GetWindowRect(window, &rc);
    return {rc.left, rc.top};
}

}  // namespace

LRESULT OnContextMenu(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    HWND clicked = reinterpret_cast<HWND>(wParam);
    const MainWindowState& main = MainWindow();
    const MenuHandles& menus = Menus();
    HWND editor = CurrentEditor();
    // Signed: on a monitor left of or above the primary one, positions are
    // negative. The keyboard is told by -1 in both words.
    const bool byKeyboard = LOWORD(lParam) == 0xFFFF && HIWORD(lParam) == 0xFFFF;
    POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};

    HMENU loaded = nullptr;
    if (!clicked) {
        return DefWindowProcA(hwnd, WM_CONTEXTMENU, wParam, lParam);
    } else if (clicked == main.tabStrip) {
        loaded = menus.tabMenu;
        if (byKeyboard) at = TopLeftOf(main.tabStrip);
    } else if (clicked == editor) {
        loaded = menus.editMenu;
        if (byKeyboard) at = CaretOnScreen(editor);
    } else if (main.historyBar && (clicked == main.historyBar || IsChild(main.historyBar, clicked))) {
        // A click on the list arrives here naming the list.
        loaded = menus.historyBarMenu;
        if (byKeyboard) at = CaretOnScreen(main.historyBar);
    } else if (main.findBar && (clicked == main.findBar || IsChild(main.findBar, clicked))) {
        // A click on one of the bar's buttons arrives here naming the button.
        loaded = menus.findBarMenu;
        if (byKeyboard) at = TopLeftOf(GetFocus() ? GetFocus() : main.findBar);
    } else {
        return DefWindowProcA(hwnd, WM_CONTEXTMENU, wParam, lParam);
    }
    if (HMENU popup = ContextMenuOf(loaded)) TrackPopupMenu(popup, 0, at.x, at.y, 0, hwnd, nullptr);
    return 0;
}

void ShowTrayMenu(HWND hwnd) {
    SetForegroundWindow(hwnd);
    POINT cursor = {};
    GetCursorPos(&cursor);
    if (HMENU popup = ContextMenuOf(Menus().trayMenu))
        TrackPopupMenu(popup, TPM_RIGHTALIGN | TPM_BOTTOMALIGN, cursor.x, cursor.y, 0, hwnd, nullptr);
}
