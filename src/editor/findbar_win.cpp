#include "editor/findbar_win.h"

#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "common/dialogtemplate_win.h"
#include "editor/richedit_win.h"

#include <commdlg.h>  // FR_DOWN, FR_MATCHCASE, FR_WHOLEWORD

namespace {

constexpr uint32_t kBarStyle = WS_CHILD | DS_SHELLFONT;
constexpr uint32_t kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_FLAT;  // 0x50018000
constexpr uint32_t kLabelStyle = WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE;         // 0x50000200
constexpr uint32_t kFieldStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;  // 0x50010080
// The end marker only marks where one row ends. It carries the buttons' style
// bits but no tab stop: a zero-size control in the tab order would swallow
// one press of Tab with nothing to show for it.
constexpr uint32_t kMarkerStyle = kButtonStyle & ~WS_TABSTOP;
static_assert(kBarStyle == 0x40000048 && kButtonStyle == 0x50018000 && kLabelStyle == 0x50000200 &&
                  kFieldStyle == 0x50010080 && kMarkerStyle == 0x50008000,
              "the styles of the find bar and its items");

struct FindBarState {
    HWND hwnd = nullptr;
    FindBarSetup setup;
};

FindBarState g_bar;

// The key as it is now, not as of the last message: a click carries no
// keyboard state of its own.
bool ShiftHeld() { return GetAsyncKeyState(VK_SHIFT) < 0; }

HWND Editor() { return g_bar.setup.currentEditor ? g_bar.setup.currentEditor() : nullptr; }

FindBarSearchOptions SearchOptions() {
    return g_bar.setup.searchOptions ? g_bar.setup.searchOptions() : FindBarSearchOptions();
}

CharSpan SpanOf(CHARRANGE range) { return {range.cpMin, range.cpMax}; }

// At most 127 characters of a field take part: the rest is cut.
void ReadField(HWND bar, int id, char (&text)[kFindFieldBytes]) {
    text[0] = '\0';
    GetDlgItemTextA(bar, id, text, kFindFieldBytes);
}

void Find(HWND bar, FindDirection direction) {
    HWND editor = Editor();
    if (!editor) return;
    const FindBarSearchOptions options = SearchOptions();
    const SearchPlan plan = PlanSearch(direction, SpanOf(RichEdit_GetSel(editor)), options.matchCase, options.wholeWord);
    char text[kFindFieldBytes];
    ReadField(bar, kFindFieldId, text);
    FINDTEXTEXA find = {};
    find.chrg = {plan.range.first, plan.range.last};
    find.lpstrText = text;
    DWORD flags = (plan.down ? FR_DOWN : 0) | (plan.matchCase ? FR_MATCHCASE : 0) | (plan.wholeWord ? FR_WHOLEWORD : 0);
    // Nothing found leaves the selection as it was.
    if (RichEdit_FindTextEx(editor, flags, find) != -1) RichEdit_SetSel(editor, find.chrgText);
    SetFocus(editor);
}

// One replacement: the selection collapses toward the search, the search
// runs as its button does (so it finds the selected match itself when it
// still matches), and what it selected is replaced as one undoable step.
// Shift held only searches. A read-only page is never changed, whatever
// sends the command (the buttons are greyed there).
void Replace(HWND bar, FindDirection direction) {
    const int findId = direction == FindDirection::Next ? kFindNextId : kFindPrevId;
    if (ShiftHeld()) {
        SendMessageA(bar, WM_COMMAND, findId, 0);
        return;
    }
    HWND editor = Editor();
    if (!editor) return;
    if (RichEdit_IsReadOnly(editor)) {
        SetFocus(editor);
        return;
    }
    char replacement[kFindFieldBytes];
    ReadField(bar, kReplaceFieldId, replacement);
    const CharSpan collapsed = CollapseForReplace(direction, SpanOf(RichEdit_GetSel(editor)));
    RichEdit_SetSel(editor, collapsed.first, collapsed.last);
    SendMessageA(bar, WM_COMMAND, findId, 0);
    const CHARRANGE match = RichEdit_GetSel(editor);
    if (match.cpMin == match.cpMax) return;
    RichEdit_ReplaceSel(editor, replacement, true);
    if (direction == FindDirection::Previous) {
        const CharSpan caret = CaretAfterReplacePrevious(SpanOf(match));
        RichEdit_SetSel(editor, caret.first, caret.last);
    }
}

// Enter and Escape reach the bar as IDOK and IDCANCEL from the dialog
// manager. Enter in the find field searches (Shift+Enter backward), as in
// any editor's find bar; Enter anywhere else does nothing, so no text is
// replaced by accident. Escape closes the bar like its close button.
void OnEnter(HWND bar) {
    if (GetFocus() != GetDlgItem(bar, kFindFieldId)) return;
    Find(bar, GetKeyState(VK_SHIFT) < 0 ? FindDirection::Previous : FindDirection::Next);
}

void OnCommand(HWND bar, int id) {
    switch (id) {
    case kFindBarCloseId: SendMessageA(g_bar.setup.owner, WM_COMMAND, IDM_SHOW_FB, 0); break;
    case kFindNextId: Find(bar, FindDirection::Next); break;
    case kFindPrevId: Find(bar, FindDirection::Previous); break;
    case kReplaceNextId: Replace(bar, FindDirection::Next); break;
    case kReplacePrevId: Replace(bar, FindDirection::Previous); break;
    case IDOK: OnEnter(bar); break;
    case IDCANCEL: SendMessageA(g_bar.setup.owner, WM_COMMAND, IDM_SHOW_FB, 0); break;
    default: break;  // the fields and labels
    }
}

// The replace controls take the first row or a second one under the find
// controls, by the same test the main window's layout uses for the height.
void ArrangeRows(HWND bar) {
    const FindBarRowLayout rows = ComputeFindBarRows(FindBarNeedsTwoRows());
    for (const FindBarPlace& place : rows.places) {
        // Position and size are converted apart, as the dialog manager does
        // for the template: the one-row places then match it to the pixel.
        RECT rc = {place.rect.x, place.rect.y, place.rect.cx, place.rect.cy};
        MapDialogRect(bar, &rc);
        MoveWindow(GetDlgItem(bar, place.id), rc.left, rc.top, rc.right, rc.bottom, FALSE);
    }
}

INT_PTR CALLBACK FindBarProc(HWND bar, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_COMMAND: OnCommand(bar, LOWORD(wParam)); return 0;
    case WM_SIZE: ArrangeRows(bar); return 0;
    }
    return 0;
}

}  // namespace

