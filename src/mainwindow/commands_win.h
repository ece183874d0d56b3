// The command set: what each IDM_ number does when it reaches the main window.
#pragma once
#include <windows.h>

#include "configfiles/commands.h"

// Dispatches on the command number (the low word of WM_COMMAND's wParam).
void OnCommand(HWND hwnd, int id);
