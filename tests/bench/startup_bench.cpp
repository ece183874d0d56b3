// Measures the time from starting Jotwick.exe to its visible main window.
// Not a test: run it by hand under Wine (see README) and read the figures.
//   bench_startup.exe [runs]
#include "processdriver.h"
#include "testsupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 9;
    TempProgramFolder folder;
    InstallProgram(folder);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        LARGE_INTEGER frequency, start, shown;
        QueryPerformanceFrequency(&frequency);
        QueryPerformanceCounter(&start);
        ProgramProcess program;
        if (!program.Start(folder)) return 1;
        HWND main = program.WaitForWindow("Jotwick_Class", 30000);
        QueryPerformanceCounter(&shown);
        if (!main) return 2;
        times.push_back(1000.0 * (shown.QuadPart - start.QuadPart) / frequency.QuadPart);
        PostMessageA(main, WM_COMMAND, 40007, 0);  // IDM_FILE_EXIT
        program.WaitForExit(30000);
    }
    std::sort(times.begin(), times.end());
    std::printf("start to visible window over %d runs: median %.1f ms, min %.1f ms, max %.1f ms\n", runs,
                times[times.size() / 2], times.front(), times.back());
    return 0;
}
