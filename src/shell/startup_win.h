// Start-up and the message loop. The state they set up is common/shellstate_win.
#pragma once
#include <windows.h>

#include "common/shellstate_win.h"

// What start-up needs of the main window, from the room that builds it:
// registering its class and creating it hidden, and the look at each message
// before it is dispatched (the modeless bars, the shortcuts).
struct ProgramWindow {
    HWND (*create)(HINSTANCE instance) = nullptr;
    bool (*preTranslate)(MSG* msg) = nullptr;  // true: handled, not dispatched
};

// Start-up up to the created main window with its settings applied.
// modulePath is the full path of the program file: the program folder is the
// folder it names. False when start-up ended early (second instance, a
// missing folder or catalogue, the memo folder refused); nothing is left to
// tear down then.
bool StartShell(HINSTANCE instance, const char* tail, const char* modulePath, const ProgramWindow& window);

// Runs until WM_QUIT (or a GetMessageA error); returns the quit code.
int RunMessageLoop();

// One message of the loop: the main window's look at it first (the modeless
// bars' dialog keys, the shortcuts), then the window it is for.
void RouteMessage(MSG& msg);

// Releases what start-up set up itself (OLE, the rich-edit library).
void FinishShutdown();
