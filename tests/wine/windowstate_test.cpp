// Tray icon, window shade and the first show of the window, on the real
// main window in this process.
#include "configfiles/commands.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/windowstate_win.h"
#include "common/options.h"
#include "mainwindow/program_win.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

class WindowStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppOptions() = Options();
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str()));
        hwnd = MainWindow().hwnd;
    }
    void TearDown() override {
        if (IsWindow(hwnd)) SendMessageA(hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
        RunMessageLoop();
        FinishShutdown();
        AppOptions() = Options();
    }
    RECT WindowRect() const {
        RECT rc;
        GetWindowRect(hwnd, &rc);
        return rc;
    }

    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    HWND hwnd = nullptr;
};

TEST_F(WindowStateTest, CloseBoxHidesToTheTrayAndExitRemovesTheIcon) {
    AddTrayIcon();
    ASSERT_TRUE(HasTrayIcon());
    EXPECT_STREQ(WindowShow().tray.szTip, "Jotwick v1.14");
    EXPECT_EQ(WindowShow().tray.uCallbackMessage, WMU_TRAYNOTIFY);

    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    ASSERT_TRUE(IsWindow(hwnd));
    EXPECT_FALSE(IsWindowVisible(hwnd));

    SendMessageA(hwnd, WMU_TRAYNOTIFY, 1, WM_LBUTTONDOWN);
    EXPECT_TRUE(IsWindowVisible(hwnd)) << "a click on the icon shows the window";

    SendMessageA(hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(HasTrayIcon());
}

TEST_F(WindowStateTest, ShadeRollsUpForAnotherProgramAndRestoresTheExactSize) {
    AppOptions().showWindowShade = 1;
    SetWindowPos(hwnd, nullptr, 40, 30, 500, 400, SWP_NOZORDER);
    RECT before = WindowRect();

    // The program's own window in front: no roll-up.
    SetForegroundWindow(hwnd);
    ApplyWindowShade(hwnd, false);
    EXPECT_FALSE(IsRolledUp());

    // Another process's window (the desktop) in front.
    SetForegroundWindow(GetDesktopWindow());
    ApplyWindowShade(hwnd, false);
    ASSERT_TRUE(IsRolledUp());
    RECT rolled = WindowRect();
    EXPECT_EQ(rolled.right - rolled.left, before.right - before.left);
    // The caption's height; the system keeps the frame around it.
    EXPECT_GE(rolled.bottom - rolled.top, GetSystemMetrics(SM_CYCAPTION));
    EXPECT_LE(rolled.bottom - rolled.top, GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYSIZEFRAME));
    EXPECT_EQ(rolled.left, before.left);

    SendMessageA(hwnd, WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_FALSE(IsRolledUp());
    RECT after = WindowRect();
    EXPECT_TRUE(EqualRect(&after, &before));
}

TEST_F(WindowStateTest, MinimisedOrShadeOffNeverRolls) {
    SetForegroundWindow(GetDesktopWindow());
    ApplyWindowShade(hwnd, false);
    EXPECT_FALSE(IsRolledUp());
    AppOptions().showWindowShade = 1;
    ShowWindow(hwnd, SW_MINIMIZE);
    ApplyWindowShade(hwnd, false);
    EXPECT_FALSE(IsRolledUp());
}

TEST_F(WindowStateTest, TopmostFollowsTheStyle) {
    SetTopmost(true);
    EXPECT_TRUE(IsTopmost());
    SetTopmost(false);
    EXPECT_FALSE(IsTopmost());
}

}  // namespace
