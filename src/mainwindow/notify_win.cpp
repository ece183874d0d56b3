#include "mainwindow/notify_win.h"

#include "configfiles/toolbar_win.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "editor/statusbar_win.h"
#include "editor/tabstrip_win.h"
#include "mainwindow/commands_win.h"
#include "mainwindow/mainwindow_win.h"
#include "pages/pagestore_win.h"
#include "shell/shellopen_win.h"


namespace {

// A link is read into a buffer of this size; a longer one is not opened,
// since a cut address would open some other page.
constexpr LONG kLinkBufferSize = 256;

void OpenLink(HWND hwnd, const ENLINK* link) {
    HWND editor = link->nmhdr.hwndFrom;
    RichEdit_SetSel(editor, link->chrg);
    CHARRANGE range = RichEdit_GetSel(editor);
    if (range.cpMax - range.cpMin >= kLinkBufferSize || range.cpMax < range.cpMin) return;
    char text[kLinkBufferSize] = {};
    RichEdit_GetSelText(editor, text);
    ShellOpen(hwnd, nullptr, text, nullptr);
}

LRESULT OnEditorLink(HWND hwnd, const ENLINK* link) {
    switch (link->msg) {
    case WM_LBUTTONDBLCLK: OpenLink(hwnd, link); return 0;
    case WM_SETCURSOR:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: return 0;
    default: return 1;
    }
}

// What can be cut, copied or deleted follows the selection.
void OnEditorSelChange(HWND editor) {
    ShowCaretPositionSoon(editor);
    RefreshCheckStates();
}

// Leaving a page saves it; a failed save refuses the change. Entering the
// newly selected page loads it.
LRESULT OnTabStripNotify(const NMHDR* header) {
    switch (header->code) {
    case TCN_SELCHANGING: return LeaveCurrentPage() ? 1 : 0;
    case TCN_SELCHANGE: EnterPage(Tab_GetCurSel(header->hwndFrom)); return 0;
    }
    return 0;
}

LRESULT OnEditorNotify(HWND hwnd, const NMHDR* header) {
    switch (header->code) {
    case EN_SELCHANGE: OnEditorSelChange(header->hwndFrom); return 0;
    case EN_LINK: return OnEditorLink(hwnd, reinterpret_cast<const ENLINK*>(header));
    default: return 1;
    }
}

}  // namespace


LRESULT OnNotify(HWND hwnd, int id, NMHDR* header) {
    AnswerToolTipRequest(header);
    switch (id) {
    case kTabStripId: return OnTabStripNotify(header);
    case kWrapEditorId:
    case kNoWrapEditorId: return OnEditorNotify(hwnd, header);
    default: return 0;
    }
}
