// The main window's class name, its private messages and the control ids of
// its children: known to start-up and to the rooms that build the children.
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
