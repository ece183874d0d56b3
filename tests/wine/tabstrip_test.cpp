// The tab strip in the running program: dragging the selected tab to a new
// place, the marker, the abandoned drags, the right press, the focus, the
// auto-hiding row and the scroll nudge after a deletion.
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "editor/tabstrip_win.h"
#include "mainwindow/layout_win.h"
#include "mainwindow/mainwindow_win.h"
#include "pages/pagestore_win.h"
#include "common/options.h"
#include "mainwindow/program_win.h"
#include "testsupport.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kChanging = static_cast<int>(TCN_SELCHANGING);
constexpr int kChanged = static_cast<int>(TCN_SELCHANGE);

// The clock and the button the strip sees, stepped by the tests.
DWORD g_now = 0;
bool g_buttonDown = true;
POINT g_cursor = {};
DWORD FakeNow() { return g_now; }
bool FakeCursor(POINT* pt) {
    *pt = g_cursor;
    return true;
}
bool FakeButtonDown() { return g_buttonDown; }

// Records the notifications and the commands (not the editors' notices) the
// main window receives.
std::vector<int> g_tabNotices;
std::vector<int> g_commands;
LRESULT CALLBACK WatchMainWindow(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT* cwp = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && cwp->hwnd == MainWindow().hwnd) {
        if (cwp->message == WM_NOTIFY && cwp->wParam == kTabStripId) {
            int notice = static_cast<int>(reinterpret_cast<const NMHDR*>(cwp->lParam)->code);
            if (notice == kChanging || notice == kChanged) g_tabNotices.push_back(notice);
        }
        if (cwp->message == WM_COMMAND && cwp->lParam == 0) g_commands.push_back(LOWORD(cwp->wParam));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A captured copy of the strip's pixels.
std::vector<COLORREF> Pixels(HWND hwnd) {
    RECT rc;
    GetWindowRect(hwnd, &rc);
    int w = rc.right - rc.left, h = rc.bottom - rc.top;
    std::vector<COLORREF> pixels;
    HDC dc = GetWindowDC(hwnd);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(GetPixel(dc, x, y));
    ReleaseDC(hwnd, dc);
    return pixels;
}

std::string Diff(HWND hwnd, const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    RECT rc;
    GetWindowRect(hwnd, &rc);
    int w = rc.right - rc.left;
    std::string out;
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i] && n++ < 40) out += "(" + std::to_string(i % w) + "," + std::to_string(i / w) + ":" + std::to_string(a[i]) + "/" + std::to_string(b[i]) + ") ";
    return out + " total " + std::to_string(n);
}

class TabStripTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", folder_.ModulePath().c_str()));
        strip_ = MainWindow().tabStrip;
        ASSERT_TRUE(IsWindow(strip_));
        g_now = 100000;
        g_buttonDown = true;
        SetTabStripInputs({FakeNow, FakeButtonDown, FakeCursor});
        AppOptions().showTab = 1;
        // Five pages, the middle one current.
        AddPages(4);
        ASSERT_EQ(PageCount(), 5);
        for (int i = 0; i < 5; ++i) pages_.push_back(PageAt(i));
        ASSERT_TRUE(SelectPage(2));
        SetWindowPos(MainWindow().hwnd, nullptr, 0, 0, 700, 400, SWP_NOZORDER | SWP_NOMOVE);
        RelayoutMainWindow();
        PumpMessages(50);
        hook_ = SetWindowsHookExA(WH_CALLWNDPROC, WatchMainWindow, nullptr, GetCurrentThreadId());
        g_tabNotices.clear();
        g_commands.clear();
    }
    void TearDown() override {
        if (hook_) UnhookWindowsHookEx(hook_);
        SetTabStripInputs({});
        AppOptions().showTab = 1;
        HWND main = MainWindow().hwnd;
        SendMessageA(main, WM_CLOSE, 0, 0);
        EXPECT_FALSE(IsWindow(main)) << "the close was refused";
        if (IsWindow(main)) DestroyWindow(main);  // the next start-up must not meet this window
        EXPECT_EQ(RunMessageLoop(), 0);
        FinishShutdown();
        EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Boxes()[0].text;
    }

    void AddPages(int n) {
        for (int i = 0; i < n; ++i) SendMessageA(MainWindow().hwnd, WM_COMMAND, IDM_PAGE_NEW, 0);
    }

    // Sends a mouse message at the middle of a tab, with the cursor the
    // strip asks for there too.
    void MouseAt(UINT msg, int index, WPARAM keys = MK_LBUTTON) {
        RECT rc;
        ASSERT_TRUE(SendMessageA(strip_, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rc)));
        MouseAtPoint(msg, {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}, keys);
    }
    void MouseAtPoint(UINT msg, POINT client, WPARAM keys, bool stockSeesIt = true) {
        POINT screen = client;
        ClientToScreen(strip_, &screen);
        g_cursor = screen;
        LPARAM at = stockSeesIt ? MAKELPARAM(client.x, client.y) : MAKELPARAM(-1, -1);
        SendMessageA(strip_, msg, keys, at);
    }
    // A drag step where only the subclass learns where the mouse is: Wine's
    // themed stock control highlights the tab under the mouse and takes the
    // highlight off on a timer that asks for the real cursor, which would
    // change pixels the marker tests compare.
    void DragOver(int index) { MouseAtPoint(WM_MOUSEMOVE, ItemCenter(index), MK_LBUTTON, false); }
    POINT ItemCenter(int index) {
        RECT rc = {};
        EXPECT_TRUE(SendMessageA(strip_, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rc)));
        return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }

    // The page records in tab order; each tab's text is its record's name.
    std::vector<const Page*> Records() {
        std::vector<const Page*> records;
        for (int i = 0; i < PageCount(); ++i) {
            char text[64] = {};
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            SendMessageA(strip_, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
            records.push_back(PageAt(i));
            EXPECT_STREQ(text, PageAt(i)->pageName);
        }
        return records;
    }
    // The pages made in SetUp, in the order given.
    std::vector<const Page*> Order(std::initializer_list<int> made) {
        std::vector<const Page*> records;
        for (int i : made) records.push_back(pages_[i]);
        return records;
    }
    int Selected() { return static_cast<int>(SendMessageA(strip_, TCM_GETCURSEL, 0, 0)); }

    TempProgramFolder folder_;
    ScriptedMessageBoxes boxes_;
    HWND strip_ = nullptr;
    std::vector<const Page*> pages_;
    HHOOK hook_ = nullptr;
};

TEST_F(TabStripTest, DraggingTheSelectedTabMovesItWithItsRecordAndKeepsItCurrent) {
    struct { int target; std::vector<const Page*> order; int selected; } cases[] = {
        {4, Order({0, 1, 3, 4, 2}), 4},  // third onto fifth: last
        {0, Order({2, 0, 1, 3, 4}), 0},  // third onto first: first
        {3, Order({0, 1, 3, 2, 4}), 3},  // one step right: behind the target
        {1, Order({0, 2, 1, 3, 4}), 1},  // one step left: in front of it
    };
    const std::vector<const Page*> initial = Order({0, 1, 2, 3, 4});
    ASSERT_EQ(Records(), initial);
    for (auto& c : cases) {
        SCOPED_TRACE(c.target);
        MouseAt(WM_LBUTTONDOWN, 2);
        EXPECT_TRUE(TabDragInProgress());
        EXPECT_EQ(GetCapture(), strip_);
        MouseAt(WM_MOUSEMOVE, 3);
        MouseAt(WM_MOUSEMOVE, c.target);
        MouseAt(WM_LBUTTONUP, c.target, 0);
        EXPECT_FALSE(TabDragInProgress());
        EXPECT_NE(GetCapture(), strip_);
        EXPECT_EQ(Records(), c.order);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(CurrentPage(), pages_[2]);
        EXPECT_TRUE(g_tabNotices.empty()) << "a move neither leaves nor enters a page";

        // Put the moved tab back in the middle for the next case.
        MouseAt(WM_LBUTTONDOWN, c.selected);
        MouseAt(WM_MOUSEMOVE, 2);
        MouseAt(WM_LBUTTONUP, 2, 0);
        EXPECT_EQ(Records(), initial);
        EXPECT_EQ(Selected(), 2);
    }
    EXPECT_TRUE(g_tabNotices.empty());
}

