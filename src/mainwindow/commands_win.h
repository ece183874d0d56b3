// The command set: what each IDM_ number does when it reaches the main window.
#pragma once
#include <windows.h>

#include "configfiles/commands.h"

// Brings menu check marks and toolbar buttons in line with the program.
void RefreshCheckStates();

// The editor, the find bar's replace controls and the history bar's paste
// button follow the current page's read-only state; then the check states.
void ApplyReadOnlyState(bool readOnly);

// Dispatches on the command number (the low word of WM_COMMAND's wParam).
void OnCommand(HWND hwnd, int id);
