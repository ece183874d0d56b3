// Measures the time from starting Jotwick.exe to its visible main window with
// the current page loaded. Not a test: run it by hand under Wine and read the
// figures.
//   bench_startup.exe [runs] [pages]
#include "processdriver.h"
#include "settings/settingsfile.h"
#include "testsupport.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A settings file with the given number of pages, each with a small file.
void MakePages(const TempProgramFolder& folder, int pages) {
    Settings settings;
    settings.currentPageIndex = 0;
    settings.showStatusBar = 1;
    settings.options.showTab = 1;
    for (int i = 0; i < pages; ++i) {
        Page page;
        page.pageNumber = static_cast<uint32_t>(i + 1);
        std::snprintf(page.pageName, sizeof page.pageName, "Page %d", i + 1);
        page.txtExtension = 1;
        page.tabWidth = 4;
        settings.pages.push_back(page);
        folder.WriteFile(std::string("memo\\") + page.pageName + ".txt", "some text\r\n");
    }
    std::vector<uint8_t> bytes = EncodeSettings(settings);
    folder.WriteFile("JK.ini", std::string(bytes.begin(), bytes.end()));
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 9;
    int pages = argc > 2 ? std::atoi(argv[2]) : 0;
    TempProgramFolder folder;
    InstallProgram(folder);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (pages > 0) MakePages(folder, pages);
        LARGE_INTEGER frequency, start, shown;
        QueryPerformanceFrequency(&frequency);
        QueryPerformanceCounter(&start);
        ProgramProcess program;
        if (!program.Start(folder)) return 1;
        HWND main = program.WaitForWindow("Jotwick_Class", 30000);
        if (!main) return 2;
        while (!PageShown(main)) Sleep(1);
        QueryPerformanceCounter(&shown);
        times.push_back(1000.0 * (shown.QuadPart - start.QuadPart) / frequency.QuadPart);
        PostMessageA(main, WM_COMMAND, 40007, 0);  // IDM_FILE_EXIT
        program.WaitForExit(30000);
    }
    std::sort(times.begin(), times.end());
    std::printf("%d pages: start to shown page over %d runs: median %.1f ms, min %.1f ms, max %.1f ms\n", pages,
                runs, times[times.size() / 2], times.front(), times.back());
    return 0;
}
