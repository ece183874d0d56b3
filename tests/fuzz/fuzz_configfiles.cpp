// Feeds arbitrary bytes to the grammars of the menu, shortcut and toolbar
// files, and checks what every reader promises: bounded texts, valid ids,
// and no read past the buffer.
#include "configfiles/menufile.h"
#include "configfiles/shortcutfile.h"
#include "configfiles/toolbarfile.h"
#include "configfiles/configreader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Bytes below 0x80 map to themselves as key codes and every other byte to -1, so the shortcut
// parser sees both kinds of lookup result.
short AnyKey(char c) { return static_cast<unsigned char>(c) < 0x80 ? static_cast<short>(c) : -1; }

// Reporter callback: any name reported by a parser must fit a field with its terminator.
void CheckName(void*, const char* name) {
    if (std::char_traits<char>::length(name) >= kFieldSize) __builtin_trap();
}

// Accepted ids: 0, the unknown-command id, or a command from kFirstCommand to kLastCommand
// inclusive.
bool ValidId(int id) { return id == 0 || id == kUnknownCommandId || (id >= kFirstCommand && id <= kLastCommand); }

void CheckItems(const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.label.size() > kMaxLabelLength) __builtin_trap();
        // ValidId alone would pass kUnknownCommandId; menu items must not carry it.
        if (item.id == kUnknownCommandId || !ValidId(item.id)) __builtin_trap();
        // Only an item flagged as having a submenu may hold submenu items; the check recurses
        // through every level.
        if (!item.hasSubmenu && !item.submenu.empty()) __builtin_trap();
        CheckItems(item.submenu);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    NameReporter report{CheckName, nullptr};

    // The same bytes go to all three grammars; the shortcut table comes first because the menu
    // parse takes it.
    ShortcutTable shortcuts = ParseShortcutFile(text.c_str(), AnyKey, report);
    if (shortcuts.accelerators.size() > static_cast<size_t>(kMaxAccelerators)) __builtin_trap();
    for (const KeyBinding& b : shortcuts.accelerators)
        if (b.flags == 0 || b.key == 0 || !ValidId(b.command) || IsHotkeyCommand(b.command)) __builtin_trap();
    for (const KeyBinding& b : shortcuts.hotkeys)
        if (!IsHotkeyCommand(b.command)) __builtin_trap();
    for (const std::string& keyText : shortcuts.keyText)
        if (keyText.size() >= kFieldSize) __builtin_trap();

    MenuFile menu = ParseMenuFile(text.c_str(), &shortcuts, report);
    if (!menu.hasMenu && !menu.items.empty()) __builtin_trap();
    CheckItems(menu.items);
    CommandArguments arguments;
    // Arguments taken from the parsed menu must each fit a field as well.
    arguments.Apply(menu);
    for (const std::string& argument : arguments.text)
        if (argument.size() >= kFieldSize) __builtin_trap();

    ToolbarFile toolbar = ParseToolbarFile(text.c_str(), report);
    for (const ToolbarButtonRecord& b : toolbar.buttons) {
        if (!ValidId(b.command)) __builtin_trap();
        // A Standard-kind button must use an image index from 0 up to, but not including,
        // kFirstFileImage.
        if (b.kind == ButtonImageKind::Standard && (b.image < 0 || b.image >= kFirstFileImage)) __builtin_trap();
        if (b.file.size() >= kFieldSize) __builtin_trap();
    }
    for (const std::string& tip : toolbar.toolTip)
        if (tip.size() > kMaxToolTipLength) __builtin_trap();
    return 0;
}
