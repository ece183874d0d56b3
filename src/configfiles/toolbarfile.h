// The grammar of config\toolbar.txt: one button per line, with its image, its
// command and a tooltip text. Pure logic: no Windows headers.
#pragma once
#include "configfiles/commands.h"
#include "configfiles/grammarsupport.h"

#include <string>
#include <vector>

// Tooltip texts hold at most 79 characters (80 bytes with the NUL).
constexpr size_t kMaxToolTipLength = 79;

// The standard small images of the common controls take indexes 0 to 14;
// bitmap files named in toolbar.txt follow from 15 on.
constexpr int kFirstFileImage = 15;

// More buttons than this are no toolbar a screen can show (every command
// once and a separator between most of them fit): the lines after the last
// of them are not read.
constexpr size_t kMaxToolbarButtons = 128;

enum class ButtonImageKind { Separator, Standard, File };

struct ToolbarButtonRecord {
    ButtonImageKind kind = ButtonImageKind::Standard;
    int image = 0;          // the standard image index (0 for separators)
    std::string file;       // the bitmap file in config\, for kind File
    int command = 0;        // 0 when the field is empty, 65535 when the name is unknown
};

struct ToolbarFile {
    std::vector<ToolbarButtonRecord> buttons;  // in file order
    // Tooltip per command slot (40000 + index); a later line replaces.
    std::vector<std::string> toolTip = std::vector<std::string>(kCommandSlots);
    const char* ToolTipText(int id) const {
        return IsCommandSlot(id) ? toolTip[id - kFirstCommand].c_str() : "";
    }
};

// Parses the whole text of toolbar.txt (NUL-terminated). The image field is
// "---" (a separator), a name beginning with "STD_" (those four characters
// in capitals; the rest in any case) or a bitmap file name, taken exactly as
// written; the command name loses its blanks; the tooltip its leading ones.
// At most kMaxToolbarButtons lines become buttons.
ToolbarFile ParseToolbarFile(const char* buffer, const NameReporter& report);