TEST_F(TabStripTest, APressOnAnotherTabOnlySelectsIt) {
    // Selecting saves the page left and loads the page entered.
    SetWindowTextA(CurrentEditor(), "left behind");
    SendMessageA(CurrentEditor(), EM_SETMODIFY, TRUE, 0);
    folder_.WriteFile(PageFilePathOf(4).substr(folder_.Path().size()), "entered");
    MouseAt(WM_LBUTTONDOWN, 4);
    EXPECT_FALSE(TabDragInProgress());
    MouseAt(WM_MOUSEMOVE, 1);
    MouseAt(WM_LBUTTONUP, 1, 0);
    EXPECT_EQ(Selected(), 4);
    EXPECT_EQ(Records(), Order({0, 1, 2, 3, 4}));
    EXPECT_EQ(g_tabNotices, (std::vector<int>{kChanging, kChanged}));
    EXPECT_EQ(folder_.ReadFile(PageFilePathOf(2).substr(folder_.Path().size())), "left behind");
    EXPECT_EQ(WindowText(CurrentEditor()), "entered");
}

TEST_F(TabStripTest, DropOnTheDraggedTabOrOutsideMovesNothing) {
    MouseAt(WM_LBUTTONDOWN, 2);
    MouseAt(WM_MOUSEMOVE, 4);
    MouseAt(WM_LBUTTONUP, 2, 0);
    MouseAt(WM_LBUTTONDOWN, 2);
    MouseAt(WM_MOUSEMOVE, 4);
    RECT rc;
    GetClientRect(strip_, &rc);
    MouseAtPoint(WM_LBUTTONUP, {rc.right / 2, rc.bottom + 40}, 0);  // released below the strip
    EXPECT_FALSE(TabDragInProgress());
    EXPECT_EQ(Records(), Order({0, 1, 2, 3, 4}));
    EXPECT_EQ(Selected(), 2);
}

// The marker is drawn with XOR: every erase must restore the strip exactly.
TEST_F(TabStripTest, MarkerIsDrawnOverTargetsAndErasedExactly) {
    UpdateWindow(strip_);
    const std::vector<COLORREF> clean = Pixels(strip_);
    MouseAt(WM_LBUTTONDOWN, 2);
    EXPECT_EQ(Pixels(strip_), clean) << "no marker before the mouse moves";
    DragOver(4);
    const std::vector<COLORREF> overFifth = Pixels(strip_);
    EXPECT_NE(overFifth, clean);
    DragOver(0);
    const std::vector<COLORREF> overFirst = Pixels(strip_);
    EXPECT_NE(overFirst, clean);
    EXPECT_NE(overFirst, overFifth);
    DragOver(2);
    EXPECT_EQ(Pixels(strip_), clean) << "no marker over the dragged tab itself";
    DragOver(3);
    // A repaint during the drag keeps the marker and lets it be erased later.
    InvalidateRect(strip_, nullptr, TRUE);
    UpdateWindow(strip_);
    EXPECT_NE(Pixels(strip_), clean);
    RECT rc;
    GetClientRect(strip_, &rc);
    MouseAtPoint(WM_LBUTTONUP, {rc.right / 2, rc.bottom + 40}, 0);
    EXPECT_EQ(Pixels(strip_), clean) << Diff(strip_, Pixels(strip_), clean);
}

TEST_F(TabStripTest, DragIsAbandonedWhenTheTimerFindsTheButtonUp) {
    UpdateWindow(strip_);
    const std::vector<COLORREF> clean = Pixels(strip_);
    MouseAt(WM_LBUTTONDOWN, 2);
    DragOver(4);
    PumpMessages(250);  // the 100 ms drag timer ticks while the button is held
    EXPECT_TRUE(TabDragInProgress());
    g_buttonDown = false;
    PumpMessages(250);
    EXPECT_FALSE(TabDragInProgress());
    EXPECT_NE(GetCapture(), strip_);
    EXPECT_EQ(Pixels(strip_), clean);
    MouseAt(WM_LBUTTONUP, 4, 0);  // a late release moves nothing
    EXPECT_EQ(Records(), Order({0, 1, 2, 3, 4}));
    EXPECT_EQ(Selected(), 2);
}

