/*
 * Tests the parser for the shortcut file, whose lines pair a command name with a key combination
 * such as ctrl+s. Parsing goes through a fixed key layout and a reporter that collects every name
 * it cannot resolve. It yields a table of accelerators, a separate list of hotkeys and the key
 * text of each command. The parameterised cases each cover one line form, and the later tests
 * cover the key names, the hotkey commands and the table's bounds.
 */
#include "configfiles/shortcutfile.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print a binding that fails a comparison as its three fields.
void PrintTo(const KeyBinding& b, std::ostream* os) {
    *os << "{flags " << int(b.flags) << ", key " << b.key << ", command " << b.command << "}";
}

#include <string>
#include <vector>

namespace {

// A US layout as VkKeyScanA sees it: letters give their capital (with the
// shift state in the high byte for capitals), digits themselves, a few
// punctuation keys their OEM codes; "~" and bytes above 0x7F have no key.
short FakeVkKeyScan(char c) {
    // Lower-case letters map to the capital's code with no shift, while capitals also set 0x100.
    // The CapitalLetterSameKey case shows that the parser drops that shift byte, so CTRL+S and
    // ctrl+s bind the same key with the same flags.
    if (c >= 'a' && c <= 'z') return static_cast<short>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<short>(0x100 | c);
    if (c >= '0' && c <= '9') return c;
    if (c == '.') return 0xBE;
    if (c == '-') return 0xBD;
    if (c == '/') return 0xBF;
    // -1 means the character has no key, and the parser reports that character as an unknown name
    // (see CharacterWithoutAKey).
    return -1;
}

// NameReporter callback: appends each reported name to the vector given as context, so the report
// order is kept.
void Collect(void* context, const char* name) { static_cast<std::vector<std::string>*>(context)->push_back(name); }

struct Parsed {
    ShortcutTable table;
    std::vector<std::string> unknown;
};

Parsed Parse(const std::string& text) {
    Parsed p;
    // Every parse in this file uses the layout above and gathers its warnings into p.unknown.
    p.table = ParseShortcutFile(text.c_str(), FakeVkKeyScan, NameReporter{Collect, &p.unknown});
    return p;
}

// Every binding the parser makes carries these two flags, and any modifiers are added on top of
// them.
constexpr uint8_t kVirt = kAccelVirtKey | kAccelNoInvert;


struct ShortcutCase {
    const char* name;
    const char* text;
    std::vector<KeyBinding> accelerators;
    std::vector<std::string> unknown;
    int textCommand;       // a command whose key text is checked (0: none)
    // Expected ShortcutText of textCommand. An empty string means the command has no key text.
    const char* keyText;
};
void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }

class ShortcutLines : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(ShortcutLines, GiveTheBindingsKeyTextsAndWarnings) {
    const ShortcutCase& c = GetParam();
    Parsed p = Parse(c.text);
    EXPECT_EQ(p.table.accelerators, c.accelerators);
    EXPECT_EQ(p.unknown, c.unknown);
    // None of these cases names a hotkey command, so every binding must land among the
    // accelerators.
    EXPECT_TRUE(p.table.hotkeys.empty());
    // A textCommand of 0 skips the key-text check.
    if (c.textCommand) EXPECT_STREQ(p.table.ShortcutText(c.textCommand), c.keyText);
}

