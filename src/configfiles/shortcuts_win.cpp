#include "configfiles/shortcuts_win.h"

#include "configfiles/configreader_win.h"
#include "configfiles/lookups_win.h"
#include "configfiles/unknownnames.h"

#include <vector>

namespace {

struct ShortcutState {
    ShortcutTable table;
    HACCEL accelerators = nullptr;  // also handed to the message loop
};

ShortcutState g_shortcuts;

short CharacterKey(char c) { return VkKeyScanA(c); }

UINT HotkeyModifiers(BYTE flags) {
    UINT modifiers = 0;
    if (flags & FALT) modifiers |= MOD_ALT;
    if (flags & FCONTROL) modifiers |= MOD_CONTROL;
    if (flags & FSHIFT) modifiers |= MOD_SHIFT;
    return modifiers;
}

}  // namespace

HACCEL LoadShortcuts(HWND mainWindow) {
    char path[MAX_PATH];
    ConfigFilePath(path, "shortcut.txt");
    UniqueHeapBlock buffer = ReadWholeFile(path);
    const char* text = buffer ? static_cast<const char*>(buffer.get()) : "";

    // A program started again in the same process must not pile up tables.
    if (g_shortcuts.accelerators) DestroyAcceleratorTable(g_shortcuts.accelerators);
    g_shortcuts = ShortcutState();
    UnknownNames unknown;
    g_shortcuts.table = ParseShortcutFile(text, CharacterKey, unknown.Reporter());
    WarnUndefinedNames("shortcut.txt", unknown);

    std::vector<ACCEL> entries;
    for (const KeyBinding& b : g_shortcuts.table.accelerators) entries.push_back({b.flags, b.key, b.command});
    if (!entries.empty())
        g_shortcuts.accelerators = CreateAcceleratorTableA(entries.data(), static_cast<int>(entries.size()));

    // Every hotkey line's combination stays registered, and all of them run
    // the one hotkey command. Windows keeps several registrations under one
    // id, but Wine replaces the earlier one; an id per line (1000 for the
    // first) gives the same result on both. A combination another program
    // holds is simply not there.
    int id = kHotkeyId;
    for (const KeyBinding& b : g_shortcuts.table.hotkeys)
        RegisterHotKey(mainWindow, id++, HotkeyModifiers(b.flags), b.key);
    return g_shortcuts.accelerators;
}

const ShortcutTable& Shortcuts() { return g_shortcuts.table; }

const char* ShortcutText(int id) { return g_shortcuts.table.ShortcutText(id); }

WORD HotkeyCommand() { return g_shortcuts.table.hotkeyCommand; }

void OnHotKey(HWND hwnd) { SendMessageA(hwnd, WM_COMMAND, HotkeyCommand(), 0); }
