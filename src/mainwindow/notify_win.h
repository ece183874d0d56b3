// WM_NOTIFY of the main window: tooltip requests from any control first,
// then the tab strip's and the editors' notices.
#pragma once
#include <windows.h>

LRESULT OnNotify(HWND hwnd, int id, NMHDR* header);

// How a double-clicked link is opened (ShellExecuteA unless replaced);
// tests replace it so nothing is launched.
using LinkOpener = void (*)(HWND owner, const char* link);
void SetLinkOpener(LinkOpener opener);  // nullptr: the default
