// Keeping the toolbar's buttons and the menus' check marks in line with the
// program's state.
#pragma once
#include "mainwindow/commandstates.h"

// Sets the state of every toolbar button whose command has one; separators
// and other buttons keep the state they were created with.
void RefreshToolBarStates(const AppStateSnapshot& state);

// One snapshot, then all menus, then the toolbar. Called after every change
// of an option, a window's visibility, the current page or its read-only
// state, and after every selection change in the editor.
void RefreshCheckStates();
