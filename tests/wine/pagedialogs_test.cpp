// The page settings, the default page settings and the page list, opened
// the way the user opens them and driven through their own controls.
#include "common/records_win.h"
#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "editor/tabstrip_win.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/program_win.h"
#include "pages/kestrinimport_win.h"
#include "pages/pagelistdlg_win.h"
#include "pages/pagesettingsdlg_win.h"
#include "pages/pagestore_win.h"
#include "inprocess.h"
#include "testsupport.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// A script of steps, one per tick of a thread timer inside the dialog's own
// modal loop. Each step gets the dialog that waits for the user (visible and
// enabled); a dialog left open after the last step is ended, so nothing hangs.

using Step = std::function<void(HWND dialog)>;

// Steps run one per tick, in order, and next counts how many have started. idleTicks counts ticks
// with a dialog waiting after the last step. running keeps a tick that fires inside a step's own
// nested message loop from starting another step.
struct Script {
    std::vector<Step> steps;
    size_t next = 0;
    int idleTicks = 0;
    bool running = false;
    bool forcedEnd = false;
};
// Points at the Script local to the running Drive call, and is null outside it; Tick does nothing
// while it is null.
Script* g_script = nullptr;
// The result a dialog gets when Tick ends it, a value apart from IDOK and IDCANCEL.
constexpr INT_PTR kForcedEnd = 99;

// The name is cut to 63 characters, which is plenty for the class names compared here.
std::string ClassOf(HWND hwnd) {
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

// "#32770" is the system dialog class. A dialog disabled under a modal window of its own is
// skipped, so the window that now waits for the user is the one found. Returning FALSE stops the
// enumeration at the first match.
BOOL CALLBACK FindWaitingDialog(HWND hwnd, LPARAM found) {
    if (ClassOf(hwnd) == "#32770" && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
        *reinterpret_cast<HWND*>(found) = hwnd;
        return FALSE;
    }
    return TRUE;
}

// A thread timer without a window runs this from whichever message loop dispatches it, including
// the dialog's modal loop, so steps act from inside that loop.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (!g_script || g_script->running) return;
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindWaitingDialog, reinterpret_cast<LPARAM>(&dialog));
    // No dialog is up yet, or it is disabled: the tick is spent and the step waits for the next
    // one.
    if (!dialog) return;
    if (g_script->next < g_script->steps.size()) {
        g_script->running = true;
        g_script->steps[g_script->next++](dialog);
        g_script->running = false;
    } else if (++g_script->idleTicks > 100) {
        g_script->forcedEnd = true;
        EndDialog(dialog, kForcedEnd);
    }
}

// Runs open (which shows a dialog) with the steps driving it; true when every
// step ran and the dialog closed by itself.
bool Drive(const std::function<void()>& open, std::vector<Step> steps) {
    // The timer is started before open, so it is already running when the modal loop begins. open
    // returns only once the dialog has closed.
    Script script;
    script.steps = std::move(steps);
    g_script = &script;
    UINT_PTR timer = SetTimer(nullptr, 0, 10, Tick);
    open();
    KillTimer(nullptr, timer);
    g_script = nullptr;
    // False if some step never ran because fewer dialogs appeared, or if Tick had to end a dialog.
    return script.next == script.steps.size() && !script.forcedEnd;
}

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }
// BM_CLICK runs the button's whole click, so a click on OK has run the dialog's OK handling, and
// maybe closed it, before this returns.
void Click(HWND dialog, int id) { SendMessageA(Item(dialog, id), BM_CLICK, 0, 0); }
bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
void SetText(HWND dialog, int id, const char* text) { SetDlgItemTextA(dialog, id, text); }
// Characters as the keyboard gives them: the box's limit holds for them.
void TypeChars(HWND edit, const std::string& text) {
    // Unlike SetDlgItemTextA, characters sent one by one as WM_CHAR are held to the edit box's
    // text limit. An lParam of 1 is a repeat count of one.
    for (char c : text) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
}

// ---------------------------------------------------------------------------

class PageDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // Sets running only when the program started, so TearDown knows whether there is anything
        // to shut down.
        StartProgramIn(folder, "", &running);
    }
    void TearDown() override {
        if (!running) return;
        HWND hwnd = MainWindow().hwnd;
        SendMessageA(hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
        RunMessageLoop();
        FinishShutdown();
    }

    static HWND Main() { return MainWindow().hwnd; }
    static HWND Tabs() { return MainWindow().tabStrip; }
    static void Command(int id) { SendMessageA(Main(), WM_COMMAND, id, 0); }
    // GetWindowTextLengthA may report more than the real length, so the string is trimmed at the
    // first NUL after reading.
    static std::string EditorText() {
        int n = GetWindowTextLengthA(CurrentEditor());
        std::string text(n + 1, '\0');
        GetWindowTextA(CurrentEditor(), text.data(), n + 1);
        text.resize(lstrlenA(text.c_str()));
        return text;
    }
    static void Type(const char* text) {
        // The flag is raised by hand, as if the user had typed the text.
        SendMessageA(CurrentEditor(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        RichEdit_SetModify(CurrentEditor(), true);
    }
    // Tab text longer than 79 characters is cut off by the buffer.
    static std::string TabText(int index) {
        char text[80] = {};
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(Tabs(), TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&item));
        return text;
    }
    static std::string PageNames() {
        std::string names;
        // Names in store order, separated by one space, to compare with TabNames.
        for (int i = 0; i < PageCount(); ++i) names += std::string(names.empty() ? "" : " ") + PageAt(i)->pageName;
        return names;
    }
    static std::string TabNames() {
        std::string names;
        for (int i = 0; i < Tab_GetCount(Tabs()); ++i) names += std::string(names.empty() ? "" : " ") + TabText(i);
        return names;
    }
    // Pages named A, B, C, ... with files holding "text of A" and so on; the
    // first page of the run is renamed, the others are made new.
    void MakeLetterPages(const char* letters) {
        for (const char* l = letters; *l; ++l) {
            if (l != letters) Command(IDM_PAGE_NEW);
            int index = CurrentPageIndex();
            std::string name(1, *l);
            ASSERT_TRUE(RenamePage(Main(), index, name.c_str(), 1));
            folder.WriteFile("memo\\" + name + ".txt", "text of " + name);
        }
        // Selecting page 0 at the end loads A's text from the file just written.
        ASSERT_TRUE(SelectPage(0));
    }
    std::string PageFile(const std::string& name) const { return folder.ReadFile("memo\\" + name); }

    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    bool running = false;
};

// ---------------------------------------------------------------------------
// Page settings

TEST_F(PageDialogs, SettingsTemplateItemByItem) {
    // id -1 marks controls that carry no ID of their own, such as group boxes and labels.
    struct Expected { const char* cls; int id; std::string text; DWORD style; DWORD exStyle; };
    const DWORD child = WS_CHILD | WS_VISIBLE;
    const std::string on = MessageText(IDS_ON), off = MessageText(IDS_OFF);
    // Listed in the order the dialog's child windows come, which the loop below walks.
    const std::vector<Expected> expected = {
        {"Button", IDOK, MessageText(IDS_OK), child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {"Button", IDCANCEL, MessageText(IDS_CANCEL), child | WS_TABSTOP, 0},
        {"Button", -1, std::string(MessageText(IDS_PageName)) + "(" + MessageText(IDS_FileName) + ")",
         child | BS_GROUPBOX, 0},
        {"Edit", 1000, "Memo[1]", child | WS_TABSTOP, WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE},
        {"Button", 1001, ".txt", child | WS_TABSTOP | BS_AUTOCHECKBOX, 0},
        {"Static", -1, std::string(MessageText(IDS_ProhibitedCharsAtFileName)) + " \\ / : * ? \" < > |", child, 0},
        {"Button", -1, MessageText(IDS_TabWidth), child | BS_GROUPBOX, 0},
        {"Button", 1010, "2", child | WS_GROUP | BS_AUTORADIOBUTTON | BS_PUSHLIKE, 0},
        {"Button", 1011, "4", child | BS_AUTORADIOBUTTON | BS_PUSHLIKE, 0},
        {"Button", 1012, "8", child | BS_AUTORADIOBUTTON | BS_PUSHLIKE, 0},
        {"Button", -1, MessageText(IDS_WordWrap), child | BS_GROUPBOX, 0},
        {"Button", 1020, on, child | WS_GROUP | BS_AUTORADIOBUTTON | BS_PUSHLIKE, 0},
        {"Button", 1021, off, child | BS_AUTORADIOBUTTON | BS_PUSHLIKE, 0},
        {"Button", -1, MessageText(IDS_URLDetect), child | BS_GROUPBOX, 0},
        {"Button", 1030, on, child | WS_GROUP | BS_AUTORADIOBUTTON | BS_PUSHLIKE, 0},
        {"Button", 1031, off, child | BS_AUTORADIOBUTTON | BS_PUSHLIKE, 0},
        {"Button", -1, MessageText(IDS_Font), child | BS_GROUPBOX, 0},
        {"Static", 1040, "", child | SS_SUNKEN, 0},
        {"Button", 1041, MessageText(IDS_Change), child | WS_TABSTOP, 0},
    };
    // Dialog units as left, top, width and height, in the same order as the table. The right and
    // bottom edges are found after mapping, as left plus width and top plus height in pixels.
    const RECT units[] = {{250, 10, 50, 14}, {250, 30, 50, 14}, {5, 5, 235, 50},   {15, 20, 190, 14},
                          {210, 20, 25, 14}, {25, 40, 130, 8},  {5, 60, 75, 40},   {15, 75, 15, 14},
                          {35, 75, 15, 14},  {55, 75, 15, 14},  {85, 60, 75, 40},  {95, 75, 25, 14},
                          {125, 75, 25, 14}, {165, 60, 75, 40}, {175, 75, 25, 14}, {205, 75, 25, 14},
                          {5, 105, 235, 40}, {15, 122, 155, 10}, {180, 120, 50, 14}};
    std::string title;
    std::vector<HWND> children;
    std::vector<RECT> expectedRects;
    bool done = Drive([] { Command(IDM_PAGE_CONFIG); },
                      {[&](HWND d) {
                           title = WindowText(d);
                           // GW_CHILD then GW_HWNDNEXT walks the children in z-order.
                           for (HWND c = GetWindow(d, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
                           for (RECT u : units) {
                               MapDialogRect(d, &u);
                               expectedRects.push_back({u.left, u.top, u.left + u.right, u.top + u.bottom});
                           }
                           // Compares only as far as both lists reach; the child count itself is
                           // checked after the dialog closes.
                           for (size_t i = 0; i < children.size() && i < expected.size(); ++i) {
                               HWND c = children[i];
                               const Expected& e = expected[i];
                               EXPECT_EQ(ClassOf(c), e.cls) << i;
                               EXPECT_EQ(GetDlgCtrlID(c), e.id) << i;
                               // 1040 shows the page font, whose text depends on that font;
                               // another test checks it.
                               if (e.id != 1040) {
                                   EXPECT_EQ(WindowText(c), e.text) << i;
                               }
                               // The button kind and the flags the table names; the
                               // control may add its own (the edit's ES_ bits it needs).
                               DWORD style = static_cast<DWORD>(GetWindowLongA(c, GWL_STYLE));
                               // The low byte of a button's style holds its kind, so a changed
                               // kind is caught even when the other bits match.
                               DWORD watched = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | 0xFF | BS_PUSHLIKE;
                               if (e.cls == std::string("Static")) watched = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | SS_SUNKEN | SS_TYPEMASK;
                               if (e.cls == std::string("Edit")) watched = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL;
                               // A checked automatic radio button gives itself WS_TABSTOP
                               // so that Tab reaches its group; the template has none.
                               if (e.style & BS_AUTORADIOBUTTON) watched &= ~WS_TABSTOP;
                               EXPECT_EQ(style & watched, e.style & watched) << i;
                               DWORD ex = static_cast<DWORD>(GetWindowLongA(c, GWL_EXSTYLE));
                               // The system keeps WS_EX_WINDOWEDGE for framed windows only.
                               EXPECT_EQ(ex & WS_EX_CLIENTEDGE, e.exStyle & WS_EX_CLIENTEDGE) << i;
                               RECT r;
                               GetWindowRect(c, &r);
                               MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&r), 2);
                               // Position is checked only for controls without an extended style,
                               // which leaves the edit box out.
                               if (e.exStyle == 0) {
                                   EXPECT_EQ(r.left, expectedRects[i].left) << i;
                                   EXPECT_EQ(r.top, expectedRects[i].top) << i;
                                   EXPECT_EQ(r.right, expectedRects[i].right) << i;
                                   EXPECT_EQ(r.bottom, expectedRects[i].bottom) << i;
                               }
                           }
                           // Cancel, so the settings look is all this test does.
                           Click(d, IDCANCEL);
                       }});
    EXPECT_TRUE(done);
    EXPECT_EQ(title, MessageText(IDS_TITLE_ConfigPageDlg));
    EXPECT_EQ(children.size(), expected.size());
}

TEST_F(PageDialogs, OpeningShowsThePageAndAnOddTabWidthBecomesFourEvenOnCancel) {
    // 3 is not one of the three radio choices 2, 4 and 8.
    CurrentPage()->tabWidth = 3;
    CurrentPage()->wordWrap = 0;
    CurrentPage()->urlDetect = 1;
    LOGFONTA font = ToLogFontA(CurrentPage()->pageFont);
    char expectedFont[96];
    wsprintfA(expectedFont, "%s %dpt", font.lfFaceName, PointsFromLogHeight(CurrentEditor(), font.lfHeight));
    struct Seen {
        std::string name, font;
        // Each field starts as the opposite of what is expected, so a read that never happened
        // cannot pass.
        bool txt = false, tab2 = true, tab4 = false, tab8 = true, wrapOn = true, wrapOff = false;
        bool urlOn = false, urlOff = true, focused = false;
        // Start above end for the same reason: both must really be written by EM_GETSEL.
        DWORD selStart = 1, selEnd = 0;
        LRESULT limit = 0;
    } seen;
    ASSERT_TRUE(Drive([] { Command(IDM_PAGE_CONFIG); },
                      {[&](HWND d) {
                          seen.name = WindowText(Item(d, 1000));
                          seen.font = WindowText(Item(d, 1040));
                          seen.txt = Checked(d, 1001);
                          seen.tab2 = Checked(d, 1010), seen.tab4 = Checked(d, 1011), seen.tab8 = Checked(d, 1012);
                          seen.wrapOn = Checked(d, 1020), seen.wrapOff = Checked(d, 1021);
                          seen.urlOn = Checked(d, 1030), seen.urlOff = Checked(d, 1031);
                          seen.focused = GetFocus() == Item(d, 1000);
                          SendMessageA(Item(d, 1000), EM_GETSEL, reinterpret_cast<WPARAM>(&seen.selStart),
                                       reinterpret_cast<LPARAM>(&seen.selEnd));
                          seen.limit = SendMessageA(Item(d, 1000), EM_GETLIMITTEXT, 0, 0);
                          Click(d, IDCANCEL);
                      }}));
    EXPECT_EQ(seen.name, "Memo[1]");
    EXPECT_TRUE(seen.txt);
    EXPECT_FALSE(seen.tab2);
    EXPECT_TRUE(seen.tab4);
    EXPECT_FALSE(seen.tab8);
    EXPECT_FALSE(seen.wrapOn);
    EXPECT_TRUE(seen.wrapOff);
    EXPECT_TRUE(seen.urlOn);
    EXPECT_FALSE(seen.urlOff);
    EXPECT_EQ(seen.font, expectedFont);
    EXPECT_TRUE(seen.focused);
    EXPECT_EQ(seen.selStart, 0u);
    // 7 is the whole length of "Memo[1]", so the generated name is shown fully selected.
    EXPECT_EQ(seen.selEnd, 7u);
    EXPECT_EQ(seen.limit, 63);
    // Opening the dialog already stored the corrected width; Cancel does not put the 3 back.
    EXPECT_EQ(CurrentPage()->tabWidth, 4) << "kept after Cancel";
    EXPECT_EQ(CurrentPage()->wordWrap, 0);
    EXPECT_STREQ(CurrentPage()->pageName, "Memo[1]");
}

TEST_F(PageDialogs, RenameAndExtensionChangeMoveTheFile) {
    Type("my notes");
    ASSERT_TRUE(Drive([] { Command(IDM_PAGE_CONFIG); },
                      {[](HWND d) {
                          SetText(d, 1000, "notes");
                          Click(d, IDOK);
                      }}));
    EXPECT_STREQ(CurrentPage()->pageName, "notes");
    EXPECT_EQ(TabText(0), "notes");
    EXPECT_TRUE(folder.Exists("memo\\notes.txt"));
    EXPECT_FALSE(folder.Exists("memo\\Memo[1].txt"));
    // The rename moves the file without saving the editor's text into it.
    EXPECT_TRUE(RichEdit_GetModify(CurrentEditor())) << "the unsaved text stays unsaved, and is not lost";
    ASSERT_TRUE(SaveCurrentPage());
    EXPECT_EQ(PageFile("notes.txt"), "my notes");

    // ".txt" unchecked: notes.txt becomes notes.
    ASSERT_TRUE(Drive([] { Command(IDM_PAGE_CONFIG); }, {[](HWND d) { Click(d, 1001); }, [](HWND d) { Click(d, IDOK); }}));
    EXPECT_EQ(CurrentPage()->txtExtension, 0);
    EXPECT_TRUE(folder.Exists("memo\\notes"));
    EXPECT_FALSE(folder.Exists("memo\\notes.txt"));
    EXPECT_EQ(PageFile("notes"), "my notes");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PageDialogs, RefusedNamesKeepTheDialogOpenAndCancelKeepsEverything) {
    folder.WriteFile("memo\\Memo[1].txt", "one");
    struct Case { const char* name; bool txt; MessageId error; };
    const Case cases[] = {
        {"a*b", true, IDS_ERROR_InvalidFileName},
        {"", true, IDS_ERROR_NullPageName},
        {"sub\\name", false, IDS_ERROR_InvalidFileName},
        {"what?", true, IDS_ERROR_InvalidFileName},
    };
    for (const Case& c : cases) {
        size_t boxesBefore = boxes.Boxes().size();
        bool stayedOpen = false, focused = false;
        ASSERT_TRUE(Drive([] { Command(IDM_PAGE_CONFIG); },
                          {[&](HWND d) {
                               SetText(d, 1000, c.name);
                               if (!c.txt) Click(d, 1001);
                               // If any part of a refused OK were applied, the width would become
                               // 8, which the check below would catch.
                               Click(d, 1012);  // tab width 8: must not be taken either
                               Click(d, IDOK);
                           },
                           [&](HWND d) {
                               stayedOpen = true;
                               focused = GetFocus() == Item(d, 1000);
                               Click(d, IDCANCEL);
                           }}))
            << c.name;
        EXPECT_TRUE(stayedOpen) << c.name;
        EXPECT_TRUE(focused) << c.name;
        ASSERT_EQ(boxes.Boxes().size(), boxesBefore + 1) << c.name;
        EXPECT_EQ(boxes.Boxes().back().text, MessageText(c.error)) << c.name;
        EXPECT_EQ(boxes.Boxes().back().type, static_cast<UINT>(MB_OK | MB_ICONERROR)) << c.name;
        EXPECT_STREQ(CurrentPage()->pageName, "Memo[1]") << c.name;
        EXPECT_EQ(CurrentPage()->txtExtension, 1) << c.name;
        EXPECT_EQ(CurrentPage()->tabWidth, 4) << c.name;
        // The page's file keeps its content, so nothing was renamed or written.
        EXPECT_EQ(PageFile("Memo[1].txt"), "one") << c.name;
    }
}

TEST_F(PageDialogs, RenameOntoAnotherPagesFileIsRefused) {
    Command(IDM_PAGE_NEW);
    folder.WriteFile("memo\\Memo[1].txt", "first");
    folder.WriteFile("memo\\Memo[2].txt", "second");
    ASSERT_EQ(CurrentPageIndex(), 1);
    // The other page's file is there; then it is missing (two pages on one
    // file would overwrite each other's text all the same).
    for (bool fileThere : {true, false}) {
        if (!fileThere) DeleteFileA(folder.File("memo\\Memo[1].txt").c_str());
        size_t boxesBefore = boxes.Boxes().size();
        bool stayedOpen = false;
        ASSERT_TRUE(Drive([] { Command(IDM_PAGE_CONFIG); },
                          {[](HWND d) {
                               // Differs from the first page's name only in case, which names the
                               // same file on the case-insensitive Windows file system.
                               SetText(d, 1000, "memo[1]");
                               Click(d, IDOK);
                           },
                           [&](HWND d) {
                               stayedOpen = true;
                               Click(d, IDCANCEL);
                           }}));
        EXPECT_TRUE(stayedOpen) << fileThere;
        ASSERT_EQ(boxes.Boxes().size(), boxesBefore + 1) << fileThere;
        EXPECT_EQ(boxes.Boxes().back().text, MessageText(IDS_ERROR_OnRenameFile)) << fileThere;
        EXPECT_EQ(PageNames(), "Memo[1] Memo[2]") << fileThere;
        EXPECT_EQ(PageFile("Memo[2].txt"), "second") << fileThere;
    }
    EXPECT_EQ(TabNames(), "Memo[1] Memo[2]");
}

TEST_F(PageDialogs, OkWithoutChangeKeepsTheModifyFlagAndAppliesTheSettings) {
    CurrentPage()->wordWrap = 1;
    SwitchWrap(true, false);
    // Once with the text modified and once with it clean: OK without a change must keep either
    // state as it was.
    for (bool modified : {true, false}) {
        Type("typed text\r\nsecond line");
        RichEdit_SetModify(CurrentEditor(), modified);
        std::string before = PageFile("Memo[1].txt");
        std::string text = EditorText();
        ASSERT_TRUE(Drive([] { Command(IDM_PAGE_CONFIG); }, {[](HWND d) { Click(d, IDOK); }}));
        EXPECT_EQ(RichEdit_GetModify(CurrentEditor()), modified);
        EXPECT_EQ(EditorText(), text);
        EXPECT_EQ(PageFile("Memo[1].txt"), before) << "nothing is written";
        // The page's wrap setting is unchanged, so the wrapping editor stays current.
        EXPECT_EQ(CurrentEditor(), Editors().wrapEditor);
    }
    // A change of wrap, tab width and link detection reaches the editor at
    // once; the text goes along and stays modified.
    Type("carried");
    // Wrap off, tab width 2 and link detection off, all in one OK.
    ASSERT_TRUE(Drive([] { Command(IDM_PAGE_CONFIG); }, {[](HWND d) {
                          Click(d, 1021);
                          Click(d, 1010);
                          Click(d, 1031);
                          Click(d, IDOK);
                      }}));
    // Turning wrap off moves the text to the other editor window, which the checks below confirm.
    EXPECT_EQ(CurrentEditor(), Editors().noWrapEditor);
    EXPECT_EQ(EditorText(), "carried");
    EXPECT_TRUE(RichEdit_GetModify(CurrentEditor()));
    EXPECT_EQ(CurrentPage()->wordWrap, 0);
    EXPECT_EQ(CurrentPage()->tabWidth, 2);
    EXPECT_EQ(CurrentPage()->urlDetect, 0);
    EXPECT_EQ(Editors().tabWidth, 2);
    EXPECT_FALSE(Editors().urlDetect);
    EXPECT_TRUE(IsWindowVisible(CurrentEditor()));
}

TEST_F(PageDialogs, ProposedNameIsShownSelectedAndTakenOnlyOnOk) {
    const std::string longName(70, 'x');
    struct Case { std::string proposed; std::string shown; };
    // 70 characters meet the name box's limit of 63, so only the first 63 are shown.
    const Case cases[] = {{"Imported title", "Imported title"}, {longName, longName.substr(0, 63)}};
    for (const Case& c : cases) {
        std::string shown;
        DWORD start = 1, end = 0;
        bool focused = false;
        ASSERT_TRUE(Drive([&] { ShowPageSettingsDialog(Main(), 0, c.proposed.c_str()); },
                          {[&](HWND d) {
                              shown = WindowText(Item(d, 1000));
                              SendMessageA(Item(d, 1000), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                           reinterpret_cast<LPARAM>(&end));
                              focused = GetFocus() == Item(d, 1000);
                              Click(d, IDCANCEL);
                          }}));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, c.shown.size());
        EXPECT_TRUE(focused);
        EXPECT_STREQ(CurrentPage()->pageName, "Memo[1]") << "Cancel keeps the generated name";
    }
    INT_PTR result = 0;
    ASSERT_TRUE(Drive([&] { result = ShowPageSettingsDialog(Main(), 0, "Imported title"); },
                      {[](HWND d) { Click(d, IDOK); }}));
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(CurrentPage()->pageName, "Imported title");
    EXPECT_TRUE(folder.Exists("memo\\Imported title.txt"));
}

// Global because the choose-folder seam is a plain function pointer.
std::string g_kestrinFolder;
// Always answers with the prepared folder, as if the user had chosen it.
bool AnswerWithKestrinFolder(HWND, const char*, const char*, char (&chosen)[MAX_PATH]) {
    lstrcpynA(chosen, g_kestrinFolder.c_str(), MAX_PATH);
    return true;
}

TEST_F(PageDialogs, TheImportProposesEachTitleInTheSettingsOfItsNewPage) {
    // A Kestrin folder of two memos, the second without a title.
    g_kestrinFolder = folder.Path() + "Kestrin";
    CreateDirectoryA(g_kestrinFolder.c_str(), nullptr);
    CreateDirectoryA((g_kestrinFolder + "\\memo").c_str(), nullptr);
    // Two memo entries: the first has a title, the second has only a file.
    folder.WriteFile("Kestrin\\Kestrin.ini",
                     "[Kestrin]\r\nMemoFile0000=a.txt\r\nMemoTitle0000=Groceries\r\nMemoFile0001=b.txt\r\n");
    folder.WriteFile("Kestrin\\memo\\a.txt", "milk");
    folder.WriteFile("Kestrin\\memo\\b.txt", "untitled");
    SetChooseFolderFunction(AnswerWithKestrinFolder);
    std::vector<std::string> shown;
    std::vector<bool> selectedAll;
    auto look = [&](HWND d) {
        shown.push_back(WindowText(Item(d, 1000)));
        DWORD start = 1, end = 0;
        SendMessageA(Item(d, 1000), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        selectedAll.push_back(start == 0 && end == shown.back().size() && GetFocus() == Item(d, 1000));
        Click(d, IDOK);
    };
    // One settings dialog per imported memo, each accepted with OK.
    bool done = Drive([] { Command(IDM_TOOL_IMPORT_KN); }, {look, look});
    SetChooseFolderFunction(nullptr);
    ASSERT_TRUE(done);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Groceries");
    // PageAt(2) is the second imported page, after the program's own page and Groceries.
    EXPECT_EQ(shown[1], PageAt(2)->pageName) << "no title: the generated name stands";
    EXPECT_EQ(selectedAll, (std::vector<bool>{true, true}));
    ASSERT_EQ(PageCount(), 3);
    EXPECT_STREQ(PageAt(1)->pageName, "Groceries");
    EXPECT_EQ(PageFile("Groceries.txt"), "milk");
    EXPECT_TRUE(boxes.Boxes().empty());
}

// ---------------------------------------------------------------------------
// Default page settings

TEST_F(PageDialogs, DefaultsTakeAPrefixOf31AndChangeNoExistingPage) {
    std::string title;
    LRESULT limit = 0;
    std::string boxText;
    // 36 characters, more than the box accepts.
    const std::string typed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";  // 36
    PageStore().newPageDefaults.wordWrap = 1;
    const int wrapBefore = CurrentPage()->wordWrap;
    const HWND editorBefore = CurrentEditor();
    ASSERT_TRUE(Drive([] { Command(IDM_PAGE_CONFIGDEFAULT); },
                      {[&](HWND d) {
                          title = WindowText(d);
                          limit = SendMessageA(Item(d, 1000), EM_GETLIMITTEXT, 0, 0);
                          SetText(d, 1000, "");
                          TypeChars(Item(d, 1000), typed);
                          boxText = WindowText(Item(d, 1000));
                          Click(d, 1012);
                          Click(d, 1021);
                          Click(d, 1001);  // the defaults had ".txt": now without
                          Click(d, IDOK);
                      }}));
    EXPECT_EQ(title, MessageText(IDS_TITLE_ConfigDefaultDlg));
    // The box accepts 32 characters, one more than the prefix keeps.
    EXPECT_EQ(limit, 32);
    EXPECT_EQ(boxText, typed.substr(0, 32)) << "32 characters can be typed";
    const NewPageDefaults& defaults = PageStore().newPageDefaults;
    // Of the 32 typed, only the first 31 are stored.
    EXPECT_EQ(std::string(defaults.namePrefix), typed.substr(0, 31)) << "the 32nd is dropped";
    EXPECT_EQ(defaults.tabWidth, 8);
    EXPECT_EQ(defaults.wordWrap, 0);
    EXPECT_EQ(defaults.txtExtension, 0);
    EXPECT_STREQ(CurrentPage()->pageName, "Memo[1]");
    EXPECT_EQ(CurrentPage()->tabWidth, 4) << "no existing page changes";
    EXPECT_EQ(CurrentPage()->wordWrap, wrapBefore);
    EXPECT_EQ(CurrentEditor(), editorBefore);

    Command(IDM_PAGE_NEW);
    // The new page's name is the stored prefix plus "[1]", and its file has no ".txt" because the
    // defaults were changed to drop it.
    EXPECT_EQ(std::string(CurrentPage()->pageName), typed.substr(0, 31) + "[1]");
    EXPECT_EQ(CurrentPage()->tabWidth, 8);
    EXPECT_TRUE(folder.Exists("memo\\" + typed.substr(0, 31) + "[1]"));

    // The prefix is shown again as it was taken; a prohibited character is
    // refused with the dialog kept open.
    std::string shown;
    bool stayedOpen = false;
    ASSERT_TRUE(Drive([] { Command(IDM_PAGE_CONFIGDEFAULT); },
                      {[&](HWND d) {
                           shown = WindowText(Item(d, 1000));
                           // "|" is one of the characters the dialog prohibits in a file name.
                           SetText(d, 1000, "bad|prefix");
                           Click(d, IDOK);
                       },
                       [&](HWND d) {
                           stayedOpen = true;
                           Click(d, IDCANCEL);
                       }}));
    EXPECT_EQ(shown, typed.substr(0, 31));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(std::string(defaults.namePrefix), typed.substr(0, 31));
}

TEST_F(PageDialogs, DefaultsWithAnOddTabWidthShowFour) {
    PageStore().newPageDefaults.tabWidth = 5;
    bool four = false;
    ASSERT_TRUE(Drive([] { Command(IDM_PAGE_CONFIGDEFAULT); }, {[&](HWND d) {
                          four = Checked(d, 1011);
                          Click(d, IDCANCEL);
                      }}));
    EXPECT_TRUE(four);
    // Stored as 4 even though the dialog was cancelled.
    EXPECT_EQ(PageStore().newPageDefaults.tabWidth, 4);
}

// ---------------------------------------------------------------------------
// Page list

HWND List(HWND dialog) { return Item(dialog, 1000); }
// Searching from -1 gives the first selected row, or -1 when none is selected.
int Selected(HWND dialog) {
    return static_cast<int>(SendMessageA(List(dialog), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}
std::string Cell(HWND dialog, int row, int column) {
    char text[260] = {};
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    // Row in wParam, column in iSubItem; the text is cut at 259 characters.
    SendMessageA(List(dialog), LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return text;
}
std::string Rows(HWND dialog) {
    std::string rows;
    int n = static_cast<int>(SendMessageA(List(dialog), LVM_GETITEMCOUNT, 0, 0));
    // The first column of each row, run together with no separator, so one-letter pages read as
    // "ABC".
    for (int i = 0; i < n; ++i) rows += Cell(dialog, i, 0);
    return rows;
}
// The list keeps each row's Page pointer in its lParam, as the first list test checks.
LPARAM RowParam(HWND dialog, int row) {
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    SendMessageA(List(dialog), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return item.lParam;
}
// With single selection the list view drops the old selection itself. Tests rely on the change
// updating the preview too.
void SelectRow(HWND dialog, int row) {
    LVITEMA item = {};
    item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(List(dialog), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}
std::string Preview(HWND dialog) { return WindowText(Item(dialog, 1001)); }

// "yyyy/mm/dd hh:mm:ss" with digits where the digits go.
bool LooksLikeListTime(const std::string& text) {
    if (text.size() != 19) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool ok = i == 4 || i == 7 ? c == '/' : i == 10 ? c == ' ' : i == 13 || i == 16 ? c == ':' : isdigit(c) != 0;
        if (!ok) return false;
    }
    return true;
}

TEST_F(PageDialogs, ListOpensWithRowZeroSelectedAndPreviewedWhicheverPageIsCurrent) {
    MakeLetterPages("ABC");
    // Page 2 is current, yet the list still opens on row 0.
    ASSERT_TRUE(SelectPage(2));
    // B's file is gone, so its row must come up without times.
    DeleteFileA(folder.File("memo\\B.txt").c_str());  // a page whose file is missing
    struct Seen {
        std::string title, rows, preview, created0, written0, created1, written1;
        int selected = -1;
        bool focused = false, paramsArePages = false, sortHidden = false;
        DWORD listStyle = 0, listExStyle = 0, exStyle = 0;
        int columns[3] = {};
        std::string headers[3];
    } seen;
    ASSERT_TRUE(Drive([] { Command(IDM_PAGE_SORT); },
                      {[&](HWND d) {
                          seen.title = WindowText(d);
                          seen.rows = Rows(d);
                          seen.selected = Selected(d);
                          seen.preview = Preview(d);
                          seen.focused = GetFocus() == List(d);
                          seen.paramsArePages = RowParam(d, 0) == reinterpret_cast<LPARAM>(PageAt(0)) &&
                                                RowParam(d, 1) == reinterpret_cast<LPARAM>(PageAt(1)) &&
                                                RowParam(d, 2) == reinterpret_cast<LPARAM>(PageAt(2));
                          seen.created0 = Cell(d, 0, 1), seen.written0 = Cell(d, 0, 2);
                          seen.created1 = Cell(d, 1, 1), seen.written1 = Cell(d, 1, 2);
                          seen.sortHidden = true;
                          // The three controls exist but are hidden, both on screen and in their
                          // style.
                          for (int id : {1006, 1007, 1008})
                              seen.sortHidden = seen.sortHidden && Item(d, id) && !IsWindowVisible(Item(d, id)) &&
                                                !(GetWindowLongA(Item(d, id), GWL_STYLE) & WS_VISIBLE);
                          seen.listStyle = static_cast<DWORD>(GetWindowLongA(List(d), GWL_STYLE));
                          seen.listExStyle = static_cast<DWORD>(GetWindowLongA(List(d), GWL_EXSTYLE));
                          seen.exStyle = static_cast<DWORD>(SendMessageA(List(d), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
                          for (int c = 0; c < 3; ++c) {
                              seen.columns[c] = static_cast<int>(SendMessageA(List(d), LVM_GETCOLUMNWIDTH, c, 0));
                              char text[64] = {};
                              LVCOLUMNA column = {};
                              column.mask = LVCF_TEXT;
                              column.pszText = text;
                              column.cchTextMax = sizeof text;
                              SendMessageA(List(d), LVM_GETCOLUMNA, c, reinterpret_cast<LPARAM>(&column));
                              seen.headers[c] = text;
                          }
                          Click(d, IDCANCEL);
                      }}));
    EXPECT_EQ(seen.title, MessageText(IDS_TITLE_SetTabPositionDlg));
    EXPECT_EQ(seen.rows, "ABC");
    EXPECT_EQ(seen.selected, 0);
    EXPECT_EQ(seen.preview, "text of A");
    EXPECT_TRUE(seen.focused);
    EXPECT_TRUE(seen.paramsArePages);
    EXPECT_TRUE(LooksLikeListTime(seen.created0)) << seen.created0;
    EXPECT_TRUE(LooksLikeListTime(seen.written0)) << seen.written0;
    EXPECT_EQ(seen.created1, "") << "a file that cannot be opened has no times";
    EXPECT_EQ(seen.written1, "");
    EXPECT_TRUE(seen.sortHidden);
    const DWORD wanted = WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOLABELWRAP |
                         LVS_NOSORTHEADER;
    // WS_BORDER is left out of the comparison here and checked on its own below.
    EXPECT_EQ(seen.listStyle & wanted, wanted & ~WS_BORDER);
    // The dialog manager draws a bordered control of a dialog with a sunken
    // edge instead.
    EXPECT_TRUE((seen.listStyle & WS_BORDER) || (seen.listExStyle & WS_EX_CLIENTEDGE));
    EXPECT_TRUE(seen.exStyle & LVS_EX_FULLROWSELECT);
    EXPECT_EQ(seen.columns[0], 150);
    EXPECT_EQ(seen.columns[1], 130);
    EXPECT_EQ(seen.columns[2], 130);
    EXPECT_EQ(seen.headers[0], MessageText(IDS_PageName));
    EXPECT_EQ(seen.headers[1], MessageText(IDS_CreateTime));
    EXPECT_EQ(seen.headers[2], MessageText(IDS_LastWriteTime));
    EXPECT_EQ(CurrentPageIndex(), 2);
}

TEST_F(PageDialogs, MoveButtonsMoveTheSelectedRowAndDoNothingAtTheEnds) {
    MakeLetterPages("ABCDE");
    struct Move { int select; int button; const char* rows; int selectedAfter; const char* preview; };
    // 1002 moves the row to the top, 1003 up one, 1004 down one and 1005 to the bottom. Each case
    // gives the order, the selection and the preview that must follow.
    const Move moves[] = {
        {0, 1003, "ABCDE", 0, "text of A"},  // up on the first row
        {0, 1002, "ABCDE", 0, "text of A"},  // to top on the first row
        {4, 1004, "ABCDE", 4, "text of E"},  // down on the last row
        {4, 1005, "ABCDE", 4, "text of E"},  // to bottom on the last row
        {2, 1002, "CABDE", 0, "text of C"},  // C to top
        {0, 1005, "ABDEC", 4, "text of C"},  // then C to bottom
        {1, 1004, "ADBEC", 2, "text of B"},  // B down
        {2, 1003, "ABDEC", 1, "text of B"},  // and up twice
        {1, 1003, "BADEC", 0, "text of B"},
    };
    std::vector<Step> steps;
    std::vector<std::string> rows(std::size(moves)), previews(std::size(moves));
    std::vector<int> selected(std::size(moves), -2);
    std::vector<bool> paramsFollow(std::size(moves));
    for (size_t i = 0; i < std::size(moves); ++i) {
        // Each step captures its index by value and the result vectors by reference; they outlive
        // Drive.
        steps.push_back([&, i](HWND d) {
            // The row is selected as the user selects it; a move of the row
            // the previous step left selected starts from there.
            if (Selected(d) != moves[i].select) SelectRow(d, moves[i].select);
            Click(d, moves[i].button);
            rows[i] = Rows(d);
            selected[i] = Selected(d);
            previews[i] = Preview(d);
            bool follow = true;
            // Every row's stored Page must still match its name, and both times must still be
            // there, so the whole row moved with its data.
            for (int r = 0; r < 5; ++r) {
                const Page* page = reinterpret_cast<const Page*>(RowParam(d, r));
                follow = follow && page && Cell(d, r, 0) == page->pageName &&
                         LooksLikeListTime(Cell(d, r, 1)) && LooksLikeListTime(Cell(d, r, 2));
            }
            paramsFollow[i] = follow;
        });
    }
    // A final Cancel makes the dialog close by itself, which Drive needs to report success.
    steps.push_back([](HWND d) { Click(d, IDCANCEL); });
    ASSERT_TRUE(Drive([] { Command(IDM_PAGE_SORT); }, steps));
    for (size_t i = 0; i < std::size(moves); ++i) {
        // Up twice: the second starts where the first left the row.
        EXPECT_EQ(rows[i], moves[i].rows) << i;
        EXPECT_EQ(selected[i], moves[i].selectedAfter) << i;
        EXPECT_EQ(previews[i], moves[i].preview) << i;
        EXPECT_TRUE(paramsFollow[i]) << i;
    }
    EXPECT_EQ(TabNames(), "A B C D E") << "Cancel drops the order";
    EXPECT_EQ(PageNames(), "A B C D E");
    EXPECT_EQ(CurrentPageIndex(), 0);
}

TEST_F(PageDialogs, OkAppliesTheOrderAndLoadsThePageAtTheSelectedIndex) {
    MakeLetterPages("ABCDE");
    ASSERT_TRUE(SelectPage(2));
    Type("new text of C");
    // C moves to the top while the selection stays on index 2, which after the move is B.
    ASSERT_TRUE(Drive([] { Command(IDM_PAGE_SORT); }, {[](HWND d) {
                                                            SelectRow(d, 2);
                                                            Click(d, 1002);
                                                            Click(d, IDOK);
                                                        }}));
    // The current page's unsaved text was saved before the new order was applied.
    EXPECT_EQ(PageFile("C.txt"), "new text of C") << "C was saved";
    EXPECT_EQ(TabNames(), "C A B D E");
    EXPECT_EQ(PageNames(), "C A B D E");
    // The current index stays 2, which now holds B, loaded fresh from its file.
    EXPECT_EQ(CurrentPageIndex(), 2);
    EXPECT_EQ(Tab_GetCurSel(Tabs()), 2);
    EXPECT_STREQ(CurrentPage()->pageName, "B");
    EXPECT_EQ(EditorText(), "text of B");
    EXPECT_FALSE(RichEdit_GetModify(CurrentEditor()));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PageDialogs, ListOkKeepsUnsavedTextWhenTheSaveFails) {
    MakeLetterPages("ABC");
    ASSERT_TRUE(SelectPage(2));
    Type("cannot be saved");
    // Read-only makes saving C fail when OK is pressed.
    SetFileAttributesA(folder.File("memo\\C.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    bool stayedOpen = false;
    std::string rowsAfterOk;
    ASSERT_TRUE(Drive([] { Command(IDM_PAGE_SORT); }, {[](HWND d) {
                                                            SelectRow(d, 2);
                                                            Click(d, 1002);
                                                            Click(d, IDOK);
                                                        },
                                                        [&](HWND d) {
                                                            stayedOpen = true;
                                                            rowsAfterOk = Rows(d);
                                                            Click(d, IDCANCEL);
                                                        }}));
    // Cleared before the checks, so the folder can be cleaned up even if one fails.
    SetFileAttributesA(folder.File("memo\\C.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(rowsAfterOk, "CAB") << "the user's order is still there to try again";
    ASSERT_EQ(boxes.Boxes().size(), 1u) << "the save's warning";
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(TabNames(), "A B C");
    EXPECT_EQ(CurrentPageIndex(), 2);
    EXPECT_EQ(EditorText(), "cannot be saved");
    EXPECT_TRUE(RichEdit_GetModify(CurrentEditor()));
    EXPECT_EQ(PageFile("C.txt"), "text of C");
}

TEST_F(PageDialogs, PreviewShowsAtMost256BytesAsWritten) {
    MakeLetterPages("ABCD");
    std::string thousand;
    // 1000 bytes cycling through a to z, well past the preview's 256.
    for (int i = 0; i < 1000; ++i) thousand += static_cast<char>('a' + i % 26);
    folder.WriteFile("memo\\A.txt", thousand);
    folder.WriteFile("memo\\B.txt", "ten bytes!");
    folder.WriteFile("memo\\C.txt", "Salt & pepper\r\nline two");
    // An embedded NUL: the preview ends at the first one.
    folder.WriteFile("memo\\D.txt", std::string("before\0after", 12));
    std::vector<std::string> previews;
    DWORD previewStyle = 0;
    ASSERT_TRUE(Drive([] { Command(IDM_PAGE_SORT); }, {[&](HWND d) {
                                                            previewStyle = static_cast<DWORD>(
                                                                GetWindowLongA(Item(d, 1001), GWL_STYLE));
                                                            for (int row = 0; row < 4; ++row) {
                                                                SelectRow(d, row);
                                                                previews.push_back(Preview(d));
                                                            }
                                                            Click(d, IDCANCEL);
                                                        }}));
    ASSERT_EQ(previews.size(), 4u);
    // Exactly the first 256 bytes, no more.
    EXPECT_EQ(previews[0], thousand.substr(0, 256));
    EXPECT_EQ(previews[1], "ten bytes!");
    EXPECT_EQ(previews[2], "Salt & pepper\r\nline two");
    EXPECT_EQ(previews[3], "before");
    EXPECT_TRUE(previewStyle & SS_SUNKEN);
    EXPECT_TRUE(previewStyle & SS_NOPREFIX) << "an \"&\" is shown, not taken for an underline";
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
