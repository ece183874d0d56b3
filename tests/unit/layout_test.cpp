// The main window's layout and the auto-hiding tab row, as pure functions.
#include "editor/tabstrip.h"
#include "mainwindow/layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

// These give EXPECT_EQ an equality test and a readable printout for LayoutBox and EdgeBox.
bool operator==(const LayoutBox& a, const LayoutBox& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
std::ostream& operator<<(std::ostream& os, const LayoutBox& b) {
    return os << "{" << b.x << "," << b.y << "," << b.width << "," << b.height << "}";
}
bool operator==(const EdgeBox& a, const EdgeBox& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
std::ostream& operator<<(std::ostream& os, const EdgeBox& b) {
    return os << "{" << b.left << "," << b.top << "," << b.right << "," << b.bottom << "}";
}

namespace {

// What shows, and how big each bar says it is.
struct Bars {
    // Client area size in pixels; the edges are fixed at 2 by InputFor.
    int width, height;
    int toolBar;                 // window height, 0 = hidden
    int tabRow;                  // TabStripHeight (0 = auto-hidden)
    bool newPage, pageList;
    int history;                 // width, 0 = hidden
    // The find bar's height per row; twoRows doubles it, so 30 counts as 60.
    int findRow; bool twoRows;   // one row's height, 0 = hidden
    int status;                  // window height, 0 = hidden
};

// A zero size in Bars turns into a hidden flag, so each case states only one number per bar.
LayoutInput InputFor(const Bars& b) {
    LayoutInput in;
    in.clientWidth = b.width;
    in.clientHeight = b.height;
    in.edgeX = 2;
    in.edgeY = 2;
    in.toolBarShown = b.toolBar != 0;
    in.toolBarWindowHeight = b.toolBar;
    in.tabRowHeight = b.tabRow;
    in.newPageButtonShown = b.newPage;
    in.pageListButtonShown = b.pageList;
    in.historyBarShown = b.history != 0;
    in.historyBarWidth = b.history;
    in.findBarShown = b.findRow != 0;
    in.findBarRowHeight = b.findRow;
    in.findBarNeedsTwoRows = b.twoRows;
    in.statusBarShown = b.status != 0;
    in.statusBarWindowHeight = b.status;
    return in;
}

// Expected results for one Bars setting: the boxes are x, y, width, height, parts are the status
// bar part right edges, and frame is the editor frame's left, top, right, bottom.
struct LayoutCase {
    const char* name;
    Bars bars;
    LayoutBox tabStrip, newPage, pageList, editor, history, find;
    int parts[4];
    EdgeBox frame;
};

// First case traced: the toolbar of height 28 counts as 26, so the frame runs from y 26 down to
// 600 - 22 - 30 = 548, and its right edge is 800 - 180 = 620; the editor sits 2 inside at x 2, y
// 26 + 2 + 24 = 52, width 616, height 494.
const LayoutCase kCases[] = {
    {"every bar shown", {800, 600, 28, 24, true, true, 180, 30, false, 22},
     {26, 28, 568, 24}, {2, 28, 24, 24}, {594, 28, 24, 24}, {2, 52, 616, 494}, {620, 26, 180, 522},
     {0, 548, 800, 30}, {138, 378, 618, 778}, {0, 26, 620, 548}},
    {"every bar hidden", {640, 480, 0, 24, false, false, 0, 0, false, 0},
     {2, 2, 636, 24}, {2, 2, 0, 0}, {638, 2, 0, 0}, {2, 26, 636, 452}, {640, 0, 0, 480},
     {0, 480, 640, 0}, {0, 240, 480, 640}, {0, 0, 640, 480}},
    {"auto-hidden tab row takes the buttons along", {640, 480, 28, 0, true, true, 0, 0, false, 22},
     {2, 28, 636, 0}, {2, 28, 0, 0}, {638, 28, 0, 0}, {2, 28, 636, 428}, {640, 26, 0, 432},
     {0, 458, 640, 0}, {-22, 218, 458, 618}, {0, 26, 640, 458}},
    {"one button, find bar in two rows", {800, 600, 0, 24, true, false, 0, 30, true, 0},
     {26, 2, 772, 24}, {2, 2, 24, 24}, {798, 2, 0, 0}, {2, 26, 796, 512}, {800, 0, 0, 540},
     {0, 540, 800, 60}, {160, 400, 640, 800}, {0, 0, 800, 540}},
    {"page-list button only", {800, 600, 0, 24, false, true, 0, 0, false, 0},
     {2, 2, 772, 24}, {2, 2, 0, 0}, {774, 2, 24, 24}, {2, 26, 796, 572}, {800, 0, 0, 600},
     {0, 600, 800, 0}, {160, 400, 640, 800}, {0, 0, 800, 600}},
    {"tiny window: negative sizes pass through", {10, 10, 28, 24, true, true, 180, 30, false, 22},
     {26, 28, -222, 24}, {2, 28, 24, 24}, {-196, 28, 24, 24}, {2, 52, -174, -96}, {-170, 26, 180, -68},
     {0, -42, 10, 30}, {-652, -412, -172, -12}, {0, 26, -170, -42}},
    {"minimised: zero client area", {0, 0, 0, 24, true, true, 0, 0, false, 0},
     {26, 2, -52, 24}, {2, 2, 24, 24}, {-26, 2, 24, 24}, {2, 26, -4, -28}, {0, 0, 0, 0},
     {0, 0, 0, 0}, {-640, -400, -160, 0}, {0, 0, 0, 0}},
};

// The frame is computed from the same input through a separate function, so both results are
// checked against one case.
TEST(MainLayout, PlacesEveryChild) {
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const LayoutInput in = InputFor(c.bars);
        const MainLayout out = ComputeMainLayout(in);
        EXPECT_EQ(out.tabStrip, c.tabStrip);
        EXPECT_EQ(out.newPageButton, c.newPage);
        EXPECT_EQ(out.pageListButton, c.pageList);
        EXPECT_EQ(out.editor, c.editor);
        EXPECT_EQ(out.historyBar, c.history);
        EXPECT_EQ(out.findBar, c.find);
        for (int i = 0; i < kStatusPartCount; ++i) EXPECT_EQ(out.statusPartRightEdges[i], c.parts[i]) << "part " << i;
        EXPECT_EQ(ComputeEditorFrame(in), c.frame);
    }
}

// The tab row, the buttons and the editor share one width; the editor sits
// inside the frame by one edge on every side.
TEST(MainLayout, TabRowIsAsWideAsTheEditorAndBothSitInsideTheFrame) {
    // This checks relations instead of numbers, so it still holds in the tiny and minimised cases
    // where sizes go negative.
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const LayoutInput in = InputFor(c.bars);
        const MainLayout out = ComputeMainLayout(in);
        const EdgeBox frame = ComputeEditorFrame(in);
        // In the first case 24 + 568 + 24 = 616, the editor's width.
        EXPECT_EQ(out.newPageButton.width + out.tabStrip.width + out.pageListButton.width, out.editor.width);
        EXPECT_EQ(out.pageListButton.x + out.pageListButton.width, out.editor.x + out.editor.width);
        EXPECT_EQ(out.editor.x - frame.left, in.edgeX);
        EXPECT_EQ(frame.right - (out.editor.x + out.editor.width), in.edgeX);
        EXPECT_EQ(out.tabStrip.y - frame.top, in.edgeY);
        EXPECT_EQ(frame.bottom - (out.editor.y + out.editor.height), in.edgeY);
        // The find bar starts exactly where the frame ends, with no gap for the edge.
        EXPECT_EQ(out.findBar.y, frame.bottom);
    }
}

TEST(MainLayout, HiddenBarsCountAsZeroWhateverTheySay) {
    // Every bar is flagged hidden here while its size fields below are non-zero.
    LayoutInput in = InputFor({800, 600, 0, 24, false, false, 0, 0, false, 0});
    in.toolBarWindowHeight = 28;  // a hidden toolbar still has a window height
    in.historyBarWidth = 180;
    in.findBarRowHeight = 30;
    in.findBarNeedsTwoRows = true;
    in.statusBarWindowHeight = 22;
    const PartSizes s = ComputePartSizes(in);
    EXPECT_EQ(s.toolBar, 0);
    EXPECT_EQ(s.historyBar, 0);
    EXPECT_EQ(s.findBar, 0);
    EXPECT_EQ(s.statusBar, 0);
    EXPECT_EQ(s.tabRow, 24);
    in.toolBarShown = in.historyBarShown = in.findBarShown = in.statusBarShown = true;
    const PartSizes shown = ComputePartSizes(in);
    // Shown, the toolbar window height of 28 counts as 26, and the find bar's two rows of 30 count
    // as 60.
    EXPECT_EQ(shown.toolBar, 26);
    EXPECT_EQ(shown.historyBar, 180);
    EXPECT_EQ(shown.findBar, 60);
    EXPECT_EQ(shown.statusBar, 22);
}

TEST(TabRowHeight, AutoHidesTwoSecondsAfterTheLastActivityAcrossTheTickWrap) {
    // Elapsed time is now minus last in uint32 arithmetic, so 0x7CF - 0xFFFFFFFF is 2000 and hides
    // the row, while 0x7CE gives 1999 and keeps it.
    struct { const char* name; bool option; uint32_t now, last; bool hasItem; int expected; } cases[] = {
        {"option on, long idle", true, 1000000, 0, true, 25},
        {"option on, no tab yet", true, 0, 0, false, 0},
        {"option off, just now", false, 5000, 5000, true, 25},
        {"option off, 1999 ms", false, 6999, 5000, true, 25},
        {"option off, 2000 ms", false, 7000, 5000, true, 0},
        {"option off, no tab yet", false, 5000, 5000, false, 0},
        {"wrap, 512 ms", false, 0x00000100u, 0xFFFFFF00u, true, 25},
        {"wrap, 1999 ms", false, 0x000007CEu, 0xFFFFFFFFu, true, 25},
        {"wrap, 2000 ms", false, 0x000007CFu, 0xFFFFFFFFu, true, 0},
        {"wrap, 6144 ms", false, 0x00000800u, 0xFFFFF000u, true, 0},
        {"activity at the wrap itself", false, 0xFFFFFFFFu, 0xFFFFFFFFu, true, 25},
    };
    for (auto& c : cases) {
        TabRowHeightInput in;
        in.showTabOption = c.option;
        in.now = c.now;
        in.lastActivity = c.last;
        in.edgeY = 2;
        in.hasItem = c.hasItem;
        in.itemHeight = 20;
        // With the option on the row stays as long as a tab exists, and without a tab it is 0
        // either way.
        EXPECT_EQ(TabRowHeight(in), c.expected) << c.name;
    }
}

}  // namespace
