// Measures the clipboard watch on large texts and many captures:
//  - capturing a text of [megabytes] MB (into the history, and with direct
//    insertion into the page), and pasting it back from the history, against
//    one plain EM_REPLACESEL of the same text;
//  - the process heap in use after 100 and after 10,000 captures of 10 KB
//    texts: the cap of 100 frees what it drops, so it must stay flat.
//   bench_clipboard.exe [megabytes] [runs]
#include "common/options.h"
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "editor/historybar_win.h"
#include "editor/richedit_win.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/program_win.h"
#include "shell/startup_win.h"
#include "benchsupport.h"

#include <commctrl.h>

#include <cstdlib>

namespace {

// Puts text on the clipboard as CF_TEXT, with the owner window as its owner. The open is tried up
// to 100 times, 10 ms apart, because another window may still hold the clipboard. The block is
// size()+1 bytes so the terminating null is copied too. Once SetClipboardData succeeds, the system
// owns the block.
void PutText(HWND owner, const std::string& text) {
    for (int i = 0; i < 100 && !OpenClipboard(owner); ++i) Sleep(10);
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    CopyMemory(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

// Bytes of the process heap in use (busy blocks).
size_t HeapInUse() {
    // The heap is locked for the whole walk so other threads cannot change it meanwhile. Only busy
    // entries are summed, by their cbData, so free blocks are not counted.
    HANDLE heap = GetProcessHeap();
    HeapLock(heap);
    PROCESS_HEAP_ENTRY entry = {};
    size_t busy = 0;
    while (HeapWalk(heap, &entry))
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += entry.cbData;
    HeapUnlock(heap);
    return busy;
}

// Takes every message already queued and returns without waiting for more.
void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) RouteMessage(msg);
}

}  // namespace

int main(int argc, char** argv) {
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 1;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    if (!StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str())) return 1;
    HWND main = MainWindow().hwnd;
    // A second, visible window of its own becomes the owner of the clipboard text and is brought
    // to the foreground before the watch is turned on.
    HWND other = CreateWindowExA(0, "Static", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 400, 200, 100, nullptr,
                                 nullptr, nullptr, nullptr);
    SetForegroundWindow(other);
    Pump();
    SendMessageA(main, WM_COMMAND, IDM_TOOL_WATCHCLIP, 0);
    // These options are set after the watch command, and every timed capture below runs with them.
    AppOptions().chClipHist = 1;
    AppOptions().chCrlfAfterPaste = 0;
    HWND editor = CurrentEditor();

    std::string line = "The quick brown fox jumps over the lazy dog, again and again.\r\n";
    std::string text;
    while (text.size() < static_cast<size_t>(megabytes) * 1024 * 1024) text += line;
    PutText(other, text);
    Pump();

    Figures capture, captureInsert, paste, plain;
    for (int i = 0; i < runs; ++i) {
        AppOptions().chDirectPaste = 0;
        double t0 = NowMs();
        // WM_DRAWCLIPBOARD is sent, not posted, so the time includes all of the window's handling
        // of the capture.
        SendMessageA(main, WM_DRAWCLIPBOARD, 0, 0);
        capture.Add(NowMs() - t0);

        // Each timed insertion starts from an empty page, so the runs stay alike.
        SetWindowTextA(editor, "");
        AppOptions().chDirectPaste = 1;
        t0 = NowMs();
        SendMessageA(main, WM_DRAWCLIPBOARD, 0, 0);
        captureInsert.Add(NowMs() - t0);

        SetWindowTextA(editor, "");
        // The last row of the history list is selected before PasteHistoryEntry is timed.
        const int last = HistoryEntryCount() - 1;
        LVITEMA item = {};
        item.stateMask = item.state = LVIS_SELECTED;
        SendMessageA(HistoryListWindow(), LVM_SETITEMSTATE, last, reinterpret_cast<LPARAM>(&item));
        t0 = NowMs();
        PasteHistoryEntry();
        paste.Add(NowMs() - t0);

        SetWindowTextA(editor, "");
        t0 = NowMs();
        // The reference inserts the same text with a single replace-selection call.
        RichEdit_ReplaceSel(editor, text.c_str(), true);
        plain.Add(NowMs() - t0);
        SetWindowTextA(editor, "");
    }
    std::printf("%d MB text, %d runs, median (min, max) ms:\n", megabytes, runs);
    std::printf("  capture into the history       %8.1f (%.1f, %.1f)\n", capture.Median(), capture.Min(), capture.Max());
    std::printf("  capture with direct insertion  %8.1f (%.1f, %.1f)\n", captureInsert.Median(), captureInsert.Min(),
                captureInsert.Max());
    std::printf("  paste back from the history    %8.1f (%.1f, %.1f)\n", paste.Median(), paste.Min(), paste.Max());
    std::printf("  plain EM_REPLACESEL            %8.1f (%.1f, %.1f)\n", plain.Median(), plain.Min(), plain.Max());

    // Many captures of 10 KB texts.
    AppOptions().chDirectPaste = 0;
    std::string ten(10 * 1024, 'x');
    PutText(other, ten);
    Pump();
    // The first 100 captures fill the history up to its cap before the baseline is taken, so the
    // later 9,900 can only replace entries.
    for (int i = 0; i < 100; ++i) SendMessageA(main, WM_DRAWCLIPBOARD, 0, 0);
    const size_t after100 = HeapInUse();
    const double t0 = NowMs();
    for (int i = 100; i < 10000; ++i) SendMessageA(main, WM_DRAWCLIPBOARD, 0, 0);
    const double manyMs = NowMs() - t0;
    const size_t after10000 = HeapInUse();
    // Each figure is cast to long before subtracting, so a shrinking heap prints as a negative
    // change.
    std::printf("process heap in use: after 100 captures of 10 KB %zu KB, after 10,000 %zu KB (%+ld KB); "
                "entries %d; 9,900 captures took %.0f ms\n",
                after100 / 1024, after10000 / 1024,
                static_cast<long>(after10000 / 1024) - static_cast<long>(after100 / 1024), HistoryEntryCount(),
                manyMs);

    DestroyWindow(other);
    SetWindowTextA(editor, "");
    RichEdit_SetModify(editor, false);
    // The exit is sent as a command. RunMessageLoop then handles what follows until the loop ends,
    // and only after that does FinishShutdown run.
    SendMessageA(main, WM_COMMAND, IDM_FILE_EXIT, 0);
    RunMessageLoop();
    FinishShutdown();
    return 0;
}
