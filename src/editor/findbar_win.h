// The find bar: a child dialog along the bottom of the main window with a
// find field, a replace field and their next and previous buttons. It
// searches the current editor and never wraps around. It knows the main
// window only through what it is given at creation.
#pragma once
#include <windows.h>

#include "common/dialogtemplate.h"
#include "editor/findbar.h"

struct FindBarSearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
};

struct FindBarSetup {
    HWND owner = nullptr;               // the parent; its close button sends IDM_SHOW_FB here
    HWND (*currentEditor)() = nullptr;  // the editor every operation acts on
    FindBarSearchOptions (*searchOptions)() = nullptr;
    DialogFont font;                    // the user-interface font
};

// Builds the template and creates the bar, hidden and at zero size; the
// layout places it. Null when the template or the dialog cannot be made.
HWND CreateFindBar(const FindBarSetup& setup);

// The bar made by CreateFindBar (null before, or when it failed).
HWND FindBarWindow();

// One row of the bar (20 dialog units) in pixels; 0 without a bar.
int FindBarRowHeight();
// 0 while the bar does not exist or is not visible, else one row's height,
// doubled when the bar needs two rows.
int FindBarHeight();
// True when the end marker's right edge passes the owner's right edge.
bool FindBarNeedsTwoRows();

// Greys the replace field and the two replace buttons on a read-only page;
// the find part keeps working.
void SetFindBarReadOnly(bool readOnly);

// Focuses one of the two fields (kFindFieldId, kReplaceFieldId) with all its
// text selected.
void FocusFindBarField(int fieldId);

// Find next, as its button does.
void FindBarFindNext();
