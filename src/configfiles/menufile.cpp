#include "configfiles/menufile.h"

#include "configfiles/configreader.h"
#include "configfiles/nametables.h"

namespace {

struct ParseContext {
    const ShortcutTable* shortcuts;
    const NameReporter& report;
    MenuFile& file;
    // One field buffer for every level: a deeply nested file must not cost a
    // field buffer per level of recursion.
    char field[kFieldSize];
};

struct MenuLine {
    std::string label;
    int id = 0;
    std::string argument;
    bool known = true;
};

// Reads the fields of one item line and finishes the line.
MenuLine ReadMenuLine(const char*& cursor, ParseContext& ctx) {
    MenuLine line;
    NextField(ctx.field, cursor);
    TrimLeading(ctx.field);  // also takes away the TABs of the depth
    line.label = ctx.field;

    NextField(ctx.field, cursor);
    StripBlanks(ctx.field);
    if (ctx.field[0] != '\0') {
        line.id = FindCommandId(ctx.field);
        if (line.id == kNotFound) {
            ctx.report.Report(ctx.field);
            line.id = kUnknownCommandId;
            line.known = false;
            SkipLine(cursor);
            return line;
        }
    }
    NextField(ctx.field, cursor);
    StripBlanks(ctx.field);
    line.argument = ctx.field;
    SkipLine(cursor);
    return line;
}

// Reads the items of one menu: every line deeper than level, up to the first
// line that is not. Each item's own deeper lines become its submenu.
bool ParseLevel(const char*& cursor, int level, std::vector<MenuItem>& items, ParseContext& ctx) {
    bool found = false;
    while (!AtEnd(cursor)) {
        if (IsCommentOrEmptyLine(cursor)) {
            SkipLine(cursor);
            continue;
        }
        int depth = CountTabs(cursor);
        if (depth <= level) break;  // the line belongs to an outer menu
        found = true;
        MenuLine line = ReadMenuLine(cursor, ctx);
        if (!line.known) continue;  // its children are read as items of this menu

        MenuItem item;
        item.hasSubmenu = ParseLevel(cursor, depth, item.submenu, ctx);
        if (!line.argument.empty() && line.id != 0) ctx.file.arguments.push_back({line.id, line.argument});
        item.id = line.id;
        // Decided on the label as written: a key text must not turn a
        // separator into a text item.
        item.separator = line.label == "---";
        item.label = item.separator ? line.label : DecorateLabel(line.label, line.id, ctx.shortcuts);
        items.push_back(std::move(item));
    }
    return found;
}

}  // namespace

std::string DecorateLabel(const std::string& label, int id, const ShortcutTable* shortcuts) {
    std::string shown = label;
    // A command bound several times still gets its key text (or loses its
    // "_") only once.
    if (id != 0 && shortcuts && shortcuts->HasAccelerator(id)) {
        if (!shown.empty() && shown.back() == '_')
            shown.pop_back();
        else if (shown.find('\t') == std::string::npos)
            shown += std::string("\t") + shortcuts->ShortcutText(id);
    }
    if (shown.size() > kMaxLabelLength) shown.resize(kMaxLabelLength);
    return shown;
}

MenuFile ParseMenuFile(const char* buffer, const ShortcutTable* shortcuts, const NameReporter& report) {
    MenuFile file;
    ParseContext ctx{shortcuts, report, file, {}};
    const char* cursor = buffer;
    // The top level takes lines of depth 0 and more; a line can never be
    // shallower, so the whole text is read.
    file.hasMenu = ParseLevel(cursor, -1, file.items, ctx);
    return file;
}

void CommandArguments::Apply(const MenuFile& file) {
    for (const ArgumentSetting& setting : file.arguments)
        if (IsCommandSlot(setting.id)) text[setting.id - kFirstCommand] = setting.text;
}
