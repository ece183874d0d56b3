// WM_SYSCOMMAND of the main window.
#pragma once
#include <windows.h>

// Commands from sysmenu.txt are forwarded as WM_COMMAND (a few do nothing),
// IDM_SHOW_MB_SYS turns the menu bar on or off, SC_RESTORE also lets the
// window shade answer; everything else is the system's.
LRESULT OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam);
