// Saving the page when typing pauses, on the real windows: the clock of the
// pause is the test's own and its timer ticks are sent, so nothing sleeps.
#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "editor/statusbar_win.h"
#include "mainwindow/mainwindow_win.h"
#include "pages/autosave_win.h"
#include "common/fileio_win.h"
#include "pages/pagenames_win.h"
#include "pages/pagestore_win.h"
#include "mainwindow/program_win.h"
#include "testsupport.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

DWORD g_now = 0;
DWORD TestClock() { return g_now; }

class AutoSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_now = 1000;
        SetAutoSaveClock(TestClock);
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str()));
        PumpMessages(20);
    }
    void TearDown() override {
        HWND hwnd = Main();
        SendMessageA(hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
        if (IsWindow(hwnd)) {
            // Refused (an unsaved page): let go of the text and end.
            RichEdit_SetModify(CurrentEditor(), false);
            SendMessageA(hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
        }
        RunMessageLoop();
        FinishShutdown();
        SetAutoSaveClock(nullptr);
    }

    static HWND Main() { return MainWindow().hwnd; }
    // Keys as the user presses them: each one changes the text.
    static void Type(const char* text) {
        for (const char* p = text; *p; ++p)
            SendMessageA(CurrentEditor(), WM_CHAR, static_cast<unsigned char>(*p), 1);
    }
    // Time passes; the timer looks at the pause.
    static void Wait(DWORD ms) {
        g_now += ms;
        SendMessageA(Main(), WM_TIMER, kAutoSaveTimerId, 0);
    }
    static std::string StatusPart(int part) {
        char text[256] = {};
        SendMessageA(MainWindow().statusBar, SB_GETTEXTA, part, reinterpret_cast<LPARAM>(text));
        return text;
    }
    std::string PageFile() const { return folder.ReadFile("memo\\Memo[1].txt"); }
    size_t WarningCount() const {
        size_t n = 0;
        for (const RecordedBox& box : boxes.Boxes()) n += box.text.rfind("SavePage:", 0) == 0;
        return n;
    }

    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
};

TEST_F(AutoSaveTest, APauseInTypingSavesThePage) {
    ASSERT_EQ(PageFile(), "");
    Type("hello");
    ASSERT_TRUE(RichEdit_GetModify(CurrentEditor()));
    Wait(1000);
    EXPECT_EQ(PageFile(), "") << "one second is no pause";
    SetStatusBarText(2, "");
    Wait(1000);
    EXPECT_EQ(PageFile(), "hello");
    EXPECT_FALSE(RichEdit_GetModify(CurrentEditor()));
    FileTimes times;
    ASSERT_TRUE(GetFileTimes(folder.File("memo\\Memo[1].txt").c_str(), &times));
    EXPECT_EQ(StatusPart(2), TimeText(IDS_LastWriteTime, times.lastWrite));
    EXPECT_EQ(StatusPart(0), "");
    EXPECT_TRUE(boxes.Boxes().empty());

    // Saved once: the pause alone writes nothing more.
    folder.WriteFile("memo\\Memo[1].txt", "changed outside");
    Wait(5000);
    EXPECT_EQ(PageFile(), "changed outside");
}

TEST_F(AutoSaveTest, TypingWithoutAPauseSavesNothingUntilItStops) {
    for (int i = 0; i < 40; ++i) {  // a key every 500 ms for 20 s
        Type("x");
        Wait(500);
    }
    EXPECT_EQ(PageFile(), "");
    Wait(1500);
    EXPECT_EQ(PageFile(), std::string(40, 'x'));
}

TEST_F(AutoSaveTest, AReadOnlyPageIsNeverSaved) {
    Type("kept in the editor");
    SetFileAttributesA(folder.File("memo\\Memo[1].txt").c_str(), FILE_ATTRIBUTE_READONLY);
    Wait(10000);
    EXPECT_EQ(PageFile(), "");
    EXPECT_TRUE(RichEdit_GetModify(CurrentEditor()));
    EXPECT_TRUE(boxes.Boxes().empty()) << "nothing was tried, so nothing failed";
    SetFileAttributesA(folder.File("memo\\Memo[1].txt").c_str(), FILE_ATTRIBUTE_ARCHIVE);
}

TEST_F(AutoSaveTest, APageWhoseFileCouldNotBeReadIsNeverSaved) {
    SendMessageA(Main(), WM_COMMAND, IDM_PAGE_NEW, 0);
    DeleteFileA(folder.File("memo\\Memo[1].txt").c_str());
    ASSERT_TRUE(SelectPage(0));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text.rfind("LoadPage:", 0), 0u);
    Type("typed on an empty editor");
    Wait(10000);
    EXPECT_FALSE(folder.Exists("memo\\Memo[1].txt"));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    // Saved by the user, the file exists again and holds the editor's text:
    // from then on the pause saves it.
    SendMessageA(Main(), WM_COMMAND, IDM_FILE_SAVE, 0);
    ASSERT_EQ(PageFile(), "typed on an empty editor");
    Type("!");
    Wait(2000);
    EXPECT_EQ(PageFile(), "typed on an empty editor!");
}

