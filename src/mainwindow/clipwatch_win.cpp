#include "mainwindow/clipwatch_win.h"

#include "common/options.h"
#include "editor/editor_win.h"
#include "editor/historybar.h"
#include "editor/historybar_win.h"
#include "editor/richedit_win.h"
#include "mainwindow/clipwatch.h"
#include "pages/pagestore_win.h"

#include <string>

namespace {

ClipWatchState g_watch;

bool Watching() { return AppOptions().toolWatchClip != 0; }

// Password managers mark what they copy; such a text is neither listed nor
// inserted. Called with the clipboard open.
bool MarkedPrivate() {
    for (const char* name : kClipboardPrivacyFormats) {
        const UINT format = RegisterClipboardFormatA(name);
        if (format && IsClipboardFormatAvailable(format)) return true;
    }
    const UINT flag = RegisterClipboardFormatA(kClipboardHistoryFlagFormat);
    HANDLE data = flag && IsClipboardFormatAvailable(flag) ? GetClipboardData(flag) : nullptr;
    const void* bytes = data ? GlobalLock(data) : nullptr;
    if (!bytes) return false;
    const bool forbids = HistoryFlagForbids(bytes, GlobalSize(data));
    GlobalUnlock(data);
    return forbids;
}

// The text at the caret of the current page, and a line break behind it
// when that option is on; never while this window is in front (the copy
// was made here) nor into a read-only page.
void InsertIntoPage(HWND hwnd, const char* block, size_t blockSize) {
    if (!AppOptions().chDirectPaste || GetForegroundWindow() == hwnd || IsCurrentPageReadOnly()) return;
    HWND editor = CurrentEditor();
    if (!editor) return;
    // A block without a terminator is read no further than its size.
    const size_t length = BoundedTextLength(block, blockSize);
    if (length == 0) return;
    if (length < blockSize) {
        RichEdit_ReplaceSel(editor, block, true);
    } else {
        const std::string text(block, length);
        RichEdit_ReplaceSel(editor, text.c_str(), true);
    }
    if (AppOptions().chCrlfAfterPaste) RichEdit_ReplaceSel(editor, "\r\n", true);
}

// The text on the clipboard into the history and the page. False only when
// the clipboard could not be opened.
bool Capture(HWND hwnd) {
    if (!OpenClipboard(hwnd)) return false;
    HANDLE data = GetClipboardData(CF_TEXT);
    const char* block = data ? static_cast<const char*>(GlobalLock(data)) : nullptr;
    if (block) {
        const size_t blockSize = GlobalSize(data);
        if (!MarkedPrivate()) {
            if (AppOptions().chClipHist) AddHistoryEntry(block, blockSize);
            InsertIntoPage(hwnd, block, blockSize);
        }
        GlobalUnlock(data);
    }
    CloseClipboard();
    return true;
}

void StopRetrying(HWND hwnd) {
    KillTimer(hwnd, kClipboardRetryTimerId);
    g_watch.retriesLeft = 0;
}

void JoinChain(HWND hwnd) {
    // Only a notice showing this very clipboard is swallowed after a rejoin:
    // a text copied later is never lost to the flag.
    g_watch.sequenceAtRejoin = GetClipboardSequenceNumber();
    g_watch.nextViewer = SetClipboardViewer(hwnd);
}

void LeaveChain(HWND hwnd) {
    StopRetrying(hwnd);
    ChangeClipboardChain(hwnd, g_watch.nextViewer);
    g_watch.nextViewer = nullptr;
}

}  // namespace

const ClipWatchState& ClipWatch() { return g_watch; }

void ToggleClipboardWatch(HWND hwnd) {
    ToggleOption(AppOptions().toolWatchClip);
    if (Watching()) {
        JoinChain(hwnd);
    } else {
        g_watch.skipNextNotice = true;
        LeaveChain(hwnd);
    }
}

void StartClipboardWatchAtLoad(HWND hwnd) {
    if (Watching()) return;
    g_watch.skipNextNotice = true;
    ToggleClipboardWatch(hwnd);
}

void LeaveClipboardChainAtExit(HWND hwnd) {
    if (Watching()) LeaveChain(hwnd);
    StopRetrying(hwnd);
    g_watch = ClipWatchState();
}

LRESULT OnDrawClipboard(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    if (g_watch.skipNextNotice) {
        g_watch.skipNextNotice = false;
        if (GetClipboardSequenceNumber() == g_watch.sequenceAtRejoin) return 0;
    }
    // A newer notice supersedes a busy clipboard still waited for.
    StopRetrying(hwnd);
    const bool ownCopy = GetForegroundWindow() == hwnd && !AppOptions().chOwnWatch;
    // Under Wine the program that just copied (an X program, through Wine's
    // clipboard manager) often still holds the clipboard: try again shortly
    // rather than lose the text. The notice goes on at once either way.
    if (!ownCopy && !Capture(hwnd)) {
        g_watch.retriesLeft = kClipboardRetryCount;
        SetTimer(hwnd, kClipboardRetryTimerId, kClipboardRetryDelayMs, nullptr);
    }
    if (g_watch.nextViewer) SendMessageA(g_watch.nextViewer, WM_DRAWCLIPBOARD, wParam, lParam);
    return 0;
}

LRESULT OnChangeClipboardChain(HWND, WPARAM wParam, LPARAM lParam) {
    if (reinterpret_cast<HWND>(wParam) == g_watch.nextViewer)
        g_watch.nextViewer = reinterpret_cast<HWND>(lParam);
    else if (g_watch.nextViewer)
        SendMessageA(g_watch.nextViewer, WM_CHANGECBCHAIN, wParam, lParam);
    return 0;
}

void OnClipboardRetryTimer(HWND hwnd) {
    if (g_watch.retriesLeft <= 0 || !Watching()) {
        StopRetrying(hwnd);
        return;
    }
    --g_watch.retriesLeft;
    if (Capture(hwnd) || g_watch.retriesLeft == 0) StopRetrying(hwnd);
}
