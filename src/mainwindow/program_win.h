// The whole program: start-up of the shell with this main window, the loop
// and the shutdown. Tests start the program in their own process from here.
#pragma once
#include <windows.h>

#include "shell/startup_win.h"

// Start-up up to the created main window with its settings applied (see
// StartShell); false when it ended early.
bool StartUp(HINSTANCE instance, const char* tail, const char* modulePath);

// Start-up, loop, shutdown. The exit code is always 0.
int RunJotwick(HINSTANCE instance, const char* tail);
