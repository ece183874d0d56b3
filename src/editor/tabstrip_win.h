// The tab strip: a stock tab control, one tab per page, subclassed for
// dragging the selected tab to a new place, the right press that selects,
// handing the focus on to the editor and the auto-hiding tab row.
#pragma once
#include <windows.h>

constexpr UINT_PTR kTabDragTimerId = 8000;
constexpr UINT kTabDragTimerPeriod = 100;


// Where the strip reads the time, the primary button and the mouse cursor
// from. Tests replace them to step the clock, to hold the button during a
// simulated drag and to point at tabs without moving the real cursor.
struct TabStripInputs {
    DWORD (*now)() = nullptr;                // default: GetTickCount
    bool (*primaryButtonDown)() = nullptr;   // default: GetAsyncKeyState of the primary button
    bool (*cursorPos)(POINT*) = nullptr;     // default: GetCursorPos (screen coordinates)
};
void SetTabStripInputs(const TabStripInputs& inputs);  // a null member restores the default

// Creation step of the main window: the control (id 7001) with its own
// icon-title font and the subclass. Keeps the handle in MainWindowState.
HWND CreateTabStrip(HWND parent);

// Puts the stock window procedure back and releases the strip's font; the
// main window calls it before it destroys itself.
void RestoreTabStripProcedure();

// TabActivityTick = now (from the strip's clock).
void NoteTabActivity();

// The tab under the mouse cursor, or -1.
int TabUnderCursor();

// Height of the tab row in pixels: 0 while auto-hidden (tab-row option off
// and no tab activity for 2000 ms) or while the strip has no tab.
int TabStripHeight();

// After a page deletion: nudges the strip's scroll arrows so that a scrolled
// strip lines up with its remaining tabs and the current tab is visible.
void ScrollTabIntoView();

// WM_NOTIFY from the strip (id 7001); the result is the window procedure's.
LRESULT OnTabStripNotify(const NMHDR* header);

// True while a drag of the selected tab is under way (for tests).
bool TabDragInProgress();
