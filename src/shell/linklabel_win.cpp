#include "shell/linklabel_win.h"

#include "configfiles/catalogue_win.h"
#include "common/handles_win.h"
#include "shell/linktext.h"

#include <shellapi.h>

namespace {

// Window extra slots of each label: its two zero-filled text blocks.
constexpr int kDisplaySlot = 0;
constexpr int kTargetSlot = sizeof(LONG_PTR);

// Shared by every label of the process.
struct LinkLabelShared {
    HINSTANCE module = nullptr;  // from the last label created
    HFONT font = nullptr;        // the last font given by WM_SETFONT
    COLORREF color = 0;          // black until the first hover check
    HCURSOR cursor = nullptr;    // loaded once, kept for the whole run
};
LinkLabelShared g_link;

char* Slot(HWND hwnd, int slot) { return reinterpret_cast<char*>(GetWindowLongPtrA(hwnd, slot)); }

bool IsLinkLabel(HWND hwnd) {
    char name[sizeof kLinkLabelClass + 1] = {};
    return IsWindow(hwnd) && GetClassNameA(hwnd, name, sizeof name) && lstrcmpA(name, kLinkLabelClass) == 0;
}

LRESULT OnCreate(HWND hwnd, const CREATESTRUCTA* cs) {
    g_link.module = cs->hInstance;
    HGLOBAL display = GlobalAlloc(GPTR, kLinkTextSize);
    HGLOBAL target = GlobalAlloc(GPTR, kLinkTextSize);
    if (!display || !target) {  // a label without its texts would paint and open garbage
        if (display) GlobalFree(display);
        if (target) GlobalFree(target);
        return -1;
    }
    SetWindowLongPtrA(hwnd, kDisplaySlot, reinterpret_cast<LONG_PTR>(display));
    SetWindowLongPtrA(hwnd, kTargetSlot, reinterpret_cast<LONG_PTR>(target));
    char text[kLinkTextSize] = {};
    GetWindowTextA(hwnd, text, sizeof text);
    SplitLinkText(text, static_cast<char*>(display), static_cast<char*>(target), kLinkTextSize);
    SetTimer(hwnd, kLinkHoverTimerId, kLinkHoverPeriod, nullptr);
    return 0;
}

void OnDestroy(HWND hwnd) {
    KillTimer(hwnd, kLinkHoverTimerId);
    for (int slot : {kDisplaySlot, kTargetSlot}) {
        if (char* block = Slot(hwnd, slot)) GlobalFree(block);
        SetWindowLongPtrA(hwnd, slot, 0);
    }
}

void OnPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    SetTextColor(dc, g_link.color);
    SetBkMode(dc, TRANSPARENT);
    // Without a font of its own (none given yet, or the dialog that gave it
    // has gone and taken its font along) the label falls back to the GUI font.
    LOGFONTA lf = {};
    if (!g_link.font || !GetObjectA(g_link.font, sizeof lf, &lf))
        GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    lf.lfUnderline = TRUE;
    UniqueGdiObject font(CreateFontIndirectA(&lf));
    HGDIOBJ previous = SelectObject(dc, font.get());
    if (const char* display = Slot(hwnd, kDisplaySlot)) TextOutA(dc, 0, 0, display, lstrlenA(display));
    SelectObject(dc, previous);
    EndPaint(hwnd, &ps);
}

void OnSetCursor() {
    if (!g_link.cursor) {
        g_link.cursor = static_cast<HCURSOR>(LoadImageA(g_link.module, MAKEINTRESOURCEA(kLinkCursorResource),
                                                        IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_DEFAULTCOLOR));
    }
    // A module without the cursor still gets a visible one.
    SetCursor(g_link.cursor ? g_link.cursor : LoadCursorA(nullptr, IDC_ARROW));
}

void OnTimer(HWND hwnd) {
    POINT cursor;
    if (GetCursorPos(&cursor)) UpdateLinkLabelHover(hwnd, cursor);
}

void OnLButtonDown(HWND hwnd) {
    const char* target = Slot(hwnd, kTargetSlot);
    if (!target) return;
    HINSTANCE result = ShellExecuteA(nullptr, "open", target, nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(result) <= 32)
        ShowMessage(hwnd, MessageText(IDS_ERROR_CantLaunchBrowser), MB_ICONERROR);
}

LRESULT CALLBACK LinkLabelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE: return OnCreate(hwnd, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_DESTROY: OnDestroy(hwnd); return 0;
    case WM_PAINT: OnPaint(hwnd); return 0;
    case WM_SETCURSOR: OnSetCursor(); return 0;
    case WM_SETFONT: g_link.font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_TIMER: OnTimer(hwnd); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(hwnd); return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

}  // namespace

bool RegisterLinkLabelClass(HINSTANCE instance) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = LinkLabelProc;
    wc.cbWndExtra = 2 * sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    wc.lpszClassName = kLinkLabelClass;
    return RegisterClassA(&wc) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// The timer polls the cursor instead of tracking the mouse, so the colour
// follows it with no tracking state to set up or lose.
void UpdateLinkLabelHover(HWND label, POINT cursor) {
    RECT rect;
    bool inside = GetWindowRect(label, &rect) && PtInRect(&rect, cursor);
    g_link.color = inside ? kLinkHoverColor : kLinkColor;
    InvalidateRect(label, nullptr, FALSE);
}

COLORREF LinkLabelTextColor() { return g_link.color; }

const char* LinkLabelDisplayText(HWND label) {
    const char* text = IsLinkLabel(label) ? Slot(label, kDisplaySlot) : nullptr;
    return text ? text : "";
}

const char* LinkLabelTarget(HWND label) {
    const char* text = IsLinkLabel(label) ? Slot(label, kTargetSlot) : nullptr;
    return text ? text : "";
}
