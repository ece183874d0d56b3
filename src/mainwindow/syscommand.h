// What the main window does with a WM_SYSCOMMAND: commands of sysmenu.txt
// arrive there, not as WM_COMMAND. Pure logic: no Windows headers.
#pragma once

enum class SysCommandAction {
    Default,        // DefWindowProcA and its result
    Forward,        // WM_COMMAND with the id to the main window; result 0
    ToggleMenuBar,  // IDM_SHOW_MB_SYS: menu bar on or off, no state refresh; result 0
    Restore,        // SC_RESTORE: DefWindowProcA, then the window shade's activation
};

constexpr unsigned kScRestore = 0xF120;

// Decided on wParam as a whole.
SysCommandAction ClassifySysCommand(unsigned long wParam);
