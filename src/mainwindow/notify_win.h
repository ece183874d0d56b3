// WM_NOTIFY of the main window: tooltip requests from any control first,
// then the tab strip's and the editors' notices.
#pragma once
#include <windows.h>

LRESULT OnNotify(HWND hwnd, int id, NMHDR* header);

