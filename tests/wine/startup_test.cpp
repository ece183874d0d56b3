// Start-up, single instance, the folder checks and the main window's life,
// run in this process against a program folder of the test's own.
#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/program_win.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

// The test executable's own module handle serves as the program instance.
HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

// Closes the window the way the user's close box does and runs the loop to
// its end, as the program does after start-up.
int CloseAndRun() {
    // Posted rather than sent, so WM_CLOSE is handled inside RunMessageLoop. The loop's return
    // value is the exit code, and FinishShutdown may run only after the loop ends.
    PostMessageA(MainWindow().hwnd, WM_CLOSE, 0, 0);
    int code = RunMessageLoop();
    FinishShutdown();
    return code;
}

// Remembers whether the main window was visible when WMU_LOADSETTINGS came.
bool g_sawLoadSettings = false;
// This starts true, so the expectation of false passes only if the hook really caught the message
// while the window was hidden.
bool g_visibleAtLoadSettings = true;
// A WH_CALLWNDPROC hook runs before the window procedure gets a sent message. It sees only sent
// messages, so it catches WMU_LOADSETTINGS only if the program sends it.
LRESULT CALLBACK WatchLoadSettings(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT* cwp = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && cwp->message == WMU_LOADSETTINGS) {
        g_sawLoadSettings = true;
        g_visibleAtLoadSettings = IsWindowVisible(cwp->hwnd) != FALSE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(StartUp, CreatesTheTitledWindowShownOnlyAfterLoadSettingsAndEndsWithZero) {
    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    // The hook is installed on this thread only, before StartUp, and removed right after it, so
    // later tests never run it.
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchLoadSettings, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(StartUp(Instance(), "", folder.ModulePath().c_str()));
    UnhookWindowsHookEx(hook);

    HWND hwnd = MainWindow().hwnd;
    ASSERT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(FindWindowA("Jotwick_Class", nullptr), hwnd);
    EXPECT_EQ(WindowText(hwnd), "Jotwick v1.14");
    EXPECT_TRUE(g_sawLoadSettings);
    EXPECT_FALSE(g_visibleAtLoadSettings);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(GetWindowLongA(hwnd, GWL_STYLE) & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
    // The settings path is the program folder plus "JK.ini", so the folder string ends with its
    // separator.
    EXPECT_STREQ(Shell().programFolder, folder.Path().c_str());
    EXPECT_EQ(std::string(Shell().settingsPath), folder.Path() + "JK.ini");
    EXPECT_STREQ(MessageText(IDS_OK), "OK");
    EXPECT_TRUE(boxes.Boxes().empty());

    EXPECT_EQ(CloseAndRun(), 0);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(FindWindowA("Jotwick_Class", nullptr), nullptr);
}

TEST(StartUp, SecondStartWakesTheFirstAndCreatesNothing) {
    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(StartUp(Instance(), "", folder.ModulePath().c_str()));
    HWND first = MainWindow().hwnd;
    ShowWindow(first, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(first));

    // A folder without memo: if the second start went as far as the folder checks, a question box
    // or a new folder would show.
    TempProgramFolder other(false);
    EXPECT_FALSE(StartUp(Instance(), "/tray", other.ModulePath().c_str()));
    EXPECT_EQ(MainWindow().hwnd, first);
    EXPECT_FALSE(Shell().switches.tray) << "the second start must not touch the running state";
    // The wake-up reaches the first window through the queue, so messages are pumped before it is
    // checked.
    PumpMessages(100);
    EXPECT_FALSE(IsIconic(first)) << "WMA_ACTIVATE restores a minimised window";
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_FALSE(other.Exists("memo"));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(CloseAndRun(), 0);
}

TEST(StartUp, ActivateRequestShowsAHiddenWindow) {
    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(StartUp(Instance(), "", folder.ModulePath().c_str()));
    HWND hwnd = MainWindow().hwnd;
    ShowWindow(hwnd, SW_HIDE);
    PostMessageA(hwnd, WMA_ACTIVATE, 0, 0);
    PumpMessages(50);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(CloseAndRun(), 0);
}

TEST(StartUp, SwitchesAreTakenFromTheTail) {
    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(StartUp(Instance(), "/notray /hide", folder.ModulePath().c_str()));
    EXPECT_TRUE(Shell().switches.notray);
    EXPECT_TRUE(Shell().switches.hide);
    EXPECT_FALSE(Shell().switches.tray);
    EXPECT_EQ(CloseAndRun(), 0);
}

// The answer is scripted before StartUp. The box has no owner because no window exists yet, and
// its text is two catalogue messages joined by a newline.
TEST(MemoFolder, MissingFolderIsCreatedOnYes) {
    TempProgramFolder folder(false);
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDYES);
    ASSERT_TRUE(StartUp(Instance(), "", folder.ModulePath().c_str()));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const RecordedBox& box = boxes.Boxes()[0];
    EXPECT_EQ(box.type, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.caption, "Jotwick - Message");
    EXPECT_EQ(box.text, std::string(MessageText(IDS_MemoDirNotFound)) + "\n" + MessageText(IDS_MemoDirRequired));
    EXPECT_TRUE(folder.Exists("memo"));
    EXPECT_EQ(CloseAndRun(), 0);
}

// Answering No makes StartUp fail before any window class is registered or window created.
TEST(MemoFolder, MissingFolderAndNoEndsWithoutCreatingIt) {
    TempProgramFolder folder(false);
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDNO);
    EXPECT_FALSE(StartUp(Instance(), "", folder.ModulePath().c_str()));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_FALSE(folder.Exists("memo"));
    EXPECT_EQ(FindWindowA("Jotwick_Class", nullptr), nullptr);
}

