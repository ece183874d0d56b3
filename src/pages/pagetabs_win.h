// The tab strip catching up with the page list. Every tab inserted into a
// tab control costs more the more tabs it already holds (Wine lays out all
// of them again each time), so a list of thousands of pages would hold up
// the first page for seconds. The strip gets at once the tabs up to the
// current page and as many as it can show; the others follow at the end of
// the strip, a few at a time, whenever the program has nothing else to do.
// Tabs stand for the pages of the same index, so those still to come are
// always the last ones, and any change of the list first completes them.
#pragma once
#include <windows.h>

#include "pages/pagelist.h"

// The strip (may be null) and the list it shows; no tab is pending.
void AttachPageTabs(HWND strip, const PageList* pages);

// The tabs of pages index and before exist, and so do those that fill the
// strip's width after them; the rest follow when the program is idle.
void ShowPageTabsThrough(int index);

// Every page has its tab now.
void CompletePageTabs();

// The list and the strip were emptied: nothing is pending any more.
void ForgetPageTabs();

// How many pages have their tab (for tests).
int PageTabsShown();
