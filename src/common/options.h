// The options: one integer per option, named after the command that toggles
// (or sets) it. They live here between the one read of the settings file and
// its one write. Pure header.
#pragma once

struct Options {
    int showWindowShade = 0;        // IDM_SHOW_WINDOWSHADE
    int showTab = 0;                // IDM_SHOW_TAB (off: the tab row hides when idle)
    int showDialogFileNew = 0;      // IDM_SHOW_DIALOG_FILE_NEW: ask before clearing a page
    int showDialogPageDelete = 0;   // IDM_SHOW_DIALOG_PAGE_DELETE: ask before deleting a page
    int showAutoLoadWndPos = 0;     // IDM_SHOW_AUTOLOADWNDPOS
    int showAutoSaveWndPos = 0;     // IDM_SHOW_AUTOSAVEWNDPOS
    int pageRing = 0;               // IDM_PAGE_RING
    int toolWatchClip = 0;          // IDM_TOOL_WATCHCLIP
    int toolAutoImeOn = 0;          // IDM_TOOL_AUTOIMEON
    int autoCopyMode = 0;           // 0, 1, 2: IDM_TOOL_AC_OFF, _READONLY, _ALWAYS
    int toolAutoLoadCurPos = 0;     // IDM_TOOL_AUTOLOADCURPOS
    int findCaseSensitive = 0;      // IDM_FIND_CASESENSITIVE
    int findSearchByWord = 0;       // IDM_FIND_SEARCHBYWORD
    int chClipHist = 0;             // IDM_CH_CLIPHIST
    int chDirectPaste = 0;          // IDM_CH_DIRECTPASTE
    int chCrlfAfterPaste = 0;       // IDM_CH_CRLFAFTERPASTE
    int chOwnWatch = 0;             // IDM_CH_OWNWATCH
};

// The program's options (all 0 until the settings are loaded).
Options& AppOptions();

// Toggling sets 1 when the option is 0, else 0.
inline void ToggleOption(int& option) { option = option == 0 ? 1 : 0; }
