/*
 * Builds the main window's history bar with hooks back into the main window and the options, and
 * shows or hides it on command. The toggle works on the handle that CreateMainHistoryBar stored in
 * the main window state, and it does nothing while that handle is null.
 */
#include "mainwindow/historycommands_win.h"

#include "common/dialogtemplate_win.h"
#include "common/options.h"
#include "editor/editor_win.h"
#include "editor/historybar_win.h"
#include "mainwindow/commands_win.h"
#include "mainwindow/mainwindow_win.h"

namespace {

bool LineBreakAfterPaste() { return AppOptions().chCrlfAfterPaste != 0; }

}  // namespace

void CreateMainHistoryBar(HWND mainWindow) {
    HistoryBarSetup setup;
    setup.owner = mainWindow;
    setup.currentEditor = CurrentEditor;
    setup.lineBreakAfterPaste = LineBreakAfterPaste;
    setup.font = UiDialogFont();
    MainWindowMutable().historyBar = CreateHistoryBar(setup);
}

void ToggleHistoryBar() {
    HWND bar = MainWindow().historyBar;
    if (!bar) return;
    // The bar's own visible flag: the main window may sit hidden in the tray.
    const bool show = (GetWindowLongA(bar, GWL_STYLE) & WS_VISIBLE) == 0;
    // Read before ShowWindow hides the bar; after that, the focus could sit in a hidden child with
    // nowhere visible to type.
    const bool hadFocus = !show && IsChild(bar, GetFocus());
    ShowWindow(bar, show ? SW_SHOW : SW_HIDE);
    RelayoutMainWindow();
    if (hadFocus) FocusCurrentEditor();
    RefreshCheckStates();
}
