// Arithmetic of the editors and the status bar: wheel and scroll-bar
// positions, the caret's row and column, point sizes and the status bar's
// parts. Standard C++ only, so it is tested natively.
#pragma once
#include <cstddef>

// Page steps of the right-button wheel gesture: one per 120 units of delta,
// truncated toward zero; positive means the wheel turned away from the user.
int PageStepsFromWheel(int delta);

// Notches of plain wheel scrolling: negative scrolls up (wheel turned away).
int ScrollStepsFromWheel(int delta);

// The part of SCROLLINFO that the wheel and the thumb snapping read.
struct VScrollInfo {
    int nMin = 0;
    int nMax = 0;
    unsigned nPage = 0;
    int nPos = 0;
};

// Scroll units of one line: (nMax - nMin) / lines; 0 when it cannot be
// known (no lines, or a range smaller than the line count).
int LineScrollUnit(const VScrollInfo& info, int lines);

// Target of a wheel message: three lines per notch from the current position,
// clamped to 0 .. nMax - nPage. False when the wheel is left to the control
// (no lines, or no whole line unit).
bool WheelScrollTarget(const VScrollInfo& info, int lines, int delta, int* position);

// Thumb snapping: the position (the 16-bit high word of a WM_VSCROLL) moved
// down to a whole line, except at or past nMax - nPage so the very end stays
// reachable; unchanged when the line unit is unknown.
unsigned SnapThumbPosition(const VScrollInfo& info, int lines, unsigned position);

// 1-based row and column of a character index, given the 0-based line that
// holds it and the index of that line's first character.
struct RowCol {
    int row = 1;
    int col = 1;
};
RowCol RowColFromIndex(int lineIndex, int lineStart, int charIndex);

// MulDiv as the system does it: a * b / c rounded half away from zero;
// -1 when c is 0 or the result does not fit an int.
int MulDivRounded(int a, int b, int c);

// Point size of a LOGFONT height (negative for a character height).
int PointsFromLogHeightDpi(int lfHeight, int logPixelsY);

// Tab stops are given in dialog template units, four to a character.
int TabStopUnits(int characters);

// The same stop in twips, for rich edits that take tab stops only as a
// paragraph format: template units to pixels by the dialog base unit
// (the average character width of the system font), pixels to twips by
// the screen's horizontal resolution.
int TabStopTwips(int templateUnits, int dialogBaseUnitX, int logPixelsX);

// Right edges of the status bar's four parts for a window client width and
// the bar's own height (its size grip gets the last h pixels).
constexpr int kStatusBarParts = 4;
void StatusBarPartEdges(int clientWidth, int barHeight, int edges[kStatusBarParts]);

// "%d%s %d%s": row, row text, column, column text. Cut at the buffer size.
void FormatCaretPosition(char* buffer, std::size_t size, RowCol position, const char* rowText,
                         const char* colText);

// The systems that announce wheel turns with the registered message
// "MSWHEEL_ROLLMSG" instead of WM_MOUSEWHEEL, by GetVersion's result:
// Windows 95 (9x family, version word 4) and NT 3.x.
bool UsesLegacyWheelMessage(unsigned long version);

// Whether a selection is copied to the clipboard automatically: mode 2
// (IDM_TOOL_AC_ALWAYS) always, mode 1 (IDM_TOOL_AC_READONLY) on a read-only
// page only, mode 0 or any other value never.
bool AutoCopyApplies(int autoCopyMode, bool currentPageReadOnly);
