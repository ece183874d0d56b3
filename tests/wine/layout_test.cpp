// The main window's layout with the real program running: every child lands
// on its computed rectangle, hidden bars give their room away, the frame is
// painted and the auto-hiding tab row comes and goes with the layout timer.
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "editor/tabstrip_win.h"
#include "mainwindow/layout.h"
#include "mainwindow/layout_win.h"
#include "mainwindow/mainwindow_win.h"
#include "pages/pagestore_win.h"
#include "common/options.h"
#include "mainwindow/program_win.h"
#include "testsupport.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

DWORD g_now = 0;
DWORD FakeNow() { return g_now; }

// A child dialog from an in-memory template, in the shell dialog font, with
// at most one static control; stands in for the history bar, which is built
// elsewhere.
class TemplateWriter {
public:
    void Word(WORD w) { words_.push_back(w); }
    void Dword(DWORD d) { Word(LOWORD(d)); Word(HIWORD(d)); }
    void Text(const wchar_t* s) { do Word(*s); while (*s++); }
    void Align() { if (words_.size() % 2) Word(0); }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }
private:
    std::vector<WORD> words_;
};

INT_PTR CALLBACK BarProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

HWND CreateBar(HWND parent, int markerId, short markerX) {
    TemplateWriter t;
    t.Dword(WS_CHILD | DS_CONTROL | DS_SETFONT);
    t.Dword(0);
    t.Word(markerId ? 1 : 0);
    for (int i = 0; i < 4; ++i) t.Word(0);  // x, y, cx, cy: the layout places it
    t.Word(0);                              // no menu
    t.Word(0);                              // the dialog class
    t.Text(L"");
    t.Word(8);
    t.Text(L"MS Shell Dlg");
    if (markerId) {
        t.Align();
        t.Dword(WS_CHILD | WS_VISIBLE);
        t.Dword(0);
        t.Word(markerX);
        t.Word(4);
        t.Word(8);
        t.Word(8);
        t.Word(static_cast<WORD>(markerId));
        t.Word(0xFFFF);
        t.Word(0x0082);  // static
        t.Text(L"");
        t.Word(0);
    }
    return CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.Get(), parent, BarProc, 0);
}

