// Placeholder until the menus and the toolbar are merged in.
#include "mainwindow/commands_win.h"
void RefreshCheckStates() {}