TEST_F(TabStripTest, RightPressAbandonsADragAndSelectsTheTabUnderTheMouse) {
    UpdateWindow(strip_);
    const std::vector<COLORREF> clean = Pixels(strip_);
    // First a press only the subclass sees: the stock control keeps its
    // selection and does not repaint, so the pixels show the marker went.
    MouseAt(WM_LBUTTONDOWN, 2);
    DragOver(4);
    EXPECT_NE(Pixels(strip_), clean);
    MouseAtPoint(WM_RBUTTONDOWN, ItemCenter(4), MK_LBUTTON | MK_RBUTTON, false);
    EXPECT_FALSE(TabDragInProgress());
    EXPECT_NE(GetCapture(), strip_);
    EXPECT_EQ(Pixels(strip_), clean) << Diff(strip_, Pixels(strip_), clean);
    MouseAt(WM_LBUTTONUP, 4, 0);
    EXPECT_EQ(Records(), Order({0, 1, 2, 3, 4}));
    EXPECT_EQ(Selected(), 2);

    // Then a real one: the tab under the mouse becomes the current page.
    MouseAt(WM_LBUTTONDOWN, 2);
    DragOver(4);
    MouseAt(WM_RBUTTONDOWN, 4, MK_LBUTTON | MK_RBUTTON);
    EXPECT_FALSE(TabDragInProgress());
    EXPECT_NE(GetCapture(), strip_);
    EXPECT_EQ(Selected(), 4);
    EXPECT_EQ(CurrentPage(), pages_[4]);
    EXPECT_EQ(g_tabNotices, (std::vector<int>{kChanging, kChanged}));
    MouseAt(WM_LBUTTONUP, 4, 0);
    EXPECT_EQ(Records(), Order({0, 1, 2, 3, 4}));
}

TEST_F(TabStripTest, RightPressOnTheSelectedTabLeavesNoDrag) {
    MouseAt(WM_RBUTTONDOWN, 2, MK_RBUTTON);
    EXPECT_FALSE(TabDragInProgress());
    EXPECT_NE(GetCapture(), strip_);
    EXPECT_EQ(Selected(), 2);
    MouseAt(WM_RBUTTONDOWN, 0, MK_RBUTTON);
    EXPECT_EQ(Selected(), 0);
    EXPECT_FALSE(TabDragInProgress());
    EXPECT_EQ(g_tabNotices, (std::vector<int>{kChanging, kChanged}));
}

// The page settings dialog a double click opens: what its name box shows,
// read from inside the dialog's own modal loop, which is then cancelled.
std::string g_settingsName;

BOOL CALLBACK CancelSettingsDialog(HWND hwnd, LPARAM) {
    char cls[16] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (lstrcmpA(cls, "#32770") != 0 || !IsWindowVisible(hwnd)) return TRUE;
    g_settingsName = WindowText(GetDlgItem(hwnd, 1000));
    SendMessageA(GetDlgItem(hwnd, IDCANCEL), BM_CLICK, 0, 0);
    return FALSE;
}

void CALLBACK CloseSettingsTick(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), CancelSettingsDialog, 0);
}

TEST_F(TabStripTest, DoubleClickAsksForThePageSettings) {
    g_settingsName.clear();
    UINT_PTR timer = SetTimer(nullptr, 0, 20, CloseSettingsTick);
    MouseAt(WM_LBUTTONDBLCLK, 2);
    KillTimer(nullptr, timer);
    EXPECT_EQ(g_commands, std::vector<int>{IDM_PAGE_CONFIG});
    EXPECT_EQ(g_settingsName, CurrentPage()->pageName) << "the settings of the selected page";
}

TEST_F(TabStripTest, FocusGoesOnToTheEditor) {
    EXPECT_EQ(CurrentEditorForLayout(), CurrentEditor());
    SetFocus(strip_);
    EXPECT_EQ(GetFocus(), CurrentEditor());
    MouseAt(WM_LBUTTONDOWN, 4);
    MouseAt(WM_LBUTTONUP, 4, 0);
    EXPECT_EQ(GetFocus(), CurrentEditor());
}

