// The history bar on the main window: its creation with what it needs from
// the main window, and IDM_SHOW_HB.
#pragma once
#include <windows.h>

// Creates the history bar (hidden) on the main window and keeps its handle.
void CreateMainHistoryBar(HWND mainWindow);

// IDM_SHOW_HB: hides the bar when shown, else shows it; the layout and the
// check states follow. A bar hidden while it holds the focus gives it back
// to the editor.
void ToggleHistoryBar();
