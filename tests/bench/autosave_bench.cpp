// Measures how long a save on a pause in typing holds up the window on a
// large page, and what its parts cost, in this process.
//   bench_autosave.exe [megabytes] [runs]
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "editor/richstream_win.h"
#include "mainwindow/mainwindow_win.h"
#include "pages/autosave_win.h"
#include "pages/pagestore_win.h"
#include "mainwindow/program_win.h"
#include "testsupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The autosave code's time starts at 1000 ms and moves only where the loop adds AutoSavePause,
// just before each timer message.
DWORD g_now = 1000;
DWORD BenchClock() { return g_now; }

LARGE_INTEGER g_frequency;
// g_frequency must already hold the counter's frequency, as main sets it before any timing.
double Since(const LARGE_INTEGER& start) {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * (now.QuadPart - start.QuadPart) / g_frequency.QuadPart;
}

// Sorts a copy and takes the element at size / 2: the third smallest of 5 runs, and also the third
// of 4.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // Defaults are a 10 MB page and 5 runs.
    int megabytes = argc > 1 ? std::atoi(argv[1]) : 10;
    int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    QueryPerformanceFrequency(&g_frequency);
    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // The clock is set before start-up and put back to the default at the end.
    SetAutoSaveClock(BenchClock);
    if (!StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str())) return 1;
    std::string line = "The quick brown fox jumps over the lazy dog, again and again.\r\n";
    std::string text;
    while (text.size() < static_cast<size_t>(megabytes) * 1024 * 1024) text += line;
    // The page file is written after start-up, then LoadCurrentPage reads it into the editor that
    // is timed.
    folder.WriteFile("memo\\Memo[1].txt", text);
    LoadCurrentPage();
    HWND editor = CurrentEditor();

    std::vector<double> key, length, streamOut, tick;
    LARGE_INTEGER t0;
    for (int i = 0; i < runs; ++i) {
        QueryPerformanceCounter(&t0);
        SendMessageA(editor, WM_CHAR, 'x', 1);  // the key and its change notice
        key.push_back(Since(t0));

        QueryPerformanceCounter(&t0);
        size_t chars = static_cast<size_t>(GetWindowTextLengthA(editor));
        length.push_back(Since(t0));

        QueryPerformanceCounter(&t0);
        size_t size = 0;
        UniqueHeapBlock copy = StreamOutToHeap(editor, SF_TEXT, &size);
        streamOut.push_back(Since(t0));

        // Advancing the clock by the pause for the current length makes the following timer
        // message find the save due.
        g_now += AutoSavePause(chars);
        QueryPerformanceCounter(&t0);
        SendMessageA(MainWindow().hwnd, WM_TIMER, kAutoSaveTimerId, 0);  // the save
        tick.push_back(Since(t0));
        // A page still marked modified after the timer message means that run did not save.
        if (RichEdit_GetModify(editor)) std::printf("run %d: not saved\n", i);
    }
    // Each run types one 'x', so a complete file is the original text plus runs bytes: 5 more
    // after 5 runs.
    bool intact = folder.ReadFile("memo\\Memo[1].txt").size() == text.size() + runs;
    std::printf("%d MB page: pause before saving %u ms; the save holds the window median %.0f ms "
                "(max %.0f); of it stream-out to memory %.0f ms; text length %.2f ms; a key %.2f ms; "
                "file complete: %s; boxes: %zu\n",
                megabytes, AutoSavePause(text.size()), Median(tick), *std::max_element(tick.begin(), tick.end()),
                Median(streamOut), Median(length), Median(key), intact ? "yes" : "NO", boxes.Boxes().size());
    // Exit lets the main window close and the loop end on WM_QUIT; FinishShutdown then releases
    // OLE and the rich-edit library.
    SendMessageA(MainWindow().hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
    RunMessageLoop();
    FinishShutdown();
    SetAutoSaveClock(nullptr);
    return 0;
}
