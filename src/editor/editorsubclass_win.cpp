// The subclass of both editors: page switching by right button plus wheel,
// three lines per wheel notch, the scroll thumb snapped to whole lines, and
// auto-copy after a mouse or Shift selection, and paste as plain text.
#include "editor/editor_win.h"

#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "editor/richedit_win.h"

namespace {

// Windows 95 and NT 3 report wheel turns with a registered message; it is
// treated as WM_MOUSEWHEEL. 0 on every other system.
UINT LegacyWheelMessage() {
    static const UINT message =
        UsesLegacyWheelMessage(GetVersion()) ? RegisterWindowMessageA("MSWHEEL_ROLLMSG") : 0;
    return message;
}

bool ReadVScroll(HWND editor, VScrollInfo& info) {
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
    if (!GetScrollInfo(editor, SB_VERT, &si)) return false;
    info.nMin = si.nMin;
    info.nMax = si.nMax;
    info.nPage = si.nPage;
    info.nPos = si.nPos;
    return true;
}

// True when the wheel was handled here.
bool WheelScroll(WPARAM wParam) {
    HWND editor = CurrentEditor();
    int lines = RichEdit_GetLineCount(editor);
    if (lines == 0) return false;
    VScrollInfo info;
    if (!ReadVScroll(editor, info)) return false;
    int position = 0;
    if (!WheelScrollTarget(info, lines, static_cast<short>(HIWORD(wParam)), &position)) return false;
    // Through the subclass again, so the thumb snapping applies. The scroll
    // range of a rich edit stays within 16 bits (long texts are scaled), so
    // the position fits the message.
    SendMessageA(editor, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position), 0);
    return true;
}

WPARAM SnapThumb(WPARAM wParam) {
    WORD code = LOWORD(wParam);
    if (code != SB_THUMBTRACK && code != SB_THUMBPOSITION) return wParam;
    HWND editor = CurrentEditor();
    int lines = RichEdit_GetLineCount(editor);
    if (lines == 0) return wParam;
    VScrollInfo info;
    if (!ReadVScroll(editor, info)) return wParam;
    unsigned snapped = SnapThumbPosition(info, lines, HIWORD(wParam));
    return MAKEWPARAM(code, snapped);
}

LRESULT RightButtonWheel(WPARAM wParam) {
    int steps = PageStepsFromWheel(static_cast<short>(HIWORD(wParam)));
    if (steps == 0) return 0;
    EditorsMutable().swallowRightButtonUp = true;
    SendMessageA(Editors().owner, WM_COMMAND, steps > 0 ? IDM_PAGE_PREV : IDM_PAGE_NEXT, 0);
    return 0;
}

// A page has one font; the rich text another program puts on the clipboard
// would bring its fonts along. Every paste takes the plain text, which
// takes the format at the caret: the page's.
void PastePlainText(HWND editor) {
    if (GetWindowLongA(editor, GWL_STYLE) & ES_READONLY) return;
    SendMessageA(editor, EM_PASTESPECIAL, CF_TEXT, 0);
}

// The keys with which the rich edit pastes by itself: Ctrl+V, Shift+Insert.
bool IsPasteKey(WPARAM key) {
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    if (alt) return false;
    return (key == 'V' && ctrl && !shift) || (key == VK_INSERT && shift && !ctrl);
}

// A window that is neither editor has no stock procedure to go back to.
[[noreturn]] void ForeignWindow() {
    ShowMessage(Editors().owner, MessageText(IDS_ERROR_OnSubClass), MB_ICONERROR);
    ExitProcess(static_cast<UINT>(-1));
}

}  // namespace

LRESULT CALLBACK EditorSubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    const EditorState& editors = Editors();
    WNDPROC stock = hwnd == editors.wrapEditor     ? editors.wrapStockProc
                    : hwnd == editors.noWrapEditor ? editors.noWrapStockProc
                                                   : nullptr;
    if (!stock) ForeignWindow();
    UINT legacyWheel = LegacyWheelMessage();
    if (legacyWheel != 0 && msg == legacyWheel) msg = WM_MOUSEWHEEL;

    switch (msg) {
    case WM_RBUTTONDOWN:
        EditorsMutable().swallowRightButtonUp = false;
        SetFocus(hwnd);
        break;
    case WM_RBUTTONUP:
        if (editors.swallowRightButtonUp) {
            EditorsMutable().swallowRightButtonUp = false;
            return 0;
        }
        break;
    case WM_MOUSEWHEEL:
        if (LOWORD(wParam) == MK_RBUTTON) return RightButtonWheel(wParam);
        if (WheelScroll(wParam)) return 0;
        break;
    case WM_LBUTTONUP:
        AutoCopySelection();
        break;
    case WM_KEYUP:
        if (wParam == VK_SHIFT) AutoCopySelection();
        break;
    case WM_PASTE:
        PastePlainText(hwnd);
        return 0;
    case WM_KEYDOWN:
        if (IsPasteKey(wParam)) {
            PastePlainText(hwnd);
            return 0;
        }
        break;
    case WM_VSCROLL:
        wParam = SnapThumb(wParam);
        break;
    default:
        break;
    }
    LRESULT result = CallWindowProcA(stock, hwnd, msg, wParam, lParam);
    // After the stock control: settings Wine's rich edit does not keep.
    switch (msg) {
    case WM_SETTEXT: RestoreEmulatedTabStops(hwnd); break;
    case EM_STREAMIN:
        if (!(wParam & SFF_SELECTION)) RestoreEmulatedTabStops(hwnd);
        break;
    case WM_SIZE: EnsureLeftMargin(hwnd); break;
    default: break;
    }
    return result;
}
