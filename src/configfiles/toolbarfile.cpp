/*
 * Parses toolbar.txt line by line into button records and a tooltip table: the first field picks
 * the image, the second names the command, and a third becomes the tooltip when the command has a
 * slot. Names the tables do not know go to the reporter and still yield a button.
 */
#include "configfiles/toolbarfile.h"

#include "configfiles/configreader.h"
#include "configfiles/nametables.h"

#include <cstring>

namespace {

bool IsStandardImageName(const char* field) { return std::strncmp(field, "STD_", 4) == 0; }

void ReadImage(ToolbarButtonRecord& button, const char* field, const NameReporter& report) {
    if (std::strcmp(field, "---") == 0) {
        button.kind = ButtonImageKind::Separator;
        button.image = 0;
    } else if (IsStandardImageName(field)) {
        button.kind = ButtonImageKind::Standard;
        int image = FindStdImage(field);
        // An unknown STD_ name is reported and falls back to image 0.
        if (image == kNotFound) {
            report.Report(field);
            image = 0;
        }
        button.image = image;
    } else {
        button.kind = ButtonImageKind::File;
        button.file = field;
    }
}

int ReadCommand(const char* field, const NameReporter& report) {
    if (field[0] == '\0') return 0;
    int id = FindCommandId(field);
    if (id != kNotFound) return id;
    report.Report(field);
    return kUnknownCommandId;
}

}  // namespace

ToolbarFile ParseToolbarFile(const char* buffer, const NameReporter& report) {
    ToolbarFile toolbar;
    const char* cursor = buffer;
    char field[kFieldSize];
    // Comment and empty lines do not count towards kMaxToolbarButtons; only pushed buttons do.
    while (!AtEnd(cursor) && toolbar.buttons.size() < kMaxToolbarButtons) {
        if (IsCommentOrEmptyLine(cursor)) {
            SkipLine(cursor);
            continue;
        }
        ToolbarButtonRecord button;
        NextField(field, cursor);
        ReadImage(button, field, report);

        NextField(field, cursor);
        StripBlanks(field);
        button.command = ReadCommand(field, report);

        // Command 0 and the unknown id have no slot, so the tooltip field of their line is never
        // read.
        if (IsCommandSlot(button.command)) {
            NextField(field, cursor);
            TrimLeading(field);
            field[kMaxToolTipLength] = '\0';  // the field holds 255; a tooltip 79
            toolbar.toolTip[button.command - kFirstCommand] = field;
        }
        toolbar.buttons.push_back(std::move(button));
        // Anything after the fields already read is dropped with the rest of the line.
        SkipLine(cursor);
    }
    return toolbar;
}
