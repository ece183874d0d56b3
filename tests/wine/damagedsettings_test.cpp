// A JK.ini that is not whole, met at start: the damage is told once, the
// file is kept beside the new one, and the page files that the list lost
// come back as pages at the end of the tab row. A whole file changes
// nothing of the memo folder.
#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "mainwindow/mainwindow_win.h"
#include "pages/pagestore_win.h"
#include "settings/settingsfile.h"
#include "mainwindow/program_win.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr size_t kEntries = 4 + 2548;  // prologue and header
constexpr size_t kEntry = 1500;

// Three pages, the second current, the new-page defaults of a first run
// with a tab width of 6.
std::string ThreePageFile() {
    Settings s;
    UpgradeSources sources;
    sources.namePrefix = "Memo";
    ApplyUpgradeDefaults(s, 0, sources);
    s.newPageDefaults.tabWidth = 6;
    s.showMenuBar = 1;
    s.showStatusBar = 1;
    for (const char* name : {"alpha", "beta", "gamma"}) {
        Page p;
        p.pageNumber = static_cast<uint32_t>(s.pages.size() + 1);
        std::strcpy(p.pageName, name);
        p.txtExtension = 1;
        p.tabWidth = 3;
        s.pages.push_back(p);
    }
    s.currentPageIndex = 1;
    const std::vector<uint8_t> bytes = EncodeSettings(s);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> PageNames() {
    std::vector<std::string> names;
    for (int i = 0; i < PageCount(); ++i) names.push_back(PageAt(i)->pageName);
    return names;
}

std::string EditorText() {
    int n = GetWindowTextLengthA(CurrentEditor());
    std::string text(n + 1, '\0');
    GetWindowTextA(CurrentEditor(), text.data(), n + 1);
    text.resize(lstrlenA(text.c_str()));
    return text;
}

class DamagedSettings : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"alpha", "beta", "gamma", "notes"})
            folder.WriteFile(std::string("memo\\") + name + ".txt", std::string("text of ") + name);
        folder.WriteFile("memo\\beta.txt.Jotwick-save.tmp", "half a save");
        CreateDirectoryA(folder.File("memo\\sub").c_str(), nullptr);
    }
    void Start() {
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str()));
        running = true;
        PumpMessages(20);
    }
    void Exit() {
        HWND hwnd = MainWindow().hwnd;
        SendMessageA(hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
        ASSERT_FALSE(IsWindow(hwnd)) << "exit was refused";
        RunMessageLoop();
        FinishShutdown();
        running = false;
    }
    void TearDown() override {
        if (running) Exit();
    }

    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    bool running = false;
};

TEST_F(DamagedSettings, ACutFileIsToldOnceKeptAndItsLostPagesComeBack) {
    struct Case {
        const char* where;
        size_t cut;
        std::vector<std::string> pages;  // in tab order
        int current;
        const char* text;                // of the current page
    };
    const std::string whole = ThreePageFile();
    const Case cases[] = {
        {"in the header, before the page count", 6, {"alpha", "beta", "gamma", "notes"}, 0, "text of alpha"},
        {"in the header, after the page count", 300, {"alpha", "beta", "gamma", "notes"}, 0, "text of alpha"},
        {"in the page list, after one entry", kEntries + kEntry, {"alpha", "beta", "gamma", "notes"}, 0,
         "text of alpha"},
        {"in the second entry", kEntries + kEntry + 700, {"alpha", "beta", "gamma", "notes"}, 0, "text of alpha"},
        {"in the third entry", kEntries + 2 * kEntry + 1, {"alpha", "beta", "gamma", "notes"}, 1, "text of beta"},
        {"in the prologue", 2, {"alpha", "beta", "gamma", "notes"}, 0, "text of alpha"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::string damaged = whole.substr(0, c.cut);
        folder.WriteFile("JK.ini", damaged);
        DeleteFileA(folder.File("JK.ini.damaged").c_str());
        const size_t seen = boxes.Boxes().size();
        Start();

        ASSERT_EQ(boxes.Boxes().size(), seen + 1);
        const RecordedBox& box = boxes.Boxes()[seen];
        EXPECT_EQ(box.text, MessageText(IDS_ERROR_InvalidINIFormat));
        EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONERROR));
        EXPECT_EQ(box.owner, MainWindow().hwnd);
        EXPECT_EQ(folder.ReadFile("JK.ini.damaged"), damaged);
        EXPECT_EQ(PageNames(), c.pages);
        EXPECT_EQ(CurrentPageIndex(), c.current);
        EXPECT_EQ(EditorText(), c.text);
        EXPECT_TRUE(IsWindowVisible(MainWindow().hwnd));
        // Pages taken back carry the defaults for new pages (a settings file
        // cut before them gives none but its zeros).
        const Page* notes = PageAt(3);
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(notes->txtExtension, 1);
        if (c.cut >= kEntries) {
            EXPECT_EQ(notes->tabWidth, 6);
        }
        EXPECT_FALSE(folder.Exists("memo\\Memo[1].txt")) << "no empty first page when pages came back";

        // The end of the run writes a whole file: no page is lost, the kept
        // copy stays, and the next start is quiet.
        Exit();
        EXPECT_EQ(folder.ReadFile("JK.ini").size(), kEntries + 4 * kEntry);
        EXPECT_EQ(folder.ReadFile("JK.ini.damaged"), damaged);
        Start();
        EXPECT_EQ(boxes.Boxes().size(), seen + 1) << "a whole file is quiet";
        EXPECT_EQ(PageNames(), c.pages);
        Exit();
        EXPECT_TRUE(folder.Exists("memo\\sub"));
    }
}

TEST_F(DamagedSettings, AWholeFileLeavesUnlistedFilesAsTheyAre) {
    folder.WriteFile("JK.ini", ThreePageFile());
    Start();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(PageNames(), (std::vector<std::string>{"alpha", "beta", "gamma"}));
    EXPECT_EQ(CurrentPageIndex(), 1);
    EXPECT_EQ(EditorText(), "text of beta");
    Exit();
    EXPECT_FALSE(folder.Exists("JK.ini.damaged"));
    EXPECT_TRUE(folder.Exists("memo\\notes.txt"));
    EXPECT_EQ(folder.ReadFile("JK.ini").size(), kEntries + 3 * kEntry);
}

TEST_F(DamagedSettings, AnUnsafePageEntryIsToldOnceAndItsFileStaysUnlisted) {
    std::string file = ThreePageFile();
    // The second entry's name becomes a device name: the entry is left out.
    std::memcpy(&file[kEntries + kEntry + 4], "CON\0", 4);
    folder.WriteFile("JK.ini", file);
    Start();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, MessageText(IDS_ERROR_InvalidINIFormat));
    EXPECT_EQ(folder.ReadFile("JK.ini.damaged"), file);
    // beta.txt lost its entry and comes back at the end, with notes.txt.
    EXPECT_EQ(PageNames(), (std::vector<std::string>{"alpha", "gamma", "beta", "notes"}));
}

}  // namespace
