/*
 * Handlers of the window commands: each one changes a window, the tray icon or an option, then
 * calls RefreshCheckStates so that menu checks and buttons match. RelayoutMainWindow runs first
 * whenever a bar's visibility changed. The task commands read the live window and tray state, let
 * DecideTaskCommand choose, and end in BringWindowBack or SW_HIDE.
 */
#include "mainwindow/windowcommands_win.h"

#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "configfiles/menus_win.h"
#include "mainwindow/commands_win.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/windowstate_win.h"
#include "common/options.h"

#include <commctrl.h>

namespace {

bool HasVisibleStyle(HWND hwnd) { return (GetWindowLongA(hwnd, GWL_STYLE) & WS_VISIBLE) != 0; }

// The toolbar button of topmost follows the window at once, before the
// general refresh (which sets it from the same fact).
void SyncTopmostButton(bool topmost) {
    HWND toolBar = MainWindow().toolBar;
    if (!toolBar) return;
    LRESULT state = SendMessageA(toolBar, TB_GETSTATE, IDM_SHOW_TOPMOST, 0);
    if (state == -1) return;  // no such button
    // Only the checked bit changes; the other bits of the low word, such as enabled, are kept.
    WORD newState = topmost ? static_cast<WORD>(LOWORD(state) | TBSTATE_CHECKED)
                            : static_cast<WORD>(LOWORD(state) & ~TBSTATE_CHECKED);
    SendMessageA(toolBar, TB_SETSTATE, IDM_SHOW_TOPMOST, MAKELPARAM(newState, 0));
}

void ApplyTaskAction(HWND hwnd, TaskAction action) {
    switch (action) {
    case TaskAction::None: break;
    case TaskAction::Hide: ShowWindow(hwnd, SW_HIDE); break;
    case TaskAction::BringBack: BringWindowBack(hwnd); break;
    }
}

void ApplyTaskCommand(HWND hwnd, TaskCommand command) {
    // With a tray icon, a visible window that is not minimised gives Hide for ShowHide; the same
    // window minimised gives BringBack.
    ApplyTaskAction(hwnd, DecideTaskCommand(command, HasTrayIcon(), IsWindowVisible(hwnd) != FALSE,
                                            IsIconic(hwnd) != FALSE));
}

}  // namespace

void ToggleChildWindow(HWND child) {
    if (!child) return;
    ShowWindow(child, HasVisibleStyle(child) ? SW_HIDE : SW_SHOW);
    RelayoutAndRefresh();
}

void ToggleTabRowOption() {
    ToggleOption(AppOptions().showTab);
    RelayoutAndRefresh();
}

void RelayoutAndRefresh() {
    RelayoutMainWindow();
    RefreshCheckStates();
}

void ToggleMenuBar(HWND hwnd) {
    SetMenu(hwnd, GetMenu(hwnd) ? nullptr : Menus().menuBar);
    RefreshCheckStates();
}

void ToggleTopmostCommand() {
    SetTopmost(!IsTopmost());
    // Topmost is read back from the window's extended style rather than passed on, so the button
    // shows what SetWindowPos actually did.
    SyncTopmostButton(IsTopmost());
    RefreshCheckStates();
}

void ToggleTrayIconCommand() {
    if (HasTrayIcon())
        RemoveTrayIcon();
    else
        AddTrayIcon();
    RefreshCheckStates();
}

void StoreTempPlacement(HWND owner) {
    TakeTempPlacement();
    int& autoSave = AppOptions().showAutoSaveWndPos;
    // Zero means nothing will overwrite the stored placement at exit, so there is no question to
    // ask.
    if (autoSave == 0) return;
    if (ShowMessage(owner, MessageText(IDS_QUES_WndPosOverWrite), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // Only a Yes turns the automatic save off; the placement is stored either way.
    autoSave = 0;
    RefreshCheckStates();
}

void SetAutoCopyMode(int mode) {
    AppOptions().autoCopyMode = mode;
    RefreshCheckStates();
}

void ToggleOptionAndRefresh(int& option) {
    ToggleOption(option);
    RefreshCheckStates();
}

void BringWindowBack(HWND hwnd) {
    // SW_RESTORE shows a hidden minimised window and restores it at once;
    // SW_SHOW would only show its icon.
    ShowWindow(hwnd, IsIconic(hwnd) ? SW_RESTORE : SW_SHOW);
    // Unrolling after the show gives the window its full height before the layout is done.
    UnrollWindow(hwnd);
    RelayoutMainWindow();
    SetForegroundWindow(hwnd);
}

void TaskShowHide(HWND hwnd) { ApplyTaskCommand(hwnd, TaskCommand::ShowHide); }

void TaskShow(HWND hwnd) { ApplyTaskCommand(hwnd, TaskCommand::Show); }

void TaskHide(HWND hwnd) { ApplyTaskCommand(hwnd, TaskCommand::Hide); }