TEST_F(TabStripTest, RowAutoHidesTwoSecondsAfterActivityWhenTheOptionIsOff) {
    const int shown = TabStripHeight();
    RECT item;
    SendMessageA(strip_, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(shown, 2 * GetSystemMetrics(SM_CYEDGE) + (item.bottom - item.top) + 1);
    ASSERT_GT(item.bottom - item.top, 0);

    AppOptions().showTab = 0;
    MouseAt(WM_MOUSEMOVE, 1, 0);  // activity over the strip
    EXPECT_EQ(TabActivityTick(), g_now);
    g_now += 1999;
    EXPECT_EQ(TabStripHeight(), shown);
    g_now += 1;
    EXPECT_EQ(TabStripHeight(), 0);

    // A page switch is activity too, and the tick counter may wrap meanwhile.
    g_now = 0xFFFFFF00u;
    MouseAt(WM_LBUTTONDOWN, 3);
    MouseAt(WM_LBUTTONUP, 3, 0);
    EXPECT_EQ(TabActivityTick(), 0xFFFFFF00u);
    g_now = 0x00000100u;
    EXPECT_EQ(TabStripHeight(), shown);
    g_now = 0x000006D0u;
    EXPECT_EQ(TabStripHeight(), 0);

    AppOptions().showTab = 1;
    EXPECT_EQ(TabStripHeight(), shown);
}

// The presses the scroll arrows receive.
WNDPROC g_arrowsProc = nullptr;
std::vector<std::pair<UINT, LPARAM>> g_arrowPresses;
LRESULT CALLBACK RecordArrows(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP) g_arrowPresses.push_back({msg, lParam});
    return CallWindowProcA(g_arrowsProc, hwnd, msg, wParam, lParam);
}

int FirstTabLeft(HWND strip) {
    RECT rc;
    SendMessageA(strip, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rc));
    return rc.left;
}

TEST_F(TabStripTest, ScrollTabIntoViewStepsTheArrowsBackAndForthOnlyWhenTheCurrentTabIsCut) {
    AddPages(25);
    ASSERT_EQ(PageCount(), 30);
    SetWindowPos(MainWindow().hwnd, nullptr, 0, 0, 360, 300, SWP_NOZORDER | SWP_NOMOVE);
    RelayoutMainWindow();
    ASSERT_TRUE(SelectPage(12));
    HWND arrows = GetWindow(strip_, GW_CHILD);
    ASSERT_TRUE(arrows) << "the strip scrolls";
    RECT client;
    GetClientRect(arrows, &client);
    g_arrowsProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(arrows, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordArrows)));

    // Scrolled to the start: tab 12 lies beyond the right edge.
    for (int i = 0; i < 30; ++i) {
        SendMessageA(arrows, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageA(arrows, WM_LBUTTONUP, 0, 0);
    }
    const int start = FirstTabLeft(strip_);
    const int rowHeight = TabStripHeight();
    ASSERT_GT(rowHeight, 0);
    g_arrowPresses.clear();
    RECT item, strip;
    SendMessageA(strip_, TCM_GETITEMRECT, 12, reinterpret_cast<LPARAM>(&item));
    GetWindowRect(strip_, &strip);
    ASSERT_GT(item.right, strip.right - strip.left);
    ScrollTabIntoView();
    const LPARAM back = MAKELPARAM(0, 0), forward = MAKELPARAM(client.right - 1, 0);
    EXPECT_EQ(g_arrowPresses, (std::vector<std::pair<UINT, LPARAM>>{
                                  {WM_LBUTTONDOWN, back}, {WM_LBUTTONUP, back},
                                  {WM_LBUTTONDOWN, forward}, {WM_LBUTTONUP, forward}}));
    // At the start the step back goes nowhere, the step forward scrolls one tab.
    EXPECT_LT(FirstTabLeft(strip_), start) << "the forward press hit the right arrow";
    EXPECT_EQ(TabStripHeight(), rowHeight) << "tab 0 out of view still measures the row";

    // Scrolled so that the current tab shows: nothing is pressed.
    ASSERT_TRUE(SelectPage(1));
    for (int i = 0; i < 30; ++i) {
        SendMessageA(arrows, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageA(arrows, WM_LBUTTONUP, 0, 0);
    }
    g_arrowPresses.clear();
    ScrollTabIntoView();
    EXPECT_TRUE(g_arrowPresses.empty());
    SetWindowLongPtrA(arrows, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_arrowsProc));
}

}  // namespace
