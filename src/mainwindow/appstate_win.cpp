#include "mainwindow/appstate_win.h"

#include "configfiles/menus_win.h"
#include "editor/editor_win.h"
#include "editor/toolbarstate_win.h"
#include "mainwindow/commands_win.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/windowstate_win.h"
#include "pages/pagestore_win.h"

#include <commctrl.h>
#include <richedit.h>

namespace {

// The window's own visible flag, not IsWindowVisible: a bar stays "shown"
// while the main window is hidden in the tray, and the check marks of the
// tray and system menus must say so.
bool IsShownChild(HWND child) { return child && (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) != 0; }

}  // namespace

AppStateSnapshot GatherAppState() {
    const MainWindowState& main = MainWindow();
    AppStateSnapshot s;
    s.pageReadOnly = IsCurrentPageReadOnly();
    if (HWND editor = CurrentEditor()) {
        s.canUndo = SendMessageA(editor, EM_CANUNDO, 0, 0) != 0;
        s.canRedo = SendMessageA(editor, EM_CANREDO, 0, 0) != 0;
        CHARRANGE range = {};
        SendMessageA(editor, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
        s.hasSelection = range.cpMin != range.cpMax;
    }
    s.tabCount = main.tabStrip ? static_cast<int>(SendMessageA(main.tabStrip, TCM_GETITEMCOUNT, 0, 0)) : 0;
    s.wordWrap = CurrentPage() && CurrentPage()->wordWrap != 0;
    s.topmost = main.hwnd && (GetWindowLongA(main.hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    s.hasMenuBar = main.hwnd && GetMenu(main.hwnd) != nullptr;
    s.toolBarVisible = IsShownChild(main.toolBar);
    s.newPageButtonVisible = IsShownChild(main.newPageButton);
    s.pageListButtonVisible = IsShownChild(main.pageListButton);
    s.grepBarVisible = false;  // there is no grep bar window
    s.historyBarVisible = IsShownChild(main.historyBar);
    s.findBarVisible = IsShownChild(main.findBar);
    s.statusBarVisible = IsShownChild(main.statusBar);
    s.hasTrayIcon = HasTrayIcon();
    s.options = AppOptions();
    return s;
}

// One snapshot, then all menus, then the toolbar.
void RefreshCheckStates() {
    AppStateSnapshot state = GatherAppState();
    RefreshMenuStates(state);
    RefreshToolBarStates(MainWindow().toolBar, state);
}
