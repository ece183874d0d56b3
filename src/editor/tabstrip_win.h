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

// What the strip tells the window it lives in, given at creation: where the
// focus goes instead of the strip, and that the user dragged the tab at from
// to the place to (the strip has already moved it). The change of page
// itself arrives as TCN_SELCHANGING and TCN_SELCHANGE at the parent.
struct TabStripEvents {
    HWND (*focusTarget)() = nullptr;
    void (*moved)(int from, int to) = nullptr;
};

// Creation step of the main window: the control (id 7001) with its own
// icon-title font and the subclass. The caller keeps the handle.
HWND CreateTabStrip(HWND parent, const TabStripEvents& events);

// Puts the stock window procedure back; the main window calls it before it
// destroys itself.
void RestoreTabStripProcedure();
// Deletes the strip's font, once the strip is destroyed (taken from a live
// strip, the font's going makes it measure every tab again: 3 ms with 1,000
// tabs under Wine, for nothing at exit).
void ReleaseTabStripFont();

// TabActivityTick = now (from the strip's clock).
void NoteTabActivity();
// When a tab was last used (the auto-hiding row stays while it is recent).
DWORD TabActivityTick();
void SetTabActivityTick(DWORD tick);

// The tab under the mouse cursor, or -1.
int TabUnderCursor();

// Height of the tab row in pixels: 0 while auto-hidden (tab-row option off
// and no tab activity for 2000 ms) or while the strip has no tab.
int TabStripHeight();

// After a page deletion: nudges the strip's scroll arrows so that a scrolled
// strip lines up with its remaining tabs and the current tab is visible.
void ScrollTabIntoView();

// True while a drag of the selected tab is under way (for tests).
bool TabDragInProgress();

// The strip as a view of the page list: typed wrappers for the item messages.
int Tab_GetCount(HWND strip);
int Tab_GetCurSel(HWND strip);
// A selection made by the program: the control sends no notification.
void Tab_SetCurSel(HWND strip, int index);
bool Tab_InsertItem(HWND strip, int index, const char* text);
void Tab_DeleteItem(HWND strip, int index);
void Tab_SetItemText(HWND strip, int index, const char* text);

// Inserts count tabs with the given texts from position at on, measuring
// their widths once for all instead of once per tab.
void InsertTabs(HWND strip, int at, const char* const* texts, int count);
