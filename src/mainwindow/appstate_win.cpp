#include "mainwindow/appstate_win.h"

#include "mainwindow/mainwindow_win.h"

#include <commctrl.h>
#include <richedit.h>

namespace {

// Until the settings file is read and written, the options keep the values
// of a first run for the whole session.
OptionIntegers g_options;

// The window's own visible flag, not IsWindowVisible: a bar stays "shown"
// while the main window is hidden in the tray, and the check marks of the
// tray and system menus must say so.
bool IsShownChild(HWND child) { return child && (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) != 0; }

}  // namespace

OptionIntegers& Options() { return g_options; }

// The editor controls are created by the editor subsystem; until it exists
// there is no editor to ask.
HWND CurrentEditorWindow() { return nullptr; }

// The page store decides which file is the current page's; until it exists
// no page is read-only.
bool CurrentPageIsReadOnly() { return false; }

// The page record holds WordWrap; the page store owns it.
bool CurrentPageWordWrap() { return false; }

// The tray icon belongs to the placement and tray subsystem.
bool TrayIconPresent() { return false; }

// The window shade belongs to the placement and tray subsystem.
void ApplyWindowShadeOnActivation(HWND) {}

AppStateSnapshot GatherAppState() {
    const MainWindowState& main = MainWindow();
    AppStateSnapshot s;
    s.pageReadOnly = CurrentPageIsReadOnly();
    if (HWND editor = CurrentEditorWindow()) {
        s.canUndo = SendMessageA(editor, EM_CANUNDO, 0, 0) != 0;
        s.canRedo = SendMessageA(editor, EM_CANREDO, 0, 0) != 0;
        CHARRANGE range = {};
        SendMessageA(editor, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
        s.hasSelection = range.cpMin != range.cpMax;
    }
    s.tabCount = main.tabStrip ? static_cast<int>(SendMessageA(main.tabStrip, TCM_GETITEMCOUNT, 0, 0)) : 0;
    s.wordWrap = CurrentPageWordWrap();
    s.topmost = main.hwnd && (GetWindowLongA(main.hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    s.hasMenuBar = main.hwnd && GetMenu(main.hwnd) != nullptr;
    s.toolBarVisible = IsShownChild(main.toolBar);
    s.newPageButtonVisible = IsShownChild(main.newPageButton);
    s.pageListButtonVisible = IsShownChild(main.pageListButton);
    s.grepBarVisible = false;  // there is no grep bar window
    s.historyBarVisible = IsShownChild(main.historyBar);
    s.findBarVisible = IsShownChild(main.findBar);
    s.statusBarVisible = IsShownChild(main.statusBar);
    s.hasTrayIcon = TrayIconPresent();
    s.options = g_options;
    return s;
}
