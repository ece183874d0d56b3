// The main window: its class, its state and its window procedure.
#pragma once
#include <windows.h>

constexpr char kMainWindowClass[] = "Jotwick_Class";

// Private messages.
constexpr UINT WMU_LOADSETTINGS = WM_USER + 100;  // sent once by start-up
constexpr UINT WMU_TRAYNOTIFY = WM_USER + 101;    // tray icon callback
constexpr UINT WMA_ACTIVATE = WM_APP + 100;       // posted by a second instance
constexpr UINT WMA_DROPNOTIFY = WM_APP + 101;     // sent by the drop target

constexpr UINT_PTR kLayoutTimerId = 1;
constexpr UINT kLayoutTimerPeriod = 100;

// Control ids of the children.
constexpr int kToolBarId = 7000;
constexpr int kTabStripId = 7001;
constexpr int kStatusBarId = 7002;
constexpr int kNewPageButtonId = 7003;
constexpr int kPageListButtonId = 7004;
constexpr int kWrapEditorId = 7005;
constexpr int kNoWrapEditorId = 7006;

struct MainWindowState {
    HWND hwnd = nullptr;
    UINT_PTR layoutTimer = 0;
    int lastTabStripHeight = 0;
    bool exitRequested = false;  // set by IDM_FILE_EXIT, never cleared
    DWORD tabActivityTick = 0;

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
