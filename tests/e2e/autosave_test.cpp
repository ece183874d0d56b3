// The running program keeps typed text in its page file once typing pauses,
// so a process that is killed loses nothing that was typed before the pause.
#include "processdriver.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr DWORD kWait = 20000;

TEST(AutoSave, TextTypedBeforeAPauseSurvivesAKill) {
    TempProgramFolder folder;
    InstallProgram(folder);
    ProgramProcess program;
    ASSERT_TRUE(program.Start(folder));
    HWND main = program.WaitForWindow("Jotwick_Class", kWait);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(WaitForPageLoaded(main));
    HWND editor = VisibleEditor(main);
    ASSERT_NE(editor, nullptr);

    const std::string typed = "typed before the crash";
    for (char c : typed) SendMessageA(editor, WM_CHAR, static_cast<unsigned char>(c), 1);
    const DWORD lastKey = GetTickCount();
    EXPECT_EQ(folder.ReadFile("memo\\Memo[1].txt"), "") << "saved while the user was still typing";

    // The pause is about two seconds; give a loaded machine room. The page
    // file is read only once the editor says it is saved: a reader holding
    // the file at the moment of the save's rename would make the save fail.
    DWORD savedAfter = 0;
    while (GetTickCount() - lastKey < 15000) {
        if (SendMessageA(editor, EM_GETMODIFY, 0, 0) == 0) {
            savedAfter = GetTickCount() - lastKey;
            break;
        }
        Sleep(50);
    }
    ASSERT_NE(savedAfter, 0u) << "the page was not saved after the pause; the editor holds \"" << TextOf(editor)
                              << "\", modified " << SendMessageA(editor, EM_GETMODIFY, 0, 0) << ", window enabled "
                              << IsWindowEnabled(main);
    EXPECT_GE(savedAfter, 1900u) << "saved before typing had paused";

    ASSERT_TRUE(program.Kill());
    EXPECT_EQ(folder.ReadFile("memo\\Memo[1].txt"), typed);
    std::vector<std::string> memo;
    for (const std::string& name : folder.Listing())
        if (name.rfind("memo\\", 0) == 0) memo.push_back(name);
    EXPECT_EQ(memo, std::vector<std::string>{"memo\\Memo[1].txt"}) << "no temporary file is left behind";
}

}  // namespace
