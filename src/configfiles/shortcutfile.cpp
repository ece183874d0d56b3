#include "configfiles/shortcutfile.h"

#include "configfiles/configreader.h"
#include "configfiles/nametables.h"

#include <cstring>

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (AsciiLower(*a) != AsciiLower(*b)) return false;
    return *a == *b;
}

bool StartsWithCommandPrefix(const char* field) { return std::strncmp(field, "IDM_", 4) == 0; }

// A character the keyboard layout cannot type has no key. Reported like an
// unknown key name, so the user learns why the binding does nothing.
uint16_t KeyOfCharacter(const char* token, CharToVirtualKey charToKey, const NameReporter& report) {
    short scan = charToKey ? charToKey(token[0]) : -1;
    if (scan == -1) {
        report.Report(token);
        return 0;
    }
    return static_cast<uint16_t>(scan & 0xFF);
}

uint16_t KeyOfName(const char* token, const NameReporter& report) {
    if (token[0] == '\0') return 0;
    int key = FindKeyName(token);
    if (key == kNotFound) {
        report.Report(token);
        return 0;
    }
    return static_cast<uint16_t>(key);
}

}  // namespace

const char* ShortcutTable::ShortcutText(int id) const {
    if (!IsCommandSlot(id)) return "";
    return keyText[id - kFirstCommand].c_str();
}

bool ShortcutTable::HasAccelerator(int id) const {
    for (const KeyBinding& entry : accelerators)
        if (entry.command == id) return true;
    return false;
}

void ParseKeyCombination(KeyBinding& entry, const char* text, CharToVirtualKey charToKey, const NameReporter& report) {
    if (text[0] == '\0') return;
    entry.flags = kAccelVirtKey | kAccelNoInvert;
    const char* cursor = text;
    char token[kFieldSize];
    while (NextToken(token, cursor, "+\r\n")) {
        if (EqualsNoCase(token, "ctrl"))
            entry.flags |= kAccelControl;
        else if (EqualsNoCase(token, "alt"))
            entry.flags |= kAccelAlt;
        else if (EqualsNoCase(token, "shift"))
            entry.flags |= kAccelShift;
        else if (std::strlen(token) == 1)
            entry.key = KeyOfCharacter(token, charToKey, report);
        else
            // An empty token (two "+" in a row, or one at the start) takes
            // the key away again: "ctrl++" binds nothing.
            entry.key = KeyOfName(token, report);
    }
}

ShortcutTable ParseShortcutFile(const char* buffer, CharToVirtualKey charToKey, const NameReporter& report) {
    ShortcutTable table;
    const char* cursor = buffer;
    while (!AtEnd(cursor)) {
        if (IsCommentOrEmptyLine(cursor)) {
            SkipLine(cursor);
            continue;
        }
        KeyBinding entry;
        int command = 0;
        char keyText[kFieldSize] = "";
        // Command and key may come in either order.
        for (int field = 0; field < 2; ++field) {
            char text[kFieldSize];
            NextField(text, cursor);
            StripBlanks(text);
            if (StartsWithCommandPrefix(text)) {
                command = FindCommandId(text);
                if (command == kNotFound) {
                    report.Report(text);
                    command = kUnknownCommandId;
                }
            } else {
                ParseKeyCombination(entry, text, charToKey, report);
                if (text[0] != '\0') std::memcpy(keyText, text, std::strlen(text) + 1);
            }
        }
        SkipLine(cursor);

        // A misspelt command name makes the whole line count for nothing.
        if (command == 0 || command == kUnknownCommandId) continue;
        entry.command = static_cast<uint16_t>(command);
        bool binds = entry.flags != 0 && entry.key != 0;
        bool hotkey = IsHotkeyCommand(command);
        // Beyond the table's size a line is ignored whole, key text included,
        // so no menu shows a key that does nothing.
        if (binds && !hotkey && static_cast<int>(table.accelerators.size()) >= kMaxAccelerators) continue;

        if (keyText[0] != '\0') table.keyText[command - kFirstCommand] = keyText;
        if (!binds) continue;
        if (hotkey) {
            table.hotkeys.push_back(entry);
            table.hotkeyCommand = entry.command;
        } else {
            table.accelerators.push_back(entry);
        }
    }
    return table;
}
