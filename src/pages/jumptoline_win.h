// Jump to line: the small modal dialog that asks for a line number of the
// current page, and the command that puts the caret at the start of it.
#pragma once
#include <windows.h>

// Control ids of the dialog.
constexpr int kJumpLineEditId = 1000;
constexpr int kJumpRangeLabelId = 1001;

// What the command and the dialog exchange. The dialog shows row as its
// first proposal and, after OK, leaves the chosen line there; the range it
// offers is the line count of editor, read when it is needed.
struct LineNumberRequest {
    HWND editor = nullptr;
    int row = 1;  // counted from 1
    int col = 1;
};

// Runs the dialog, modal, owned by owner. 1 after OK (request.row is the
// chosen line, within 1 .. the line count), 0 after Cancel, Escape or the
// close box (request unchanged), -1 when the dialog could not be made.
INT_PTR AskLineNumber(HWND owner, LineNumberRequest& request);

// The command: asks with the caret's line proposed and puts the caret,
// nothing selected, at the start of the chosen line of editor.
void JumpToLine(HWND owner, HWND editor);
