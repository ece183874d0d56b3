// Stepping between pages with and without wrapping round, and the page menu,
// on the real program.
#include "configfiles/commands.h"
#include "mainwindow/mainwindow_win.h"
#include "pages/pagenav_win.h"
#include "pages/pagestore_win.h"
#include "common/options.h"
#include "mainwindow/program_win.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PageNavTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str()));
    }
    void TearDown() override {
        HWND hwnd = MainWindow().hwnd;
        // Exits through the menu command, as a user would. The window must already be gone when
        // the send returns. The message loop then drains what is still queued before
        // FinishShutdown.
        SendMessageA(hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
        EXPECT_FALSE(IsWindow(hwnd));
        RunMessageLoop();
        FinishShutdown();
    }
    // SendMessageA runs the command synchronously, so its effect can be checked as soon as the
    // call returns.
    static void Command(int id) { SendMessageA(MainWindow().hwnd, WM_COMMAND, id, 0); }
    static void MakePages(int count) {
        while (PageCount() < count) Command(IDM_PAGE_NEW);
    }

    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
};

TEST_F(PageNavTest, StepsWithAndWithoutRing) {
    Command(IDM_PAGE_NEXT_R);
    // A first run has a single page, so even the wrapping step stays on index 0.
    EXPECT_EQ(CurrentPageIndex(), 0) << "one page: nothing";
    MakePages(3);
    SelectPage(0);
    // The _NR commands never wrap and the _R commands always do; plain PREV and NEXT follow
    // pageRing. With three pages, PREV from 0 stays at 0 when ring is 0 and goes to 2 when ring is
    // 1.
    struct { int command; int ring; int from; int to; } cases[] = {
        {IDM_PAGE_PREV_NR, 0, 0, 0},  {IDM_PAGE_PREV_R, 0, 0, 2},  {IDM_PAGE_PREV, 0, 0, 0},
        {IDM_PAGE_PREV, 1, 0, 2},     {IDM_PAGE_NEXT_NR, 0, 2, 2}, {IDM_PAGE_NEXT_R, 0, 2, 0},
        {IDM_PAGE_NEXT, 1, 2, 0},     {IDM_PAGE_NEXT, 0, 2, 2},    {IDM_PAGE_NEXT_NR, 0, 1, 2},
        {IDM_PAGE_PREV_NR, 0, 1, 0},
    };
    for (auto& c : cases) {
        SelectPage(c.from);
        // Set on every case, because the plain commands read it at the moment they run.
        AppOptions().pageRing = c.ring;
        Command(c.command);
        EXPECT_EQ(CurrentPageIndex(), c.to) << c.command << " ring " << c.ring << " from " << c.from;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Reads one item by position. Labels longer than 63 characters are cut to fit the buffer.
std::string ItemText(HMENU menu, int position, UINT* state, UINT* id, HMENU* sub) {
    char text[64] = {};
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
    info.dwTypeData = text;
    info.cch = sizeof text;
    GetMenuItemInfoA(menu, position, TRUE, &info);
    *state = info.fState;
    *id = info.wID;
    *sub = info.hSubMenu;
    return text;
}

TEST_F(PageNavTest, PageMenuGroupsTwentyAndMarksTheCurrentPage) {
    // 45 pages form three groups of 20, 20 and 5. The last label still shows the whole range, 0041
    // - 0060.
    MakePages(45);
    // Index 22 is page 23: the second group, third item (22 - 20 = 2).
    SelectPage(22);
    HMENU menu = BuildPageMenu();
    ASSERT_EQ(GetMenuItemCount(menu), 3);
    UINT state, id;
    HMENU sub;
    const char* labels[] = {"0001 - 0020", "0021 - 0040", "0041 - 0060"};
    const int counts[] = {20, 20, 5};
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(ItemText(menu, g, &state, &id, &sub), labels[g]);
        EXPECT_EQ((state & MFS_DEFAULT) != 0, g == 1) << "group " << g;
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(GetMenuItemCount(sub), counts[g]);
    }
    ItemText(menu, 1, &state, &id, &sub);
    EXPECT_EQ(ItemText(sub, 2, &state, &id, &sub), PageAt(22)->pageName);
    // Item ids are page index plus one: 22 + 1 = 23.
    EXPECT_EQ(id, 23u);
    EXPECT_TRUE(state & MFS_DEFAULT);
    EXPECT_FALSE(state & MFS_CHECKED);
    ItemText(menu, 1, &state, &id, &sub);
    ItemText(sub, 3, &state, &id, &sub);
    EXPECT_FALSE(state & MFS_DEFAULT);
    // DestroyMenu also destroys the submenus attached to the items.
    DestroyMenu(menu);
}

}  // namespace
