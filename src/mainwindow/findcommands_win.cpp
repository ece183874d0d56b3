#include "mainwindow/findcommands_win.h"

#include "common/dialogtemplate_win.h"
#include "editor/editor_win.h"
#include "editor/findbar_win.h"
#include "mainwindow/commands_win.h"
#include "mainwindow/mainwindow_win.h"
#include "common/options.h"

namespace {

FindBarSearchOptions CurrentSearchOptions() {
    const Options& options = AppOptions();
    FindBarSearchOptions result;
    result.matchCase = options.findCaseSensitive != 0;
    result.wholeWord = options.findSearchByWord != 0;
    return result;
}

// The bar's own visible flag, not IsWindowVisible: the commands must agree
// with the check mark while the main window sits hidden in the tray.
bool BarShown() {
    HWND bar = MainWindow().findBar;
    return bar && (GetWindowLongA(bar, GWL_STYLE) & WS_VISIBLE) != 0;
}

void ShowBarIfHidden() {
    if (!BarShown()) ToggleFindBar();
}

}  // namespace

void CreateMainFindBar(HWND mainWindow) {
    FindBarSetup setup;
    setup.owner = mainWindow;
    setup.currentEditor = CurrentEditor;
    setup.searchOptions = CurrentSearchOptions;
    setup.font = UiDialogFont();
    MainWindowMutable().findBar = CreateFindBar(setup);
}

void ToggleFindBar() {
    HWND bar = MainWindow().findBar;
    if (!bar) return;
    const bool show = !BarShown();
    ShowWindow(bar, show ? SW_SHOW : SW_HIDE);
    RelayoutMainWindow();
    if (show)
        FocusFindBarField(kFindFieldId);
    else
        FocusCurrentEditor();
    RefreshCheckStates();
}

void FindCommand() {
    ShowBarIfHidden();
    FocusFindBarField(kFindFieldId);
}

void FindNextCommand() {
    FindCommand();
    FindBarFindNext();
}

void ReplaceCommand() {
    ShowBarIfHidden();
    HWND field = MainWindow().findBar ? GetDlgItem(MainWindow().findBar, kReplaceFieldId) : nullptr;
    // A greyed field takes no keys: the focus would be lost in it.
    FocusFindBarField(field && IsWindowEnabled(field) ? kReplaceFieldId : kFindFieldId);
}
