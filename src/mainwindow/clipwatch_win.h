// The clipboard watch: the main window in the clipboard viewer chain, the
// capture of each text another program copies into the history bar and,
// on demand, into the current page.
#pragma once
#include <windows.h>

// Timer of the main window that tries a busy clipboard again.
constexpr UINT_PTR kClipboardRetryTimerId = 9001;

struct ClipWatchState {
    HWND nextViewer = nullptr;   // NextClipboardViewer
    bool skipNextNotice = false; // SkipNextClipboardNotice
    DWORD sequenceAtRejoin = 0;  // the clipboard that was there when the chain was joined again
    int retriesLeft = 0;         // tries left for a clipboard that was busy
};

const ClipWatchState& ClipWatch();

// IDM_TOOL_WATCHCLIP: on, the window joins the chain; off, it leaves it and
// ignores the notice its next joining brings.
void ToggleClipboardWatch(HWND hwnd);
// The settings loader turns the watch on; the text that was on the
// clipboard before the program started is not captured (nor inserted into
// a page at every start).
void StartClipboardWatchAtLoad(HWND hwnd);
// The close sequence: leaves the chain (when in it) without that flag.
void LeaveClipboardChainAtExit(HWND hwnd);

LRESULT OnDrawClipboard(HWND hwnd, WPARAM wParam, LPARAM lParam);
LRESULT OnChangeClipboardChain(HWND hwnd, WPARAM wParam, LPARAM lParam);
void OnClipboardRetryTimer(HWND hwnd);

