// A long page list: the strip shows the current page's tab at once, the
// others follow when the program is idle, and every change of the list
// leaves the strip showing exactly the list.
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "editor/tabstrip_win.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/program_win.h"
#include "pages/pagestore_win.h"
#include "pages/pagetabs_win.h"
#include "settings/settingsfile.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Large enough that start-up returns before every tab is in the strip. The first test checks that
// the count is still short of this right after start-up, and the parameter 150 must stay below it.
constexpr int kPages = 400;

// The buffer is zeroed first, so the string is terminated even if the message writes nothing. A
// name longer than 63 characters comes back cut.
std::string TabText(HWND strip, int index) {
    char text[64] = {};
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(strip, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&item));
    return text;
}

// The strip holds one tab per page, in the list's order, the current one selected.
void ExpectStripShowsList(const char* when) {
    HWND strip = MainWindow().tabStrip;
    // An assertion rather than an expectation, so the loop below never asks for a tab the strip
    // lacks.
    ASSERT_EQ(Tab_GetCount(strip), PageCount()) << when;
    for (int i = 0; i < PageCount(); ++i) ASSERT_EQ(TabText(strip, i), PageAt(i)->pageName) << when << ", tab " << i;
    EXPECT_EQ(Tab_GetCurSel(strip), CurrentPageIndex()) << when;
}

// Dispatches messages until three polls in a row, each 20 ms apart, find the queue empty. Any
// message resets the count, so the function returns only after about 60 ms of quiet, which is the
// idle time the strip waits for.
void PumpUntilIdle() {
    MSG msg;
    for (int quiet = 0; quiet < 3;) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            quiet = 0;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else {
            ++quiet;
            Sleep(20);
        }
    }
}

class PageTabsTest : public ::testing::TestWithParam<int> {
protected:
    // Everything is written to the folder before StartUp, because the program reads the settings
    // and the page files while starting.
    void SetUp() override {
        Settings s;
        s.currentPageIndex = GetParam();
        s.showMenuBar = s.showStatusBar = 1;
        s.options.showTab = 1;
        s.windowPlacement.length = sizeof(WINDOWPLACEMENT);
        s.windowPlacement.showCmd = SW_SHOWNORMAL;
        s.windowPlacement.normalLeft = s.windowPlacement.normalTop = 40;
        s.windowPlacement.normalRight = 640;
        s.windowPlacement.normalBottom = 440;
        s.newPageDefaults.tabWidth = 4;
        // Names run "Page 1" to "Page 400", matching the files under memo. Each file holds "text
        // of " plus the name; the first test relies on that length.
        for (int i = 0; i < kPages; ++i) {
            Page p;
            p.pageNumber = static_cast<uint32_t>(i + 1);
            std::snprintf(p.pageName, sizeof p.pageName, "Page %d", i + 1);
            p.txtExtension = 1;
            s.pages.push_back(p);
            folder.WriteFile(std::string("memo\\") + p.pageName + ".txt", "text of " + std::string(p.pageName));
        }
        // JK.ini is the settings path the program takes from its folder.
        std::vector<uint8_t> bytes = EncodeSettings(s);
        folder.WriteFile("JK.ini", std::string(bytes.begin(), bytes.end()));
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str()));
    }
    void TearDown() override {
        // Exit through the command, then run the loop to its end, then FinishShutdown, in that
        // order.
        SendMessageA(MainWindow().hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
        RunMessageLoop();
        FinishShutdown();
    }
    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
};

TEST_P(PageTabsTest, CurrentTabAtOnceTheRestWhenIdle) {
    const int current = GetParam();
    HWND strip = MainWindow().tabStrip;
    ASSERT_EQ(PageCount(), kPages);
    ASSERT_EQ(CurrentPageIndex(), current);
    // At least one tab past the current one exists, so the current tab is already there. Fewer
    // than kPages means the rest are still to come.
    EXPECT_GT(Tab_GetCount(strip), current);
    EXPECT_LT(Tab_GetCount(strip), kPages) << "the strip took every tab before the first page";
    EXPECT_EQ(Tab_GetCurSel(strip), current);
    EXPECT_EQ(TabText(strip, current), PageAt(current)->pageName);
    // "text of " is 8 characters, so "Page 1" gives 6 + 8 = 14: the editor already holds the
    // current page's file.
    EXPECT_EQ(GetWindowTextLengthA(CurrentEditor()), lstrlenA(PageAt(current)->pageName) + 8);
    PumpUntilIdle();
    ExpectStripShowsList("after idle time");
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Each change of the list made while tabs are still to come: the strip
// catches up first, then follows the change.
TEST_P(PageTabsTest, ChangesBeforeTheTabsAreInComplete) {
    // Each change is a plain function, so the loop can run the same checks after every one of
    // them.
    struct Change {
        const char* name;
        void (*apply)();
    } changes[] = {
        {"new page", [] { SendMessageA(MainWindow().hwnd, WM_COMMAND, IDM_PAGE_NEW, 0); }},
        {"select the last page", [] { SelectPage(PageCount() - 1); }},
        {"delete a page", [] { DeletePage(PageCount() - 2); }},
        {"rename the last page", [] { RenamePage(MainWindow().hwnd, PageCount() - 1, "Renamed", 1); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Each change must meet a strip still filling, which is why every case ends with a
        // restart.
        ASSERT_LT(Tab_GetCount(MainWindow().tabStrip), PageCount()) << "tabs are still to come";
        change.apply();
        ExpectStripShowsList(change.name);
        // A fresh start from what was saved, with tabs to come again.
        SelectPage(GetParam());
        // The fixture's own TearDown still runs once the test ends and closes the last start.
        TearDown();
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str()));
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Parameter 0 makes the first page current; 150 makes it one far into the list.
INSTANTIATE_TEST_SUITE_P(CurrentPage, PageTabsTest, ::testing::Values(0, 150));

}  // namespace
