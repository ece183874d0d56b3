// The keyboard shortcuts and the global hotkey from config\shortcut.txt.
#pragma once
#include <windows.h>

#include "configfiles/shortcutfile.h"

// The id of the first hotkey line's registration; each further line takes
// the next id. WM_HOTKEY does not look at the id.
constexpr int kHotkeyId = 1000;

// Reads shortcut.txt (a missing file counts as an empty one), builds the
// accelerator table and returns it (none for no shortcut; it stays owned
// here), keeps the key texts and registers the hotkeys for the main window. Run before the menus are
// built: their labels carry the key texts.
HACCEL LoadShortcuts(HWND mainWindow);

// What was read, for the menus.
const ShortcutTable& Shortcuts();

// The key text of a command as written in shortcut.txt, blanks removed.
const char* ShortcutText(int id);

// The command every hotkey runs (0 when shortcut.txt has no hotkey line).
WORD HotkeyCommand();

// WM_HOTKEY, whatever its id: runs the hotkey's command.
void OnHotKey(HWND hwnd);
