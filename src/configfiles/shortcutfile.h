// The grammar of config\shortcut.txt: key bindings for the accelerator
// table, the key texts the menus show beside their labels, and the global
// hotkey. Pure logic: no Windows headers; the translation of a character to
// a virtual key is passed in.
#pragma once
#include "configfiles/commands.h"
#include "configfiles/grammarsupport.h"

#include <cstdint>
#include <string>
#include <vector>

// The flag bits of an accelerator entry (the values of the Win32 ACCEL form).
constexpr uint8_t kAccelVirtKey = 0x01;   // FVIRTKEY
constexpr uint8_t kAccelNoInvert = 0x02;  // FNOINVERT
constexpr uint8_t kAccelShift = 0x04;     // FSHIFT
constexpr uint8_t kAccelControl = 0x08;   // FCONTROL
constexpr uint8_t kAccelAlt = 0x10;       // FALT

// The accelerator table holds at most this many entries; later lines that
// would add one are ignored.
constexpr int kMaxAccelerators = 256;

// One binding: the modifier flags, the virtual key and the command.
struct KeyBinding {
    uint8_t flags = 0;
    uint16_t key = 0;
    uint16_t command = 0;
    bool operator==(const KeyBinding& other) const {
        return flags == other.flags && key == other.key && command == other.command;
    }
};

// Gives what VkKeyScanA gives for a character (virtual key in the low byte,
// shift state in the high byte; -1 when the layout has no such key).
using CharToVirtualKey = short (*)(char c);

struct ShortcutTable {
    // Ordinary bindings in file order: the accelerator table.
    std::vector<KeyBinding> accelerators;
    // Every hotkey line in file order; each combination is registered.
    std::vector<KeyBinding> hotkeys;
    // The command all the hotkeys run: that of the last hotkey line, 0 if none.
    uint16_t hotkeyCommand = 0;
    // Key text per command slot (40000 + index) as written, blanks removed.
    std::vector<std::string> keyText = std::vector<std::string>(kCommandSlots);

    // The key text of a command ("" when it has none or the id has no slot).
    const char* ShortcutText(int id) const;
    // True when at least one accelerator entry runs the command.
    bool HasAccelerator(int id) const;
};

// Reads a key text such as "ctrl+shift+s" into the entry. Empty text changes
// nothing; any other text sets FVIRTKEY | FNOINVERT, adds a flag per
// modifier and takes the last key it names (a key name or one character).
void ParseKeyCombination(KeyBinding& entry, const char* text, CharToVirtualKey charToKey, const NameReporter& report);

// Parses the whole text of shortcut.txt (NUL-terminated).
ShortcutTable ParseShortcutFile(const char* buffer, CharToVirtualKey charToKey, const NameReporter& report);

// A binding for these commands is the global hotkey, not an accelerator.
inline bool IsHotkeyCommand(int id) { return id == IDM_TASK_SHOWHIDE || id == IDM_TASK_SHOW; }
