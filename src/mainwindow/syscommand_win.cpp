/*
 * Carries out the classification of syscommand.h with real window calls; only Default and Restore
 * reach DefWindowProcA.
 */
#include "mainwindow/syscommand_win.h"

#include "configfiles/menus_win.h"
#include "mainwindow/windowstate_win.h"
#include "mainwindow/syscommand.h"

LRESULT OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    switch (ClassifySysCommand(wParam)) {
    case SysCommandAction::Forward:
        SendMessageA(hwnd, WM_COMMAND, wParam, 0);
        return 0;
    case SysCommandAction::ToggleMenuBar:
        SetMenu(hwnd, GetMenu(hwnd) ? nullptr : Menus().menuBar);
        return 0;
    case SysCommandAction::Restore: {
        // The restore runs first, so the shade decision sees a window that is no longer minimised.
        LRESULT result = DefWindowProcA(hwnd, WM_SYSCOMMAND, wParam, lParam);
        ApplyWindowShade(hwnd, true);
        return result;
    }
    case SysCommandAction::Default: break;
    }
    return DefWindowProcA(hwnd, WM_SYSCOMMAND, wParam, lParam);
}