// A file named memo blocks the folder, which gives an error box only and no yes/no question.
TEST(MemoFolder, AFileInTheWayIsAnError) {
    TempProgramFolder folder(false);
    folder.WriteFile("memo", "not a folder");
    ScriptedMessageBoxes boxes;
    EXPECT_FALSE(StartUp(Instance(), "", folder.ModulePath().c_str()));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, MessageText(IDS_ERROR_CantCreateMemoDir));
    EXPECT_EQ(boxes.Boxes()[0].caption, "Jotwick - Error");
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(FindWindowA("Jotwick_Class", nullptr), nullptr);
}

// The folder is set up with memo but without config; the source tree's config goes in under the
// old name. "Cancel" coming back shows the catalogue was read from the moved folder.
TEST(ConfigFolder, OldUnderscoreFolderIsMovedIntoPlace) {
    TempProgramFolder folder(true, false);
    CopyFolder(WinPath(JOTWICK_SOURCE_DIR "/config"), folder.File("_config"));
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(StartUp(Instance(), "", folder.ModulePath().c_str()));
    EXPECT_TRUE(folder.Exists("config\\localize.txt"));
    EXPECT_FALSE(folder.Exists("_config"));
    EXPECT_STREQ(MessageText(IDS_CANCEL), "Cancel");
    EXPECT_EQ(CloseAndRun(), 0);
}

// Without its texts the program cannot speak; it names what is missing
// rather than ending without a word.
TEST(ConfigFolder, MissingOrBrokenConfigurationIsReportedAndEnds) {
    struct Case {
        const char* name;
        void (*prepare)(TempProgramFolder&);
        const char* missing;
    } cases[] = {
        {"no config folder", [](TempProgramFolder&) {}, "config\\"},
        {"config is a file", [](TempProgramFolder& f) { f.WriteFile("config", "x"); }, "config\\"},
        {"no localize.txt",
         [](TempProgramFolder& f) { CreateDirectoryA(f.File("config").c_str(), nullptr); },
         "config\\localize.txt"},
    };
    for (const Case& c : cases) {
        // A fresh folder and a fresh box recorder for each case, so the count of one box holds per
        // case.
        TempProgramFolder folder(true, false);
        c.prepare(folder);
        ScriptedMessageBoxes boxes;
        EXPECT_FALSE(StartUp(Instance(), "", folder.ModulePath().c_str())) << c.name;
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.name;
        // The caption is plain "Jotwick", unlike "Jotwick - Error" when the texts are there, since
        // the catalogue could not be read.
        EXPECT_EQ(boxes.Boxes()[0].caption, "Jotwick") << c.name;
        EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR)) << c.name;
        // The text must contain the full path of what is missing, for example the folder path
        // followed by config\localize.txt.
        EXPECT_NE(boxes.Boxes()[0].text.find(folder.File(c.missing)), std::string::npos)
            << c.name << ": " << boxes.Boxes()[0].text;
        EXPECT_EQ(FindWindowA("Jotwick_Class", nullptr), nullptr) << c.name;
    }
}

