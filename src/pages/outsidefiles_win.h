// Open and Save As: the current page's text from and to a text file anywhere
// on disk, chosen in the standard file dialogs. Neither creates, renames or
// switches pages.
#pragma once
#include <windows.h>
#include <commdlg.h>

// The standard dialogs as a seam: GetSaveFileNameA when save is true, else
// GetOpenFileNameA. Tests put a function here that answers the dialog.
using FileDialogFunction = BOOL (*)(OPENFILENAMEA* dialog, bool save);
void SetFileDialogFunction(FileDialogFunction function);  // nullptr: the system's

// Replaces the editor's whole text with the chosen file's and marks the page
// modified, so that the text goes into the page's own file at its next
// save; the page's name, file and options stay. True when the text was
// replaced; false when the user cancelled or the file could not be read
// (after a warning naming it).
bool OpenIntoPage(HWND owner, HWND editor);

// Writes a copy of the editor's text to the chosen file, the way page files
// are written: through a temporary file that replaces the target only when
// complete, so a failed write leaves an existing file as it was. The
// editor's modify flag and the page are left alone. True when the file was
// written; false when the user cancelled or it failed (after a warning
// naming the file).
bool SavePageAs(HWND owner, HWND editor);
