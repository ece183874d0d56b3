// The grammar of the menu files in config\ (menubar.txt and the context
// menus): a tree of items, each with a label, a command and an optional
// argument text. Pure logic: no Windows headers.
#pragma once
#include "configfiles/commands.h"
#include "configfiles/grammarsupport.h"
#include "configfiles/shortcutfile.h"

#include <string>
#include <vector>

// Labels, key texts included, hold at most 255 characters.
constexpr size_t kMaxLabelLength = 255;

struct MenuItem {
    std::string label;       // as shown, key text appended; "---" for a separator
    int id = 0;              // 0 for a popup header without a command
    bool separator = false;
    bool hasSubmenu = false; // lines below it were deeper (even if none of them made an item)
    std::vector<MenuItem> submenu;
};

// A command's argument text, in the order the menu lines set them: a later
// setting for the same command replaces an earlier one.
struct ArgumentSetting {
    int id = 0;
    std::string text;
};

struct MenuFile {
    bool hasMenu = false;  // false when no item line was found: the menu is none
    std::vector<MenuItem> items;
    std::vector<ArgumentSetting> arguments;
};

// Parses the whole text of a menu file (NUL-terminated). Lines are
// TABs (the depth), label, command name, argument; an item is a popup when
// the lines right after it are deeper. A line with an unknown command name
// gives no item, and the lines below it move up in its place. shortcuts may
// be null (no key texts).
MenuFile ParseMenuFile(const char* buffer, const ShortcutTable* shortcuts, const NameReporter& report);

// The label as shown: a command bound to an accelerator gets a TAB and its
// key text, unless the label ends in "_" (which is dropped instead) or
// already holds a TAB of its own. Cut at 255 characters.
std::string DecorateLabel(const std::string& label, int id, const ShortcutTable* shortcuts);

// One argument text per command slot (40000 + index).
struct CommandArguments {
    std::vector<std::string> text = std::vector<std::string>(kCommandSlots);
    const char* Of(int id) const { return IsCommandSlot(id) ? text[id - kFirstCommand].c_str() : ""; }
    void Apply(const MenuFile& file);
};
