/*
 * Checks the small helpers the program uses at start-up: turning a packed version number into
 * display text and into a tag safe for file names, finding the arguments after the program name in
 * a raw command line, spotting switches in them, and splitting a path into drive, directory, name
 * and extension. Each test runs a table of inputs and prints the failing input with its result.
 */
#include "common/cmdline.h"
#include "shell/version.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Version, FormatsEveryDigit) {
    // The number reads as major·10000 + minor·100 + letter·10 + stage. So 123459 is 12, 34, letter
    // 5 ('e') and stage 9, a release. Stages 0 and 1 each add their own two-byte marker, and 2 to
    // 4 add stage 1's marker plus the digit. Stages 5 to 8 give RC1 to RC4, so 11498 is letter 9
    // ('i') with RC4.
    struct { int number; const char* text; } cases[] = {
        {11409, "1.14"},
        {11400, "1.14\x83\xBF"},
        {11401, "1.14\x83\xC0"},
        {11402, "1.14\x83\xC0" "2"},
        {11404, "1.14\x83\xC0" "4"},
        {11415, "1.14aRC1"},
        {11498, "1.14iRC4"},
        {20509, "2.05"},
        {123459, "12.34e"},
    };
    for (auto& c : cases) EXPECT_STREQ(FormatVersion(c.number), c.text) << c.number;
    // The program's own version must come out as four characters, so it has to be a release with a
    // one-digit major, a two-digit minor and no letter, like 1.14.
    EXPECT_EQ(std::string(FormatVersion(ProgramVersion)).size(), 4u);
}

TEST(Version, TagIsPlainTextForFileNames) {
    // Tags spell the stages in ASCII after a hyphen (alpha, beta, betaN, rcN) and keep the letter
    // before it. A release's tag has no suffix at all.
    struct { int number; const char* tag; } cases[] = {
        {11409, "1.14"},
        {11400, "1.14-alpha"},
        {11401, "1.14-beta"},
        {11403, "1.14-beta3"},
        {11415, "1.14a-rc1"},
        {11498, "1.14i-rc4"},
        {20509, "2.05"},
        {123459, "12.34e"},
    };
    for (auto& c : cases) EXPECT_EQ(VersionTag(c.number), c.tag) << c.number;
    // A release's tag is its version text.
    EXPECT_EQ(VersionTag(11409), FormatVersion(11409));
}

TEST(CommandLine, TailSkipsTheProgramName) {
    // The program name ends at its closing quote or at the first blank, and blanks, tabs, CR and
    // LF after it are skipped. A quote that never closes swallows the whole line, which leaves an
    // empty tail.
    struct { const char* line; const char* tail; } cases[] = {
        {"\"C:\\Program Files\\Jotwick.exe\" /tray", "/tray"},
        {"C:\\Jotwick.exe   /hide x", "/hide x"},
        {"Jotwick.exe", ""},
        {"\"unterminated /tray", ""},
        {"\"a\"\t\r\n /notray", "/notray"},
    };
    for (auto& c : cases) EXPECT_STREQ(CommandLineTail(c.line), c.tail) << c.line;
}

TEST(CommandLine, Switches) {
    // Switches are found by plain, case-sensitive substring search. So "x/trayful" counts as
    // /tray, while "/notray" does not, since no slash stands right before its "tray".
    struct { const char* tail; bool tray, notray, hide; } cases[] = {
        {"", false, false, false},
        {"/tray", true, false, false},
        {"/TRAY /Hide", false, false, false},        // case-sensitive
        {"x/trayful", true, false, false},           // substring counts
        {"/notray", false, true, false},
        {"/tray /notray", true, true, false},
        {"/hide", false, false, true},
        {"/tray/hide", true, false, true},
    };
    for (auto& c : cases) {
        Switches s = ParseSwitches(c.tail);
        EXPECT_EQ(s.tray, c.tray) << c.tail;
        EXPECT_EQ(s.notray, c.notray) << c.tail;
        EXPECT_EQ(s.hide, c.hide) << c.tail;
    }
}

TEST(SplitPath, Parts) {
    // The drive is only a letter and colon at the start, so a UNC path has none. The directory
    // runs through the last slash of either kind, and the extension starts at the last dot after
    // it. So "a.b/" stays in the directory, and x.tar.gz keeps only .gz.
    struct { const char* path, *drive, *dir, *name, *ext; } cases[] = {
        {"C:\\Tools\\Jotwick\\Jotwick.exe", "C:", "\\Tools\\Jotwick\\", "Jotwick", ".exe"},
        {"Z:/tmp/a.b/prog", "Z:", "/tmp/a.b/", "prog", ""},
        {"\\\\server\\share\\x.tar.gz", "", "\\\\server\\share\\", "x.tar", ".gz"},
        {"name", "", "", "name", ""},
        {"C:x.txt", "C:", "", "x", ".txt"},
    };
    for (auto& c : cases) {
        PathParts p = SplitPath(c.path);
        EXPECT_STREQ(p.drive, c.drive) << c.path;
        EXPECT_STREQ(p.dir, c.dir) << c.path;
        EXPECT_STREQ(p.name, c.name) << c.path;
        EXPECT_STREQ(p.ext, c.ext) << c.path;
    }
}

}  // namespace
