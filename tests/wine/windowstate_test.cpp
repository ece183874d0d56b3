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
    // Options go back to their defaults before the program starts from the temporary folder, so
    // each test gets the same settings and a fresh main window.
    void SetUp() override {
        AppOptions() = Options();
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str()));
        hwnd = MainWindow().hwnd;
    }
    void TearDown() override {
        // Exit is sent only if the window still exists, because some tests destroy it themselves;
        // the message loop then runs before shutdown finishes, and the options are reset for the
        // next test.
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

    // With a tray icon, closing only hides the window: it still exists but is not visible.
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    ASSERT_TRUE(IsWindow(hwnd));
    EXPECT_FALSE(IsWindowVisible(hwnd));

    // The tray notification carries the mouse event in lParam; a left click brings the window
    // back.
    SendMessageA(hwnd, WMU_TRAYNOTIFY, 1, WM_LBUTTONDOWN);
    EXPECT_TRUE(IsWindowVisible(hwnd)) << "a click on the icon shows the window";

    // Exit destroys the window and removes the tray icon as well.
    SendMessageA(hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(HasTrayIcon());
}

// Where the window stands after an action, as the user sees it.
struct OnScreen {
    bool visible;
    bool iconic;
};

TEST_F(WindowStateTest, HotkeyAndTaskCommandsBringTheWindowBackAndHideOnlyIntoATray) {
    // Each case puts the window in a state, with or without a tray icon,
    // then sends what the user's action sends.
    enum Start { Shown, Minimised, HiddenMinimised, Hidden };
    // Each case gives the tray setting, the starting state, the message to send and the state the
    // window should end in.
    struct Case {
        const char* what;
        bool tray;
        Start start;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        OnScreen after;
    };
    // Only the hotkey on a shown window with a tray ends hidden; without a tray, hide leaves the
    // window shown, and no case ends minimised, because every action that shows the window also
    // restores it.
    const Case cases[] = {
        {"hotkey, no tray, minimised", false, Minimised, WM_HOTKEY, 1, 0, {true, false}},
        {"hotkey, no tray, shown", false, Shown, WM_HOTKEY, 1, 0, {true, false}},
        {"show, no tray, minimised", false, Minimised, WM_COMMAND, IDM_TASK_SHOW, 0, {true, false}},
        {"hide, no tray", false, Shown, WM_COMMAND, IDM_TASK_HIDE, 0, {true, false}},
        {"hotkey, tray, shown", true, Shown, WM_HOTKEY, 1, 0, {false, false}},
        {"hotkey, tray, hidden", true, Hidden, WM_HOTKEY, 1, 0, {true, false}},
        {"hotkey, tray, minimised", true, Minimised, WM_HOTKEY, 1, 0, {true, false}},
        {"hotkey, tray, hidden minimised", true, HiddenMinimised, WM_HOTKEY, 1, 0, {true, false}},
        {"tray click, hidden minimised", true, HiddenMinimised, WMU_TRAYNOTIFY, 1, WM_LBUTTONDOWN, {true, false}},
        {"show, tray, hidden minimised", true, HiddenMinimised, WM_COMMAND, IDM_TASK_SHOW, 0, {true, false}},
        {"second start, hidden minimised", true, HiddenMinimised, WMA_ACTIVATE, 0, 0, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.tray) AddTrayIcon(); else RemoveTrayIcon();
        // Restoring and then showing undoes the previous case, so each case starts from a normal
        // visible window before its own minimise or hide.
        ShowWindow(hwnd, SW_RESTORE);
        ShowWindow(hwnd, SW_SHOW);
        if (c.start == Minimised || c.start == HiddenMinimised) ShowWindow(hwnd, SW_MINIMIZE);
        if (c.start == Hidden || c.start == HiddenMinimised) ShowWindow(hwnd, SW_HIDE);
        // Focus goes to the desktop first, so a foreground check after the action proves that the
        // action itself brought the window forward.
        SetForegroundWindow(GetDesktopWindow());
        SendMessageA(hwnd, c.message, c.wParam, c.lParam);
        EXPECT_EQ(IsWindowVisible(hwnd) != FALSE, c.after.visible);
        EXPECT_EQ(IsIconic(hwnd) != FALSE, c.after.iconic);
        // Hide without a tray leaves the window where it was, so it is not expected to come to the
        // front; every other case that ends visible is.
        const bool leftAlone = c.message == WM_COMMAND && c.wParam == IDM_TASK_HIDE && !c.tray;
        if (c.after.visible && !leftAlone) {
            EXPECT_EQ(GetForegroundWindow(), hwnd) << "brought to the front";
        }
    }
    // The loop may leave an icon from its last case, so it is removed before TearDown runs.
    RemoveTrayIcon();
}

TEST_F(WindowStateTest, ShowingARolledUpWindowUnrollsIt) {
    AppOptions().showWindowShade = 1;
    SetWindowPos(hwnd, nullptr, 40, 30, 500, 400, SWP_NOZORDER);
    RECT before = WindowRect();
    SetForegroundWindow(GetDesktopWindow());
    // With another window in front and the shade on, the window rolls up.
    ApplyWindowShade(hwnd, false);
    ASSERT_TRUE(IsRolledUp());
    // The shade turned off meanwhile: activation alone would leave it rolled.
    AppOptions().showWindowShade = 0;
    SendMessageA(hwnd, WM_HOTKEY, 1, 0);
    EXPECT_FALSE(IsRolledUp());
    RECT after = WindowRect();
    // The hotkey both unrolls the window and restores the exact rectangle it had before.
    EXPECT_TRUE(EqualRect(&after, &before));
    EXPECT_TRUE(IsWindowVisible(hwnd));
}

TEST_F(WindowStateTest, ShadeRollsUpForAnotherProgramAndRestoresTheExactSize) {
    AppOptions().showWindowShade = 1;
    SetWindowPos(hwnd, nullptr, 40, 30, 500, 400, SWP_NOZORDER);
    RECT before = WindowRect();

    // The program's own window in front: no roll-up.
    SetForegroundWindow(hwnd);
    // The program's own window is in front, so the shade leaves the window at full size.
    ApplyWindowShade(hwnd, false);
    EXPECT_FALSE(IsRolledUp());

    // Another process's window (the desktop) in front.
    SetForegroundWindow(GetDesktopWindow());
    ApplyWindowShade(hwnd, false);
    ASSERT_TRUE(IsRolledUp());
    RECT rolled = WindowRect();
    // Rolling up keeps the width and the left edge and shrinks only the height.
    EXPECT_EQ(rolled.right - rolled.left, before.right - before.left);
    // The caption's height; the system keeps the frame around it.
    EXPECT_GE(rolled.bottom - rolled.top, GetSystemMetrics(SM_CYCAPTION));
    EXPECT_LE(rolled.bottom - rolled.top, GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYSIZEFRAME));
    EXPECT_EQ(rolled.left, before.left);

    // With the shade still on, activating the application unrolls the window to its earlier
    // rectangle.
    SendMessageA(hwnd, WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_FALSE(IsRolledUp());
    RECT after = WindowRect();
    EXPECT_TRUE(EqualRect(&after, &before));
}

TEST_F(WindowStateTest, MinimisedOrShadeOffNeverRolls) {
    SetForegroundWindow(GetDesktopWindow());
    // The shade option starts from the defaults set in SetUp, and with those nothing rolls up; a
    // minimised window is not rolled even after the shade is turned on.
    ApplyWindowShade(hwnd, false);
    EXPECT_FALSE(IsRolledUp());
    AppOptions().showWindowShade = 1;
    ShowWindow(hwnd, SW_MINIMIZE);
    ApplyWindowShade(hwnd, false);
    EXPECT_FALSE(IsRolledUp());
}

TEST_F(WindowStateTest, TopmostFollowsTheStyle) {
    // The window's topmost state follows each call to SetTopmost and reads back through IsTopmost.
    SetTopmost(true);
    EXPECT_TRUE(IsTopmost());
    SetTopmost(false);
    EXPECT_FALSE(IsTopmost());
}

}  // namespace
