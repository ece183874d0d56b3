#include "editor/tabstrip_win.h"

#include "common/handles_win.h"
#include "common/options.h"
#include "common/shellstate_win.h"
#include "common/windowids.h"
#include "configfiles/commands.h"
#include "editor/tabstrip.h"

#include <commctrl.h>

namespace {

struct TabStripState {
    HWND hwnd = nullptr;
    WNDPROC stockProc = nullptr;
    UniqueGdiObject font;
    TabStripEvents events;
    DWORD activityTick = 0;  // TabActivityTick
    UINT oldWheelMessage = 0;  // registered only on systems that need it

    bool dragging = false;
    int dragSource = -1;
    int dropTarget = -1;
    int previousDropTarget = -1;

    // The XOR marker on the screen right now. Erasing draws exactly this box
    // again, so the pixels come back even if the selection or the item
    // rectangles changed meanwhile.
    bool markerShown = false;
    TabItemBox markerBox;
};

TabStripState g_strip;

DWORD DefaultNow() { return GetTickCount(); }

// With swapped mouse buttons the primary button is the right one.
bool DefaultPrimaryButtonDown() {
    int key = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

bool DefaultCursorPos(POINT* pt) { return GetCursorPos(pt) != FALSE; }

TabStripInputs g_inputs = {DefaultNow, DefaultPrimaryButtonDown, DefaultCursorPos};

DWORD Now() { return g_inputs.now(); }

// Windows 95 and NT 3.x report the wheel with a registered message of the
// old mouse driver instead of WM_MOUSEWHEEL.
UINT RegisterOldWheelMessage() {
    DWORD version = GetVersion();
    bool win9x = (version & 0x80000000u) != 0;
    WORD number = LOWORD(version);
    if ((win9x && number == 4) || (!win9x && number == 3)) return RegisterWindowMessageA("MSWHEEL_ROLLMSG");
    return 0;
}

LRESULT PassOn(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(g_strip.stockProc, hwnd, msg, wParam, lParam);
}

int SelectedTab() { return static_cast<int>(SendMessageA(g_strip.hwnd, TCM_GETCURSEL, 0, 0)); }

// Wine's tab control answers TCM_GETITEMRECT with FALSE for a tab scrolled
// out of view, though it fills the rectangle; Windows answers TRUE for every
// existing tab. The index is checked here and the answer is not used, so a
// scrolled strip measures the same on both.
bool GetItemRect(int index, RECT* rc) {
    int count = static_cast<int>(SendMessageA(g_strip.hwnd, TCM_GETITEMCOUNT, 0, 0));
    if (index < 0 || index >= count) return false;
    *rc = RECT{};
    SendMessageA(g_strip.hwnd, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(rc));
    return true;
}

void XorBox(const TabItemBox& box) {
    HDC dc = GetWindowDC(g_strip.hwnd);
    if (!dc) return;
    int oldMode = SetROP2(dc, R2_XORPEN);
    Rectangle(dc, box.left, box.top, box.right, box.bottom);
    SetROP2(dc, oldMode);
    ReleaseDC(g_strip.hwnd, dc);
}

void HideMarker() {
    if (!g_strip.markerShown) return;
    XorBox(g_strip.markerBox);
    g_strip.markerShown = false;
}

void ShowMarkerFor(int index) {
    RECT item;
    if (!GetItemRect(index, &item)) return;
    TabItemBox box;
    if (!DragMarkerBox(g_strip.dragSource, index, SelectedTab(), {item.left, item.top, item.right, item.bottom}, &box))
        return;
    XorBox(box);
    g_strip.markerShown = true;
    g_strip.markerBox = box;
}

void EndDrag() {
    HideMarker();
    g_strip.dragging = false;
    KillTimer(g_strip.hwnd, kTabDragTimerId);
    ReleaseCapture();
}

// The item leaves its place and is inserted at the
// drop target's index. Moving right, the tabs behind the source have shifted
// left by one, so the tab lands just behind the target; moving left, just in
// front of it. The same page stays current: TCM_SETCURSEL sends no
// notification, so nothing is saved or loaded.
void MoveTab(int source, int target) {
    char text[256] = {};
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    if (!SendMessageA(g_strip.hwnd, TCM_GETITEMA, source, reinterpret_cast<LPARAM>(&item))) return;
    if (!SendMessageA(g_strip.hwnd, TCM_DELETEITEM, source, 0)) return;
    int at = static_cast<int>(SendMessageA(g_strip.hwnd, TCM_INSERTITEMA, target, reinterpret_cast<LPARAM>(&item)));
    // The item stands for a page: if it cannot go to its new place, it goes
    // back to its old one rather than vanish from the strip.
    if (at < 0) at = static_cast<int>(SendMessageA(g_strip.hwnd, TCM_INSERTITEMA, source, reinterpret_cast<LPARAM>(&item)));
    if (at >= 0) SendMessageA(g_strip.hwnd, TCM_SETCURSEL, at, 0);
    // The page list follows what the strip shows.
    if (at >= 0 && at != source && g_strip.events.moved) g_strip.events.moved(source, at);
}

void OnMouseMove() {
    NoteTabActivity();
    if (!g_strip.dragging) return;
    g_strip.previousDropTarget = g_strip.dropTarget;
    g_strip.dropTarget = TabUnderCursor();
    if (g_strip.dropTarget == g_strip.previousDropTarget) return;
    HideMarker();
    ShowMarkerFor(g_strip.dropTarget);
}

// The button can come up where the strip never hears of it (another window
// took the capture); the timer notices and ends the drag without a move.
void OnDragTimer() {
    if (g_strip.dragging && !g_inputs.primaryButtonDown()) EndDrag();
}

// Only the selected tab can be dragged: a press on another tab selects it.
void OnLeftDown() {
    if (g_strip.dragging) return;
    int under = TabUnderCursor();
    if (under < 0 || under != SelectedTab()) return;
    SetCapture(g_strip.hwnd);
    g_strip.dragging = true;
    SetTimer(g_strip.hwnd, kTabDragTimerId, kTabDragTimerPeriod, nullptr);
    g_strip.dragSource = under;
    g_strip.dropTarget = -1;
    g_strip.previousDropTarget = -1;
}

void OnLeftUp() {
    if (!g_strip.dragging) return;
    g_strip.previousDropTarget = g_strip.dropTarget;
    g_strip.dropTarget = TabUnderCursor();
    EndDrag();
    if (DropMovesTab(g_strip.dragSource, g_strip.dropTarget)) MoveTab(g_strip.dragSource, g_strip.dropTarget);
}

// A right press selects the tab under the mouse, so the tab menu that
// follows acts on it, and never leaves a drag behind. The marker goes first:
// the press may change the selection and repaint the strip.
void OnRightDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    HideMarker();
    SendMessageA(hwnd, WM_LBUTTONDOWN, wParam, lParam);
    if (g_strip.dragging) EndDrag();
}

// Painting covers the marker: take it off first and put it back after, so
// that later erasing still restores the right pixels.
LRESULT OnPaint(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    if (!g_strip.markerShown) return PassOn(hwnd, WM_PAINT, wParam, lParam);
    XorBox(g_strip.markerBox);
    LRESULT result = PassOn(hwnd, WM_PAINT, wParam, lParam);
    XorBox(g_strip.markerBox);
    return result;
}

LRESULT CALLBACK TabStripProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (g_strip.oldWheelMessage && msg == g_strip.oldWheelMessage) return PassOn(hwnd, WM_MOUSEWHEEL, wParam, lParam);
    switch (msg) {
    case WM_SETFOCUS: {
        // Typing always goes to the page: the strip never keeps the focus.
        if (HWND target = g_strip.events.focusTarget ? g_strip.events.focusTarget() : nullptr) SetFocus(target);
        return 0;
    }
    case WM_MOUSEMOVE: OnMouseMove(); break;
    case WM_TIMER: OnDragTimer(); break;
    case WM_LBUTTONDOWN: OnLeftDown(); break;
    case WM_LBUTTONUP: OnLeftUp(); break;
    case WM_LBUTTONDBLCLK: SendMessageA(GetParent(hwnd), WM_COMMAND, IDM_PAGE_CONFIG, 0); break;
    case WM_RBUTTONDOWN: OnRightDown(hwnd, wParam, lParam); break;
    case WM_PAINT: return OnPaint(hwnd, wParam, lParam);
    }
    return PassOn(hwnd, msg, wParam, lParam);
}

}  // namespace


