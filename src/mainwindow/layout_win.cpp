#include "mainwindow/layout_win.h"

#include "configfiles/catalogue_win.h"
#include "editor/findbar_win.h"
#include "editor/tabstrip_win.h"
#include "mainwindow/mainwindow_win.h"
#include "common/shellstate_win.h"

#include <commctrl.h>

namespace {

bool Shown(HWND hwnd) { return hwnd && IsWindowVisible(hwnd); }

int WindowHeight(HWND hwnd) {
    RECT rc;
    return GetWindowRect(hwnd, &rc) ? rc.bottom - rc.top : 0;
}

// A window that does not exist is not moved; one that is hidden is still
// given its (empty) place, as it is when shown again.
void Place(HWND hwnd, const LayoutBox& box) {
    if (hwnd) MoveWindow(hwnd, box.x, box.y, box.width, box.height, FALSE);
}

HWND CreateButton(HWND parent, int id, MessageId label) {
    HWND button = CreateWindowExA(0, "Button", MessageText(label), WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Shell().instance, nullptr);
    if (button) SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(Shell().UiFont()), FALSE);
    return button;
}

}  // namespace

HWND CurrentEditorForLayout() {
    HWND main = MainWindow().hwnd;
    if (!main) return nullptr;
    const int ids[] = {kWrapEditorId, kNoWrapEditorId};
    for (int id : ids) {
        HWND editor = GetDlgItem(main, id);
        if (editor && IsWindowVisible(editor)) return editor;
    }
    return nullptr;
}

// 120 horizontal dialog units of the history bar.
int HistoryBarWidthForLayout() {
    HWND bar = MainWindow().historyBar;
    if (!bar) return 0;
    RECT rc = {0, 0, 120, 0};
    return MapDialogRect(bar, &rc) ? rc.right : 0;
}

// The find bar measures itself: one row of its controls, and whether its
// end marker would stand beyond the main window's right edge.
int FindBarRowHeightForLayout() { return FindBarRowHeight(); }
bool FindBarNeedsTwoRowsForLayout() { return FindBarNeedsTwoRows(); }

LayoutInput GatherLayoutInput(int clientWidth, int clientHeight) {
    const MainWindowState& main = MainWindow();
    LayoutInput in;
    in.clientWidth = clientWidth;
    in.clientHeight = clientHeight;
    in.edgeX = GetSystemMetrics(SM_CXEDGE);
    in.edgeY = GetSystemMetrics(SM_CYEDGE);
    in.toolBarShown = Shown(main.toolBar);
    in.toolBarWindowHeight = in.toolBarShown ? WindowHeight(main.toolBar) : 0;
    in.tabRowHeight = TabStripHeight();
    in.newPageButtonShown = Shown(main.newPageButton);
    in.pageListButtonShown = Shown(main.pageListButton);
    in.historyBarShown = Shown(main.historyBar);
    in.historyBarWidth = in.historyBarShown ? HistoryBarWidthForLayout() : 0;
    in.findBarShown = Shown(main.findBar);
    in.findBarRowHeight = in.findBarShown ? FindBarRowHeightForLayout() : 0;
    in.findBarNeedsTwoRows = in.findBarShown && FindBarNeedsTwoRowsForLayout();
    in.statusBarShown = Shown(main.statusBar);
    in.statusBarWindowHeight = in.statusBarShown ? WindowHeight(main.statusBar) : 0;
    return in;
}

void CreateTabRowButtons(HWND parent) {
    MainWindowState& main = MainWindowMutable();
    main.newPageButton = CreateButton(parent, kNewPageButtonId, IDS_CNPLabel);
    main.pageListButton = CreateButton(parent, kPageListButtonId, IDS_PageListButtonLabel);
}

void OnSizeLayout(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    const MainWindowState& main = MainWindow();
    const MainLayout layout = ComputeMainLayout(GatherLayoutInput(LOWORD(lParam), HIWORD(lParam)));

    Place(main.tabStrip, layout.tabStrip);
    Place(main.newPageButton, layout.newPageButton);
    Place(main.pageListButton, layout.pageListButton);
    // Both editors, the hidden one too: a switch of wrap or of page shows the
    // other one at once, and it must already stand in the editor's place.
    Place(GetDlgItem(hwnd, kWrapEditorId), layout.editor);
    Place(GetDlgItem(hwnd, kNoWrapEditorId), layout.editor);
    Place(main.historyBar, layout.historyBar);
    Place(main.findBar, layout.findBar);

    // Both bars place themselves along their edge from the parent's size.
    if (main.toolBar) SendMessageA(main.toolBar, WM_SIZE, wParam, lParam);
    if (main.statusBar) {
        int edges[kStatusPartCount];
        for (int i = 0; i < kStatusPartCount; ++i) edges[i] = layout.statusPartRightEdges[i];
        SendMessageA(main.statusBar, SB_SETPARTS, kStatusPartCount, reinterpret_cast<LPARAM>(edges));
        SendMessageA(main.statusBar, WM_SIZE, wParam, lParam);
    }

    // The children were moved without repainting: one invalidation here
    // repaints the frame and every child once.
    InvalidateRect(hwnd, nullptr, FALSE);
}

void OnPaintFrame(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    const EdgeBox frame = ComputeEditorFrame(GatherLayoutInput(client.right - client.left, client.bottom - client.top));
    RECT rc = {frame.left, frame.top, frame.right, frame.bottom};
    DrawEdge(dc, &rc, EDGE_SUNKEN, BF_RECT);
    EndPaint(hwnd, &ps);
}

bool OnEraseBackground(HWND hwnd, HDC dc) {
    // The flat toolbar is transparent: it asks this window to erase behind
    // its buttons. The class brush is null (the children cover the client
    // area), so the toolbar's place is filled here and nothing else.
    HWND toolBar = MainWindow().toolBar;
    if (!toolBar || !IsWindowVisible(toolBar)) return true;
    RECT rc;
    GetWindowRect(toolBar, &rc);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&rc), 2);
    FillRect(dc, &rc, GetSysColorBrush(COLOR_3DFACE));
    return true;
}

void OnLayoutTimer(HWND hwnd) {
    (void)hwnd;
    int height = TabStripHeight();
    if (height == MainWindow().lastTabStripHeight) return;
    RelayoutMainWindow();
    MainWindowMutable().lastTabStripHeight = height;
}

void LayOutBeforeFirstPage() {
    MainWindowMutable().lastTabStripHeight = TabStripHeight();
    RelayoutMainWindow();
}