RECT ChildRect(HWND child) {
    RECT rc;
    GetWindowRect(child, &rc);
    MapWindowPoints(nullptr, MainWindow().hwnd, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

::testing::AssertionResult Lands(HWND child, const LayoutBox& box) {
    RECT rc = ChildRect(child);
    // A window never has a negative size: compare what MoveWindow makes of it.
    LayoutBox got = {rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top};
    LayoutBox want = {box.x, box.y, box.width < 0 ? 0 : box.width, box.height < 0 ? 0 : box.height};
    if (got.x == want.x && got.y == want.y && got.width == want.width && got.height == want.height)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at {" << got.x << "," << got.y << "," << got.width << ","
                                         << got.height << "}, computed {" << want.x << "," << want.y << ","
                                         << want.width << "," << want.height << "}";
}

int Height(HWND hwnd) {
    RECT rc;
    GetWindowRect(hwnd, &rc);
    return rc.bottom - rc.top;
}

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", folder_.ModulePath().c_str()));
        main_ = MainWindow().hwnd;
        g_now = 50000;
        SetTabStripInputs({FakeNow, nullptr, nullptr});
        SetTabActivityTick(g_now);

        // The history bar is not built yet: a stand-in, kept where the
        // program keeps it.
        MainWindowState& state = MainWindowMutable();
        state.historyBar = CreateBar(main_, 0, 0);
        ShowWindow(state.historyBar, SW_SHOW);
        ShowWindow(state.findBar, SW_SHOW);

        // Four pages; the last one made is current.
        for (int i = 0; i < 3; ++i) SendMessageA(main_, WM_COMMAND, IDM_PAGE_NEW, 0);
        ASSERT_EQ(PageCount(), 4);
        SetWindowPos(main_, nullptr, 20, 20, 900, 600, SWP_NOZORDER);
        RelayoutMainWindow();
        PumpMessages(30);
    }
    void TearDown() override {
        SetTabStripInputs({});
        AppOptions().showTab = 1;
        SendMessageA(main_, WM_CLOSE, 0, 0);
        EXPECT_FALSE(IsWindow(main_)) << "the close was refused";
        if (IsWindow(main_)) DestroyWindow(main_);  // the next start-up must not meet this window
        EXPECT_EQ(RunMessageLoop(), 0);
        FinishShutdown();
        EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Boxes()[0].text;
    }

    RECT Client() {
        RECT rc;
        GetClientRect(main_, &rc);
        return rc;
    }

    // Every child stands where the layout of the current state puts it.
    void ExpectChildrenOnTheirRectangles() {
        RECT client = Client();
        const LayoutInput in = GatherLayoutInput(client.right, client.bottom);
        const MainLayout layout = ComputeMainLayout(in);
        const MainWindowState& state = MainWindow();
        EXPECT_TRUE(Lands(state.tabStrip, layout.tabStrip)) << "tab strip";
        EXPECT_TRUE(Lands(state.newPageButton, layout.newPageButton)) << "new-page button";
        EXPECT_TRUE(Lands(state.pageListButton, layout.pageListButton)) << "page-list button";
        EXPECT_TRUE(Lands(CurrentEditor(), layout.editor)) << "editor";
        EXPECT_TRUE(Lands(state.historyBar, layout.historyBar)) << "history bar";
        EXPECT_TRUE(Lands(state.findBar, layout.findBar)) << "find bar";
        int parts[4] = {};
        ASSERT_EQ(SendMessageA(state.statusBar, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(parts)), 4);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(parts[i], layout.statusPartRightEdges[i]) << "part " << i;
    }

    TempProgramFolder folder_;
    ScriptedMessageBoxes boxes_;
    HWND main_ = nullptr;
};

TEST_F(LayoutTest, BothEditorsStandInTheEditorsPlaceThroughWrapNewPageAndResize) {
    // Whichever editor the next step shows must already be in its place,
    // the hidden one too.
    auto expectBothPlaced = [&](const char* after) {
        SCOPED_TRACE(after);
        RECT client = Client();
        const MainLayout layout = ComputeMainLayout(GatherLayoutInput(client.right, client.bottom));
        EXPECT_TRUE(Lands(Editors().wrapEditor, layout.editor)) << "wrap editor";
        EXPECT_TRUE(Lands(Editors().noWrapEditor, layout.editor)) << "no-wrap editor";
        EXPECT_TRUE(IsWindowVisible(CurrentEditor()));
        EXPECT_GT(layout.editor.width, 0);
        EXPECT_GT(layout.editor.height, 0);
        ExpectChildrenOnTheirRectangles();
    };
    expectBothPlaced("start");
    const struct {
        const char* what;
        int command;  // 0: a resize instead
        int width, height;
    } steps[] = {
        {"wrap switch", IDM_FORMAT_WRAP, 0, 0},
        {"resize", 0, 700, 450},
        {"wrap switch back", IDM_FORMAT_WRAP, 0, 0},
        {"new page", IDM_PAGE_NEW, 0, 0},
        {"wrap switch on the new page", IDM_FORMAT_WRAP, 0, 0},
        {"larger", 0, 950, 650},
        {"previous page", IDM_PAGE_PREV, 0, 0},
        {"new page after the resize", IDM_PAGE_NEW, 0, 0},
    };
    for (const auto& step : steps) {
        if (step.command)
            SendMessageA(main_, WM_COMMAND, step.command, 0);
        else
            SetWindowPos(main_, nullptr, 0, 0, step.width, step.height, SWP_NOZORDER | SWP_NOMOVE);
        PumpMessages(10);
        expectBothPlaced(step.what);
    }
}

TEST_F(LayoutTest, ChildrenLandOnTheirRectanglesWithoutOverlapping) {
    ExpectChildrenOnTheirRectangles();
    const MainWindowState& state = MainWindow();
    RECT client = Client();
    const int cxE = GetSystemMetrics(SM_CXEDGE), cyE = GetSystemMetrics(SM_CYEDGE);

    // The sizes the layout read are the windows' own.
    const LayoutInput in = GatherLayoutInput(client.right, client.bottom);
    RECT units = {0, 0, 120, 20};
    MapDialogRect(state.historyBar, &units);
    EXPECT_EQ(in.historyBarWidth, units.right);
    RECT findUnits = {0, 0, 0, 20};
    MapDialogRect(state.findBar, &findUnits);
    EXPECT_EQ(in.findBarRowHeight, findUnits.bottom);
    EXPECT_FALSE(in.findBarNeedsTwoRows);
    EXPECT_EQ(in.toolBarWindowHeight, Height(state.toolBar));
    EXPECT_EQ(in.statusBarWindowHeight, Height(state.statusBar));
    RECT item;
    SendMessageA(state.tabStrip, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(Height(state.tabStrip), 2 * cyE + (item.bottom - item.top) + 1);
    EXPECT_EQ(CurrentEditorForLayout(), CurrentEditor());

    // Toolbar on top (a bordered toolbar puts its top border above the
    // client area), status bar at the bottom, parts from the right edge.
    EXPECT_LE(ChildRect(state.toolBar).top, 0);
    EXPECT_GE(ChildRect(state.toolBar).top, -1);
    EXPECT_EQ(ChildRect(state.statusBar).bottom, client.bottom);
    const int sbH = Height(state.statusBar);
    int parts[4];
    SendMessageA(state.statusBar, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(parts));
    EXPECT_EQ(parts[3], client.right - sbH);
    EXPECT_EQ(parts[0], client.right - sbH - 640);

    // The buttons are squares as high as the tab row, at its two ends.
    const RECT strip = ChildRect(state.tabStrip), npb = ChildRect(state.newPageButton),
               plb = ChildRect(state.pageListButton), ed = ChildRect(CurrentEditor());
    EXPECT_EQ(npb.right - npb.left, strip.bottom - strip.top);
    EXPECT_EQ(npb.bottom - npb.top, strip.bottom - strip.top);
    EXPECT_EQ(npb.left, cxE);
    EXPECT_EQ(npb.right, strip.left);
    EXPECT_EQ(plb.left, strip.right);
    EXPECT_EQ(plb.right, ed.right);
    EXPECT_EQ(ed.top, strip.bottom);

    // No two children share a pixel (the toolbar's window reaches up to two
    // pixel rows into the row below it, by design).
    std::vector<std::pair<const char*, RECT>> placed = {
        {"tab strip", strip}, {"new-page button", npb}, {"page-list button", plb}, {"editor", ed},
        {"history bar", ChildRect(state.historyBar)}, {"find bar", ChildRect(state.findBar)},
        {"status bar", ChildRect(state.statusBar)}};
    RECT toolBar = ChildRect(state.toolBar);
    toolBar.bottom -= 2;
    placed.push_back({"toolbar", toolBar});
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            RECT overlap;
            EXPECT_FALSE(IntersectRect(&overlap, &placed[i].second, &placed[j].second))
                << placed[i].first << " and " << placed[j].first;
        }

    // The row's texts are in the icon-title font.
    LOGFONTA iconTitle = {}, stripFont = {};
    SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof iconTitle, &iconTitle, 0);
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(state.tabStrip, WM_GETFONT, 0, 0));
    ASSERT_TRUE(font);
    GetObjectA(font, sizeof stripFont, &stripFont);
    EXPECT_STREQ(stripFont.lfFaceName, iconTitle.lfFaceName);
    EXPECT_EQ(stripFont.lfHeight, iconTitle.lfHeight);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(state.newPageButton, WM_GETFONT, 0, 0)), Shell().UiFont());
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(state.pageListButton, WM_GETFONT, 0, 0)), Shell().UiFont());
    EXPECT_EQ(WindowText(state.newPageButton), "+");
    EXPECT_EQ(WindowText(state.pageListButton), "v");
    EXPECT_EQ(GetDlgCtrlID(state.newPageButton), kNewPageButtonId);
    EXPECT_EQ(GetDlgCtrlID(state.pageListButton), kPageListButtonId);
    EXPECT_EQ(GetDlgCtrlID(state.tabStrip), kTabStripId);

    // Leave the window up for a look when asked (JOTWICK_HOLD_MS).
    if (const char* hold = getenv("JOTWICK_HOLD_MS")) PumpMessages(static_cast<DWORD>(atoi(hold)));
}

