/*
 * Keeps the main window's show state in one file-local WindowShowState: the shade flag with its
 * rectangle, the temporary placement and the tray icon's data. Topmost is not stored; it is read
 * from and written to the window's extended style. The shade is decided by DecideShade and carried
 * out by changing the size alone, and the tray icon counts as present while its stored hWnd is
 * set.
 */
#include "mainwindow/windowstate_win.h"

#include "mainwindow/mainwindow_win.h"
#include "common/options.h"
#include "common/shellstate_win.h"

#include <shellapi.h>

namespace {

WindowShowState g_show;

// The size the tray data had on the systems this program was made for; the
// shell accepts it everywhere.
constexpr DWORD kTrayDataSize = 488;
constexpr UINT kTrayIconId = 1;

HWND Main() { return MainWindow().hwnd; }

}  // namespace

const WindowShowState& WindowShow() { return g_show; }

void ResetWindowShowState() { g_show = WindowShowState(); }

bool IsTopmost() { return (GetWindowLongA(Main(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

void SetTopmost(bool topmost) {
    SetWindowPos(Main(), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

bool IsRolledUp() { return g_show.rolledUp; }

void ApplyWindowShade(HWND hwnd, bool active) {
    DWORD foregroundProcess = 0;
    // The foreground window's process tells whether focus left for another program or only moved
    // to one of ours.
    GetWindowThreadProcessId(GetForegroundWindow(), &foregroundProcess);
    ShadeInput in;
    in.iconic = IsIconic(hwnd) != FALSE;
    in.shadeOption = AppOptions().showWindowShade != 0;
    in.active = active;
    in.foregroundIsOurs = foregroundProcess == GetCurrentProcessId();
    in.rolledUp = g_show.rolledUp;
    const UINT flags = SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE;
    switch (DecideShade(in)) {
    case ShadeAction::None:
        break;
    case ShadeAction::RollUp:
        // Set before the shrink: its WM_SIZE must leave the children alone.
        g_show.rolledUp = true;
        // This rectangle is kept for the unroll, which restores its width and height; both resizes
        // leave the position alone (SWP_NOMOVE).
        GetWindowRect(hwnd, &g_show.shadeRect);
        SetWindowPos(hwnd, nullptr, 0, 0, g_show.shadeRect.right - g_show.shadeRect.left,
                     GetSystemMetrics(SM_CYCAPTION), flags);
        break;
    case ShadeAction::RollDown: UnrollWindow(hwnd); break;
    }
}

void UnrollWindow(HWND hwnd) {
    if (!g_show.rolledUp) return;
    // Cleared before the restore, whose WM_SIZE lays the children out again.
    g_show.rolledUp = false;
    SetWindowPos(hwnd, nullptr, 0, 0, g_show.shadeRect.right - g_show.shadeRect.left,
                 g_show.shadeRect.bottom - g_show.shadeRect.top, SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
}

void AddTrayIcon() {
    if (HasTrayIcon()) return;
    NOTIFYICONDATAA& data = g_show.tray;
    // Cleared first, so that no field of an earlier icon carries over.
    data = NOTIFYICONDATAA();
    data.cbSize = kTrayDataSize;
    data.hWnd = Main();
    data.uID = kTrayIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = WMU_TRAYNOTIFY;
    data.hIcon = LoadIconA(Shell().instance, MAKEINTRESOURCEA(104));
    // The tooltip is the window title at the moment of adding, cut to the size of szTip.
    GetWindowTextA(Main(), data.szTip, sizeof data.szTip);
    Shell_NotifyIconA(NIM_ADD, &data);
}

void RemoveTrayIcon() {
    if (!HasTrayIcon()) return;
    Shell_NotifyIconA(NIM_DELETE, &g_show.tray);
    // HasTrayIcon reads the cleared hWnd as meaning no icon.
    g_show.tray.hWnd = nullptr;
}

bool HasTrayIcon() { return g_show.tray.hWnd != nullptr; }

void TakeTempPlacement() {
    // GetWindowPlacement needs its length field set first.
    g_show.tempPlacement.length = sizeof(WINDOWPLACEMENT);
    GetWindowPlacement(Main(), &g_show.tempPlacement);
}

void SetTempPlacement(const WINDOWPLACEMENT& placement) { g_show.tempPlacement = placement; }