// Taken together, the cases show these rules. Fields may come in either order, and blanks are
// dropped everywhere, even inside names. Key names ignore case, but the IDM_ prefix does not. The
// last key token wins, and an empty token leaves no key. An unresolved name gives a warning and no
// binding, yet its key text is still stored. Only a '#' at line start begins a comment. A third
// field is ignored. A later line for the same command adds a binding and replaces its text, and
// IDM_TOOL_AUTOCLIP binds IDM_TOOL_WATCHCLIP.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortcutLines,
    ::testing::Values(
        ShortcutCase{"CommandThenKey", "IDM_FILE_SAVE,ctrl+s\r\n",
                     {{kVirt | kAccelControl, 'S', IDM_FILE_SAVE}}, {}, IDM_FILE_SAVE, "ctrl+s"},
        ShortcutCase{"KeyThenCommand", "ctrl+s,IDM_FILE_SAVE\r\n",
                     {{kVirt | kAccelControl, 'S', IDM_FILE_SAVE}}, {}, IDM_FILE_SAVE, "ctrl+s"},
        ShortcutCase{"BlanksAnywhere", " Ct rl + S ,\tIDM_ FILE_SAVE \r\n",
                     {{kVirt | kAccelControl, 'S', IDM_FILE_SAVE}}, {}, IDM_FILE_SAVE, "Ctrl+S"},
        ShortcutCase{"CapitalLetterSameKey", "IDM_FILE_SAVE,CTRL+S\n",
                     {{kVirt | kAccelControl, 'S', IDM_FILE_SAVE}}, {}, IDM_FILE_SAVE, "CTRL+S"},
        ShortcutCase{"LoneKeyNameAnyCase", "IDM_EDIT_DATEANDTIME,F5\n",
                     {{kVirt, 116, IDM_EDIT_DATEANDTIME}}, {}, IDM_EDIT_DATEANDTIME, "F5"},
        ShortcutCase{"AllModifiersAccumulate", "IDM_FILE_SAVE,Shift+ALT+ctrl+s\n",
                     {{kVirt | kAccelControl | kAccelAlt | kAccelShift, 'S', IDM_FILE_SAVE}}, {}, 0, ""},
        ShortcutCase{"NamedKeyWithModifier", "IDM_PAGE_NEXT, ctrl + tab\nIDM_PAGE_PREV,ctrl+shift+TAB\n",
                     {{kVirt | kAccelControl, 9, IDM_PAGE_NEXT},
                      {kVirt | kAccelControl | kAccelShift, 9, IDM_PAGE_PREV}}, {}, IDM_PAGE_PREV, "ctrl+shift+TAB"},
        ShortcutCase{"PunctuationKey", "IDM_EDIT_FIND,ctrl+.\n",
                     {{kVirt | kAccelControl, 0xBE, IDM_EDIT_FIND}}, {}, 0, ""},
        ShortcutCase{"SecondKeyWins", "IDM_FILE_SAVE,a+b\n", {{kVirt, 'B', IDM_FILE_SAVE}}, {}, 0, ""},
        ShortcutCase{"TrailingPlusMeansNoKey", "IDM_FILE_SAVE,ctrl++\n", {}, {}, IDM_FILE_SAVE, "ctrl++"},
        ShortcutCase{"EmptyTokenTakesTheKeyAway", "IDM_FILE_SAVE,ctrl+s++\n", {}, {}, IDM_FILE_SAVE, "ctrl+s++"},
        ShortcutCase{"PlusAloneMeansNoKey", "IDM_FILE_SAVE,ctrl+\n", {}, {}, IDM_FILE_SAVE, "ctrl+"},
        ShortcutCase{"ModifiersOnly", "IDM_FILE_SAVE,ctrl+alt\n", {}, {}, IDM_FILE_SAVE, "ctrl+alt"},
        ShortcutCase{"CommandOnly", "IDM_FILE_SAVE\n", {}, {}, IDM_FILE_SAVE, ""},
        ShortcutCase{"KeyOnly", "ctrl+s\n", {}, {}, 0, ""},
        ShortcutCase{"UnknownCommandAddsNothing", "IDM_FILE_SAVEE,ctrl+s\n", {}, {"IDM_FILE_SAVEE"}, 0, ""},
        ShortcutCase{"UnknownKeyNameKeepsTheKeyText", "IDM_FILE_SAVE,ctrl+home\n", {}, {"home"},
                     IDM_FILE_SAVE, "ctrl+home"},
        ShortcutCase{"WarningsInFileOrder", "ctrl+home,IDM_NOPE\nIDM_WHAT,f13\n", {},
                     {"home", "IDM_NOPE", "IDM_WHAT", "f13"}, 0, ""},
        ShortcutCase{"CharacterWithoutAKey", "IDM_FILE_SAVE,ctrl+~\n", {}, {"~"}, IDM_FILE_SAVE, "ctrl+~"},
        ShortcutCase{"PrefixIsCaseSensitive", "idm_file_save,ctrl+s\n", {}, {"idm_file_save"}, 0, ""},
        ShortcutCase{"ThirdFieldIgnored", "IDM_FILE_SAVE,ctrl+s,IDM_FILE_OPEN\n",
                     {{kVirt | kAccelControl, 'S', IDM_FILE_SAVE}}, {}, IDM_FILE_OPEN, ""},
        ShortcutCase{"CommentsAndTabHash", "# IDM_FILE_SAVE,ctrl+s\r\n\r\n\t#,IDM_FILE_NEW\r\n", {}, {"#"},
                     IDM_FILE_NEW, "#"},
        ShortcutCase{"LaterLineReplacesText", "IDM_EDIT_FINDNEXT,f3\nIDM_EDIT_FINDNEXT,ctrl+g\n",
                     {{kVirt, 114, IDM_EDIT_FINDNEXT}, {kVirt | kAccelControl, 'G', IDM_EDIT_FINDNEXT}}, {},
                     IDM_EDIT_FINDNEXT, "ctrl+g"},
        ShortcutCase{"AliasName", "IDM_TOOL_AUTOCLIP,ctrl+shift+w\n",
                     {{kVirt | kAccelControl | kAccelShift, 'W', IDM_TOOL_WATCHCLIP}}, {}, IDM_TOOL_WATCHCLIP,
                     "ctrl+shift+w"},
        ShortcutCase{"NoFinalLineEnd", "IDM_FILE_NEW,ctrl+n", {{kVirt | kAccelControl, 'N', IDM_FILE_NEW}}, {}, 0,
                     ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Each fixed key name resolves, in any case, to the code shown. Its flags stay at exactly kVirt,
// and no warning is given.
TEST(KeyNames, EveryNameInAnyCase) {
    struct { const char* name; uint16_t key; } names[] = {
        {"f1", 112}, {"F2", 113}, {"f3", 114}, {"f4", 115}, {"f5", 116}, {"f6", 117},
        {"f7", 118}, {"f8", 119}, {"f9", 120}, {"F10", 121}, {"f11", 122}, {"f12", 123},
        {"UP", 38}, {"left", 37}, {"Down", 40}, {"right", 39}, {"esc", 27}, {"Tab", 9},
    };
    for (auto& n : names) {
        KeyBinding entry;
        std::vector<std::string> unknown;
        ParseKeyCombination(entry, n.name, FakeVkKeyScan, NameReporter{Collect, &unknown});
        EXPECT_EQ(entry.key, n.key) << n.name;
        EXPECT_EQ(entry.flags, kVirt) << n.name;
        EXPECT_TRUE(unknown.empty()) << n.name;
    }
}

// Empty text leaves the entry as it came, without even adding kVirt. An empty NameReporter is
// accepted here because nothing gets reported.
TEST(ParseKeyCombination, EmptyTextChangesNothing) {
    KeyBinding entry{kAccelAlt, 65, 40003};
    ParseKeyCombination(entry, "", FakeVkKeyScan, NameReporter{});
    EXPECT_EQ(entry, (KeyBinding{kAccelAlt, 65, 40003}));
}

TEST(Hotkey, BindingBecomesTheHotkeyNotAnAccelerator) {
    // A SHOWHIDE line becomes a hotkey instead of an accelerator, yet its key text is still
    // available through ShortcutText.
    Parsed p = Parse("IDM_TASK_SHOWHIDE, ctrl+alt+shift+j\r\nIDM_FILE_SAVE,ctrl+s\r\n");
    ASSERT_EQ(p.table.hotkeys.size(), 1u);
    EXPECT_EQ(p.table.hotkeys[0], (KeyBinding{kVirt | kAccelControl | kAccelAlt | kAccelShift, 'J', IDM_TASK_SHOWHIDE}));
    EXPECT_EQ(p.table.hotkeyCommand, IDM_TASK_SHOWHIDE);
    ASSERT_EQ(p.table.accelerators.size(), 1u);
    EXPECT_EQ(p.table.accelerators[0].command, IDM_FILE_SAVE);
    EXPECT_FALSE(p.table.HasAccelerator(IDM_TASK_SHOWHIDE));
    EXPECT_STREQ(p.table.ShortcutText(IDM_TASK_SHOWHIDE), "ctrl+alt+shift+j");
}

TEST(Hotkey, EveryLineRegistersAndTheLastCommandWins) {
    // Every hotkey line is kept in file order, whichever field comes first, and hotkeyCommand
    // follows the last one.
    Parsed p = Parse("IDM_TASK_SHOW,alt+f12\nf11+ctrl,IDM_TASK_SHOWHIDE\n");
    ASSERT_EQ(p.table.hotkeys.size(), 2u);
    EXPECT_EQ(p.table.hotkeys[0], (KeyBinding{kVirt | kAccelAlt, 123, IDM_TASK_SHOW}));
    EXPECT_EQ(p.table.hotkeys[1], (KeyBinding{kVirt | kAccelControl, 122, IDM_TASK_SHOWHIDE}));
    EXPECT_EQ(p.table.hotkeyCommand, IDM_TASK_SHOWHIDE);
    EXPECT_TRUE(p.table.accelerators.empty());
}

TEST(Hotkey, NoneWithoutAHotkeyLine) {
    // "ctrl+" binds no key, so the SHOWHIDE line adds no hotkey and hotkeyCommand stays 0.
    // IDM_TASK_HIDE is an ordinary accelerator.
    Parsed p = Parse("IDM_TASK_SHOWHIDE,ctrl+\nIDM_TASK_HIDE,ctrl+h\n");
    EXPECT_TRUE(p.table.hotkeys.empty());
    EXPECT_EQ(p.table.hotkeyCommand, 0);
    ASSERT_EQ(p.table.accelerators.size(), 1u) << "only SHOW and SHOWHIDE are hotkeys";
    EXPECT_EQ(p.table.accelerators[0].command, IDM_TASK_HIDE);
}

TEST(Accelerators, TheTableHoldsTwoHundredFiftySixAndIgnoresTheRestWhole) {
    std::string text;
    // 255 copies plus the save line below fill the table to exactly its bound of 256.
    for (int i = 0; i < 255; ++i) text += "IDM_FILE_NEW,ctrl+n\n";
    text += "IDM_FILE_SAVE,ctrl+s\n";          // the 256th entry
    text += "IDM_FILE_OPEN,ctrl+o\n";          // beyond: ignored, key text too
    text += "IDM_FILE_SAVE,ctrl+shift+s\n";    // beyond: keeps the earlier key text
    text += "IDM_TASK_SHOWHIDE,ctrl+alt+j\n";  // hotkeys are not in the table
    text += "IDM_FILE_SAVEAS,ctrl+alt\n";      // binds nothing, so its key text counts
    Parsed p = Parse(text);
    // Past the bound, a binding line is dropped whole, key text included. Hotkey lines and lines
    // that bind no key still take effect.
    ASSERT_EQ(p.table.accelerators.size(), 256u);
    EXPECT_EQ(p.table.accelerators.back().command, IDM_FILE_SAVE);
    EXPECT_FALSE(p.table.HasAccelerator(IDM_FILE_OPEN));
    EXPECT_STREQ(p.table.ShortcutText(IDM_FILE_OPEN), "");
    EXPECT_STREQ(p.table.ShortcutText(IDM_FILE_SAVE), "ctrl+s");
    EXPECT_EQ(p.table.hotkeyCommand, IDM_TASK_SHOWHIDE);
    EXPECT_STREQ(p.table.ShortcutText(IDM_FILE_SAVEAS), "ctrl+alt");
}

TEST(ShortcutText, LongKeyTextIsCutAt255AndOddIdsAreEmpty) {
    // Key text is kept only up to 255 characters. Ids with no entry, such as 39999, 41000 and
    // 65535, give an empty string.
    std::string text = "IDM_FILE_SAVE," + std::string(300, 'x') + "\n";
    Parsed p = Parse(text);
    EXPECT_EQ(std::string(p.table.ShortcutText(IDM_FILE_SAVE)), std::string(255, 'x'));
    EXPECT_STREQ(p.table.ShortcutText(39999), "");
    EXPECT_STREQ(p.table.ShortcutText(41000), "");
    EXPECT_STREQ(p.table.ShortcutText(65535), "");
}

}  // namespace
