// The toolbar built from config\toolbar.txt, and its tooltips.
#pragma once
#include <windows.h>

#include <commctrl.h>

// Creates the toolbar (control id 7000) as a child of the main window and
// adds the buttons of toolbar.txt (a
// missing file gives a toolbar without buttons). Run after LoadMenus.
HWND LoadToolBar(HWND mainWindow);

// The tooltip of a command's button (up to 79 characters); "" for ids
// outside 40000..40999.
const char* ToolTipText(int id);

// Answers TTN_GETDISPINFOA from any control with the ToolTipText of the
// sender's id. True when the notification was one; the rest of the WM_NOTIFY
// dispatch goes on either way.
bool AnswerToolTipRequest(NMHDR* header);