TEST_F(LayoutTest, HiddenBarsGiveTheirRoomToTheEditor) {
    const MainWindowState& state = MainWindow();
    const RECT before = ChildRect(CurrentEditor());
    const int hW = ChildRect(state.historyBar).right - ChildRect(state.historyBar).left;
    const int fH = Height(state.findBar);
    const int sbH = Height(state.statusBar);
    const int stripWidth = ChildRect(state.tabStrip).right - ChildRect(state.tabStrip).left;
    RECT client = Client();

    ShowWindow(state.historyBar, SW_HIDE);
    RelayoutMainWindow();
    ExpectChildrenOnTheirRectangles();
    EXPECT_EQ(ChildRect(CurrentEditor()).right - ChildRect(CurrentEditor()).left, before.right - before.left + hW);
    EXPECT_EQ(ChildRect(state.tabStrip).right - ChildRect(state.tabStrip).left, stripWidth + hW);

    ShowWindow(state.findBar, SW_HIDE);
    ShowWindow(state.statusBar, SW_HIDE);
    RelayoutMainWindow();
    ExpectChildrenOnTheirRectangles();
    EXPECT_EQ(ChildRect(CurrentEditor()).bottom, before.bottom + fH + sbH);
    int parts[4];
    SendMessageA(state.statusBar, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(parts));
    EXPECT_EQ(parts[3], client.right) << "a hidden status bar counts as 0 high";

    ShowWindow(state.newPageButton, SW_HIDE);
    ShowWindow(state.pageListButton, SW_HIDE);
    ShowWindow(state.toolBar, SW_HIDE);
    RelayoutMainWindow();
    ExpectChildrenOnTheirRectangles();
    const int cxE = GetSystemMetrics(SM_CXEDGE), cyE = GetSystemMetrics(SM_CYEDGE);
    const RECT strip = ChildRect(state.tabStrip), ed = ChildRect(CurrentEditor());
    EXPECT_EQ(strip.left, ed.left);
    EXPECT_EQ(strip.right, ed.right);
    EXPECT_EQ(strip.top, cyE);
    EXPECT_EQ(ed.left, cxE);
    EXPECT_EQ(ed.right, client.right - cxE);
    EXPECT_EQ(ed.bottom, client.bottom - cyE);
}

