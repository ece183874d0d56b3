/*
 * Builds the jump-to-line dialog from an in-memory template, runs it modally, and moves the caret
 * to the chosen line. AskLineNumber lays out the controls and passes the request's address as the
 * init parameter. The dialog procedure keeps that address in DWLP_USER on WM_INITDIALOG, so the
 * later OK handler can reach it. OnOk checks the typed number against the editor's line count at
 * that moment and ends the dialog with 1 only when it fits. JumpToLine proposes the caret's row
 * and, after a 1, turns the chosen row into a character position.
 */
#include "pages/jumptoline_win.h"

#include "common/dialogtemplate_win.h"
#include "common/shellstate_win.h"
#include "configfiles/catalogue_win.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "pages/jumptoline.h"

#include <cstdio>

namespace {

constexpr uint32_t kDialogStyle = kModalDialogStyle;
constexpr uint32_t kOkStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr uint32_t kCancelStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr uint32_t kLabelStyle = WS_CHILD | WS_VISIBLE;
constexpr uint32_t kEditStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr int kTypedTextSize = 256;  // 255 characters and the NUL

// Read afresh at each call, so the range label and the OK check both follow the editor as it is
// right then.
int LineCount(const LineNumberRequest& request) { return RichEdit_GetLineCount(request.editor); }

void ProposeLine(HWND dialog, int line) {
    // Sixteen bytes hold any int in decimal: at most eleven characters with the sign, and the NUL.
    char text[16];
    std::snprintf(text, sizeof text, "%d", line);
    HWND edit = GetDlgItem(dialog, kJumpLineEditId);
    SetWindowTextA(edit, text);
    // The whole proposal is selected, so typing replaces it rather than adding to it.
    SelectAllPlain(edit);
}

void OnInitDialog(HWND dialog, LineNumberRequest& request) {
    char range[32];
    // For an editor of 120 lines the label reads "(1 - 120)".
    std::snprintf(range, sizeof range, "(1 - %d)", LineCount(request));
    SetDlgItemTextA(dialog, kJumpRangeLabelId, range);
    ProposeLine(dialog, request.row);
    SetFocus(GetDlgItem(dialog, kJumpLineEditId));
}

// A number outside the text is refused with a warning, and the last line is
// offered in its place; the dialog stays open.
void OnOk(HWND dialog, LineNumberRequest& request) {
    char typed[kTypedTextSize] = {};
    GetDlgItemTextA(dialog, kJumpLineEditId, typed, sizeof typed);
    // Text like "abc" reads as 0 and so falls out of range; "5x" reads as 5.
    const int line = ParseInt(typed);
    const int count = LineCount(request);
    if (IsLineInRange(line, count)) {
        request.row = line;
        EndDialog(dialog, 1);
        return;
    }
    ShowMessage(dialog, MessageText(IDS_WARNING_OutOfRange), MB_OK);
    ProposeLine(dialog, count);
    SetFocus(GetDlgItem(dialog, kJumpLineEditId));
}

INT_PTR CALLBACK LineNumberDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Messages that arrive before WM_INITDIALOG find the slot still zero, so request is null then
    // and an IDOK is ignored.
    LineNumberRequest* request = reinterpret_cast<LineNumberRequest*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (msg) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        OnInitDialog(dialog, *reinterpret_cast<LineNumberRequest*>(lParam));
        // FALSE keeps the dialog manager from moving the focus that OnInitDialog has just put on
        // the edit box.
        return FALSE;  // the focus is set
    case WM_COMMAND:
        // Only a successful OK writes request.row; Cancel ends with 0 and leaves the request as it
        // was.
        if (LOWORD(wParam) == IDOK && request) OnOk(dialog, *request);
        else if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

INT_PTR AskLineNumber(HWND owner, LineNumberRequest& request) {
    DialogHeader header;
    header.title = MessageText(IDS_TITLE_SpecifyLineDlg);
    header.style = kDialogStyle;
    header.rect = {0, 0, 149, 55};
    header.font = UiDialogFont();

    char label[kTypedTextSize + 1];
    std::snprintf(label, sizeof label, "%s:", MessageText(IDS_LineNumber));
    DialogItem items[] = {
        {"Button", MessageText(IDS_OK), IDOK, kOkStyle, {90, 10, 50, 14}},
        {"Button", MessageText(IDS_CANCEL), IDCANCEL, kCancelStyle, {90, 30, 50, 14}},
        {"Static", label, -1, kLabelStyle, {10, 15, 25, 14}},
        {"Edit", "", kJumpLineEditId, kEditStyle, {40, 15, 40, 14}, WS_EX_CLIENTEDGE},
        {"Static", "", kJumpRangeLabelId, kLabelStyle, {40, 30, 40, 8}},
    };
    DialogTemplate dialog(header);
    for (const DialogItem& item : items) dialog.AddItem(item);
    // The request's address stays valid for the whole run, because RunModal returns only once the
    // dialog has ended.
    return dialog.RunModal(Shell().instance, owner, LineNumberDialogProc, reinterpret_cast<LPARAM>(&request));
}

void JumpToLine(HWND owner, HWND editor) {
    if (!editor) return;
    LineNumberRequest request;
    request.editor = editor;
    const RowCol caret = GetCaretRowCol(editor);
    request.row = caret.row;
    request.col = caret.col;
    if (AskLineNumber(owner, request) != 1) return;
    // request.row counts from 1 and LineIndex counts from 0, so row 5 asks for line index 4; start
    // twice gives a caret with nothing selected.
    const LONG start = RichEdit_LineIndex(editor, request.row - 1);
    RichEdit_SetSel(editor, start, start);
}
