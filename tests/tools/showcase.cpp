// The helper of scripts/screenshots.sh, run under Wine:
//   showcase prepare FOLDER [bars]  writes pages with sample text into
//                                   FOLDER\memo\ and a JK.ini that lists them,
//                                   with the menu, toolbar, tab strip, buttons
//                                   and status bar shown and the window at a
//                                   known place (bars: "find", "history" or
//                                   "find,history" show those bars too);
//   showcase command IDM_NAME       posts that command to the running Jotwick;
//   showcase started | ended        waits (up to 20 s) for Jotwick's first page
//                                   to be shown, or for its window to be gone.
// The settings go through the program's own encoder, so the file is the one
// the program itself would write.
#include <windows.h>
#include <commctrl.h>

#include "configfiles/nametables.h"
#include "pages/pagenames.h"
#include "common/records_win.h"
#include "settings/settingsfile.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Where the window stands on Wine's 1024 x 768 virtual desktop; the script
// crops its pictures to this rectangle.
constexpr int kLeft = 40, kTop = 30, kWidth = 720, kHeight = 480;

struct SamplePage {
    const char* name;
    const char* text;
};
const SamplePage kPages[] = {
    {"Today",
     "Today\r\n"
     "\r\n"
     "- Call the printer shop about the invoice (ref. 2291)\r\n"
     "- Buy coffee, milk and batteries (AA)\r\n"
     "- Send the minutes of Monday's meeting to the team\r\n"
     "- Book the train for Thursday, 7:42 to Leeds\r\n"
     "\r\n"
     "Ideas for the weekend\r\n"
     "\tWalk along the canal to the old mill\r\n"
     "\tTry the bakery on Church Street\r\n"
     "\r\n"
     "Links\r\n"
     "\thttps://www.example.org/timetables\r\n"},
    {"Work", "Release checklist\r\n\r\n1. Update the version number\r\n2. Build the zip\r\n3. Try it on a clean machine\r\n"},
    {"Recipes", "Pancakes\r\n\r\n200 g flour, 2 eggs, 300 ml milk, a pinch of salt.\r\nWhisk, rest 20 minutes, fry in butter.\r\n"},
    {"Phone numbers", "Plumber\t01632 960 112\r\nDentist\t01632 960 574\r\nLibrary\t01632 960 031\r\n"},
};

bool WriteWholeFile(const std::string& path, const void* data, size_t size) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = WriteFile(h, data, static_cast<DWORD>(size), &written, nullptr) && written == size;
    CloseHandle(h);
    return ok;
}

int Prepare(std::string folder, const std::string& bars) {
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    CreateDirectoryA((folder + "memo").c_str(), nullptr);

    LOGFONTA uiFont = {};
    SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof uiFont, &uiFont, 0);
    UpgradeSources sources;
    sources.namePrefix = "Memo";
    sources.uiFont = FromLogFontA(uiFont);

    Settings s;
    ApplyUpgradeDefaults(s, 0, sources);
    s.options.showTab = 1;
    s.showMenuBar = 1;
    s.showToolBar = 1;
    s.showNewPageButton = 1;
    s.showPageListButton = 1;
    s.showStatusBar = 1;
    s.showFindBar = bars.find("find") != std::string::npos;
    s.showHistoryBar = bars.find("history") != std::string::npos;
    std::strcpy(s.findText, "train");
    s.windowPlacement.length = sizeof(WINDOWPLACEMENT);
    s.windowPlacement.showCmd = SW_SHOWNORMAL;
    s.windowPlacement.normalLeft = kLeft;
    s.windowPlacement.normalTop = kTop;
    s.windowPlacement.normalRight = kLeft + kWidth;
    s.windowPlacement.normalBottom = kTop + kHeight;
    s.options.showAutoLoadWndPos = 1;

    uint32_t number = 1;
    for (const SamplePage& sample : kPages) {
        Page page;
        page.pageNumber = number++;
        std::strncpy(page.pageName, sample.name, kPageNameSize - 1);
        page.pageFont = s.newPageDefaults.pageFont;
        page.tabWidth = 4;
        page.wordWrap = 1;
        page.txtExtension = 1;
        page.urlDetect = 1;
        s.pages.push_back(page);
        std::string path = PageFilePath(folder, sample.name, 1);
        if (!WriteWholeFile(path, sample.text, std::strlen(sample.text))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    s.currentPageIndex = 0;
    std::vector<uint8_t> bytes = EncodeSettings(s);
    if (!WriteWholeFile(folder + "JK.ini", bytes.data(), bytes.size())) {
        std::fprintf(stderr, "cannot write %sJK.ini\n", folder.c_str());
        return 1;
    }
    return 0;
}

int Command(const char* name) {
    int id = FindCommandId(name);
    HWND main = FindWindowA("Jotwick_Class", nullptr);
    if (id == kNotFound || !main) {
        std::fprintf(stderr, "%s\n", main ? "no such command" : "Jotwick is not running");
        return 1;
    }
    PostMessageA(main, WM_COMMAND, static_cast<WPARAM>(id), 0);
    return 0;
}

// Start-up is over once the current page is loaded: its file times stand in
// the status bar.
bool PageShown() {
    HWND main = FindWindowA("Jotwick_Class", nullptr);
    if (!main || !IsWindowVisible(main)) return false;
    HWND status = FindWindowExA(main, nullptr, STATUSCLASSNAMEA, nullptr);
    return status && LOWORD(SendMessageA(status, SB_GETTEXTLENGTHA, 1, 0)) > 0;
}

int WaitFor(bool started) {
    for (int i = 0; i < 200; ++i) {
        if (started ? PageShown() : FindWindowA("Jotwick_Class", nullptr) == nullptr) return 0;
        Sleep(100);
    }
    std::fprintf(stderr, "Jotwick has not %s\n", started ? "started" : "ended");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "prepare") == 0) return Prepare(argv[2], argc >= 4 ? argv[3] : "");
    if (argc == 3 && std::strcmp(argv[1], "command") == 0) return Command(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "started") == 0) return WaitFor(true);
    if (argc == 2 && std::strcmp(argv[1], "ended") == 0) return WaitFor(false);
    std::fprintf(stderr, "usage: showcase prepare FOLDER [find,history] | command IDM_NAME | started | ended\n");
    return 2;
}
