// The status bar at the bottom of the main window (control id 7002): file
// times of the current page in parts 1 and 2, the caret's row and column in
// part 3. The main window keeps the handle that CreateStatusBar returns.
#pragma once
#include <windows.h>
#include <commctrl.h>

// Creates the bar on the main window (visible, zero size, the UI font).
HWND CreateStatusBar(HWND mainWindow);

// 0 when the bar does not exist or is hidden, else its window's height.
int StatusBarHeight();

// Sets the four parts for the main window's client width.
void SetStatusBarParts(int clientWidth);

// Writes one part (no drawing flags).
// False when the part already shows that text (and is left alone).
bool SetStatusBarText(int part, const char* text);

#include "editor/editorcalc.h"

// Part 3 from the caret of the current editor, now.
void ShowCaretPosition();

// Part 0 says "not saved" while the current page's text failed to reach its
// file, and is empty again once a save succeeds or another page loads.
void ShowPageNotSaved(bool notSaved);

// Part 3 after a selection change in the given editor: at once where that is
// cheap, else after a short pause in the changes (a hidden editor's changes
// are not shown).
void ShowCaretPositionSoon(HWND editor);

// The caret's row and column when it stands alone at the very end of the
// text, without a walk through the text.
bool CaretAtTextEnd(HWND editor);
RowCol CaretRowColAtTextEnd(HWND editor);

inline void StatusBar_SetParts(HWND bar, int count, const int* edges) {
    SendMessageA(bar, SB_SETPARTS, count, reinterpret_cast<LPARAM>(edges));
}
inline void StatusBar_SetText(HWND bar, int part, const char* text) {
    SendMessageA(bar, SB_SETTEXTA, part, reinterpret_cast<LPARAM>(text));
}