TEST_F(AutoSaveTest, AFailingSaveWarnsOnceAndTheStatusBarSaysNotSaved) {
    // A folder where the page file was: every save of the page fails.
    DeleteFileA(folder.File("memo\\Memo[1].txt").c_str());
    ASSERT_TRUE(CreateDirectoryA(folder.File("memo\\Memo[1].txt").c_str(), nullptr));
    Type("first");
    Wait(2000);
    EXPECT_EQ(WarningCount(), 1u);
    EXPECT_EQ(StatusPart(0), MessageText(IDS_NotSaved));
    EXPECT_TRUE(RichEdit_GetModify(CurrentEditor()));
    // Not at every tick, nor at the next pauses.
    Wait(250);
    Wait(250);
    Type(" second");
    Wait(2000);
    Type(" third");
    Wait(2000);
    EXPECT_EQ(WarningCount(), 1u);
    EXPECT_EQ(StatusPart(0), MessageText(IDS_NotSaved));
    EXPECT_TRUE(RichEdit_GetModify(CurrentEditor()));

    // Ending the program still refuses, and says why.
    SendMessageA(Main(), WM_COMMAND, IDM_FILE_EXIT, 0);
    EXPECT_TRUE(IsWindow(Main()));
    EXPECT_EQ(WarningCount(), 2u);
    EXPECT_FALSE(folder.Exists("JK.ini"));

    // Once the way is clear the next pause saves, and the mark goes.
    ASSERT_TRUE(RemoveDirectoryA(folder.File("memo\\Memo[1].txt").c_str()));
    Type(".");
    Wait(2000);
    EXPECT_EQ(PageFile(), "first second third.");
    EXPECT_EQ(StatusPart(0), "");
    EXPECT_FALSE(RichEdit_GetModify(CurrentEditor()));
    EXPECT_EQ(WarningCount(), 2u);
}

TEST_F(AutoSaveTest, NothingIsSavedWhileADialogHoldsTheWindow) {
    Type("typed before the dialog");
    EnableWindow(Main(), FALSE);  // what a modal box or dialog does to its owner
    Wait(5000);
    EXPECT_EQ(PageFile(), "");
    EnableWindow(Main(), TRUE);
    Wait(250);
    EXPECT_EQ(PageFile(), "typed before the dialog");
}

TEST_F(AutoSaveTest, ALargePageWaitsLonger) {
    std::string text;
    while (text.size() < 3 * 1024 * 1024) text += "a line of a large page, to be saved when the typing rests\r\n";
    folder.WriteFile("memo\\Memo[1].txt", text);
    LoadCurrentPage();
    Type("!");
    const size_t length = static_cast<size_t>(GetWindowTextLengthA(CurrentEditor()));
    Wait(AutoSavePause(0));
    EXPECT_EQ(PageFile(), text) << "a small page's pause is too short for a large one";
    Wait(AutoSavePause(length) - AutoSavePause(0));
    EXPECT_NE(PageFile(), text);
    EXPECT_EQ(PageFile().size(), text.size() + 1);
}

}  // namespace