void SetTabStripInputs(const TabStripInputs& inputs) {
    g_inputs.now = inputs.now ? inputs.now : DefaultNow;
    g_inputs.primaryButtonDown = inputs.primaryButtonDown ? inputs.primaryButtonDown : DefaultPrimaryButtonDown;
    g_inputs.cursorPos = inputs.cursorPos ? inputs.cursorPos : DefaultCursorPos;
}

HWND CreateTabStrip(HWND parent, const TabStripEvents& events) {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
    g_strip = TabStripState();
    HWND hwnd = CreateWindowExA(0, "SysTabControl32", "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTabStripId)), Shell().instance,
                                nullptr);
    if (!hwnd) return nullptr;
    g_strip.hwnd = hwnd;
    g_strip.events = events;
    g_strip.activityTick = GetTickCount();
    g_strip.oldWheelMessage = RegisterOldWheelMessage();
    // Subclassed the way the editors are.
    g_strip.stockProc = reinterpret_cast<WNDPROC>(GetWindowLongA(hwnd, GWL_WNDPROC));
    SetWindowLongA(hwnd, GWL_WNDPROC, reinterpret_cast<LONG>(TabStripProc));
    LOGFONTA logFont = {};
    if (SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof logFont, &logFont, 0))
        g_strip.font.reset(CreateFontIndirectA(&logFont));
    if (g_strip.font) SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(g_strip.font.get()), FALSE);
    return hwnd;
}