HWND CreateFindBar(const FindBarSetup& setup) {
    g_bar = FindBarState();
    g_bar.setup = setup;

    DialogHeader header;
    header.title = "";
    header.style = kBarStyle;
    header.rect = {0, 0, 0, 0};
    header.font = setup.font;

    char findLabel[kFindFieldBytes * 2];
    char replaceLabel[kFindFieldBytes * 2];
    wsprintfA(findLabel, "%s:", MessageText(IDS_Find));
    wsprintfA(replaceLabel, "%s:", MessageText(IDS_Replace));
    const FindBarRowLayout oneRow = ComputeFindBarRows(false);
    const FindBarPlace* row = oneRow.places;
    const DialogItem items[] = {
        {"Button", "x", kFindBarCloseId, kButtonStyle, {5, 3, 15, 14}},
        {"Static", findLabel, -1, kLabelStyle, {25, 3, 20, 14}},
        {"Edit", "", kFindFieldId, kFieldStyle, {45, 3, 80, 14}, WS_EX_CLIENTEDGE},
        {"Button", MessageText(IDS_FindNext), kFindNextId, kButtonStyle, {130, 3, 20, 14}},
        {"Button", MessageText(IDS_FindPrev), kFindPrevId, kButtonStyle, {150, 3, 20, 14}},
        {"Static", replaceLabel, kReplaceLabelId, kLabelStyle, row[0].rect},
        {"Edit", "", kReplaceFieldId, kFieldStyle, row[1].rect, WS_EX_CLIENTEDGE},
        {"Button", MessageText(IDS_FindNext), kReplaceNextId, kButtonStyle, row[2].rect},
        {"Button", MessageText(IDS_FindPrev), kReplacePrevId, kButtonStyle, row[3].rect},
        {"Static", "", kFindBarEndMarkerId, kMarkerStyle, {330, 0, 0, 0}},
    };
    DialogTemplate dialog(header);
    for (const DialogItem& item : items) dialog.AddItem(item);
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(setup.owner, GWLP_HINSTANCE));
    g_bar.hwnd = dialog.CreateModeless(instance, setup.owner, FindBarProc, 0);
    return g_bar.hwnd;
}

HWND FindBarWindow() { return g_bar.hwnd; }

int FindBarRowHeight() {
    if (!g_bar.hwnd) return 0;
    RECT rc = {0, 0, 0, kFindBarRowUnits};
    return MapDialogRect(g_bar.hwnd, &rc) ? rc.bottom : 0;
}

int FindBarHeight() {
    if (!g_bar.hwnd || !IsWindowVisible(g_bar.hwnd)) return 0;
    return FindBarNeedsTwoRows() ? 2 * FindBarRowHeight() : FindBarRowHeight();
}

bool FindBarNeedsTwoRows() {
    HWND marker = g_bar.hwnd ? GetDlgItem(g_bar.hwnd, kFindBarEndMarkerId) : nullptr;
    RECT markerRect, ownerRect;
    if (!marker || !GetWindowRect(marker, &markerRect) || !GetWindowRect(g_bar.setup.owner, &ownerRect)) return false;
    return FindBarNeedsTwoRowsAt(markerRect.right, ownerRect.right);
}

void SetFindBarReadOnly(bool readOnly) {
    if (!g_bar.hwnd) return;
    for (int id : {kReplaceFieldId, kReplaceNextId, kReplacePrevId}) EnableWindow(GetDlgItem(g_bar.hwnd, id), !readOnly);
}

void FocusFindBarField(int fieldId) {
    HWND field = g_bar.hwnd ? GetDlgItem(g_bar.hwnd, fieldId) : nullptr;
    if (!field) return;
    SetFocus(field);
    Edit_SelectAllPlain(field);
}

void FindBarFindNext() {
    if (g_bar.hwnd) SendMessageA(g_bar.hwnd, WM_COMMAND, kFindNextId, 0);
}
