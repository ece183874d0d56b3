// Starts that race each other: however many starts come at once, from one
// program folder or from two, one instance runs and every other start ends
// with exit code 0.
#include "processdriver.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr DWORD kWait = 60000;

BOOL CALLBACK CountMainWindow(HWND hwnd, LPARAM lParam) {
    char cls[64] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (lstrcmpA(cls, "Jotwick_Class") == 0) ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

int MainWindowCount() {
    int count = 0;
    EnumWindows(CountMainWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

// Starts all programs at once and waits until all but one have ended.
// The index of the one still running, or -1.
int StartAllAndWaitForTheOne(std::vector<std::unique_ptr<ProgramProcess>>& programs,
                             const std::vector<const TempProgramFolder*>& folders) {
    for (size_t i = 0; i < programs.size(); ++i)
        if (!programs[i]->Start(*folders[i % folders.size()])) return -1;
    const DWORD start = GetTickCount();
    for (;;) {
        int running = -1, runningCount = 0;
        for (size_t i = 0; i < programs.size(); ++i) {
            if (!programs[i]->WaitForExit(0)) {
                running = static_cast<int>(i);
                ++runningCount;
            }
        }
        if (runningCount == 1) return running;
        if (runningCount == 0 || GetTickCount() - start > kWait) return -1;
        Sleep(50);
    }
}

void ExpectOneInstance(const std::vector<const TempProgramFolder*>& folders) {
    ASSERT_EQ(MainWindowCount(), 0) << "no instance may run before the test";
    std::vector<std::unique_ptr<ProgramProcess>> programs;
    for (int i = 0; i < 10; ++i) programs.push_back(std::make_unique<ProgramProcess>());
    const int one = StartAllAndWaitForTheOne(programs, folders);
    ASSERT_GE(one, 0) << "not exactly one start stayed running";

    HWND main = programs[one]->WaitForWindow("Jotwick_Class", kWait);
    ASSERT_NE(main, nullptr);
    for (DWORD waited = 0; !PageShown(main) && waited < kWait; waited += 50) Sleep(50);
    ASSERT_TRUE(PageShown(main));
    // Late activations may still be arriving; the count must stay at one.
    Sleep(300);
    EXPECT_EQ(MainWindowCount(), 1);
    for (size_t i = 0; i < programs.size(); ++i)
        if (static_cast<int>(i) != one) {
            EXPECT_EQ(programs[i]->ExitCode(), 0u) << "start " << i;
        }

    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(programs[one]->WaitForExit(kWait));
    EXPECT_EQ(programs[one]->ExitCode(), 0u);
    EXPECT_EQ(MainWindowCount(), 0);
}

TEST(SingleInstance, TenStartsAtOnceInOneFolderGiveOneInstance) {
    TempProgramFolder folder;
    InstallProgram(folder);
    ExpectOneInstance({&folder});
    // The one instance wrote its settings once, with its one page.
    EXPECT_TRUE(folder.Exists("JK.ini"));
    EXPECT_EQ(folder.ReadFile("JK.ini").size(), 4u + 2548 + 1500);
}

TEST(SingleInstance, TenStartsAtOnceFromTwoFoldersGiveOneInstance) {
    TempProgramFolder first;
    TempProgramFolder second;
    InstallProgram(first);
    InstallProgram(second);
    ExpectOneInstance({&first, &second});
    EXPECT_NE(first.Exists("JK.ini"), second.Exists("JK.ini")) << "only the one instance writes its settings";
}

}  // namespace
