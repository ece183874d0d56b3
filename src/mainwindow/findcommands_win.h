// The commands that show the find bar and drive it: IDM_SHOW_FB,
// IDM_EDIT_FIND, IDM_EDIT_FINDNEXT and IDM_EDIT_REPLACE; and its creation
// with what it needs from the main window.
#pragma once
#include <windows.h>

// Creates the find bar (hidden) on the main window and keeps its handle.
void CreateMainFindBar(HWND mainWindow);

// IDM_SHOW_FB: hides the bar when shown, else shows it; the layout follows;
// a shown bar gets the focus in its find field with the text selected, a
// hidden one gives it back to the editor; then the check states.
void ToggleFindBar();

// IDM_EDIT_FIND: shows the bar when hidden, then focuses the find field.
void FindCommand();
// IDM_EDIT_FINDNEXT: as IDM_EDIT_FIND, then find next.
void FindNextCommand();
// IDM_EDIT_REPLACE: shows the bar when hidden, then focuses the replace
// field (the find field while the page is read-only and replacing is off).
void ReplaceCommand();
