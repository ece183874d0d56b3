#include "mainwindow/layout.h"

PartSizes ComputePartSizes(const LayoutInput& in) {
    PartSizes s;
    // The toolbar's window overlaps the row below it by two pixels.
    s.toolBar = in.toolBarShown ? in.toolBarWindowHeight - 2 : 0;
    s.tabRow = in.tabRowHeight;
    // The buttons go with the tab row: an auto-hidden row takes them along.
    s.newPageButton = in.newPageButtonShown ? s.tabRow : 0;
    s.pageListButton = in.pageListButtonShown ? s.tabRow : 0;
    s.historyBar = in.historyBarShown ? in.historyBarWidth : 0;
    s.findBar = in.findBarShown ? in.findBarRowHeight * (in.findBarNeedsTwoRows ? 2 : 1) : 0;
    s.statusBar = in.statusBarShown ? in.statusBarWindowHeight : 0;
    return s;
}

MainLayout ComputeMainLayout(const LayoutInput& in) {
    const PartSizes s = ComputePartSizes(in);
    const int W = in.clientWidth;
    const int H = in.clientHeight;
    const int editorWidth = W - 2 * in.edgeX - s.historyBar;
    const int editorHeight = H - 2 * in.edgeY - s.tabRow - s.statusBar - s.findBar - s.toolBar;
    const int tabRowTop = in.edgeY + s.toolBar;
    const int tabStripWidth = editorWidth - s.newPageButton - s.pageListButton;

    MainLayout out;
    out.tabStrip = {in.edgeX + s.newPageButton, tabRowTop, tabStripWidth, s.tabRow};
    out.newPageButton = {in.edgeX, tabRowTop, s.newPageButton, s.newPageButton};
    out.pageListButton = {in.edgeX + s.newPageButton + tabStripWidth, tabRowTop, s.pageListButton, s.pageListButton};
    out.editor = {in.edgeX, in.edgeY + s.toolBar + s.tabRow, editorWidth, editorHeight};
    out.historyBar = {W - s.historyBar, s.toolBar, s.historyBar, H - s.toolBar - s.findBar - s.statusBar};
    out.findBar = {0, s.toolBar + s.tabRow + 2 * in.edgeY + editorHeight, W, s.findBar};

    // The last part holds the caret position; the sbH pixels right of it
    // stay free for the size grip.
    const int right = W - s.statusBar;
    out.statusPartRightEdges[0] = right - 640;
    out.statusPartRightEdges[1] = right - 400;
    out.statusPartRightEdges[2] = right - 160;
    out.statusPartRightEdges[3] = right;
    return out;
}

EdgeBox ComputeEditorFrame(const LayoutInput& in) {
    const PartSizes s = ComputePartSizes(in);
    EdgeBox frame;
    frame.left = 0;
    frame.top = s.toolBar;
    frame.right = in.clientWidth - s.historyBar;
    frame.bottom = in.clientHeight - s.findBar - s.statusBar;
    return frame;
}
