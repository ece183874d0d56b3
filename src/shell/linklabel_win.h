// The "LinkLabel" control: a clickable text that opens a link. Its window
// text is "display text|link target" or one text for both; it is drawn
// underlined in the font last given by WM_SETFONT, red while the mouse is
// over it and blue otherwise.
#pragma once
#include <windows.h>

constexpr char kLinkLabelClass[] = "LinkLabel";
constexpr UINT_PTR kLinkHoverTimerId = 1000;
constexpr UINT kLinkHoverPeriod = 50;  // ms
constexpr COLORREF kLinkHoverColor = 0x000000FF;  // red
constexpr COLORREF kLinkColor = 0x00FF0000;       // blue
constexpr int kLinkCursorResource = 102;

bool RegisterLinkLabelClass(HINSTANCE instance);

// The hover check the timer runs every 50 ms, for a cursor position in screen
// coordinates: picks the colour and repaints the label.
void UpdateLinkLabelHover(HWND label, POINT cursor);

// The colour the labels draw in now (black until the first hover check).
COLORREF LinkLabelTextColor();

// The two parts of a label's text ("" for a window that is not a label).
const char* LinkLabelDisplayText(HWND label);
const char* LinkLabelTarget(HWND label);
