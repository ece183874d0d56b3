/*
 * Tests the parser of the menu definition file and the shortcut file. Each menu line's leading
 * tabs give its depth, and the commas split it into label, command name and an argument. Unknown
 * command names go to a NameReporter. A parsed shortcut table is passed to ParseMenuFile or
 * DecorateLabel, which add each command's key text to its label. The argument fields become a
 * CommandArguments table through Apply.
 */
#include "configfiles/menufile.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

// Stands in for the system key lookup: a letter maps to its upper-case code and anything else
// gives -1, so "ctrl+bogus" yields key text but no accelerator.
short FakeVkKeyScan(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<short>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return c;
    return -1;
}

// Reporter callback: context is the vector that collects each unknown command name in the order
// reported.
void Collect(void* context, const char* name) { static_cast<std::vector<std::string>*>(context)->push_back(name); }

ShortcutTable Shortcuts(const char* text) { return ParseShortcutFile(text, FakeVkKeyScan, NameReporter{}); }

// A compact picture of a menu tree: items separated by "|", a command id
// after "#", a submenu in braces, a separator as "---", a TAB as "\t".
std::string Render(const std::vector<MenuItem>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        if (i) out += "|";
        for (char c : item.label) out += c == '\t' ? std::string("\\t") : std::string(1, c);
        if (item.separator) out += "(sep)";
        if (item.id) out += "#" + std::to_string(item.id);
        if (item.hasSubmenu) out += "{" + Render(item.submenu) + "}";
    }
    return out;
}

// A file with no menu lines renders as "none", which differs from a menu with no items, "[]".
std::string Render(const MenuFile& file) { return file.hasMenu ? "[" + Render(file.items) + "]" : "none"; }

struct MenuCase {
    const char* name;
    const char* text;
    const char* tree;
    std::vector<std::string> unknown;
};
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class MenuLines : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuLines, BuildTheTree) {
    const MenuCase& c = GetParam();
    std::vector<std::string> unknown;
    // Passing null for the shortcut table leaves labels undecorated.
    MenuFile file = ParseMenuFile(c.text, nullptr, NameReporter{Collect, &unknown});
    EXPECT_EQ(Render(file), c.tree);
    EXPECT_EQ(unknown, c.unknown);
}

