// Start-up and exit of the staged Jotwick.exe, each case against its
// reference in the same run, the cases interleaved round by round.
//   bench_startup.exe pages [runs]        1, 1,000 and 3,000 pages: start to
//                                          the first page shown; exit, once
//                                          every tab is in the strip
//   bench_startup.exe large [runs] [MB]   1 small page against a current
//                                          page of MB megabytes (default 5),
//                                          a bare stream-in of the same file
//                                          and Wine's wordpad opening it
// Not a test: run it by hand under Wine and read the figures.
#include "benchsupport.h"
#include "processdriver.h"

#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr DWORD kExitCommand = 40007;  // IDM_FILE_EXIT

// The staged program, or another build of it named by JOTWICK_PROGRAM (to
// take figures of two builds with the same benchmark).
void Install(const TempProgramFolder& folder) {
    InstallProgram(folder);
    char other[MAX_PATH] = {};
    if (GetEnvironmentVariableA("JOTWICK_PROGRAM", other, sizeof other) > 0)
        CopyFileA(other, folder.ModulePath().c_str(), FALSE);
    // An older build wants its own config files (a catalogue with keys it
    // does not know would stop it with a message): JOTWICK_CONFIG names them.
    char config[MAX_PATH] = {};
    if (GetEnvironmentVariableA("JOTWICK_CONFIG", config, sizeof config) > 0) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((std::string(config) + "\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return;
        do {
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            CopyFileA((std::string(config) + "\\" + found.cFileName).c_str(),
                      folder.File(std::string("config\\") + found.cFileName).c_str(), FALSE);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
}

struct Case {
    const char* name;
    TempProgramFolder* folder;
    std::vector<Page> pages;
    Figures start;
    Figures exit;
};

struct WindowSearch {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK MatchMainWindow(HWND hwnd, LPARAM lParam) {
    WindowSearch* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    char cls[64] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (owner != search->pid || std::strcmp(cls, "Jotwick_Class") != 0) return TRUE;
    search->found = hwnd;
    return FALSE;
}

HWND FindMainWindow(DWORD pid) {
    WindowSearch search = {pid, nullptr};
    EnumWindows(MatchMainWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Until the strip holds a tab for every page and the window has answered
// twice, the second time after a pause (any drawing then is done).
bool WaitUntilSettled(HWND main, int pages) {
    HWND strip = FindWindowExA(main, nullptr, "SysTabControl32", nullptr);
    const double until = NowMs() + 60000;
    while (strip && SendMessageA(strip, TCM_GETITEMCOUNT, 0, 0) < pages) {
        if (NowMs() > until) return false;
        Sleep(10);
    }
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer)) return false;
    Sleep(100);
    return SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer) != 0;
}

// From process start until the main window answers a message and its
// current page is shown (the page's file times stand in the status bar).
bool MeasureStartAndExit(Case& c) {
    WriteSettingsWithPages(*c.folder, c.pages, 0);
    double t0 = NowMs();
    ProgramProcess program;
    if (!program.Start(*c.folder)) return false;
    HWND main = nullptr;
    for (;;) {
        if (!main) main = FindMainWindow(program.Id());
        DWORD_PTR answer = 0;
        if (main && SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer) && PageShown(main)) break;
        if (program.WaitForExit(0) || NowMs() - t0 > 600000) return false;
        Sleep(1);
    }
    c.start.Add(NowMs() - t0);
    // The exit is taken as a user meets it: with every tab in the strip and
    // nothing of the start-up still being drawn.
    if (!WaitUntilSettled(main, c.pages.empty() ? 1 : static_cast<int>(c.pages.size()))) return false;
    double t1 = NowMs();
    PostMessageA(main, WM_COMMAND, kExitCommand, 0);
    if (!program.WaitForExit(60000)) return false;
    c.exit.Add(NowMs() - t1);
    return true;
}

int RunPages(int runs) {
    TempProgramFolder one, thousand, threeThousand;
    Case cases[] = {{"1 page", &one, {}, {}, {}},
                    {"1,000 pages", &thousand, {}, {}, {}},
                    {"3,000 pages", &threeThousand, {}, {}, {}}};
    const int counts[] = {1, 1000, 3000};
    for (int k = 0; k < 3; ++k) {
        Install(*cases[k].folder);
        for (int i = 0; i < counts[k]; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Page %d", i + 1);
            cases[k].pages.push_back(MakePageRecord(i + 1, name));
            cases[k].folder->WriteFile(std::string("memo\\") + name + ".txt", "some text\r\n");
        }
    }
    for (int r = 0; r < runs; ++r)
        for (Case& c : cases)
            if (!MeasureStartAndExit(c)) {
                std::printf("%s: the program did not start or end\n", c.name);
                return 1;
            }
    std::printf("Start to the first page shown, and exit, over %d interleaved runs:\n", runs);
    for (Case& c : cases) PrintFigures((std::string("start, ") + c.name).c_str(), c.start);
    for (Case& c : cases) PrintFigures((std::string("exit, ") + c.name).c_str(), c.exit);
    PrintRatio("start 1,000 pages / 1 page", cases[1].start, cases[0].start);
    PrintRatio("start 3,000 pages / 1 page", cases[2].start, cases[0].start);
    PrintRatio("start 3,000 pages / 1,000 pages", cases[2].start, cases[1].start);
    PrintRatio("exit 1,000 pages / 1 page", cases[1].exit, cases[0].exit);
    return 0;
}

// Wine's wordpad, where the prefix keeps it; empty when there is none.
std::string WordpadPath() {
    char folder[MAX_PATH] = {};
    if (GetEnvironmentVariableA("ProgramFiles", folder, sizeof folder) == 0) return std::string();
    std::string path = std::string(folder) + "\\Windows NT\\Accessories\\wordpad.exe";
    return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES ? std::string() : path;
}

struct EditSearch {
    DWORD pid;
    HWND edit;
};

BOOL CALLBACK MatchEditChild(HWND hwnd, LPARAM lParam) {
    EditSearch* search = reinterpret_cast<EditSearch*>(lParam);
    char cls[64] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (_strnicmp(cls, "RichEdit", 8) != 0) return TRUE;
    search->edit = hwnd;
    return FALSE;
}

BOOL CALLBACK MatchWordpadWindow(HWND hwnd, LPARAM lParam) {
    EditSearch* search = reinterpret_cast<EditSearch*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner != search->pid) return TRUE;
    EnumChildWindows(hwnd, MatchEditChild, lParam);
    return search->edit == nullptr;
}

// Wine's wordpad opening the file, until its window answers with the text
// in its rich edit (the same moment as the program's start is taken at).
bool MeasureWordpad(const std::string& wordpad, const std::string& path, Figures& figures) {
    std::string commandLine = "\"" + wordpad + "\" \"" + path + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    double t0 = NowMs();
    if (!CreateProcessA(wordpad.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    bool ok = false;
    while (NowMs() - t0 < 600000 && WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT) {
        EditSearch search = {pi.dwProcessId, nullptr};
        EnumWindows(MatchWordpadWindow, reinterpret_cast<LPARAM>(&search));
        DWORD_PTR length = 0;
        if (search.edit &&
            SendMessageTimeoutA(search.edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length) && length > 0) {
            figures.Add(NowMs() - t0);
            ok = true;
            break;
        }
        Sleep(1);
    }
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return ok;
}

int RunLarge(int runs, int megabytes) {
    TempProgramFolder small, large;
    Install(small);
    Install(large);
    Case cases[] = {{"1 small page", &small, {}, {}, {}}, {"large current page", &large, {}, {}, {}}};
    cases[0].pages.push_back(MakePageRecord(1, "Small"));
    small.WriteFile("memo\\Small.txt", "some text\r\n");
    cases[1].pages.push_back(MakePageRecord(1, "Large"));
    cases[1].pages.push_back(MakePageRecord(2, "Small"));
    std::string text = LargeText(static_cast<size_t>(megabytes) * 1024 * 1024);
    large.WriteFile("memo\\Large.txt", text);
    large.WriteFile("memo\\Small.txt", "some text\r\n");
    std::string path = large.File("memo\\Large.txt");

    HWND parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 800, 600, nullptr,
                                  nullptr, nullptr, nullptr);
    LoadLibraryA("riched20.dll");
    Figures bare, wordpad;
    const std::string wordpadPath = WordpadPath();
    bool haveWordpad = !wordpadPath.empty();
    for (int r = 0; r < runs; ++r) {
        for (Case& c : cases)
            if (!MeasureStartAndExit(c)) {
                std::printf("%s: the program did not start or end\n", c.name);
                return 1;
            }
        HWND edit = CreateBareRichEdit(parent, 780, 560);
        double t0 = NowMs();
        BareStreamInFile(edit, path);
        bare.Add(NowMs() - t0);
        DestroyWindow(edit);
        if (haveWordpad) haveWordpad = MeasureWordpad(wordpadPath, path, wordpad);
    }
    bool intact = large.ReadFile("memo\\Large.txt") == text;
    std::printf("Start until the window answers with its page shown, %d MB current page, %d interleaved runs:\n",
                megabytes, runs);
    for (Case& c : cases) PrintFigures((std::string("start, ") + c.name).c_str(), c.start);
    PrintFigures("bare RichEdit20A stream-in of the same file", bare);
    if (haveWordpad) PrintFigures("wordpad opening the same file", wordpad);
    PrintRatio("large page / 1 small page", cases[1].start, cases[0].start);
    PrintRatio("large page / bare stream-in", cases[1].start, bare);
    if (haveWordpad) PrintRatio("large page / wordpad", cases[1].start, wordpad);
    else std::printf("  wordpad: not found, or it did not open the file\n");
    std::printf("  page file intact: %s\n", intact ? "yes" : "NO");
    DestroyWindow(parent);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "pages";
    int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    if (std::strcmp(mode, "large") == 0) return RunLarge(runs, argc > 3 ? std::atoi(argv[3]) : 5);
    return RunPages(runs);
}
