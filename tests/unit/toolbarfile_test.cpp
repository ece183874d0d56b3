/*
 * Tests the toolbar file parser, which turns each line of image, command and tooltip fields into a
 * button and keeps one tooltip per command. Render flattens the buttons into a single string, so
 * each case compares one line. Unknown image and command names are collected through NameReporter
 * in the order they are met. The later tests check the bound on the number of buttons and the
 * tooltip length.
 */
#include "configfiles/toolbarfile.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

void Collect(void* context, const char* name) { static_cast<std::vector<std::string>*>(context)->push_back(name); }

// "sep", "std:<index>" or "file:<name>", then "#<command>".
std::string Render(const ToolbarFile& toolbar) {
    std::string out;
    for (const ToolbarButtonRecord& b : toolbar.buttons) {
        // The bar goes only between buttons, giving strings like std:8#40003|sep#0.
        if (!out.empty()) out += "|";
        switch (b.kind) {
        case ButtonImageKind::Separator: out += "sep"; break;
        case ButtonImageKind::Standard: out += "std:" + std::to_string(b.image); break;
        case ButtonImageKind::File: out += "file:" + b.file; break;
        }
        out += "#" + std::to_string(b.command);
    }
    return out;
}

struct ToolbarCase {
    const char* name;
    const char* text;
    const char* buttons;
    std::vector<std::string> unknown;
    int tipCommand;
    const char* tip;
};
void PrintTo(const ToolbarCase& c, std::ostream* os) { *os << c.name; }

class ToolbarLines : public ::testing::TestWithParam<ToolbarCase> {};

