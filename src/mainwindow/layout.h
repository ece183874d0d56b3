// Where every child of the main window goes, as a pure function of the client
// size, the sizes the children report and which of them are shown. The glue
// (layout_win) gathers the input from the windows and applies the result.
#pragma once

// A child's place as MoveWindow takes it. Sizes may be negative when the
// window is smaller than its bars: they are passed on as computed.
struct LayoutBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct EdgeBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct LayoutInput {
    int clientWidth = 0;
    int clientHeight = 0;
    int edgeX = 0;  // SM_CXEDGE
    int edgeY = 0;  // SM_CYEDGE

    bool toolBarShown = false;
    int toolBarWindowHeight = 0;

    // TabStripHeight: already 0 while the tab row is auto-hidden.
    int tabRowHeight = 0;
    bool newPageButtonShown = false;
    bool pageListButtonShown = false;

    bool historyBarShown = false;
    int historyBarWidth = 0;  // HistoryBarWidth in pixels

    bool findBarShown = false;
    int findBarRowHeight = 0;  // one row of the find bar in pixels
    bool findBarNeedsTwoRows = false;

    bool statusBarShown = false;
    int statusBarWindowHeight = 0;
};

// The sizes each part takes from the client area; 0 for a hidden part.
struct PartSizes {
    int toolBar = 0;        // tbH
    int tabRow = 0;         // tabH
    int newPageButton = 0;  // cnpS: a square as high as the tab row
    int pageListButton = 0; // plbS
    int historyBar = 0;     // hW
    int findBar = 0;        // fH
    int statusBar = 0;      // sbH
};

constexpr int kStatusPartCount = 4;

struct MainLayout {
    LayoutBox tabStrip;
    LayoutBox newPageButton;
    LayoutBox pageListButton;
    LayoutBox editor;
    LayoutBox historyBar;
    LayoutBox findBar;
    // Right edges of the status bar's four parts (SB_SETPARTS).
    int statusPartRightEdges[kStatusPartCount] = {};
};

PartSizes ComputePartSizes(const LayoutInput& in);
MainLayout ComputeMainLayout(const LayoutInput& in);

// The sunken frame painted around the tab row and the editor, in client
// coordinates of a client area of the input's size.
EdgeBox ComputeEditorFrame(const LayoutInput& in);
