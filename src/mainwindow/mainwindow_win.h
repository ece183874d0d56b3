// The main window: its class, its state and its window procedure.
#pragma once
#include <windows.h>

#include "common/windowids.h"

struct MainWindowState {
    HWND hwnd = nullptr;
    UINT_PTR layoutTimer = 0;
    int lastTabStripHeight = 0;
    bool exitRequested = false;  // set by IDM_FILE_EXIT, never cleared

    // Children, each created once in WM_CREATE and kept for the whole run.
    HWND toolBar = nullptr;
    HWND tabStrip = nullptr;
    HWND statusBar = nullptr;
    HWND newPageButton = nullptr;
    HWND pageListButton = nullptr;
    HWND historyBar = nullptr;
    HWND findBar = nullptr;

    // The accelerator table built from shortcut.txt (none until it is read).
    HACCEL accelerators = nullptr;
};

const MainWindowState& MainWindow();
MainWindowState& MainWindowMutable();

bool RegisterMainWindowClass(HINSTANCE instance);

// Creates the main window hidden; its children are built in WM_CREATE.
HWND CreateMainWindow(HINSTANCE instance);

// Sends the main window a WM_SIZE with its client size, so the layout runs.
void RelayoutMainWindow();

LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
