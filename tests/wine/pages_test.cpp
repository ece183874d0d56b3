// The page store on the real windows: files written and read across page
// switches, read-only and missing files, delete, rename, and a restart that
// brings every page and option back.
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "configfiles/menus_win.h"
#include "editor/richedit_win.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/windowcommands_win.h"
#include "mainwindow/windowstate_win.h"
#include "pages/pagestore_win.h"
#include "common/options.h"
#include "mainwindow/program_win.h"
#include "inprocess.h"
#include "testsupport.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Each test runs the program in its own fresh folder. running tracks whether it is up, so TearDown
// exits only when a test has not already done so.
class PagesTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        if (running) Exit();
    }

    // tail is extra command-line text such as "/tray" or "/hide".
    void Start(const char* tail = "") { StartProgramIn(folder, tail, &running); }
    void Exit() { ExitProgram(&running); }
    // The program fully exits before it starts again, so whatever it writes on exit is what the
    // next start reads.
    void Restart(const char* tail = "") {
        Exit();
        Start(tail);
    }

    static HWND Main() { return MainWindow().hwnd; }
    static HWND Tabs() { return MainWindow().tabStrip; }
    static std::string EditorText() {
        int n = GetWindowTextLengthA(CurrentEditor());
        // Length plus one leaves room for the terminating NUL. The resize then drops everything
        // from the first NUL onward.
        std::string text(n + 1, '\0');
        GetWindowTextA(CurrentEditor(), text.data(), n + 1);
        text.resize(lstrlenA(text.c_str()));
        return text;
    }
    // What typing does: the text changes and the page counts as modified.
    static void Type(const char* text) {
        SendMessageA(CurrentEditor(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        RichEdit_SetModify(CurrentEditor(), true);
    }
    static void Command(int id) { SendMessageA(Main(), WM_COMMAND, id, 0); }
    // A click on a tab, as the user makes it.
    static void ClickTab(int index) {
        RECT rc;
        SendMessageA(Tabs(), TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rc));
        // MAKELPARAM packs x into the low word and y into the high word; the point is the centre
        // of the tab's rectangle.
        LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        // Down and up are sent to the tab control as mouse input, so the switch takes the same
        // path a user's click does.
        SendMessageA(Tabs(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(Tabs(), WM_LBUTTONUP, 0, at);
    }
    // PageFilePathOf gives a full path. Cutting off the folder prefix leaves the relative name
    // that ReadFile takes.
    std::string PageFile(int index) const { return folder.ReadFile(PageFilePathOf(index).substr(folder.Path().size())); }

    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    bool running = false;
};

TEST_F(PagesTest, FirstRunMakesOnePageAndNewPagesFollowTheNames) {
    // A fresh folder yields exactly one page, Memo[1], and its file is created.
    ASSERT_EQ(PageCount(), 1);
    EXPECT_STREQ(CurrentPage()->pageName, "Memo[1]");
    EXPECT_TRUE(folder.Exists("memo\\Memo[1].txt"));
    EXPECT_TRUE(IsWindowVisible(Main()));
    EXPECT_EQ(CurrentPage()->tabWidth, 4);
    Command(IDM_PAGE_NEW);
    Command(IDM_PAGE_NEW);
    ASSERT_EQ(PageCount(), 3);
    // The new page becomes current and is placed last.
    EXPECT_EQ(CurrentPageIndex(), 2);
    EXPECT_STREQ(CurrentPage()->pageName, "Memo[3]");
    EXPECT_EQ(CurrentPage()->pageNumber, 3u);
    EXPECT_TRUE(folder.Exists("memo\\Memo[3].txt"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PagesTest, SwitchingSavesThePageLeftAndLoadsThePageEntered) {
    Command(IDM_PAGE_NEW);
    // Page 2's file is rewritten behind the program's back, so its text can only appear if
    // entering the page reads the file.
    folder.WriteFile("memo\\Memo[2].txt", "second page\r\nline two\r\n");
    // The entered page's own time, far from the moment the page left is saved.
    SYSTEMTIME written = {2001, 2, 6, 3, 4, 5, 6, 0};
    FILETIME writtenFile, writtenLocal;
    SystemTimeToFileTime(&written, &writtenFile);
    {
        // FILE_WRITE_ATTRIBUTES is enough for SetFileTime. Only the last-write time is changed.
        HANDLE file = CreateFileA(folder.File("memo\\Memo[2].txt").c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        SetFileTime(file, nullptr, nullptr, &writtenFile);
        CloseHandle(file);
    }
    // The expected text uses local time, the form in which the status bar shows it.
    FileTimeToLocalFileTime(&writtenFile, &writtenLocal);
    SYSTEMTIME local;
    FileTimeToSystemTime(&writtenLocal, &local);
    char expected[64];
    std::snprintf(expected, sizeof expected, "Saved:%04d/%02d/%02d %02d:%02d:%02d", local.wYear, local.wMonth,
                  local.wDay, local.wHour, local.wMinute, local.wSecond);
    ClickTab(0);
    ASSERT_EQ(CurrentPageIndex(), 0);
    Type("first page");
    ClickTab(1);
    ASSERT_EQ(CurrentPageIndex(), 1);
    // Leaving page 0 wrote the typed text to its file.
    EXPECT_EQ(PageFile(0), "first page");
    EXPECT_EQ(EditorText(), "second page\r\nline two\r\n");
    // A freshly loaded page starts unmodified.
    EXPECT_FALSE(RichEdit_GetModify(CurrentEditor()));
    // The status bar shows the entered page's file times.
    char part[256] = {};
    SendMessageA(MainWindow().statusBar, SB_GETTEXTA, 2, reinterpret_cast<LPARAM>(part));
    EXPECT_EQ(std::string(part), expected);
}

// Blocks in use on the process heap. A block kept by every switch both
// grows the heap all day and, taken while a large page is open, keeps the
// large page's freed memory committed after it is left.
int HeapBlocksInUse() {
    // A zeroed entry starts the walk at the heap's first block. HeapLock stops other threads from
    // changing the heap while it is walked, and only busy blocks are counted.
    HANDLE heap = GetProcessHeap();
    PROCESS_HEAP_ENTRY entry = {};
    int busy = 0;
    HeapLock(heap);
    while (HeapWalk(heap, &entry))
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) ++busy;
    HeapUnlock(heap);
    return busy;
}

TEST_F(PagesTest, SwitchingBackAndForthKeepsNothingOnTheHeap) {
    Command(IDM_PAGE_NEW);
    folder.WriteFile("memo\\Memo[2].txt", "second page\r\nwith\ttabs\r\n");
    // Twenty warm-up rounds let one-time allocations happen before the baseline is taken.
    for (int i = 0; i < 20; ++i) {
        ClickTab(0);
        ClickTab(1);
    }
    const int before = HeapBlocksInUse();
    for (int i = 0; i < 100; ++i) {
        ClickTab(0);
        Type("first page, typed again");
        ClickTab(1);
    }
    // Each switch once kept two blocks per editor (about 1 KB a round trip).
    EXPECT_LT(HeapBlocksInUse() - before, 40);
    EXPECT_EQ(PageFile(0), "first page, typed again");
    EXPECT_EQ(EditorText(), "second page\r\nwith\ttabs\r\n");
}

TEST_F(PagesTest, TextRoundTripsByteForByte) {
    // Long enough for several stream chunks, CR LF everywhere.
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + "\r\n";
    folder.WriteFile("memo\\Memo[1].txt", text);
    // Making a page and clicking back to tab 0 loads page 0 from the file just written.
    Command(IDM_PAGE_NEW);
    ClickTab(0);
    // The page is marked modified so that Save really writes it.
    RichEdit_SetModify(CurrentEditor(), true);
    Command(IDM_FILE_SAVE);
    EXPECT_EQ(PageFile(0), text);
}

TEST_F(PagesTest, ReadOnlyFileGivesAReadOnlyPageWhoseFailedSaveKeepsEverything) {
    Command(IDM_PAGE_NEW);
    folder.WriteFile("memo\\Memo[1].txt", "locked text");
    // The read-only attribute is set before the page is entered, so loading the page finds it.
    SetFileAttributesA(folder.File("memo\\Memo[1].txt").c_str(), FILE_ATTRIBUTE_READONLY);
    ClickTab(0);
    ASSERT_EQ(CurrentPageIndex(), 0);
    EXPECT_TRUE(GetWindowLongA(CurrentEditor(), GWL_STYLE) & ES_READONLY);
    EXPECT_TRUE(IsCurrentPageReadOnly());

    // WM_SETTEXT changes the text despite ES_READONLY, which leaves an unsaved change that cannot
    // be written.
    Type("changed all the same");
    ClickTab(1);
    EXPECT_EQ(CurrentPageIndex(), 0) << "the tab change is refused";
    EXPECT_EQ(EditorText(), "changed all the same");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // rfind with position 0 tests for a prefix: the box text must start with "SavePage:".
    EXPECT_EQ(boxes.Boxes()[0].text.rfind("SavePage:", 0), 0u);
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(PageFile(0), "locked text");
    std::vector<std::string> memo;
    for (const std::string& name : folder.Listing())
        if (name.rfind("memo\\", 0) == 0) memo.push_back(name);
    EXPECT_EQ(memo, (std::vector<std::string>{"memo\\Memo[1].txt", "memo\\Memo[2].txt"}))
        << "no temporary file is left behind";

    // A program-made switch stays too, and so does the exit.
    Command(IDM_PAGE_NEXT);
    EXPECT_EQ(CurrentPageIndex(), 0);
    // The page count stays at 2: no new page is made either.
    Command(IDM_PAGE_NEW);
    EXPECT_EQ(PageCount(), 2);
    SendMessageA(Main(), WM_COMMAND, IDM_FILE_EXIT, 0);
    EXPECT_TRUE(IsWindow(Main()));
    EXPECT_FALSE(folder.Exists("JK.ini")) << "settings are not written while the page is unsaved";

    // Made writable again, the text goes where it belongs.
    Command(IDM_PAGE_READONLY);
    EXPECT_FALSE(IsCurrentPageReadOnly());
    EXPECT_EQ(PageFile(0), "locked text") << "removing the attribute saves nothing";
    Command(IDM_FILE_SAVE);
    EXPECT_EQ(PageFile(0), "changed all the same");
}

TEST_F(PagesTest, MissingFileShowsAnEmptyUnmodifiedPage) {
    Type("text of page one");
    Command(IDM_FILE_SAVE);
    Command(IDM_PAGE_NEW);
    // The file is deleted while page 2 is current, so the failure shows only when page 1 is
    // entered again.
    DeleteFileA(folder.File("memo\\Memo[1].txt").c_str());
    Type("text of page two");
    ClickTab(0);
    ASSERT_EQ(CurrentPageIndex(), 0);
    // Exactly one box is shown, from the failed load.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text.rfind("LoadPage:", 0), 0u);
    EXPECT_EQ(EditorText(), "");
    EXPECT_FALSE(RichEdit_GetModify(CurrentEditor()));
    ClickTab(1);
    EXPECT_FALSE(folder.Exists("memo\\Memo[1].txt")) << "page two's text never lands in page one's file";
    EXPECT_EQ(EditorText(), "text of page two");
}

TEST_F(PagesTest, DeleteRules) {
    for (int i = 0; i < 4; ++i) Command(IDM_PAGE_NEW);
    ASSERT_EQ(PageCount(), 5);
    // With 0, deleting asks nothing.
    AppOptions().showDialogPageDelete = 0;

    Command(IDM_PAGE_DELETE);  // the last tab of five
    EXPECT_EQ(PageCount(), 4);
    // Deleting the last of five tabs makes the new last one, index 3, current, and its file is
    // removed.
    EXPECT_EQ(CurrentPageIndex(), 3);
    EXPECT_FALSE(folder.Exists("memo\\Memo[5].txt"));

    ClickTab(1);
    Command(IDM_PAGE_DELETE);  // tab 1: the page that moves in becomes current
    EXPECT_EQ(CurrentPageIndex(), 1);
    // Memo[2] was removed, so Memo[3] has moved into index 1.
    EXPECT_STREQ(CurrentPage()->pageName, "Memo[3]");

    Command(IDM_PAGE_READONLY);
    Command(IDM_PAGE_DELETE);  // read-only: nothing, no box
    EXPECT_EQ(PageCount(), 3);
    Command(IDM_PAGE_READONLY);

    AppOptions().showDialogPageDelete = 1;
    // The next scripted box answers No, so the delete is cancelled.
    boxes.Answer(IDNO);
    Command(IDM_PAGE_DELETE);
    EXPECT_EQ(PageCount(), 3);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));

    AppOptions().showDialogPageDelete = 0;
    Command(IDM_PAGE_DELETE);
    Command(IDM_PAGE_DELETE);
    // The count goes from 3 to 2 to 1, and the third delete changes nothing.
    Command(IDM_PAGE_DELETE);  // the last page stays
    EXPECT_EQ(PageCount(), 1);
}

TEST_F(PagesTest, RenameMovesTheFileAndRefusesATakenName) {
    Command(IDM_PAGE_NEW);
    // The last argument 1 gives the file a .txt extension; 0 gives none. "memo[2]" differs from an
    // existing name only in case and is accepted.
    ASSERT_TRUE(RenamePage(Main(), 1, "memo[2]", 1));
    EXPECT_STREQ(PageAt(1)->pageName, "memo[2]");
    EXPECT_TRUE(folder.Exists("memo\\memo[2].txt"));
    ASSERT_TRUE(RenamePage(Main(), 1, "notes", 0));
    EXPECT_TRUE(folder.Exists("memo\\notes"));
    EXPECT_FALSE(folder.Exists("memo\\memo[2].txt"));

    // Memo[1] belongs to page 0. The rename is refused, the name and the extension flag stay as
    // they were, and one error box is shown.
    EXPECT_FALSE(RenamePage(Main(), 1, "Memo[1]", 1));
    EXPECT_STREQ(PageAt(1)->pageName, "notes");
    EXPECT_EQ(PageAt(1)->txtExtension, 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
}

TEST_F(PagesTest, RestartBringsBackPagesOptionsAndTheCurrentPage) {
    Type("alpha");
    Command(IDM_PAGE_NEW);
    Type("beta");
    Command(IDM_PAGE_NEW);
    ASSERT_TRUE(RenamePage(Main(), 2, "gamma", 0));
    ClickTab(1);
    // Selects characters 1 to 3; the same range must come back after the restart.
    RichEdit_SetSel(CurrentEditor(), 1, 3);
    AppOptions().pageRing = 1;
    AppOptions().autoCopyMode = 2;
    AppOptions().toolAutoLoadCurPos = 1;
    AppOptions().chDirectPaste = 1;

    Restart();
    ASSERT_EQ(PageCount(), 3);
    EXPECT_STREQ(PageAt(0)->pageName, "Memo[1]");
    EXPECT_STREQ(PageAt(2)->pageName, "gamma");
    EXPECT_EQ(CurrentPageIndex(), 1);
    EXPECT_EQ(EditorText(), "beta");
    CHARRANGE sel = RichEdit_GetSel(CurrentEditor());
    EXPECT_EQ(sel.cpMin, 1);
    EXPECT_EQ(sel.cpMax, 3);
    EXPECT_EQ(AppOptions().pageRing, 1);
    EXPECT_EQ(AppOptions().autoCopyMode, 2);
    EXPECT_EQ(AppOptions().chDirectPaste, 1);
    // Page 0's text reached its file when the page was left earlier.
    EXPECT_EQ(PageFile(0), "alpha");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PagesTest, WordWrapSwitchCarriesEveryByteOfThePage) {
    // NUL bytes are text like any other: the page store streams them in and
    // out, and so must the switch between the two editors.
    const std::string bytes("before NUL\0after NUL\r\nsecond line\0\0end\r\nX", 41);
    ASSERT_EQ(bytes.size(), 41u);
    const std::string file = PageFilePathOf(0).substr(folder.Path().size());
    folder.WriteFile(file, bytes);
    LoadCurrentPage();
    // With GTL_NUMBYTES and CP_ACP the length is counted in bytes with CR LF line ends, so 41
    // means every byte of the file is shown.
    GETTEXTLENGTHEX query = {GTL_USECRLF | GTL_PRECISE | GTL_NUMBYTES, CP_ACP};
    const LRESULT loaded = SendMessageA(CurrentEditor(), EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0);
    ASSERT_EQ(loaded, 41) << "the page shows whole";
    RichEdit_SetSel(CurrentEditor(), 22, 25);
    const int wrap = CurrentPage()->wordWrap;
    // Two rounds switch the wrap setting away and back, moving the page to the other editor each
    // time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        HWND before = CurrentEditor();
        Command(IDM_FORMAT_WRAP);
        ASSERT_NE(CurrentEditor(), before) << "the other editor shows the page";
        // After round 0 the wrap setting is the opposite of where it started; after round 1 it is
        // back.
        EXPECT_EQ(CurrentPage()->wordWrap != 0, (round == 0) == (wrap == 0));
        EXPECT_EQ(SendMessageA(CurrentEditor(), EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0), loaded);
        CHARRANGE sel = RichEdit_GetSel(CurrentEditor());
        EXPECT_EQ(sel.cpMin, 22);
        EXPECT_EQ(sel.cpMax, 25);
        // The next save writes what the file held, byte for byte.
        RichEdit_SetModify(CurrentEditor(), true);
        ASSERT_TRUE(SaveCurrentPage());
        EXPECT_EQ(folder.ReadFile(file), bytes);
    }
}

TEST_F(PagesTest, SwitchesDecideTheTrayIconAndHideKeepsTheWindowInTheTray) {
    Restart("/tray");
    EXPECT_TRUE(HasTrayIcon());
    EXPECT_TRUE(IsWindowVisible(Main()));
    Restart("/notray");
    EXPECT_FALSE(HasTrayIcon());
    Restart("/tray /hide");
    EXPECT_TRUE(HasTrayIcon());
    EXPECT_FALSE(IsWindowVisible(Main())) << "no stored placement: still hidden in the tray";
    AppOptions().showAutoLoadWndPos = 1;
    Restart("/tray /hide");
    EXPECT_FALSE(IsWindowVisible(Main())) << "placed from the stored placement without being shown";
    // The tray icon stored as on: "/hide" alone starts hidden too, even from
    // a minimised placement.
    AppOptions().showAutoSaveWndPos = 1;
    // The window is brought back and minimised, so the stored placement is a minimised one.
    BringWindowBack(Main());
    ShowWindow(Main(), SW_MINIMIZE);
    Restart("/hide");
    EXPECT_TRUE(HasTrayIcon());
    EXPECT_FALSE(IsWindowVisible(Main()));
    Restart("/notray /hide");
    // With the tray icon off, a hidden start still shows the window and ends with a warning box.
    EXPECT_TRUE(IsWindowVisible(Main()));
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
}

}  // namespace


namespace {

// The state of the item that sends id, searched through the submenus.
UINT MenuStateOf(HMENU menu, int id) {
    // MF_BYCOMMAND also searches the submenus. GetMenuState returns -1 when no item has the id.
    UINT state = GetMenuState(menu, id, MF_BYCOMMAND);
    EXPECT_NE(state, static_cast<UINT>(-1)) << "no item for " << id;
    return state;
}

TEST_F(PagesTest, ReadOnlyPageGreysEveryMenuAndTheToolbar) {
    Command(IDM_PAGE_NEW);
    HMENU bar = Menus().menuBar;
    // The edit menu's context menu is checked separately from the menu bar.
    HMENU edit = ContextMenuOf(Menus().editMenu);
    ASSERT_TRUE(bar && edit);
    EXPECT_FALSE(MenuStateOf(bar, IDM_FILE_SAVE) & MF_GRAYED);
    Command(IDM_PAGE_READONLY);
    ASSERT_TRUE(IsCurrentPageReadOnly());
    for (int id : {IDM_FILE_NEW, IDM_FILE_SAVE, IDM_EDIT_DATEANDTIME, IDM_EDIT_UNDO, IDM_EDIT_DELETE, IDM_PAGE_DELETE})
        EXPECT_TRUE(MenuStateOf(bar, id) & MF_GRAYED) << id;
    EXPECT_TRUE(MenuStateOf(bar, IDM_PAGE_READONLY) & MF_CHECKED);
    EXPECT_TRUE(MenuStateOf(edit, IDM_EDIT_DATEANDTIME) & MF_GRAYED) << "the context menu follows too";
    // The toolbar's Save button must be disabled while the page is read-only, and enabled again
    // once it is writable.
    EXPECT_FALSE(SendMessageA(MainWindow().toolBar, TB_GETSTATE, IDM_FILE_SAVE, 0) & TBSTATE_ENABLED);
    Command(IDM_PAGE_READONLY);
    EXPECT_FALSE(MenuStateOf(bar, IDM_FILE_SAVE) & MF_GRAYED);
    EXPECT_FALSE(MenuStateOf(bar, IDM_PAGE_READONLY) & MF_CHECKED);
    EXPECT_TRUE(SendMessageA(MainWindow().toolBar, TB_GETSTATE, IDM_FILE_SAVE, 0) & TBSTATE_ENABLED);
}

}  // namespace
