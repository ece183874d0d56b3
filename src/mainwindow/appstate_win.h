// The snapshot of the program's state that the menu and toolbar states are
// computed from, and the facts it is gathered from.
#pragma once
#include <windows.h>

#include "mainwindow/commandstates.h"

// The option integers: read by the state refresh, changed by the commands.
OptionIntegers& Options();

// Reads the windows and options once into a snapshot.
AppStateSnapshot GatherAppState();

// Facts owned by the editor, the page store and the tray icon. Each gives
// the neutral answer (no window, false) while its owner is not part of the
// program yet.
HWND CurrentEditorWindow();     // the current of the two rich-edit controls
bool CurrentPageIsReadOnly();   // the read-only attribute of the page's file
bool CurrentPageWordWrap();     // the current page's WordWrap field
bool TrayIconPresent();         // the tray icon has been added
// The window shade's answer to an activation (SC_RESTORE counts as one).
void ApplyWindowShadeOnActivation(HWND mainWindow);
