#include "mainwindow/dropnotify_win.h"

#include "common/windowids.h"
#include "editor/droptarget_win.h"
#include "mainwindow/windowstate_win.h"

void RegisterMainDropTarget(HWND hwnd) {
    const UINT formats[] = {CF_TEXT, CF_HDROP};
    // Without it the window only misses the unrolling on a drag.
    RegisterDropTarget(hwnd, hwnd, WMA_DROPNOTIFY, formats, 2);
}

LRESULT OnDropNotify(HWND hwnd, WPARAM event, LPARAM) {
    if (event == static_cast<WPARAM>(DropEvent::Enter) && IsRolledUp()) SetForegroundWindow(hwnd);
    return 0;
}
