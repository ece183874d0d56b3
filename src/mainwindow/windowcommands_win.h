// The commands that show, hide and place windows: the bars and buttons, the
// menu bar, topmost, the tray icon, the temporary placement, and the task
// commands of the tray.
#pragma once
#include <windows.h>

// Hides a child that is shown, shows one that is hidden; then the layout and
// the check states. "Shown" is the child's own visible flag, so that the
// toggle agrees with the check mark while the main window is in the tray.
void ToggleChildWindow(HWND child);

// IDM_SHOW_TAB: the option (off: the tab row hides itself when idle), then
// the layout and the check states.
void ToggleTabRowOption();

// IDM_SHOW_GB: there is no grep bar; only the layout and the check states.
void RelayoutAndRefresh();

// IDM_SHOW_MB: removes the menu bar when it is there, else puts it back.
void ToggleMenuBar(HWND hwnd);

// IDM_SHOW_TOPMOST: flips topmost and the toolbar button of the command.
void ToggleTopmostCommand();

// IDM_SHOW_TTI: removes the tray icon when present, else adds it.
void ToggleTrayIconCommand();

// IDM_SHOW_TMPSAVEWNDPOS: stores the window's placement now; with the
// placement saved automatically at exit (which would overwrite it) the user
// may turn that off.
void StoreTempPlacement(HWND owner);

// IDM_TOOL_AC_OFF, _READONLY, _ALWAYS.
void SetAutoCopyMode(int mode);

// A toggled option, then the check states.
void ToggleOptionAndRefresh(int& option);

// The task commands. Hiding needs a tray icon (without one a hidden window
// could not be found again); showing works with or without one.
void TaskShowHide(HWND hwnd);
void TaskShow(HWND hwnd);
void TaskHide(HWND hwnd);

// Shows the main window on screen and in front: restored when minimised,
// unrolled when rolled up, laid out. Every way of calling the window back
// (hotkey, tray icon, a second start) ends here.
void BringWindowBack(HWND hwnd);
