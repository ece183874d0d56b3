// WM_NOTIFY of the main window.
#pragma once
#include <windows.h>

// Tooltip requests from any control are answered first; then the
// notification goes to its control's handler. The result is the window
// procedure's.
LRESULT OnNotify(HWND hwnd, int controlId, NMHDR* header);
