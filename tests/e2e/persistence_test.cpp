// The built program keeps what the user typed across a restart, and leaves
// a settings file it cannot read untouched.
#include "processdriver.h"
#include "settings/settingsfile.h"
#include "testsupport.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace {

constexpr DWORD kWait = 20000;
// Menu command identifiers, sent to the main window as WM_COMMAND.
constexpr WPARAM kPageNew = 40048;   // IDM_PAGE_NEW
constexpr WPARAM kFileExit = 40007;  // IDM_FILE_EXIT

void TypeInto(HWND editor, const char* text) {
    // Each byte goes through unsigned char so bytes above 127 are not sign-extended into a
    // negative WPARAM; lParam 1 is a repeat count of one.
    for (const char* p = text; *p; ++p) SendMessageA(editor, WM_CHAR, static_cast<unsigned char>(*p), 1);
}

TEST(Persistence, TypedPagesComeBackAfterARestart) {
    TempProgramFolder folder;
    InstallProgram(folder);
    {
        ProgramProcess program;
        ASSERT_TRUE(program.Start(folder));
        HWND main = program.WaitForWindow("Jotwick_Class", kWait);
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(WaitForPageLoaded(main));
        TypeInto(VisibleEditor(main), "first words");
        // After the new-page command, VisibleEditor returns the new page's editor, so the second
        // text lands on page 2.
        SendMessageA(main, WM_COMMAND, kPageNew, 0);
        TypeInto(VisibleEditor(main), "second page");
        // SendMessage returns only after the exit command has been handled, before the wait for
        // the process to end.
        SendMessageA(main, WM_COMMAND, kFileExit, 0);
        ASSERT_TRUE(program.WaitForExit(kWait));
        EXPECT_EQ(program.ExitCode(), 0u);
    }
    // Each page is kept in its own file, numbered in the order the pages were made.
    EXPECT_EQ(folder.ReadFile("memo\\Memo[1].txt"), "first words");
    EXPECT_EQ(folder.ReadFile("memo\\Memo[2].txt"), "second page");
    ASSERT_TRUE(folder.Exists("JK.ini"));

    ProgramProcess again;
    ASSERT_TRUE(again.Start(folder));
    HWND main = again.WaitForWindow("Jotwick_Class", kWait);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(WaitForPageLoaded(main));
    HWND tabs = FindWindowExA(main, nullptr, "SysTabControl32", nullptr);
    // Both pages come back, and the selection is index 1, the page that was current at exit.
    EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(TextOf(VisibleEditor(main)), "second page");
    SendMessageA(main, WM_COMMAND, kFileExit, 0);
    ASSERT_TRUE(again.WaitForExit(kWait));
    EXPECT_EQ(again.ExitCode(), 0u);
}

// A settings file of another version: the box, then the end, the file as it was.
void ExpectRefusedVersion(int version, int answer, const char* textPart) {
    TempProgramFolder folder;
    InstallProgram(folder);
    Settings settings;
    // Default settings are encoded, then byte 3 alone is overwritten with the given version.
    std::vector<uint8_t> bytes = EncodeSettings(settings);
    bytes[3] = static_cast<uint8_t>(version);
    // The exact bytes are kept so the file can be compared unchanged after the program ends.
    std::string file(bytes.begin(), bytes.end());
    folder.WriteFile("JK.ini", file);

    ProgramProcess program;
    ASSERT_TRUE(program.Start(folder));
    HWND box = program.WaitForWindow("#32770", kWait);
    ASSERT_NE(box, nullptr) << version;
    EXPECT_NE(MessageBoxText(box).find(textPart), std::string::npos) << MessageBoxText(box);
    EXPECT_EQ(WindowText(box), "Jotwick - Warning");
    // The box is answered with the given button: OK for the newer file, No for the older one.
    PostMessageA(box, WM_COMMAND, answer, 0);
    ASSERT_TRUE(program.WaitForExit(kWait));
    EXPECT_EQ(program.ExitCode(), 0u);
    // Whatever the answer, the program must end without rewriting the settings file.
    EXPECT_EQ(folder.ReadFile("JK.ini"), file);
}

TEST(Persistence, NewerSettingsFileIsRefusedAndLeftAlone) { ExpectRefusedVersion(8, IDOK, "newer version"); }

// Declining the older file with No ends the program instead of taking the file over.
TEST(Persistence, OlderSettingsFileDeclinedEndsAndIsLeftAlone) { ExpectRefusedVersion(6, IDNO, "older version"); }

}  // namespace
