// The built program as a process: the memo-folder question, a clean exit,
// and a second start that only wakes the first.
#include "processdriver.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

// Upper bound in milliseconds for every wait on a window or on the process ending.
constexpr DWORD kWait = 20000;

TEST(Program, AsksForTheMemoFolderAndCreatesItOnYes) {
    // The folder is built with false here, and the test then expects the memo-folder question.
    TempProgramFolder folder(false);
    InstallProgram(folder);
    ProgramProcess program;
    ASSERT_TRUE(program.Start(folder));
    // "#32770" is the window class of dialog boxes, message boxes included, so the first such
    // window is the question.
    HWND box = program.WaitForWindow("#32770", kWait);
    ASSERT_NE(box, nullptr) << "the memo-folder question did not appear";
    EXPECT_NE(MessageBoxText(box).find("does not exist yet"), std::string::npos) << MessageBoxText(box);
    EXPECT_EQ(WindowText(box), "Jotwick - Message");
    // Posting IDYES answers the box as if Yes were clicked; posting instead of sending keeps the
    // test from blocking inside the box's modal loop.
    PostMessageA(box, WM_COMMAND, IDYES, 0);

    HWND main = program.WaitForWindow("Jotwick_Class", kWait);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(WindowText(main), "Jotwick v1.14");
    EXPECT_TRUE(folder.Exists("memo"));
    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(program.WaitForExit(kWait));
    EXPECT_EQ(program.ExitCode(), 0u);
}

TEST(Program, EndsWithoutAMemoFolderOnNo) {
    TempProgramFolder folder(false);
    InstallProgram(folder);
    ProgramProcess program;
    ASSERT_TRUE(program.Start(folder));
    HWND box = program.WaitForWindow("#32770", kWait);
    ASSERT_NE(box, nullptr);
    PostMessageA(box, WM_COMMAND, IDNO, 0);
    ASSERT_TRUE(program.WaitForExit(kWait));
    EXPECT_EQ(program.ExitCode(), 0u);
    // Answering No must leave no memo folder behind.
    EXPECT_FALSE(folder.Exists("memo"));
}

TEST(Program, SecondStartWakesTheFirstAndWritesNothing) {
    TempProgramFolder folder;
    InstallProgram(folder);
    ProgramProcess first;
    ASSERT_TRUE(first.Start(folder));
    HWND main = first.WaitForWindow("Jotwick_Class", kWait);
    ASSERT_NE(main, nullptr);
    // The first window is minimized so that its restoring can show that the second start reached
    // it.
    ShowWindow(main, SW_MINIMIZE);
    for (int i = 0; i < 100 && !IsIconic(main); ++i) Sleep(10);
    ASSERT_TRUE(IsIconic(main));
    // This listing is compared with the one taken after the second process ends, proving the
    // second start wrote nothing.
    std::vector<std::string> before = folder.Listing();

    ProgramProcess second;
    // The second start is given "/tray", yet it must still end and bring the first window back
    // visible, not hidden.
    ASSERT_TRUE(second.Start(folder, "/tray"));
    ASSERT_TRUE(second.WaitForExit(kWait));
    EXPECT_EQ(second.ExitCode(), 0u);
    EXPECT_EQ(folder.Listing(), before);
    // Polls for up to 2 seconds (200 × 10 ms), since the restore happens in the first process.
    for (int i = 0; i < 200 && IsIconic(main); ++i) Sleep(10);
    EXPECT_FALSE(IsIconic(main)) << "the running window is restored";
    EXPECT_TRUE(IsWindowVisible(main));

    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(first.WaitForExit(kWait));
    EXPECT_EQ(first.ExitCode(), 0u);
}

TEST(Program, MissingConfigurationIsReportedAndEndsWithZero) {
    TempProgramFolder folder(true, false);
    InstallProgram(folder);
    ProgramProcess program;
    ASSERT_TRUE(program.Start(folder));
    HWND box = program.WaitForWindow("#32770", kWait);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), "Jotwick");
    // The box must name the full path of the configuration folder.
    EXPECT_NE(MessageBoxText(box).find(folder.File("config\\")), std::string::npos) << MessageBoxText(box);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(program.WaitForExit(kWait));
    EXPECT_EQ(program.ExitCode(), 0u);
}

}  // namespace
