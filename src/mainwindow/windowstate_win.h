// Topmost, the window shade, the temporary placement and the tray icon.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include "mainwindow/showstate.h"

struct WindowShowState {
    bool rolledUp = false;
    RECT shadeRect = {};               // screen rectangle before rolling up
    WINDOWPLACEMENT tempPlacement = {};
    NOTIFYICONDATAA tray = {};         // tray.hWnd set: an icon is present
};

const WindowShowState& WindowShow();
void ResetWindowShowState();

bool IsTopmost();
void SetTopmost(bool topmost);

// Rolls the window up to its caption when another program becomes active
// and down again when this one does (while the shade option is on).
void ApplyWindowShade(HWND hwnd, bool active);
bool IsRolledUp();
// Grows a rolled-up window back to its size, whatever the shade option
// says now (it may have been turned off while the window was rolled up).
void UnrollWindow(HWND hwnd);

void AddTrayIcon();
void RemoveTrayIcon();
bool HasTrayIcon();

// TempPlacement: filled from the window now.
void TakeTempPlacement();
void SetTempPlacement(const WINDOWPLACEMENT& placement);