TEST_P(ToolbarLines, GiveButtonsAndTooltips) {
    const ToolbarCase& c = GetParam();
    std::vector<std::string> unknown;
    ToolbarFile toolbar = ParseToolbarFile(c.text, NameReporter{Collect, &unknown});
    EXPECT_EQ(Render(toolbar), c.buttons);
    EXPECT_EQ(unknown, c.unknown);
    if (c.tipCommand) EXPECT_STREQ(toolbar.ToolTipText(c.tipCommand), c.tip);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolbarLines,
    ::testing::Values(
        ToolbarCase{"Empty", "", "", {}, 0, ""},
        ToolbarCase{"OnlyComments", "# STD_CUT,IDM_EDIT_CUT\r\n\r\n", "", {}, 0, ""},
        ToolbarCase{"Separator", "---\r\n", "sep#0", {}, 0, ""},
        ToolbarCase{"StandardImageWithTooltip", "STD_FILESAVE,IDM_FILE_SAVE,  Save the page  \r\n", "std:8#40003", {},
                    IDM_FILE_SAVE, "Save the page  "},
        ToolbarCase{"RestOfStdNameInAnyCase", "STD_filesave,IDM_FILE_SAVE\n", "std:8#40003", {}, IDM_FILE_SAVE, ""},
        ToolbarCase{"PrefixInOtherCaseIsAFile", "std_FILESAVE,IDM_FILE_SAVE\n", "file:std_FILESAVE#40003", {}, 0, ""},
        ToolbarCase{"BlankBeforePrefixIsAFile", " STD_COPY,IDM_EDIT_COPY\n", "file: STD_COPY#40011", {}, 0, ""},
        ToolbarCase{"ImageFieldKeepsItsBlanks", "STD_COPY ,IDM_EDIT_COPY\n", "std:0#40011", {"STD_COPY "}, 0, ""},
        ToolbarCase{"UnknownStdName", "STD_BOLD,IDM_EDIT_COPY,Copy\n", "std:0#40011", {"STD_BOLD"}, IDM_EDIT_COPY,
                    "Copy"},
        ToolbarCase{"BitmapFile", "wrap.bmp, IDM_FORMAT _WRAP ,Wrap lines\n", "file:wrap.bmp#40027", {},
                    IDM_FORMAT_WRAP, "Wrap lines"},
        ToolbarCase{"UnknownCommandStillAButtonWithoutTooltip", "STD_CUT,IDM_EDIT_CUTT,Cut\n", "std:0#65535",
                    {"IDM_EDIT_CUTT"}, IDM_EDIT_CUT, ""},
        ToolbarCase{"WarningsInFileOrder", "STD_X,IDM_Y\nSTD_Z,IDM_FILE_NEW\n", "std:0#65535|std:0#40001",
                    {"STD_X", "IDM_Y", "STD_Z"}, 0, ""},
        ToolbarCase{"NoCommandNoTooltip", "STD_HELP,,Help\n", "std:11#0", {}, 0, ""},
        ToolbarCase{"SeparatorKeepsItsCommand", "---,IDM_FILE_NEW,odd\n", "sep#40001", {}, IDM_FILE_NEW, "odd"},
        ToolbarCase{"SameCommandTwiceSecondTooltipWins", "STD_COPY,IDM_EDIT_COPY,First\nSTD_CUT,IDM_EDIT_COPY,Second\n",
                    "std:1#40011|std:0#40011", {}, IDM_EDIT_COPY, "Second"},
        ToolbarCase{"FourthFieldIgnored", "STD_FIND,IDM_EDIT_FIND,Find,more\n", "std:12#40014", {}, IDM_EDIT_FIND,
                    "Find"},
        ToolbarCase{"TabHashIsNoComment", "\t#,IDM_FILE_NEW\n", "file:\t##40001", {}, 0, ""},
        ToolbarCase{"EveryStdName",
                    "STD_CUT\nSTD_COPY\nSTD_PASTE\nSTD_UNDO\nSTD_REDOW\nSTD_DELETE\nSTD_FILENEW\nSTD_FILEOPEN\n"
                    "STD_FILESAVE\nSTD_PRINTPRE\nSTD_PROPERTIES\nSTD_HELP\nSTD_FIND\nSTD_REPLACE\nSTD_PRINT",
                    "std:0#0|std:1#0|std:2#0|std:3#0|std:4#0|std:5#0|std:6#0|std:7#0|std:8#0|std:9#0|std:10#0|"
                    "std:11#0|std:12#0|std:13#0|std:14#0",
                    {}, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToolbarBound, NoMoreButtonsThanTheBoundHoweverLongTheFile) {
    struct Case {
        size_t lines;
        size_t buttons;
    };
    const Case cases[] = {{1, 1}, {kMaxToolbarButtons, kMaxToolbarButtons},
                          {kMaxToolbarButtons + 1, kMaxToolbarButtons}, {5000, kMaxToolbarButtons}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        std::string text;
        // Lines start with 0 to 6 tabs, and each still yields one button whose command is
        // IDM_PAGE_NEW.
        for (size_t i = 0; i < c.lines; ++i) text += std::string(i % 7, '\t') + "STD_FILENEW,IDM_PAGE_NEW,New\r\n";
        std::vector<std::string> unknown;
        const ToolbarFile toolbar = ParseToolbarFile(text.c_str(), NameReporter{Collect, &unknown});
        EXPECT_EQ(toolbar.buttons.size(), c.buttons);
        EXPECT_EQ(toolbar.buttons.back().command, IDM_PAGE_NEW);
    }
    // The lines after the bound are not read at all: their names are not reported.
    std::string text;
    // Each line's command is unknown to the parser, so one name is reported per line read.
    for (size_t i = 0; i < kMaxToolbarButtons; ++i) text += "---,IDM_BAD" + std::to_string(i) + "\r\n";
    text += "---,IDM_BEYOND\r\n";
    std::vector<std::string> unknown;
    ParseToolbarFile(text.c_str(), NameReporter{Collect, &unknown});
    // Exactly one report per kept line shows that parsing itself stops at the bound, not just the
    // storing of buttons.
    ASSERT_EQ(unknown.size(), kMaxToolbarButtons);
    EXPECT_EQ(unknown.back(), "IDM_BAD" + std::to_string(kMaxToolbarButtons - 1));
}

TEST(ToolTips, CutAt79AndShownWholeAt79) {
    // A tooltip of exactly 79 characters is kept whole. The 200-character one loses its leading
    // blank and is then cut to 79.
    std::string tip79(79, 't');
    std::string text = "STD_CUT,IDM_EDIT_CUT," + tip79 + "\nSTD_COPY,IDM_EDIT_COPY, " + std::string(200, 'c') + "\n";
    ToolbarFile toolbar = ParseToolbarFile(text.c_str(), NameReporter{});
    EXPECT_EQ(std::string(toolbar.ToolTipText(IDM_EDIT_CUT)), tip79);
    EXPECT_EQ(std::string(toolbar.ToolTipText(IDM_EDIT_COPY)), std::string(79, 'c'));
    // Ids with no tooltip give an empty string.
    EXPECT_STREQ(toolbar.ToolTipText(39999), "");
    EXPECT_STREQ(toolbar.ToolTipText(41000), "");
}

}  // namespace