TEST_F(LayoutTest, NarrowWindowPutsTheFindBarInTwoRowsAndTinyWindowsPassSizesOn) {
    const MainWindowState& state = MainWindow();
    const int oneRow = Height(state.findBar);
    RECT marker;
    GetWindowRect(GetDlgItem(state.findBar, 1999), &marker);
    RECT window;
    GetWindowRect(main_, &window);
    // Narrow the window until the end marker stands beyond its right edge.
    SetWindowPos(main_, nullptr, 0, 0, marker.right - window.left - 20, 600, SWP_NOZORDER | SWP_NOMOVE);
    RelayoutMainWindow();
    EXPECT_EQ(Height(state.findBar), 2 * oneRow);
    ExpectChildrenOnTheirRectangles();

    SetWindowPos(main_, nullptr, 0, 0, 900, 600, SWP_NOZORDER | SWP_NOMOVE);
    RelayoutMainWindow();
    EXPECT_EQ(Height(state.findBar), oneRow);

    // Smaller than its bars: the negative sizes go to MoveWindow as they are.
    SetWindowPos(main_, nullptr, 0, 0, 120, 90, SWP_NOZORDER | SWP_NOMOVE);
    RelayoutMainWindow();
    RECT client = Client();
    const MainLayout layout = ComputeMainLayout(GatherLayoutInput(client.right, client.bottom));
    EXPECT_LT(layout.editor.width, 0);
    EXPECT_LT(layout.editor.height, 0);
    ExpectChildrenOnTheirRectangles();
    EXPECT_TRUE(IsWindow(main_));
}

