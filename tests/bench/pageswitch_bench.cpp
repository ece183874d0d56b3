// Measures a page switch onto a large page in this process: the save of the
// page left (modified) and the stream-in of the page entered.
//   bench_pageswitch.exe [megabytes] [runs]
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "mainwindow/mainwindow_win.h"
#include "pages/pagestore_win.h"
#include "mainwindow/program_win.h"
#include "testsupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    int megabytes = argc > 1 ? std::atoi(argv[1]) : 10;
    int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    if (!StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str())) return 1;
    SendMessageA(MainWindow().hwnd, WM_COMMAND, IDM_PAGE_NEW, 0);
    std::string line = "The quick brown fox jumps over the lazy dog, again and again.\r\n";
    std::string text;
    while (text.size() < static_cast<size_t>(megabytes) * 1024 * 1024) text += line;
    folder.WriteFile("memo\\Memo[2].txt", text);

    std::vector<double> enter, leave;
    LARGE_INTEGER frequency, t0, t1;
    QueryPerformanceFrequency(&frequency);
    auto ms = [&](LARGE_INTEGER a, LARGE_INTEGER b) { return 1000.0 * (b.QuadPart - a.QuadPart) / frequency.QuadPart; };
    for (int i = 0; i < runs; ++i) {
        SelectPage(0);
        QueryPerformanceCounter(&t0);
        SelectPage(1);  // load the large page
        QueryPerformanceCounter(&t1);
        enter.push_back(ms(t0, t1));
        RichEdit_SetModify(CurrentEditor(), true);
        QueryPerformanceCounter(&t0);
        SelectPage(0);  // save the large page, load the small one
        QueryPerformanceCounter(&t1);
        leave.push_back(ms(t0, t1));
    }
    bool intact = folder.ReadFile("memo\\Memo[2].txt") == text;
    std::sort(enter.begin(), enter.end());
    std::sort(leave.begin(), leave.end());
    std::printf("%d MB page: switch to it median %.0f ms (min %.0f, max %.0f); save and leave it median %.0f ms; "
                "file intact: %s; boxes: %zu\n",
                megabytes, enter[enter.size() / 2], enter.front(), enter.back(), leave[leave.size() / 2],
                intact ? "yes" : "NO", boxes.Boxes().size());
    SendMessageA(MainWindow().hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
    RunMessageLoop();
    FinishShutdown();
    return 0;
}