// IDS_BOGUS and IDS_ok are reported as unknown in the order read, in a single box; IDS_MTERROR's
// value "Oops" becomes the caption's kind text.
TEST(Catalogue, UnknownKeysAreReportedInOneBoxAfterReadingAndStartUpGoesOn) {
    TempProgramFolder folder;
    folder.WriteFile("config\\localize.txt",
                     "IDS_BOGUS=x\r\nIDS_MTERROR=Oops\r\nIDS_ok=y\r\nIDS_OK=Fine\r\n");
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(StartUp(Instance(), "", folder.ModulePath().c_str()));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Unknown localize message ID.\nIDS_BOGUS\nIDS_ok");
    // The whole file has been read, so the caption has its kind text.
    EXPECT_EQ(boxes.Boxes()[0].caption, "Jotwick - Oops");
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_STREQ(MessageText(IDS_TEST), "y");
    EXPECT_STREQ(MessageText(IDS_OK), "Fine");
    EXPECT_EQ(CloseAndRun(), 0);
}

// The table is placed in the main window's state; RunMessageLoop must turn F9 into IDM_FILE_EXIT
// before dispatching. The table is destroyed only after shutdown, once nothing refers to it.
TEST(MessageLoop, AcceleratorsAreTranslatedBeforeDispatch) {
    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(StartUp(Instance(), "", folder.ModulePath().c_str()));
    ACCEL accel = {FVIRTKEY | FNOINVERT, VK_F9, IDM_FILE_EXIT};
    HACCEL table = CreateAcceleratorTableA(&accel, 1);
    MainWindowMutable().accelerators = table;
    HWND hwnd = MainWindow().hwnd;
    PostMessageA(hwnd, WM_KEYDOWN, VK_F9, 1);
    EXPECT_EQ(RunMessageLoop(), 0) << "F9 ran IDM_FILE_EXIT, which ends the loop";
    FinishShutdown();
    EXPECT_FALSE(IsWindow(hwnd));
    DestroyAcceleratorTable(table);
}

TEST(MainWindow, EndOfSessionExitsThroughTheCloseSequence) {
    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(StartUp(Instance(), "", folder.ModulePath().c_str()));
    HWND hwnd = MainWindow().hwnd;
    // A sent WM_QUERYENDSESSION returns 0 and the window is already gone when the send returns;
    // the loop then still ends with 0.
    EXPECT_EQ(SendMessageA(hwnd, WM_QUERYENDSESSION, 0, 0), 0);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(RunMessageLoop(), 0);
    FinishShutdown();
}

TEST(MainWindow, ClosingKeepsTheClipboardText) {
    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(StartUp(Instance(), "", folder.ModulePath().c_str()));
    HWND hwnd = MainWindow().hwnd;
    ASSERT_TRUE(OpenClipboard(hwnd));
    EmptyClipboard();
    // Six bytes hold "kept!" and its terminator. After SetClipboardData the block belongs to the
    // clipboard, so it is not freed here.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 6);
    lstrcpyA(static_cast<char*>(GlobalLock(block)), "kept!");
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();

    EXPECT_EQ(CloseAndRun(), 0);
    // Opened with no owner after the window is gone: the text must survive the window's
    // destruction.
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE data = GetClipboardData(CF_TEXT);
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(data)), "kept!");
    GlobalUnlock(data);
    CloseClipboard();
}

}  // namespace
