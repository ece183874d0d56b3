// WM_CONTEXTMENU of the main window: the context menus of the tab strip, the
// editor, the history bar and the find bar.
#pragma once
#include <windows.h>

// wParam is the window clicked; lParam the screen position, or -1 in both
// words when the menu was asked for by keyboard. Other windows go to
// DefWindowProcA.
LRESULT OnContextMenu(HWND hwnd, WPARAM wParam, LPARAM lParam);

// The tray icon's menu at the mouse cursor, its bottom-right corner there
// (the icon sits at the bottom of the screen). The window comes to the
// front first, or the menu would not close when the user clicks elsewhere.
void ShowTrayMenu(HWND hwnd);
