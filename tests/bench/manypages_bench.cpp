// Where the time of a start and an exit with many pages goes, in-process:
// reading the settings file, the tab strip taking the tabs, the whole
// start-up with every tab put in, the settings written and the window
// destroyed at exit.
//   bench_manypages.exe [pages] [runs]
#include "benchsupport.h"

#include "editor/tabstrip_win.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/program_win.h"
#include "mainwindow/settings_win.h"
#include "pages/pagestore_win.h"
#include "settings/settingsio_win.h"
#include "settings/settingsfile.h"

#include <commctrl.h>

#include <cstdlib>

namespace {

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

struct Row {
    Figures read, encode, tabs, start, save, exit;
};

void Measure(int count, Row& row) {
    TempProgramFolder folder;
    std::vector<Page> pages;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Page %d", i + 1);
        pages.push_back(MakePageRecord(i + 1, name));
        names.push_back(name);
        folder.WriteFile(std::string("memo\\") + name + ".txt", "some text\r\n");
    }
    WriteSettingsWithPages(folder, pages, 0);
    std::string settingsPath = folder.File("JK.ini");

    double t0 = NowMs();
    DecodedSettings decoded = ReadSettingsFile(settingsPath.c_str(), UpgradeSources());
    row.read.Add(NowMs() - t0);
    t0 = NowMs();
    std::vector<uint8_t> bytes = EncodeSettings(decoded.settings);
    row.encode.Add(NowMs() - t0);

    HWND parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 400, nullptr,
                                  nullptr, nullptr, nullptr);
    HWND strip = CreateTabStrip(parent, TabStripEvents());
    MoveWindow(strip, 0, 0, 780, 30, TRUE);
    std::vector<const char*> texts;
    for (const std::string& n : names) texts.push_back(n.c_str());
    t0 = NowMs();
    InsertTabs(strip, 0, texts.data(), count);
    row.tabs.Add(NowMs() - t0);
    RestoreTabStripProcedure();
    DestroyWindow(parent);
    ReleaseTabStripFont();

    t0 = NowMs();
    if (!StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str())) return;
    // Until the queue is empty: the idle-time steps that put the remaining
    // tabs into the strip run on a timer, so this includes all of them (the
    // start to the first page shown is bench_startup's).
    Pump();
    row.start.Add(NowMs() - t0);
    t0 = NowMs();
    SaveSettings();
    row.save.Add(NowMs() - t0);
    t0 = NowMs();
    SendMessageA(MainWindow().hwnd, WM_COMMAND, 40007, 0);  // IDM_FILE_EXIT
    RunMessageLoop();
    row.exit.Add(NowMs() - t0);
    FinishShutdown();
}

}  // namespace

int main(int argc, char** argv) {
    int many = argc > 1 ? std::atoi(argv[1]) : 1000;
    int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    ScriptedMessageBoxes boxes;
    Row one, lots;
    for (int r = 0; r < runs; ++r) {
        Measure(1, one);
        Measure(many, lots);
    }
    std::printf("1 page against %d pages, %d interleaved runs, in-process:\n", many, runs);
    struct Line {
        const char* what;
        Figures Row::*member;
    } lines[] = {{"read and decode the settings file", &Row::read},
                 {"encode the settings", &Row::encode},
                 {"the tab strip takes the tabs", &Row::tabs},
                 {"start-up until every tab is in the strip", &Row::start},
                 {"write the settings file", &Row::save},
                 {"exit (settings written, window destroyed)", &Row::exit}};
    for (const Line& line : lines) {
        PrintFigures((std::string(line.what) + ", 1 page").c_str(), one.*line.member);
        PrintFigures((std::string(line.what) + ", " + std::to_string(many) + " pages").c_str(), lots.*line.member);
    }
    return 0;
}
