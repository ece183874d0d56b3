// The history bar: a child dialog along the right edge of the main window
// listing the captured clipboard texts (oldest first, at most 100), with a
// close button and a paste button. The list owns a private copy of each
// text. It knows the main window only through what it is given at creation.
#pragma once
#include <windows.h>

#include "common/dialogtemplate.h"
#include "editor/historybar.h"

struct HistoryBarSetup {
    HWND owner = nullptr;                    // the parent; the close button sends IDM_SHOW_HB here
    HWND (*currentEditor)() = nullptr;       // where a pasted entry goes
    bool (*lineBreakAfterPaste)() = nullptr; // CR LF behind each pasted entry
    DialogFont font;                         // the user-interface font
};

// Builds the template and creates the bar, hidden and at zero size; the
// layout places it. Null when the template or the dialog cannot be made.
HWND CreateHistoryBar(const HistoryBarSetup& setup);

// The bar made by CreateHistoryBar (null before, or when it failed), and its list.
HWND HistoryBarWindow();
HWND HistoryListWindow();

// 0 while the bar does not exist or is not visible, else 120 dialog units in pixels.
int HistoryBarWidth();

// Greys the paste button on a read-only page.
void SetHistoryBarReadOnly(bool readOnly);

// Pastes the selected entry, as the paste button does.
void PasteHistoryEntry();

// Appends a captured text (the bytes of a clipboard block) at the end of the
// list; see AppendHistoryEntry.
AppendResult AddHistoryEntry(const char* block, size_t blockSize);

int HistoryEntryCount();
// The whole text of an entry (empty when there is no such entry).
const char* HistoryEntryText(int index);