void RestoreTabStripProcedure() {
    if (!g_strip.hwnd) return;
    if (g_strip.dragging) EndDrag();
    if (g_strip.stockProc)
        SetWindowLongA(g_strip.hwnd, GWL_WNDPROC, reinterpret_cast<LONG>(g_strip.stockProc));
    g_strip.stockProc = nullptr;
}

void ReleaseTabStripFont() {
    // A strip that still lives is given the system font back first.
    if (g_strip.font && IsWindow(g_strip.hwnd)) SendMessageA(g_strip.hwnd, WM_SETFONT, 0, FALSE);
    g_strip.font.reset();
}

void NoteTabActivity() { g_strip.activityTick = Now(); }

DWORD TabActivityTick() { return g_strip.activityTick; }

void SetTabActivityTick(DWORD tick) { g_strip.activityTick = tick; }

int TabUnderCursor() {
    if (!g_strip.hwnd) return -1;
    POINT pt;
    if (!g_inputs.cursorPos(&pt)) return -1;
    ScreenToClient(g_strip.hwnd, &pt);
    TCHITTESTINFO hit = {pt, TCHT_ONITEM};
    return static_cast<int>(SendMessageA(g_strip.hwnd, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

int TabStripHeight() {
    TabRowHeightInput in;
    in.showTabOption = AppOptions().showTab != 0;
    in.now = Now();
    in.lastActivity = g_strip.activityTick;
    in.edgeY = GetSystemMetrics(SM_CYEDGE);
    RECT item = {};
    in.hasItem = g_strip.hwnd && GetItemRect(0, &item);
    in.itemHeight = item.bottom - item.top;
    return TabRowHeight(in);
}

void ScrollTabIntoView() {
    if (!g_strip.hwnd) return;
    RECT item;
    if (!GetItemRect(SelectedTab(), &item)) return;
    RECT strip;
    GetWindowRect(g_strip.hwnd, &strip);
    if (item.right <= strip.right - strip.left) return;
    HWND arrows = GetWindow(g_strip.hwnd, GW_CHILD);
    if (!arrows) return;
    RECT client;
    GetClientRect(arrows, &client);
    // One step back, one step forward. The forward press goes to the last
    // pixel column inside the arrows: the right edge itself is outside their
    // client area and would hit neither arrow.
    LPARAM back = MAKELPARAM(0, 0);
    LPARAM forward = MAKELPARAM(client.right - 1, 0);
    SendMessageA(arrows, WM_LBUTTONDOWN, MK_LBUTTON, back);
    SendMessageA(arrows, WM_LBUTTONUP, 0, back);
    SendMessageA(arrows, WM_LBUTTONDOWN, MK_LBUTTON, forward);
    SendMessageA(arrows, WM_LBUTTONUP, 0, forward);
}

bool TabDragInProgress() { return g_strip.dragging; }

int Tab_GetCount(HWND strip) { return static_cast<int>(SendMessageA(strip, TCM_GETITEMCOUNT, 0, 0)); }

int Tab_GetCurSel(HWND strip) { return static_cast<int>(SendMessageA(strip, TCM_GETCURSEL, 0, 0)); }

void Tab_SetCurSel(HWND strip, int index) { SendMessageA(strip, TCM_SETCURSEL, index, 0); }

bool Tab_InsertItem(HWND strip, int index, const char* text) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(text);
    return SendMessageA(strip, TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item)) >= 0;
}

void Tab_DeleteItem(HWND strip, int index) { SendMessageA(strip, TCM_DELETEITEM, index, 0); }

void Tab_SetItemText(HWND strip, int index, const char* text) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(text);
    SendMessageA(strip, TCM_SETITEMA, index, reinterpret_cast<LPARAM>(&item));
}

// The tab control measures every tab's text again on each insertion, so a
// thousand pages cost a million measurements (1.4 s under Wine). While the
// tabs go in, fixed widths spare the measuring and nothing is drawn; one
// measurement of all follows (the font set again).
void InsertTabs(HWND strip, int at, const char* const* texts, int count) {
    LONG style = GetWindowLongA(strip, GWL_STYLE);
    SendMessageA(strip, WM_SETREDRAW, FALSE, 0);
    SetWindowLongA(strip, GWL_STYLE, style | TCS_FIXEDWIDTH);
    for (int i = 0; i < count; ++i) Tab_InsertItem(strip, at + i, texts[i]);
    SetWindowLongA(strip, GWL_STYLE, style);
    SendMessageA(strip, WM_SETFONT, SendMessageA(strip, WM_GETFONT, 0, 0), FALSE);
    SendMessageA(strip, WM_SETREDRAW, TRUE, 0);
}
