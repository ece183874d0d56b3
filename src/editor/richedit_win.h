// Typed wrappers for the rich edit and edit messages the program sends, so
// the casts live in one place.
#pragma once
#include <windows.h>
#include <richedit.h>

inline CHARRANGE RichEdit_GetSel(HWND edit) {
    // Starting at {0, 0} gives an empty range at the start if the send fails.
    CHARRANGE range = {0, 0};
    SendMessageA(edit, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    return range;
}
// From two positions; cpMin 0 with cpMax -1 selects all the text.
inline void RichEdit_SetSel(HWND edit, LONG first, LONG last) {
    CHARRANGE range = {first, last};
    SendMessageA(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}
// For a range already at hand, such as a search's chrgText.
inline void RichEdit_SetSel(HWND edit, CHARRANGE range) {
    SendMessageA(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}
// Some rich edits answer -1 instead of 1 for "modified": compare with 0.
inline bool RichEdit_GetModify(HWND edit) { return SendMessageA(edit, EM_GETMODIFY, 0, 0) != 0; }
inline void RichEdit_SetModify(HWND edit, bool modified) { SendMessageA(edit, EM_SETMODIFY, modified ? TRUE : FALSE, 0); }
inline int RichEdit_GetLineCount(HWND edit) { return static_cast<int>(SendMessageA(edit, EM_GETLINECOUNT, 0, 0)); }
inline int RichEdit_LineFromChar(HWND edit, LONG index) {
    // Unlike EM_LINEFROMCHAR, this message takes the character index in lParam.
    return static_cast<int>(SendMessageA(edit, EM_EXLINEFROMCHAR, 0, index));
}
// A line of -1 means the caret's line; a line past the end answers -1.
inline int RichEdit_LineIndex(HWND edit, int line) { return static_cast<int>(SendMessageA(edit, EM_LINEINDEX, line, 0)); }
// Copies the selection into buf, which must hold the selection and its NUL.
inline LONG RichEdit_GetSelText(HWND edit, char* buf) {
    // Answers the number of characters copied, the NUL not counted.
    return static_cast<LONG>(SendMessageA(edit, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(buf)));
}
inline void RichEdit_ReplaceSel(HWND edit, const char* text, bool undoable) {
    // TRUE lets the replacement be undone; text must be NUL-terminated.
    SendMessageA(edit, EM_REPLACESEL, undoable ? TRUE : FALSE, reinterpret_cast<LPARAM>(text));
}
// The limit goes in lParam; wParam is unused.
inline void RichEdit_ExLimitText(HWND edit, LONG limit) { SendMessageA(edit, EM_EXLIMITTEXT, 0, limit); }
inline DWORD RichEdit_GetLangOptions(HWND edit) { return static_cast<DWORD>(SendMessageA(edit, EM_GETLANGOPTIONS, 0, 0)); }
inline void RichEdit_SetLangOptions(HWND edit, DWORD options) { SendMessageA(edit, EM_SETLANGOPTIONS, 0, options); }
inline void RichEdit_AutoUrlDetect(HWND edit, bool on) { SendMessageA(edit, EM_AUTOURLDETECT, on ? TRUE : FALSE, 0); }
inline DWORD RichEdit_GetEventMask(HWND edit) { return static_cast<DWORD>(SendMessageA(edit, EM_GETEVENTMASK, 0, 0)); }
inline void RichEdit_SetEventMask(HWND edit, DWORD mask) { SendMessageA(edit, EM_SETEVENTMASK, 0, mask); }
inline void RichEdit_SetLeftMargin(HWND edit, int pixels) {
    // Only EC_LEFTMARGIN is set, so the high word, the right margin, is ignored.
    SendMessageA(edit, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(pixels, 0));
}
inline void RichEdit_SetReadOnly(HWND edit, bool readOnly) { SendMessageA(edit, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0); }
inline void RichEdit_SetBkgndColor(HWND edit, COLORREF color) { SendMessageA(edit, EM_SETBKGNDCOLOR, 0, color); }
// True when the control took the stops (some rich edits ignore the message).
inline bool RichEdit_SetTabStops(HWND edit, int count, const int* stops) {
    return SendMessageA(edit, EM_SETTABSTOPS, count, reinterpret_cast<LPARAM>(stops)) != 0;
}
inline bool RichEdit_SetParaFormat(HWND edit, PARAFORMAT& format) {
    // The caller sets cbSize and dwMask; only the fields the mask names are applied.
    return SendMessageA(edit, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format)) != 0;
}
inline void RichEdit_GetParaFormat(HWND edit, PARAFORMAT& format) {
    SendMessageA(edit, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
}
inline bool RichEdit_SetCharFormatAll(HWND edit, CHARFORMATA& format) {
    // SCF_ALL changes the whole text, SCF_DEFAULT below the format new text starts with.
    return SendMessageA(edit, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format)) != 0;
}
inline bool RichEdit_SetCharFormatDefault(HWND edit, CHARFORMATA& format) {
    return SendMessageA(edit, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)) != 0;
}
inline void RichEdit_GetCharFormat(HWND edit, CHARFORMATA& format, bool selection) {
    // false reads the default format rather than the selection's.
    SendMessageA(edit, EM_GETCHARFORMAT, selection ? SCF_SELECTION : SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
}
inline bool RichEdit_CanUndo(HWND edit) { return SendMessageA(edit, EM_CANUNDO, 0, 0) != 0; }
inline bool RichEdit_CanRedo(HWND edit) { return SendMessageA(edit, EM_CANREDO, 0, 0) != 0; }
inline LONG RichEdit_StreamIn(HWND edit, UINT format, EDITSTREAM& stream) {
    // The format picks text or rich text; the callback in stream supplies the bytes, and the
    // answer is the count of characters read in.
    return static_cast<LONG>(SendMessageA(edit, EM_STREAMIN, format, reinterpret_cast<LPARAM>(&stream)));
}
inline LONG RichEdit_StreamOut(HWND edit, UINT format, EDITSTREAM& stream) {
    return static_cast<LONG>(SendMessageA(edit, EM_STREAMOUT, format, reinterpret_cast<LPARAM>(&stream)));
}
// The start of the match (its range in find.chrgText), or -1 when there is none.
inline LONG RichEdit_FindTextEx(HWND edit, DWORD flags, FINDTEXTEXA& find) {
    // With FR_DOWN the search runs from chrg.cpMin toward cpMax; without it, backward.
    return static_cast<LONG>(SendMessageA(edit, EM_FINDTEXTEX, flags, reinterpret_cast<LPARAM>(&find)));
}
// Reads the style bit rather than sending a message.
inline bool RichEdit_IsReadOnly(HWND edit) { return (GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) != 0; }
// EM_SETSEL with 0 and -1 selects all the text of a plain edit control.
inline void Edit_SelectAllPlain(HWND edit) { SendMessageA(edit, EM_SETSEL, 0, -1); }
