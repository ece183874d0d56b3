// The main window's drop target: registered at creation; its notices bring
// the rolled-up window to the front when a drag enters it.
#pragma once
#include <windows.h>

// Registers the drop target on the main window with CF_TEXT, then CF_HDROP.
void RegisterMainDropTarget(HWND hwnd);

// WMA_DROPNOTIFY: a drag entering the rolled-up window brings it to the
// front (which unrolls it); no drop is ever allowed here, so the bars and
// the tab strip refuse it while the editor takes it through its own target.
LRESULT OnDropNotify(HWND hwnd, WPARAM event, LPARAM notice);
