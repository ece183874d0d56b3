// The snapshot of the program's state that the menu and toolbar states are
// computed from, and the facts it is gathered from.
#pragma once
#include <windows.h>

#include "configfiles/commandstates.h"

// Reads the windows and options once into a snapshot.
AppStateSnapshot GatherAppState();
