// Previous and next page, and the page menu.
#pragma once
#include <windows.h>

// One page back or forward; past an end to the other end when ring is set.
// Notes the tab activity in any case, so an auto-hidden tab row shows up.
void PrevPage(bool ring);
void NextPage(bool ring);

// The page menu: one sub-menu per twenty pages, items sending page index
// + 1, the current page and its group in bold. The caller destroys it.
HMENU BuildPageMenu();

// The pages by name, twenty to a sub-menu, at a point in screen coordinates;
// the chosen page is selected.
void ShowPageMenu(POINT screenPoint);

// The caret of the current editor in screen coordinates.
POINT CaretScreenPosition();