// The rules these cases fix: only tabs at the line start count as depth, a line starting with "#"
// is a comment only in the first column, and an unknown popup command drops the popup but lifts
// its children one level up.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuLines,
    ::testing::Values(
        MenuCase{"EmptyFile", "", "none", {}},
        MenuCase{"OnlyComments", "# a menu\r\n\r\n#\tmore\r\n", "none", {}},
        MenuCase{"TwoPopups", "A\n\tB,IDM_FILE_NEW\n\tC,IDM_FILE_OPEN\nD\n\tE,IDM_FILE_EXIT\n",
                 "[A{B#40001|C#40002}|D{E#40007}]", {}},
        MenuCase{"JumpTwoLevelsDeeper", "A\n\t\tB,IDM_FILE_NEW\n\tC\n", "[A{B#40001|C}]", {}},
        MenuCase{"DeepNesting", "A\n\tB\n\t\tC,IDM_FILE_SAVE\n\tD\nE\n", "[A{B{C#40003}|D}|E]", {}},
        MenuCase{"UnknownPopupChildrenMoveUp", "File,IDM_FILE_MENU\n\tNew,IDM_FILE_NEW\n\tOpen,IDM_FILE_OPEN\n",
                 "[New#40001|Open#40002]", {"IDM_FILE_MENU"}},
        MenuCase{"UnknownNestedPopup", "A\n\tX,IDM_BAD\n\t\tY,IDM_FILE_NEW\n\t\t\tZ,IDM_FILE_OPEN\n\tW\n",
                 "[A{Y#40001{Z#40002}|W}]", {"IDM_BAD"}},
        MenuCase{"UnknownLeafIsDropped", "A\n\tX,IDM_NO\n\tY,IDM_FILE_NEW\n\tZ,IDM_NO2\n", "[A{Y#40001}]",
                 {"IDM_NO", "IDM_NO2"}},
        MenuCase{"PopupWhoseChildrenAreAllUnknown", "A\n\tX,IDM_NO\nB\n", "[A{}|B]", {"IDM_NO"}},
        MenuCase{"OnlyUnknownLines", "X,IDM_NO\n", "[]", {"IDM_NO"}},
        MenuCase{"SeparatorAndSeparatorWithCommand", "A\n\t---\n\t---,IDM_FILE_SAVE\n\t  ---\n",
                 "[A{---(sep)|---(sep)#40003|---(sep)}]", {}},
        MenuCase{"TrailingBlankIsNoSeparator", "A\n\t--- \n", "[A{--- }]", {}},
        MenuCase{"LeadingSpacesAreNoDepth", "A\n  B,IDM_FILE_NEW\n", "[A|B#40001]", {}},
        MenuCase{"TrailingBlanksOfLabelKept", "Save  ,IDM_FILE_SAVE\n", "[Save  #40003]", {}},
        MenuCase{"CommandNameLosesBlanks", "New, IDM_ FILE _NEW \n", "[New#40001]", {}},
        MenuCase{"TabHashIsNoComment", "A\n\t#x\n", "[A{#x}]", {}},
        MenuCase{"PopupWithCommand", "A,IDM_FORMAT_WRAP\n\tB\n", "[A#40027{B}]", {}},
        MenuCase{"EmptyLabel", "A\n\t,IDM_FILE_NEW\n", "[A{#40001}]", {}},
        MenuCase{"AliasNames", "A,IDM_SHOW_CNPB\nB,IDM_TOOL_AUTOCLIP\n", "[A#40034|B#40062]", {}},
        MenuCase{"CommandNamesAreCaseSensitive", "A,idm_file_new\n", "[]", {"idm_file_new"}},
        MenuCase{"LfOnlyCrOnlyAndNoFinalLineEnd", "A\r\tB\n\tC\r\n\tD", "[A{B|C|D}]", {}},
        MenuCase{"CommentsBetweenItems", "A\n# x\n\n\tB\n#\tC\nD\n", "[A{B}|D]", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuLines, NulEndsTheFile) {
    // The constructor copies five bytes, and the NUL appended after them ends c_str early, so
    // "\tC\n" is never seen.
    std::string text("A\n\tB\n", 5);
    text += '\0';
    text += "\tC\n";
    MenuFile file = ParseMenuFile(text.c_str(), nullptr, NameReporter{});
    EXPECT_EQ(Render(file), "[A{B}]");
}

struct LabelCase {
    const char* name;
    const char* label;
    int id;
    const char* shown;
};
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class LabelDecoration : public ::testing::TestWithParam<LabelCase> {};

// Blanks are removed from key text, so "Ctrl + S" shows as "Ctrl+S"; for two bindings of one
// command the later line's text is the one shown.
const char kShortcuts[] =
    "IDM_FILE_SAVE, Ctrl + S\n"
    "IDM_EDIT_FINDNEXT,f3\n"
    "IDM_EDIT_FINDNEXT,ctrl+g\n"
    "IDM_FILE_OPEN,ctrl+bogus\n"      // a key text but no accelerator
    "IDM_TASK_SHOWHIDE,ctrl+alt+j\n"  // the hotkey: no accelerator
    "IDM_FILE_EXIT,alt+f4\n";

TEST_P(LabelDecoration, AppendsTheKeyTextOnce) {
    const LabelCase& c = GetParam();
    ShortcutTable shortcuts = Shortcuts(kShortcuts);
    EXPECT_EQ(DecorateLabel(c.label, c.id, &shortcuts), c.shown);
}

// A trailing underscore removes one underscore and the key text only when the command has a shown
// shortcut; otherwise the label is left as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelDecoration,
    ::testing::Values(LabelCase{"KeyTextAfterATab", "&Save", IDM_FILE_SAVE, "&Save\tCtrl+S"},
                      LabelCase{"TrailingUnderscoreAsksForNone", "&Save_", IDM_FILE_SAVE, "&Save"},
                      LabelCase{"OnlyOneUnderscoreGoes", "&Save__", IDM_FILE_SAVE, "&Save_"},
                      LabelCase{"OwnTabKept", "&Save\tmine", IDM_FILE_SAVE, "&Save\tmine"},
                      LabelCase{"TwoBindingsOneText", "Find &next", IDM_EDIT_FINDNEXT, "Find &next\tctrl+g"},
                      LabelCase{"TwoBindingsUnderscore", "Find &next_", IDM_EDIT_FINDNEXT, "Find &next"},
                      LabelCase{"NoShortcutKeepsUnderscore", "E&xit now_", IDM_FILE_NEW, "E&xit now_"},
                      LabelCase{"KeyTextWithoutAcceleratorNotShown", "&Open", IDM_FILE_OPEN, "&Open"},
                      LabelCase{"HotkeyNotShown", "&Show_", IDM_TASK_SHOWHIDE, "&Show_"},
                      LabelCase{"IdZeroNeverDecorated", "File_", 0, "File_"},
                      LabelCase{"ExitWithKeyName", "E&xit", IDM_FILE_EXIT, "E&xit\talt+f4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LabelDecoration, WorksInsideTheTreeAndNotOnSeparators) {
    ShortcutTable shortcuts = Shortcuts(kShortcuts);
    MenuFile file = ParseMenuFile(
        "File\n\tSave,IDM_FILE_SAVE\n\tE&xit_,IDM_FILE_EXIT\n\t---,IDM_FILE_SAVE\n\tQuit_,IDM_FILE_NEW\n", &shortcuts,
        NameReporter{});
    EXPECT_EQ(Render(file), "[File{Save\\tCtrl+S#40003|E&xit#40007|---(sep)#40003|Quit_#40001}]");
}

TEST(LabelDecoration, LabelWithKeyTextIsCutAt255) {
    ShortcutTable shortcuts = Shortcuts(kShortcuts);
    std::string label(250, 'a');
    std::string shown = DecorateLabel(label, IDM_FILE_SAVE, &shortcuts);
    // 250 characters plus the tab and "Ctrl" make 255, where the text is cut.
    EXPECT_EQ(shown, label + "\tCtrl");
    std::string text = std::string(300, 'b') + ",IDM_FILE_NEW\n";
    MenuFile file = ParseMenuFile(text.c_str(), &shortcuts, NameReporter{});
    ASSERT_EQ(file.items.size(), 1u);
    EXPECT_EQ(file.items[0].label, std::string(255, 'b'));
    EXPECT_EQ(file.items[0].id, IDM_FILE_NEW) << "the rest of an overlong label must not spill into the next field";
}

TEST(Arguments, ThirdFieldWithBlanksRemovedLaterLineWins) {
    MenuFile file = ParseMenuFile(
        "Web\n"
        "\tSearch,IDM_EDIT_WEBSEARCH1, https://search.example/?q= $SELECT \n"
        "\tWiki,IDM_EDIT_WEBSEARCH2,https://w.example/$select,ignored\n"
        "\tNo command,,https://lost.example/\n"
        "\tSep,IDM_EDIT_WEBSEARCH3,\n"
        "\tAgain,IDM_EDIT_WEBSEARCH1,https://second.example/$SELECT\n"
        "\tBad,IDM_BAD,https://bad.example/\n",
        nullptr, NameReporter{});
    CommandArguments arguments;
    // Apply walks the recorded arguments in order, so a later one for the same command replaces an
    // earlier one.
    arguments.Apply(file);
    EXPECT_STREQ(arguments.Of(IDM_EDIT_WEBSEARCH1), "https://second.example/$SELECT");
    EXPECT_STREQ(arguments.Of(IDM_EDIT_WEBSEARCH2), "https://w.example/$select");
    EXPECT_STREQ(arguments.Of(IDM_EDIT_WEBSEARCH3), "");
    // A command with no argument, or a number outside the table, gives an empty string, not null.
    EXPECT_STREQ(arguments.Of(IDM_NULL), "");
    EXPECT_STREQ(arguments.Of(65535), "");
    // Only three arguments are recorded: the lines with no command, an empty third field or an
    // unknown command add none.
    ASSERT_EQ(file.arguments.size(), 3u);
    EXPECT_EQ(file.arguments[0].text, "https://search.example/?q=$SELECT");
}

TEST(Arguments, ChildrenAreSetBeforeTheirPopup) {
    // The popup line is finished only after its submenu, so its own argument
    // is the later one.
    MenuFile file =
        ParseMenuFile("P,IDM_EDIT_WEBSEARCH1,outer\n\tC,IDM_EDIT_WEBSEARCH1,inner\n", nullptr, NameReporter{});
    CommandArguments arguments;
    arguments.Apply(file);
    EXPECT_STREQ(arguments.Of(IDM_EDIT_WEBSEARCH1), "outer");
}

TEST(MenuLines, ThousandsOfLevelsDoNotExhaustTheStack) {
    std::string text;
    // Line n has n tabs, so each line is the only child of the one before and the tree is 3000
    // levels deep.
    for (int depth = 0; depth < 3000; ++depth) text += std::string(depth, '\t') + "x\n";
    MenuFile file = ParseMenuFile(text.c_str(), nullptr, NameReporter{});
    int levels = 0;
    // Counts levels by following the first child down until a list is empty, with a loop instead
    // of recursion.
    for (const std::vector<MenuItem>* items = &file.items; !items->empty(); items = &(*items)[0].submenu) ++levels;
    EXPECT_EQ(levels, 3000);
}

}  // namespace
