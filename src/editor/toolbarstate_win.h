// Keeping the toolbar's buttons in line with the program's state.
#pragma once
#include <windows.h>

#include "configfiles/commandstates.h"

// Sets the state of every button of the toolbar whose command has one;
// separators and other buttons keep the state they were created with.
void RefreshToolBarStates(HWND toolBar, const AppStateSnapshot& state);
