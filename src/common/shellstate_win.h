// The process-wide state of the shell: set once during start-up, read by
// every room afterwards. Data and its accessor only; start-up itself lives in
// shell/startup_win.
#pragma once
#include <windows.h>

#include "common/cmdline.h"
#include "common/handles_win.h"

struct ShellState {
    HINSTANCE instance = nullptr;
    HANDLE heap = nullptr;
    LOGFONTA uiLogFont = {};  // the system's icon-title font
    UniqueGdiObject uiFont;   // made from uiLogFont
    char programFolder[MAX_PATH] = {};  // ends in a backslash
    char settingsPath[MAX_PATH] = {};   // programFolder + "JK.ini"
    Switches switches;
    HMODULE richEdit = nullptr;

    HFONT UiFont() const { return static_cast<HFONT>(uiFont.get()); }
};

// Set once during start-up, read everywhere afterwards.
ShellState& Shell();
