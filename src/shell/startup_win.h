// Start-up, the message loop and the process-wide state of the shell.
#pragma once
#include <windows.h>

#include "shell/cmdline.h"

struct ShellState {
    HINSTANCE instance = nullptr;
    HANDLE heap = nullptr;
    LOGFONTA uiLogFont = {};  // the system's icon-title font
    HFONT uiFont = nullptr;
    char programFolder[MAX_PATH] = {};  // ends in a backslash
    char settingsPath[MAX_PATH] = {};   // programFolder + "JK.ini"
    Switches switches;
    HMODULE richEdit = nullptr;
};

// Set once during start-up, read everywhere afterwards.
ShellState& Shell();

// Start-up up to the created main window with its settings applied.
// modulePath is the full path of the program file: the program folder is the
// folder it names. False when start-up ended early (second instance, a
// missing folder or catalogue, the memo folder refused); nothing is left to
// tear down then.
bool StartUp(HINSTANCE instance, const char* tail, const char* modulePath);

// Runs until WM_QUIT (or a GetMessageA error); returns the quit code.
int RunMessageLoop();

// One message of the loop: the find bar's and the history bar's dialog
// keys (Tab, Enter, Escape), then the shortcuts, then the window.
void RouteMessage(MSG& msg);

// Releases what start-up set up itself (OLE, the rich-edit library).
void FinishShutdown();

// The whole program: start-up, loop, shutdown. The exit code is always 0.
int RunJotwick(HINSTANCE instance, const char* tail);
