// The find bar on the real program: its controls as built from the template,
// showing and hiding it, find and replace in both directions on the current
// page, the two-row arrangement, the read-only page, the keys in its fields
// and its texts across a restart.
#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "configfiles/menus_win.h"
#include "editor/editor_win.h"
#include "editor/findbar_win.h"
#include "editor/richedit_win.h"
#include "mainwindow/mainwindow_win.h"
#include "pages/pagestore_win.h"
#include "common/options.h"
#include "mainwindow/program_win.h"
#include "shell/startup_win.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string ClassOf(HWND hwnd) {
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

// Position and size converted apart, as the dialog manager converts a
// template's items.
RECT UnitsToPixels(HWND bar, int x, int y, int cx, int cy) {
    // MapDialogRect converts each member of the rectangle on its own, so the width and height are
    // converted as lengths and only then added to the converted position. Converting the far
    // corner directly could round differently from the dialog manager's sizing of template items.
    RECT rc = {x, y, cx, cy};
    MapDialogRect(bar, &rc);
    // Turns the converted x, y, cx and cy back into a left, top, right, bottom rectangle.
    return {rc.left, rc.top, rc.left + rc.right, rc.top + rc.bottom};
}

class FindBarTest : public ::testing::Test {
protected:
    // Each test starts with a freshly started program and its main window.
    void SetUp() override { Start(); }
    void TearDown() override {
        Stop();
        // Options are global, so any toggled search option or other setting is reset here so it
        // does not reach the next test.
        AppOptions() = Options();
        // gtest builds the streamed message only when the expectation fails, so element 0 is read
        // only when the list of unexpected message boxes is not empty.
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
    }
    void Start() {
        // The temporary folder member lives for the whole test, so a Stop followed by Start reads
        // back the settings the first run wrote.
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str()));
        hwnd = MainWindow().hwnd;
        // A fixed 900 by 600 window gives the one-row layout the tests start from. The two-row
        // test relies on 900 being wide enough.
        SetWindowPos(hwnd, nullptr, 20, 20, 900, 600, SWP_NOZORDER);
        Pump();
    }
    void Stop() {
        if (IsWindow(hwnd)) {
            // Exit goes through the program's own command so its shutdown path, including saving
            // settings, runs. The window is destroyed directly only if exit left it alive.
            Command(IDM_FILE_EXIT);
            EXPECT_FALSE(IsWindow(hwnd)) << "exit was refused";
            if (IsWindow(hwnd)) DestroyWindow(hwnd);
        }
        // Drains the messages left after exit before the final shutdown step.
        RunMessageLoop();
        FinishShutdown();
    }

    // Messages go the way the program's loop sends them.
    static void Pump() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // WM_QUIT is posted again instead of being consumed here, so it stays queued for a
            // later loop, and Pump stops at once.
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            // Each message goes through RouteMessage rather than DispatchMessage, so keys reach
            // the program's own handling as in its real loop.
            RouteMessage(msg);
        }
    }
    void Command(int id) const { SendMessageA(hwnd, WM_COMMAND, id, 0); }
    static HWND Bar() { return MainWindow().findBar; }
    static HWND Item(int id) { return GetDlgItem(Bar(), id); }
    static HWND Editor() { return CurrentEditor(); }
    static void Click(int id) { SendMessageA(Item(id), BM_CLICK, 0, 0); }
    static void SetField(int id, const char* text) { SetWindowTextA(Item(id), text); }
    static std::string EditorText() { return WindowText(Editor()); }
    static void SetText(const char* text) {
        SetWindowTextA(Editor(), text);
        SendMessageA(Editor(), EM_EMPTYUNDOBUFFER, 0, 0);
    }
    static void Select(LONG first, LONG last) { RichEdit_SetSel(Editor(), first, last); }
    // Converts the rich edit's CHARRANGE into a pair so tests can compare it with std::make_pair
    // values.
    static std::pair<LONG, LONG> Selection() {
        CHARRANGE r = RichEdit_GetSel(Editor());
        return {r.cpMin, r.cpMax};
    }
    // Reads the bar's own WS_VISIBLE bit, which does not depend on the visibility of its parent.
    static bool HasVisibleStyle(HWND w) { return (GetWindowLongA(w, GWL_STYLE) & WS_VISIBLE) != 0; }
    // The menu check mark mirrors the state that the command toggled.
    static bool Checked(int id) { return (GetMenuState(Menus().menuBar, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }
    static std::pair<DWORD, DWORD> FieldSelection(int id) {
        DWORD first = 0, last = 0;
        SendMessageA(Item(id), EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
        return {first, last};
    }
    static RECT InBar(HWND child) {
        RECT rc;
        GetWindowRect(child, &rc);
        // A RECT is two POINTs, so a count of 2 maps both corners from screen coordinates into the
        // bar's client coordinates.
        MapWindowPoints(nullptr, Bar(), reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    }
    static RECT InMain(HWND child) {
        RECT rc;
        GetWindowRect(child, &rc);
        MapWindowPoints(nullptr, MainWindow().hwnd, reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    }
    void ShowBar() {
        // IDM_SHOW_FB toggles the bar, so it is sent only when the bar is hidden; otherwise it
        // would hide a shown bar.
        if (!HasVisibleStyle(Bar())) Command(IDM_SHOW_FB);
        ASSERT_TRUE(IsWindowVisible(Bar()));
    }
    // A key pressed in a window of the program, as the loop receives it.
    static void Key(HWND target, UINT vk) {
        // An lParam of 1 is a repeat count of one. 0xC0000001 sets the previous-state and
        // transition bits that a real key release carries.
        PostMessageA(target, WM_KEYDOWN, vk, 1);
        PostMessageA(target, WM_KEYUP, vk, 0xC0000001);
        // Posted rather than sent, so the keys pass through Pump and RouteMessage just as typed
        // keys would.
        Pump();
    }
    static void SetShiftInKeyState(bool down) {
        BYTE keys[256];
        GetKeyboardState(keys);
        // The high bit 0x80 marks a key as down. Only this thread's key state changes; no input is
        // synthesized.
        keys[VK_SHIFT] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    }

    TempProgramFolder folder;
    // Collects any message box the program shows; TearDown expects none.
    ScriptedMessageBoxes boxes;
    HWND hwnd = nullptr;
};

// ---------------------------------------------------------------------------
// The template.

TEST_F(FindBarTest, TemplateMakesTheTableOfControlsInTheUserInterfaceFont) {
    HWND bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetParent(bar), hwnd);
    // The handle the main window stores and the one FindBarWindow reports must be the same window.
    EXPECT_EQ(FindBarWindow(), bar);
    const LONG barStyle = GetWindowLongA(bar, GWL_STYLE);
    EXPECT_TRUE(barStyle & WS_CHILD);
    EXPECT_FALSE(barStyle & WS_VISIBLE) << "hidden until a command or the settings show it";
    EXPECT_EQ(WindowText(bar), "");
    // A hidden bar takes no height from the window.
    EXPECT_EQ(FindBarHeight(), 0) << "hidden";

    struct Row {
        int id;
        const char* cls;
        DWORD exStyle;
        DWORD style;
        int x, y, cx, cy;
        std::string text;
    };
    const DWORD button = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_FLAT;
    const DWORD label = WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE;
    const DWORD field = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
    // One row per child, in template order, which is also the order GetWindow walks the children
    // below.
    const Row rows[] = {
        {1000, "Button", 0, button, 5, 3, 15, 14, "x"},
        {-1, "Static", 0, label, 25, 3, 20, 14, std::string(MessageText(IDS_Find)) + ":"},
        {1001, "Edit", WS_EX_CLIENTEDGE, field, 45, 3, 80, 14, ""},
        {1002, "Button", 0, button, 130, 3, 20, 14, MessageText(IDS_FindNext)},
        {1003, "Button", 0, button, 150, 3, 20, 14, MessageText(IDS_FindPrev)},
        {1004, "Static", 0, label, 180, 3, 20, 14, std::string(MessageText(IDS_Replace)) + ":"},
        {1005, "Edit", WS_EX_CLIENTEDGE, field, 200, 3, 80, 14, ""},
        {1006, "Button", 0, button, 285, 3, 20, 14, MessageText(IDS_FindNext)},
        {1007, "Button", 0, button, 305, 3, 20, 14, MessageText(IDS_FindPrev)},
        // The marker: the buttons' style without the tab stop.
        {1999, "Static", 0, WS_CHILD | WS_VISIBLE | BS_FLAT, 330, 0, 0, 0, ""},
    };
    LOGFONTA want = Shell().uiLogFont;
    std::vector<HWND> children;
    // Children are collected in z-order, which for windows made from a template follows the order
    // of the items.
    for (HWND c = GetWindow(bar, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
    ASSERT_EQ(children.size(), std::size(rows));
    for (size_t i = 0; i < children.size(); ++i) {
        const Row& r = rows[i];
        HWND c = children[i];
        SCOPED_TRACE(r.id);
        // Only the low 16 bits are compared because a template stores an item ID of -1 as 0xFFFF.
        // For the label, -1 & 0xFFFF equals 0xFFFF on both sides.
        EXPECT_EQ(GetDlgCtrlID(c) & 0xFFFF, r.id & 0xFFFF);
        EXPECT_EQ(ClassOf(c), r.cls);
        const DWORD style = static_cast<DWORD>(GetWindowLongA(c, GWL_STYLE));
        // The controls add their own bits (an edit's border, a static's
        // notify flag); the template's must all be there.
        EXPECT_EQ(style & r.style, r.style);
        // This is an equality check, so a tab stop may neither be missing nor added. In
        // particular, the marker must not get one.
        EXPECT_EQ(style & WS_TABSTOP, r.style & WS_TABSTOP);
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(c, GWL_EXSTYLE)) & WS_EX_CLIENTEDGE, r.exStyle);
        // Expected pixel rectangle, converted with the bar's own dialog units, is compared with
        // the actual position in bar coordinates.
        const RECT want_rc = UnitsToPixels(bar, r.x, r.y, r.cx, r.cy);
        const RECT got = InBar(c);
        EXPECT_EQ(got.left, want_rc.left);
        EXPECT_EQ(got.top, want_rc.top);
        EXPECT_EQ(got.right, want_rc.right);
        EXPECT_EQ(got.bottom, want_rc.bottom);
        EXPECT_EQ(WindowText(c), r.text);
        LOGFONTA font = {};
        GetObjectA(reinterpret_cast<HFONT>(SendMessageA(c, WM_GETFONT, 0, 0)), sizeof font, &font);
        // Only the face name is compared with the shell's user interface font.
        EXPECT_STREQ(font.lfFaceName, want.lfFaceName);
    }
}

// ---------------------------------------------------------------------------
// Showing and hiding.

TEST_F(FindBarTest, ShowingFocusesTheFindFieldAndHidingGivesTheEditorBack) {
    SetField(kFindFieldId, "needle");
    SetField(kReplaceFieldId, "thread");
    const RECT editorBefore = InMain(Editor());
    ASSERT_FALSE(Checked(IDM_SHOW_FB));

    Command(IDM_SHOW_FB);
    EXPECT_TRUE(IsWindowVisible(Bar()));
    EXPECT_EQ(GetFocus(), Item(kFindFieldId));
    // The field keeps "needle" and all six characters are selected, so typing replaces the old
    // text.
    EXPECT_EQ(FieldSelection(kFindFieldId), std::make_pair(DWORD(0), DWORD(6)));
    EXPECT_TRUE(Checked(IDM_SHOW_FB));
    const int height = FindBarHeight();
    // One row is 20 dialog units high, converted with the bar's units.
    EXPECT_EQ(height, UnitsToPixels(Bar(), 0, 0, 0, 20).bottom);
    // The editor's bottom edge moves up by exactly the bar's height, so the two do not overlap.
    EXPECT_EQ(InMain(Editor()).bottom, editorBefore.bottom - height) << "the bar takes its room from the editor";
    EXPECT_EQ(InMain(Bar()).bottom - InMain(Bar()).top, height);

    Command(IDM_SHOW_FB);
    EXPECT_FALSE(IsWindowVisible(Bar()));
    // Hiding hands the focus back to the editor.
    EXPECT_EQ(GetFocus(), Editor());
    EXPECT_FALSE(Checked(IDM_SHOW_FB));
    EXPECT_EQ(InMain(Editor()).bottom, editorBefore.bottom);

    // Find and replace show it with the focus in their field.
    Command(IDM_EDIT_REPLACE);
    EXPECT_TRUE(IsWindowVisible(Bar()));
    EXPECT_EQ(GetFocus(), Item(kReplaceFieldId));
    EXPECT_EQ(FieldSelection(kReplaceFieldId), std::make_pair(DWORD(0), DWORD(6)));
    Command(IDM_EDIT_FIND);
    EXPECT_TRUE(IsWindowVisible(Bar())) << "find leaves a shown bar shown";
    EXPECT_EQ(GetFocus(), Item(kFindFieldId));
    EXPECT_EQ(FieldSelection(kFindFieldId), std::make_pair(DWORD(0), DWORD(6)));

    // The close button hides it like the command.
    Click(kFindBarCloseId);
    EXPECT_FALSE(IsWindowVisible(Bar()));
    EXPECT_EQ(GetFocus(), Editor());
    EXPECT_FALSE(Checked(IDM_SHOW_FB));
    EXPECT_EQ(InMain(Editor()).bottom, editorBefore.bottom);

    // Find next from the menu shows the bar and searches.
    SetText("a needle in a haystack");
    Select(0, 0);
    Command(IDM_EDIT_FINDNEXT);
    EXPECT_TRUE(IsWindowVisible(Bar()));
    EXPECT_EQ(Selection(), std::make_pair(LONG(2), LONG(8)));
    // A search leaves the focus in the editor, with the match selected.
    EXPECT_EQ(GetFocus(), Editor());
}

// ---------------------------------------------------------------------------
// Find.

TEST_F(FindBarTest, FindNextAndPreviousReachOverlappingMatchesAndNeverWrap) {
    ShowBar();
    SetText("aaa xx aaa");
    SetField(kFindFieldId, "aa");
    Select(0, 0);
    // "aa" occurs at 0, 1, 7 and 8 in "aaa xx aaa". Each forward search starts one character past
    // the current selection's start, so overlapping matches (0,2) and (1,3) are both found. After
    // (8,10) the selection stays put instead of wrapping to 0.
    const std::pair<LONG, LONG> forward[] = {{0, 2}, {1, 3}, {7, 9}, {8, 10}, {8, 10}, {8, 10}};
    for (auto want : forward) {
        Click(kFindNextId);
        EXPECT_EQ(Selection(), want);
        EXPECT_EQ(GetFocus(), Editor());
    }
    // Backward from (8,10): (7,9), then (1,3), then (0,2). At the start it stays on (0,2).
    const std::pair<LONG, LONG> backward[] = {{7, 9}, {1, 3}, {0, 2}, {0, 2}};
    for (auto want : backward) {
        Click(kFindPrevId);
        EXPECT_EQ(Selection(), want);
    }
    // From the caret at either end there is nothing more: the caret stays.
    Select(10, 10);
    Click(kFindNextId);
    EXPECT_EQ(Selection(), std::make_pair(LONG(10), LONG(10)));
    Select(0, 0);
    Click(kFindPrevId);
    EXPECT_EQ(Selection(), std::make_pair(LONG(0), LONG(0)));
    // Nothing found keeps a selection too.
    SetField(kFindFieldId, "zz");
    Select(4, 6);
    Click(kFindNextId);
    // With no match, the existing selection (4,6) is kept in both directions.
    EXPECT_EQ(Selection(), std::make_pair(LONG(4), LONG(6)));
    Click(kFindPrevId);
    EXPECT_EQ(Selection(), std::make_pair(LONG(4), LONG(6)));
}

TEST_F(FindBarTest, MatchCaseAndWholeWordComeFromTheirCommands) {
    ShowBar();
    // "cat" appears inside "concat" at 3 and as the words at 7, 11 and 15, in three different
    // cases.
    SetText("concat cat Cat CAT");
    SetField(kFindFieldId, "cat");
    struct Case {
        bool matchCase, wholeWord;
        std::vector<std::pair<LONG, LONG>> matches;
    } cases[] = {
        {false, false, {{3, 6}, {7, 10}, {11, 14}, {15, 18}}},
        {true, false, {{3, 6}, {7, 10}}},
        {false, true, {{7, 10}, {11, 14}, {15, 18}}},
        {true, true, {{7, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.matchCase) + std::to_string(c.wholeWord));
        // The commands toggle, and the options are global, so each is sent only when its current
        // value differs from the case's.
        if ((AppOptions().findCaseSensitive != 0) != c.matchCase) Command(IDM_FIND_CASESENSITIVE);
        if ((AppOptions().findSearchByWord != 0) != c.wholeWord) Command(IDM_FIND_SEARCHBYWORD);
        EXPECT_EQ(Checked(IDM_FIND_CASESENSITIVE), c.matchCase);
        EXPECT_EQ(Checked(IDM_FIND_SEARCHBYWORD), c.wholeWord);
        Select(0, 0);
        std::vector<std::pair<LONG, LONG>> found;
        // Six clicks exceed the four possible matches. A repeated selection means the search
        // stopped, and consecutive duplicates are skipped.
        for (int i = 0; i < 6; ++i) {
            Click(kFindNextId);
            if (found.empty() || found.back() != Selection()) found.push_back(Selection());
        }
        // Drops the untouched caret that would be recorded if the first click found nothing.
        if (!found.empty() && found.front() == std::make_pair(LONG(0), LONG(0))) found.erase(found.begin());
        EXPECT_EQ(found, c.matches);
    }
}

TEST_F(FindBarTest, AtMost127CharactersOfTheFindFieldTakePart) {
    ShowBar();
    const std::string head(127, 'q');
    // Text of 127 'q's and then '!'. The field holds the same 127 'q's plus "zzz".
    SetText((head + "!").c_str());
    SetField(kFindFieldId, (head + "zzz").c_str());
    Select(0, 0);
    Click(kFindNextId);
    // Only the first 127 characters of the field are searched for, so the 'q's match at (0,127).
    // All 130 characters would find nothing.
    EXPECT_EQ(Selection(), std::make_pair(LONG(0), LONG(127)));
}

// ---------------------------------------------------------------------------
// Replace.

TEST_F(FindBarTest, ReplaceNextReplacesTheSelectedMatchThenTheFollowingOneUndoably) {
    ShowBar();
    SetText("one two one two one");
    SetField(kFindFieldId, "one");
    SetField(kReplaceFieldId, "1");
    Select(0, 0);
    Click(kFindNextId);
    // Replace starts from a selection that is itself a match.
    ASSERT_EQ(Selection(), std::make_pair(LONG(0), LONG(3)));

    // After each replacement the caret sits just after the inserted "1". For example, "one" at
    // 6..9 of "1 two one two one" becomes "1" and the caret ends at 7.
    struct Step { const char* text; LONG caret; } steps[] = {
        {"1 two one two one", 1},
        {"1 two 1 two one", 7},
        {"1 two 1 two 1", 13},
        {"1 two 1 two 1", 13},  // nothing left: nothing changes
    };
    for (const Step& s : steps) {
        Click(kReplaceNextId);
        EXPECT_EQ(EditorText(), s.text);
        EXPECT_EQ(Selection(), std::make_pair(s.caret, s.caret));
        EXPECT_EQ(GetFocus(), Editor());
    }
    // Each replacement is its own undo step.
    SendMessageA(Editor(), EM_UNDO, 0, 0);
    EXPECT_EQ(EditorText(), "1 two 1 two one");
    SendMessageA(Editor(), EM_UNDO, 0, 0);
    EXPECT_EQ(EditorText(), "1 two one two one");

    // A selection that is not a match: the next match is replaced.
    SetText("xx one");
    Select(0, 2);
    Click(kReplaceNextId);
    EXPECT_EQ(EditorText(), "xx 1");
}

TEST_F(FindBarTest, ReplaceNextWithShiftHeldOnlySearches) {
    ShowBar();
    SetText("one two one");
    SetField(kFindFieldId, "one");
    SetField(kReplaceFieldId, "1");
    Select(0, 3);
    // Shift pressed on the keyboard, as the button reads it.
    keybd_event(VK_SHIFT, 0, 0, 0);
    // A negative GetAsyncKeyState means the high bit is set, that is, the key is down.
    const bool held = GetAsyncKeyState(VK_SHIFT) < 0;
    Click(kReplaceNextId);
    keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
    Pump();
    ASSERT_TRUE(held) << "the key press did not reach the key state";
    EXPECT_EQ(EditorText(), "one two one");
    // With Shift down, the button searches forward from (0,3) to the match at (8,11) and replaces
    // nothing.
    EXPECT_EQ(Selection(), std::make_pair(LONG(8), LONG(11)));
    // Shift is up again and the selection (8,11) is a match, so it is replaced.
    Click(kReplacePrevId);  // released: replaces again
    EXPECT_EQ(EditorText(), "one two 1");
}

TEST_F(FindBarTest, ReplacePreviousWalksTowardTheStart) {
    ShowBar();
    SetText("ab ab ab");
    SetField(kFindFieldId, "ab");
    SetField(kReplaceFieldId, "xyz");
    // Starting at the end of "ab ab ab", the caret is placed at the start of each inserted "xyz":
    // 6, then 3, then 0. After that nothing is left to replace.
    Select(8, 8);
    struct Step { const char* text; LONG caret; } steps[] = {
        {"ab ab xyz", 6},
        {"ab xyz xyz", 3},
        {"xyz xyz xyz", 0},
        {"xyz xyz xyz", 0},
    };
    for (const Step& s : steps) {
        Click(kReplacePrevId);
        EXPECT_EQ(EditorText(), s.text);
        EXPECT_EQ(Selection(), std::make_pair(s.caret, s.caret));
    }
    // Shift held: only find previous.
    SetText("ab ab");
    Select(3, 5);
    keybd_event(VK_SHIFT, 0, 0, 0);
    Click(kReplacePrevId);
    keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
    Pump();
    EXPECT_EQ(EditorText(), "ab ab");
    // From the selection (3,5), Shift makes the button search backward to (0,2) without replacing.
    EXPECT_EQ(Selection(), std::make_pair(LONG(0), LONG(2)));
}

// ---------------------------------------------------------------------------
// Two rows.

TEST_F(FindBarTest, NarrowWindowMovesTheReplaceRowUnderTheFindRow) {
    ShowBar();
    HWND bar = Bar();
    const int oneRow = FindBarHeight();
    const int findIds[] = {1000, 1001, 1002, 1003};
    std::vector<RECT> findPlaces;
    for (int id : findIds) findPlaces.push_back(InBar(Item(id)));
    EXPECT_FALSE(FindBarNeedsTwoRows());

    RECT marker, window;
    GetWindowRect(Item(kFindBarEndMarkerId), &marker);
    GetWindowRect(hwnd, &window);
    // The marker has zero width, so its right edge marks where the one-row layout ends. One pixel
    // short of it or 40 short needs two rows. Exactly at it, or 900 wide, fits in one.
    const int widths[] = {static_cast<int>(marker.right - window.left - 1), 900,
                          static_cast<int>(marker.right - window.left), static_cast<int>(marker.right - window.left - 40)};
    const bool two[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(widths[i]);
        SetWindowPos(hwnd, nullptr, 0, 0, widths[i], 600, SWP_NOZORDER | SWP_NOMOVE);
        Pump();
        EXPECT_EQ(FindBarNeedsTwoRows(), two[i]);
        EXPECT_EQ(FindBarHeight(), two[i] ? 2 * oneRow : oneRow);
        EXPECT_EQ(InMain(bar).bottom - InMain(bar).top, FindBarHeight());
        // The editor ends at or above the bar's top edge, so the bar never covers it.
        EXPECT_EQ(InMain(Editor()).bottom <= InMain(bar).top, true);
        // ComputeFindBarRows gives the expected dialog-unit place of each control for the chosen
        // layout.
        const FindBarRowLayout rows = ComputeFindBarRows(two[i]);
        for (const FindBarPlace& p : rows.places) {
            const RECT want = UnitsToPixels(bar, p.rect.x, p.rect.y, p.rect.cx, p.rect.cy);
            const RECT got = InBar(Item(p.id));
            EXPECT_TRUE(EqualRect(&want, &got)) << p.id << " at " << got.left << "," << got.top;
        }
        // The find controls keep their first-row places at every width; only the replace controls
        // move.
        for (size_t k = 0; k < findPlaces.size(); ++k) {
            const RECT got = InBar(Item(findIds[k]));
            EXPECT_TRUE(EqualRect(&got, &findPlaces[k])) << "find control " << findIds[k] << " moved";
        }
        // The marker stays in the first row, whatever the replace row does.
        const RECT m = InBar(Item(kFindBarEndMarkerId));
        const RECT wantMarker = UnitsToPixels(bar, 330, 0, 0, 0);
        EXPECT_EQ(m.left, wantMarker.left);
        EXPECT_EQ(m.top, wantMarker.top);
    }
}

// ---------------------------------------------------------------------------
// Read-only pages.

TEST_F(FindBarTest, ReadOnlyPageGreysTheReplacePartAndFindStillWorks) {
    ShowBar();
    SetText("cat cat");
    SetField(kFindFieldId, "cat");
    SetField(kReplaceFieldId, "dog");
    Command(IDM_PAGE_READONLY);
    ASSERT_TRUE(IsCurrentPageReadOnly());
    for (int id : {kReplaceFieldId, kReplaceNextId, kReplacePrevId}) EXPECT_FALSE(IsWindowEnabled(Item(id))) << id;
    // The replace label is not disabled along with the replace field and its buttons.
    for (int id : {kFindBarCloseId, kFindFieldId, kFindNextId, kFindPrevId, kReplaceLabelId})
        EXPECT_TRUE(IsWindowEnabled(Item(id))) << id;

    Select(0, 0);
    Click(kFindNextId);
    EXPECT_EQ(Selection(), std::make_pair(LONG(0), LONG(3)));
    Click(kFindNextId);
    EXPECT_EQ(Selection(), std::make_pair(LONG(4), LONG(7)));
    // Whatever sends the replace commands, the page does not change.
    SendMessageA(Bar(), WM_COMMAND, kReplaceNextId, 0);
    SendMessageA(Bar(), WM_COMMAND, kReplacePrevId, 0);
    EXPECT_EQ(EditorText(), "cat cat");
    // Replace puts the focus where keys still go.
    Command(IDM_EDIT_REPLACE);
    EXPECT_EQ(GetFocus(), Item(kFindFieldId));

    Command(IDM_PAGE_READONLY);
    ASSERT_FALSE(IsCurrentPageReadOnly());
    for (int id : {kReplaceFieldId, kReplaceNextId, kReplacePrevId}) EXPECT_TRUE(IsWindowEnabled(Item(id))) << id;
    // The page is writable again and (0,3) is a match, so "cat" becomes "dog".
    Select(0, 3);
    Click(kReplaceNextId);
    EXPECT_EQ(EditorText(), "dog cat");
}

// ---------------------------------------------------------------------------
// Keys in the fields, through the program's message loop.

TEST_F(FindBarTest, EnterSearchesFromTheFindFieldAndEscapeHidesTheBar) {
    SetText("ab ab ab");
    SetField(kFindFieldId, "ab");
    SetField(kReplaceFieldId, "X");
    Command(IDM_EDIT_FIND);
    Select(0, 0);

    // The focus is set again before each key because a search moves it to the editor.
    SetFocus(Item(kFindFieldId));
    Key(Item(kFindFieldId), VK_RETURN);
    EXPECT_EQ(Selection(), std::make_pair(LONG(0), LONG(2)));
    SetFocus(Item(kFindFieldId));
    Key(Item(kFindFieldId), VK_RETURN);
    EXPECT_EQ(Selection(), std::make_pair(LONG(3), LONG(5)));
    SetFocus(Item(kFindFieldId));
    // Enter reads Shift from the thread's key state, which is set here instead of pressing the
    // key.
    SetShiftInKeyState(true);
    Key(Item(kFindFieldId), VK_RETURN);
    SetShiftInKeyState(false);
    EXPECT_EQ(Selection(), std::make_pair(LONG(0), LONG(2))) << "Shift+Enter searches backward";

    // Enter in the replace field replaces nothing and searches nothing.
    SetFocus(Item(kReplaceFieldId));
    Key(Item(kReplaceFieldId), VK_RETURN);
    EXPECT_EQ(EditorText(), "ab ab ab");
    EXPECT_EQ(Selection(), std::make_pair(LONG(0), LONG(2)));
    // Enter in the replace field leaves the text, the selection, the focus and the field's
    // contents as they were.
    EXPECT_EQ(GetFocus(), Item(kReplaceFieldId));
    EXPECT_EQ(WindowText(Item(kReplaceFieldId)), "X");

    // Escape in either field hides the bar and gives the editor the focus.
    for (int id : {kReplaceFieldId, kFindFieldId}) {
        SCOPED_TRACE(id);
        // The previous Escape hid the bar, so it is shown again before each field is tried.
        ShowBar();
        SetFocus(Item(id));
        Key(Item(id), VK_ESCAPE);
        EXPECT_FALSE(IsWindowVisible(Bar()));
        EXPECT_EQ(GetFocus(), Editor());
        EXPECT_FALSE(Checked(IDM_SHOW_FB));
    }
    EXPECT_EQ(EditorText(), "ab ab ab");
}

TEST_F(FindBarTest, TabWalksTheControlsOfTheBar) {
    ShowBar();
    SetFocus(Item(kFindFieldId));
    // The labels and the marker have no tab stop and are skipped. After the close button, Tab
    // wraps back to the find field.
    const int order[] = {kFindNextId, kFindPrevId, kReplaceFieldId, kReplaceNextId, kReplacePrevId, kFindBarCloseId,
                         kFindFieldId};
    for (int id : order) {
        Key(GetFocus(), VK_TAB);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), id);
    }
}

TEST_F(FindBarTest, ContextMenuOfTheBarOpensFromItsButtons) {
    ShowBar();
    RECT rc;
    GetWindowRect(Item(kFindNextId), &rc);
    const ShownMenu shown = WatchPopupMenu([&] {
        // A context menu request at a point two pixels inside the Find Next button, in screen
        // coordinates. WatchPopupMenu records which popup was opened.
        SendMessageA(Item(kFindNextId), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Item(kFindNextId)),
                     MAKELPARAM(rc.left + 2, rc.top + 2));
    });
    EXPECT_EQ(shown.menu, GetSubMenu(Menus().findBarMenu, 0));
}

// ---------------------------------------------------------------------------
// The settings file keeps the texts and the bar's visibility.

TEST_F(FindBarTest, TextsAndVisibilityComeBackAfterARestart) {
    ShowBar();
    // 140 characters, longer than the 127 that are kept.
    const std::string longText(140, 'w');
    SetField(kFindFieldId, "what to find");
    SetField(kReplaceFieldId, longText.c_str());
    Stop();
    Start();
    // The bar was shown when the program exited, so it comes back shown.
    EXPECT_TRUE(IsWindowVisible(Bar()));
    EXPECT_EQ(WindowText(Item(kFindFieldId)), "what to find");
    EXPECT_EQ(WindowText(Item(kReplaceFieldId)), std::string(127, 'w')) << "127 characters are kept";
    // Hides the bar and clears the find field, so the next start must restore both the hidden
    // state and an empty find text.
    Command(IDM_SHOW_FB);
    SetField(kFindFieldId, "");
    Stop();
    Start();
    EXPECT_FALSE(HasVisibleStyle(Bar()));
    EXPECT_EQ(WindowText(Item(kFindFieldId)), "");
}

}  // namespace
