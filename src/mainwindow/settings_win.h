// Reading JK.ini once after the main window exists and applying it to the
// windows, the page list and the options; writing it once at the end.
#pragma once

// Reads and applies the settings, shows the window (or leaves it in the
// tray) and loads the current page; makes the first page when there is none.
// An older file is upgraded after a question; a newer one is refused. Both
// refusals end the program at once.
void LoadSettings();

// Writes every page, option, bar and the placement; false (after a warning)
// when the file could not be written, with the old file left as it was.
bool SaveSettings();
