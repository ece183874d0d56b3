// WM_CONTEXTMENU of the main window: the context menus of the tab strip, the
// editor, the history bar and the find bar.
#pragma once
#include <windows.h>

// wParam is the window clicked; lParam the screen position, or -1 in both
// words when the menu was asked for by keyboard. Other windows go to
// DefWindowProcA.
LRESULT OnContextMenu(HWND hwnd, WPARAM wParam, LPARAM lParam);
