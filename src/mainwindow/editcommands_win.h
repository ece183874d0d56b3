// The commands that work on the editor and the current page's text, wrap and
// font.
#pragma once
#include <windows.h>

// IDM_FILE_NEW: empties the page. With text in it and the question option on
// the user is asked first; anything but Yes keeps the text. Selecting all
// copies the text to the clipboard where auto-copy applies, before it goes.
void ClearPage(HWND owner);

// IDM_FILE_OPEN: the same question, then the page's text is replaced by an
// outside file's (see OpenIntoPage), then auto-copy.
void OpenFileIntoPage(HWND owner);

// IDM_EDIT_SELECTALL: the whole text, then auto-copy.
void SelectAllAndAutoCopy();

// A plain editing message (undo, cut, paste, ...) to the current editor.
void SendToEditor(UINT message);
// The same, then the check states (cut and copy change what is usable).
void SendToEditorAndRefresh(UINT message);

// "date time" in the locale's default short date and time formats, without
// the user's overrides. False when the system cannot format either.
bool DateAndTimeText(char* text, int size);
// IDM_EDIT_DATEANDTIME: replaces the selection with it, undoably.
void InsertDateAndTime();

// IDM_EDIT_IMEON: opens the input method of the window when it is closed and
// closes it when it is open.
void ToggleImeOpenStatus(HWND hwnd);
// IDM_EDIT_RECONVERT: presses and releases the Convert key.
void PressConvertKey();

// IDM_FORMAT_WRAP: flips the current page's WordWrap and moves its text,
// selection and modify flag to the other editor.
void ToggleWordWrap();
// IDM_FORMAT_FONT: the font dialog on the current page's font; the page's
// font is applied afterwards whether it was changed or not.
void ChoosePageFont(HWND owner);