TEST_F(LayoutTest, FrameIsPaintedSunkenAroundTheEditingArea) {
    const MainWindowState& state = MainWindow();
    UpdateWindow(main_);
    RECT client = Client();
    const int hW = ChildRect(state.historyBar).right - ChildRect(state.historyBar).left;
    const RECT ed = ChildRect(CurrentEditor());
    const int y = (ed.top + ed.bottom) / 2;
    HDC dc = GetDC(main_);
    // Sunken: shadow outside and dark shadow inside at the left, highlight
    // outside and light inside at the right.
    EXPECT_EQ(GetPixel(dc, 0, y), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(GetPixel(dc, 1, y), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(GetPixel(dc, client.right - hW - 1, y), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(GetPixel(dc, client.right - hW - 2, y), GetSysColor(COLOR_3DLIGHT));
    const int bottom = ChildRect(state.findBar).top;
    EXPECT_EQ(GetPixel(dc, (ed.left + ed.right) / 2, bottom - 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    // At the top the toolbar's bottom border covers the outer line; the
    // inner one shows.
    const EdgeBox frame = ComputeEditorFrame(GatherLayoutInput(client.right, client.bottom));
    EXPECT_LT(frame.top, ChildRect(state.toolBar).bottom);
    EXPECT_EQ(GetPixel(dc, (ed.left + ed.right) / 2, frame.top + 1), GetSysColor(COLOR_3DDKSHADOW));
    ReleaseDC(main_, dc);
}

TEST_F(LayoutTest, LayoutInvalidatesTheWholeWindowOnce) {
    UpdateWindow(main_);
    ValidateRect(main_, nullptr);
    RelayoutMainWindow();
    RECT update, client = Client();
    ASSERT_TRUE(GetUpdateRect(main_, &update, FALSE));
    EXPECT_TRUE(EqualRect(&update, &client));
}

TEST_F(LayoutTest, TimerShowsAndHidesTheAutoHiddenTabRow) {
    const MainWindowState& state = MainWindow();
    const int row = Height(state.tabStrip);
    ASSERT_GT(row, 0);
    const int editorTop = ChildRect(CurrentEditor()).top;
    AppOptions().showTab = 0;

    struct { DWORD step; bool activity; int height; } timeline[] = {
        {1000, false, row},  // 1 s after the last activity: still there
        {999, false, row},
        {1, false, 0},       // 2 s: gone
        {5000, false, 0},
        {0, true, row},      // a page switch brings it back
        {1999, false, row},
        {1, false, 0},
    };
    for (auto& t : timeline) {
        g_now += t.step;
        if (t.activity) {
            NMHDR header = {state.tabStrip, static_cast<UINT_PTR>(kTabStripId), static_cast<UINT>(TCN_SELCHANGING)};
            EXPECT_EQ(SendMessageA(main_, WM_NOTIFY, kTabStripId, reinterpret_cast<LPARAM>(&header)), 0);
        }
        SendMessageA(main_, WM_TIMER, kLayoutTimerId, 0);
        SCOPED_TRACE(g_now);
        EXPECT_EQ(Height(state.tabStrip), t.height);
        EXPECT_EQ(Height(state.newPageButton), t.height);
        EXPECT_EQ(ChildRect(CurrentEditor()).top, editorTop - row + t.height);
        EXPECT_EQ(MainWindow().lastTabStripHeight, t.height);
    }
}

}  // namespace
