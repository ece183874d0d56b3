// The command set on the real program: every command that arrives as
// WM_COMMAND at the main window, started in a program folder of the test's
// own. Page commands are covered by pages_test, menu states by menus_test.
#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "configfiles/menus_win.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "mainwindow/commands_win.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/windowstate_win.h"
#include "pages/pagestore_win.h"
#include "common/options.h"
#include "common/records_win.h"
#include "shell/shellopen_win.h"
#include "mainwindow/program_win.h"
#include "testsupport.h"

#include <commctrl.h>
#include <imm.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// What the program asks the shell to open is recorded, never launched.

struct Launch {
    HWND owner;
    std::string verb;
    std::string file;
    std::string directory;
};
// Cleared before each start-up and by tests before the command they check.
std::vector<Launch> g_launches;

// Installed through SetShellLauncher in SetUp, so nothing is launched and every request is kept in
// order.
void RecordLaunch(HWND owner, const char* verb, const char* file, const char* directory) {
    g_launches.push_back({owner, verb ? verb : "", file ? file : "", directory ? directory : "<none>"});
}

// Messages that reach the main window, in order.
std::vector<UINT> g_mainMessages;
// A WH_CALLWNDPROC hook on this thread. It keeps only the main window's WM_SHOWWINDOW with a true
// wParam, the window being shown, and its WM_DESTROY, so the exit test can check the order of the
// two.
LRESULT CALLBACK WatchMain(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT* cwp = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && cwp->hwnd == MainWindow().hwnd) {
        if (cwp->message == WM_SHOWWINDOW && cwp->wParam) g_mainMessages.push_back(WM_SHOWWINDOW);
        if (cwp->message == WM_DESTROY) g_mainMessages.push_back(WM_DESTROY);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Answers the modal font dialog from inside its own loop: optionally types a
// point size into its size box, then presses the button.
int g_fontButton = IDCANCEL;
const char* g_fontSize = nullptr;
bool g_fontDialogSeen = false;
// Matches a visible dialog of the standard dialog class owned by the main window; returning FALSE
// stops the enumeration at the first match.
BOOL CALLBACK FindOwnedDialog(HWND window, LPARAM found) {
    char cls[16] = {};
    GetClassNameA(window, cls, sizeof cls);
    if (lstrcmpA(cls, "#32770") == 0 && GetWindow(window, GW_OWNER) == MainWindow().hwnd && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}
// A thread timer callback, so it also runs inside the dialog's modal loop. It fires every 20 ms
// until the dialog appears, then kills its timer. The click is posted, not sent, so the callback
// returns before the dialog ends.
void CALLBACK AnswerFontDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindOwnedDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog) return;
    KillTimer(nullptr, timer);
    g_fontDialogSeen = true;
    constexpr int kSizeBox = 0x472;  // cmb3
    // As a click in the size list does: the item selected, the list told.
    if (g_fontSize) {
        HWND sizes = GetDlgItem(dialog, kSizeBox);
        SendMessageA(sizes, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(g_fontSize));
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kSizeBox, CBN_SELCHANGE), reinterpret_cast<LPARAM>(sizes));
    }
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(g_fontButton, BN_CLICKED), 0);
}

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The launcher is set before StartUp so start-up's own requests are recorded too.
        g_launches.clear();
        SetShellLauncher(RecordLaunch);
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str()));
        hwnd = MainWindow().hwnd;
        PumpMessages(20);
    }
    void TearDown() override {
        // Restores the default allocator that one test replaces, so no later wrap fails.
        SetCarryBufferAllocator(nullptr);
        if (IsWindow(hwnd)) {
            Command(IDM_FILE_EXIT);
            EXPECT_FALSE(IsWindow(hwnd)) << "exit was refused";
            // The next start-up in this process would take itself for a
            // second instance.
            if (IsWindow(hwnd)) DestroyWindow(hwnd);
        }
        RunMessageLoop();
        FinishShutdown();
        SetShellLauncher(nullptr);
        AppOptions() = Options();
    }

    void Command(int id) const { SendMessageA(hwnd, WM_COMMAND, id, 0); }
    static HWND Editor() { return CurrentEditor(); }
    // The length can exceed the text actually read, so the string is cut at the first zero.
    static std::string EditorText() {
        int n = GetWindowTextLengthA(Editor());
        std::string text(n + 1, '\0');
        GetWindowTextA(Editor(), text.data(), n + 1);
        text.resize(lstrlenA(text.c_str()));
        return text;
    }
    // Text as if typed: nothing to undo before it.
    static void SetText(const char* text) {
        SetWindowTextA(Editor(), text);
        SendMessageA(Editor(), EM_EMPTYUNDOBUFFER, 0, 0);
    }
    static void Select(LONG start, LONG end) { RichEdit_SetSel(Editor(), start, end); }
    static CHARRANGE Selection() { return RichEdit_GetSel(Editor()); }
    // The check mark of a command in the first of the program's menus that has it.
    static bool Checked(int id) {
        const MenuHandles& m = Menus();
        for (HMENU menu : {m.menuBar, m.editMenu, m.tabMenu, m.findBarMenu, m.historyBarMenu, m.trayMenu}) {
            UINT state = menu ? GetMenuState(menu, id, MF_BYCOMMAND) : static_cast<UINT>(-1);
            if (state != static_cast<UINT>(-1)) return (state & MF_CHECKED) != 0;
        }
        ADD_FAILURE() << "no menu has command " << id;
        return false;
    }
    static bool Grayed(int id) { return (GetMenuState(Menus().menuBar, id, MF_BYCOMMAND) & MF_GRAYED) != 0; }
    static bool HasVisibleStyle(HWND w) { return (GetWindowLongA(w, GWL_STYLE) & WS_VISIBLE) != 0; }
    static RECT ChildRect(HWND child) {
        RECT rc = {};
        GetWindowRect(child, &rc);
        return rc;
    }

    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    HWND hwnd = nullptr;
};

// ---------------------------------------------------------------------------
// Clearing the page.

struct ClearCase {
    const char* text;
    int askOption;
    // Queued before the command; 0 means no box is expected, so none is queued.
    int answer;  // 0: no answer queued
    bool asked;
    const char* after;
};

// Cases: an empty page clears without asking; with text and the option on, No keeps it and Yes
// clears; with the option off it clears without asking.
TEST_F(CommandsTest, FileNewAsksOnlyWithTextAndTheOptionAndClearsOnYes) {
    const ClearCase cases[] = {
        {"", 1, 0, false, ""},
        {"some text", 1, IDNO, true, "some text"},
        {"some text", 1, IDYES, true, ""},
        {"some text", 0, 0, false, ""},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " option " + std::to_string(c.askOption));
        AppOptions().showDialogFileNew = c.askOption;
        SetText(c.text);
        size_t before = boxes.Boxes().size();
        if (c.answer) boxes.Answer(c.answer);
        Command(IDM_FILE_NEW);
        ASSERT_EQ(boxes.Boxes().size() - before, c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(boxes.Boxes().back().text, MessageText(IDS_WARNING_ClearMemo));
            EXPECT_EQ(boxes.Boxes().back().type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
        }
        EXPECT_EQ(EditorText(), c.after);
    }
}

TEST_F(CommandsTest, FileNewCopiesTheWholeTextFirstOnlyWhenAutoCopyIsAlways) {
    const struct {
        int mode;
        bool copied;
    } cases[] = {{0, false}, {1, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        AppOptions().showDialogFileNew = 0;
        AppOptions().autoCopyMode = c.mode;
        SetClipboardText("before");
        SetText("line one\r\nline two");
        Command(IDM_FILE_NEW);
        EXPECT_EQ(EditorText(), "");
        EXPECT_EQ(ClipboardText(), c.copied ? "line one\r\nline two" : "before");
    }
    // An empty page has nothing to copy: the clipboard keeps its text.
    SetClipboardText("before");
    // The page is already empty here, and mode 2 from the last case still applies.
    Command(IDM_EDIT_SELECTALL);
    Command(IDM_FILE_NEW);
    EXPECT_EQ(ClipboardText(), "before");
}

// ---------------------------------------------------------------------------
// Editing.

TEST_F(CommandsTest, EditingCommandsReachTheEditor) {
    SetText("hello world");
    Select(0, 5);
    Command(IDM_EDIT_COPY);
    EXPECT_EQ(ClipboardText(), "hello");
    Command(IDM_EDIT_CUT);
    EXPECT_EQ(EditorText(), " world");
    EXPECT_TRUE(Grayed(IDM_EDIT_DELETE)) << "cut refreshes the states: nothing is selected";
    Command(IDM_EDIT_UNDO);
    EXPECT_EQ(EditorText(), "hello world");
    Command(IDM_EDIT_REDO);
    EXPECT_EQ(EditorText(), " world");
    // The caret goes after the six characters of " world".
    Select(6, 6);
    Command(IDM_EDIT_PASTE);
    EXPECT_EQ(EditorText(), " worldhello");
    Select(0, 1);
    Command(IDM_EDIT_DELETE);
    EXPECT_EQ(EditorText(), "worldhello");

    // Mode 2, the one under which FileNew copied in the test above.
    AppOptions().autoCopyMode = 2;
    Command(IDM_EDIT_SELECTALL);
    EXPECT_EQ(Selection().cpMin, 0);
    // cpMax may include the editor's final paragraph mark, so only a lower bound is checked.
    EXPECT_GE(Selection().cpMax, 10);
    EXPECT_EQ(ClipboardText(), "worldhello") << "select all copies where auto-copy applies";
}

TEST_F(CommandsTest, SelectionChangesRefreshTheStates) {
    SetText("some text");
    Select(0, 0);
    RefreshCheckStates();
    ASSERT_TRUE(Grayed(IDM_EDIT_DELETE));
    Select(0, 4);  // the editor's EN_SELCHANGE alone must bring the state along
    EXPECT_FALSE(Grayed(IDM_EDIT_DELETE));
    Select(2, 2);
    EXPECT_TRUE(Grayed(IDM_EDIT_DELETE));
}

TEST_F(CommandsTest, DateAndTimeReplacesTheSelectionUndoably) {
    auto now = [] {
        char date[256], time[256];
        GetDateFormatA(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, nullptr, nullptr, date, sizeof date);
        GetTimeFormatA(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, nullptr, nullptr, time, sizeof time);
        return std::string(date) + " " + time;
    };
    SetText("[xx]");
    Select(1, 3);
    // The time is formatted before and after the command, so a minute ending during the command
    // still matches one of the two.
    std::string before = now();
    Command(IDM_EDIT_DATEANDTIME);
    std::string after = now();
    std::string text = EditorText();
    EXPECT_TRUE(text == "[" + before + "]" || text == "[" + after + "]") << text;
    // Guards against both formats failing and matching an empty string.
    EXPECT_GT(before.size(), 10u);
    Command(IDM_EDIT_UNDO);
    EXPECT_EQ(EditorText(), "[xx]");
}

TEST_F(CommandsTest, WebSearchesOpenTheirOwnTemplateWithTheSelection) {
    SetText("jot wick\r\nsecond");
    // Characters 0 to 14 run past the line break: the editor counts CR LF as one character, giving
    // "jot wick", CR and "secon". Yet only "jot wick" is expected in the search.
    Select(0, 14);
    for (int id = IDM_EDIT_WEBSEARCH1; id <= IDM_EDIT_WEBSEARCH5; ++id) {
        SCOPED_TRACE(id);
        std::string templ = CommandArgument(id);
        size_t marker = templ.find("$SELECT");
        ASSERT_NE(marker, std::string::npos) << templ;
        g_launches.clear();
        Command(id);
        ASSERT_EQ(g_launches.size(), 1u);
        EXPECT_EQ(g_launches[0].owner, nullptr);
        EXPECT_EQ(g_launches[0].verb, "open");
        // "$SELECT" is 7 characters, replaced by the selected words; the rest of the template is
        // kept as it is.
        EXPECT_EQ(g_launches[0].file, templ.substr(0, marker) + "jot wick" + templ.substr(marker + 7));
        EXPECT_EQ(g_launches[0].directory, folder.Path());
    }
}

TEST_F(CommandsTest, HelpOpensTheIndexInTheProgramFolder) {
    Command(IDM_HELP_INDEX);
    ASSERT_EQ(g_launches.size(), 1u);
    EXPECT_EQ(g_launches[0].owner, hwnd);
    EXPECT_EQ(g_launches[0].verb, "open");
    EXPECT_EQ(g_launches[0].file, folder.Path() + "help\\index.html");
    EXPECT_EQ(g_launches[0].directory, "<none>");
}

TEST_F(CommandsTest, ImeOnTogglesTheOpenStatus) {
    HIMC context = ImmGetContext(hwnd);
    // Skipped where no input context exists, since there is no open status to toggle.
    if (!context) GTEST_SKIP() << "no input context for the window here";
    BOOL open = ImmGetOpenStatus(context);
    Command(IDM_EDIT_IMEON);
    EXPECT_EQ(ImmGetOpenStatus(context) != FALSE, !open);
    Command(IDM_EDIT_IMEON);
    EXPECT_EQ(ImmGetOpenStatus(context) != FALSE, open != FALSE);
    ImmReleaseContext(hwnd, context);
}

// The keys that reach this thread's windows.
std::vector<std::pair<UINT, WPARAM>> g_keys;
// A WH_GETMESSAGE hook; only messages being removed are kept, so a message peeked and then removed
// is recorded once.
LRESULT CALLBACK WatchKeys(int code, WPARAM wParam, LPARAM lParam) {
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP))
        g_keys.push_back({msg->message, msg->wParam});
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(CommandsTest, ReconvertPressesAndReleasesTheConvertKey) {
    // The key goes to the focused window, so the program is brought in front and its editor
    // focused first.
    SetForegroundWindow(hwnd);
    FocusCurrentEditor();
    PumpMessages(20);
    g_keys.clear();
    HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, WatchKeys, nullptr, GetCurrentThreadId());
    Command(IDM_EDIT_RECONVERT);
    // Gives the injected key presses time to reach the thread's queue.
    PumpMessages(100);
    UnhookWindowsHookEx(hook);
    const std::vector<std::pair<UINT, WPARAM>> expected = {{WM_KEYDOWN, VK_CONVERT}, {WM_KEYUP, VK_CONVERT}};
    EXPECT_EQ(g_keys, expected);
}

// ---------------------------------------------------------------------------
// Wrap and font.

TEST_F(CommandsTest, WrapMovesTextSelectionAndModifyFlagToTheOtherEditor) {
    // Each wrap command moves the page to the other of two editors; two rounds must return to the
    // first one, both with and without the modify flag set.
    const bool wrapBefore = CurrentPage()->wordWrap != 0;
    for (bool modified : {true, false}) {
        SCOPED_TRACE(modified);
        SetText("first line\r\nsecond line");
        Select(3, 15);
        RichEdit_SetModify(Editor(), modified);
        for (int round = 1; round <= 2; ++round) {
            HWND before = Editor();
            Command(IDM_FORMAT_WRAP);
            const bool wrap = CurrentPage()->wordWrap != 0;
            EXPECT_EQ(wrap, round == 1 ? !wrapBefore : wrapBefore);
            EXPECT_NE(Editor(), before);
            EXPECT_EQ(Editor(), wrap ? Editors().wrapEditor : Editors().noWrapEditor);
            EXPECT_TRUE(IsWindowVisible(Editor()));
            EXPECT_FALSE(IsWindowVisible(before));
            EXPECT_EQ(GetFocus(), Editor());
            EXPECT_EQ(EditorText(), "first line\r\nsecond line");
            EXPECT_EQ(Selection().cpMin, 3);
            EXPECT_EQ(Selection().cpMax, 15);
            EXPECT_EQ(RichEdit_GetModify(Editor()), modified);
            EXPECT_EQ(Checked(IDM_FORMAT_WRAP), wrap);
        }
    }
}

TEST_F(CommandsTest, WrapOfAReadOnlyPageKeepsTextAndLock) {
    SetText("locked text");
    // The modify flag is set so the carry is checked with unsaved text too.
    RichEdit_SetModify(Editor(), true);
    Command(IDM_PAGE_READONLY);
    ASSERT_TRUE(IsCurrentPageReadOnly());
    Command(IDM_FORMAT_WRAP);
    EXPECT_EQ(EditorText(), "locked text");
    // The read-only state moves with the text into the other editor; after unlocking, a wrap
    // leaves it off.
    EXPECT_TRUE(SendMessageA(Editor(), EM_GETOPTIONS, 0, 0) & ECO_READONLY);
    Command(IDM_PAGE_READONLY);
    Command(IDM_FORMAT_WRAP);
    EXPECT_EQ(EditorText(), "locked text");
    EXPECT_FALSE(SendMessageA(Editor(), EM_GETOPTIONS, 0, 0) & ECO_READONLY);
}

TEST_F(CommandsTest, WrapThatCannotCarryTheTextLeavesThePageAsItWas) {
    SetText("kept");
    const int wrap = CurrentPage()->wordWrap;
    HWND before = Editor();
    // Every allocation for carrying the text fails, so the wrap must be abandoned.
    SetCarryBufferAllocator([](SIZE_T) -> void* { return nullptr; });
    Command(IDM_FORMAT_WRAP);
    EXPECT_EQ(boxes.Boxes().size(), 1u) << "the failure is reported";
    EXPECT_EQ(Editor(), before);
    EXPECT_EQ(EditorText(), "kept");
    EXPECT_EQ(CurrentPage()->wordWrap, wrap) << "the page keeps the wrap its editor shows";
    EXPECT_EQ(Checked(IDM_FORMAT_WRAP), wrap != 0);
}

// Reads the character format at the start of the text, after moving the caret there.
CHARFORMATA EditorCharFormat() {
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    SendMessageA(CurrentEditor(), EM_SETSEL, 0, 0);
    RichEdit_GetCharFormat(CurrentEditor(), format, true);
    return format;
}


// What another program leaves on the clipboard when it copies formatted
// text: the plain text and its rich form, in another font.
void SetClipboardPlainAndRich(const char* plain, const char* rtf) {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    const UINT rtfFormat = RegisterClipboardFormatA("Rich Text Format");
    for (auto [format, text] : {std::pair<UINT, const char*>{CF_TEXT, plain}, {rtfFormat, rtf}}) {
        SIZE_T size = lstrlenA(text) + 1;
        if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size)) {
            CopyMemory(GlobalLock(block), text, size);
            GlobalUnlock(block);
            if (!SetClipboardData(format, block)) GlobalFree(block);
        }
    }
    CloseClipboard();
}

// Sends a key to the editor with the given modifier held, as far as the
// editor can tell (the thread's key state).
void SendKeyWith(HWND editor, int modifier, WPARAM key) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE saved = keys[modifier];
    keys[modifier] = 0x80;
    SetKeyboardState(keys);
    SendMessageA(editor, WM_KEYDOWN, key, 1);
    keys[modifier] = saved;
    SetKeyboardState(keys);
}

TEST_F(CommandsTest, PasteInsertsPlainTextInThePageFont) {
    LOGFONTA pageFont = {};
    // 11 points at 96 dots per inch: -MulDiv(11, 96, 72) rounds 14.67 to -15.
    pageFont.lfHeight = -MulDiv(11, 96, 72);
    pageFont.lfWeight = FW_NORMAL;
    const std::string face = ListedFontFace(Shell().uiLogFont.lfFaceName);
    ASSERT_FALSE(face.empty());
    lstrcpynA(pageFont.lfFaceName, face.c_str(), LF_FACESIZE);
    ApplyPageFont(pageFont);
    // The height in twips, 20 per point, as CHARFORMAT reports it.
    const LONG pageHeight = PointsFromLogHeight(hwnd, pageFont.lfHeight) * 20;
    // The rich form is 24 points, \fs48 being in half-points. The page height must differ so a
    // rich paste would show.
    ASSERT_NE(pageHeight, 24 * 20);
    // The plain text and the rich form differ in words, face, size and weight, so any part of the
    // rich form leaking into the paste is seen.
    SetClipboardPlainAndRich("plain words",
                             "{\\rtf1\\ansi{\\fonttbl{\\f0\\fmodern Courier New;}}\\f0\\fs48\\b rich words}");
    const struct {
        const char* how;
        std::function<void()> paste;
    } ways[] = {
        {"menu command", [&] { Command(IDM_EDIT_PASTE); }},
        {"WM_PASTE", [] { SendMessageA(Editor(), WM_PASTE, 0, 0); }},
        {"Ctrl+V", [] { SendKeyWith(Editor(), VK_CONTROL, 'V'); }},
        {"Shift+Insert", [] { SendKeyWith(Editor(), VK_SHIFT, VK_INSERT); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        SetText("[]");
        Select(1, 1);
        way.paste();
        EXPECT_EQ(EditorText(), "[plain words]");
        CHARFORMATA format = {};
        format.cbSize = sizeof format;
        Select(1, 12);
        RichEdit_GetCharFormat(Editor(), format, true);
        EXPECT_STREQ(format.szFaceName, face.c_str());
        EXPECT_EQ(format.yHeight, pageHeight);
        EXPECT_FALSE(format.dwEffects & CFE_BOLD);
        EXPECT_TRUE(RichEdit_CanUndo(Editor())) << "a paste can be undone";
    }
}

TEST_F(CommandsTest, FontDialogAppliesThePageFontConfirmedOrNot) {
    SetText("some text");
    LOGFONTA pageFont = {};
    HDC screen = GetDC(nullptr);
    pageFont.lfHeight = -MulDiv(14, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    pageFont.lfWeight = FW_NORMAL;
    // A face the system lists, or the dialog picks another one.
    const std::string face = ListedFontFace(Shell().uiLogFont.lfFaceName);
    ASSERT_FALSE(face.empty());
    lstrcpynA(pageFont.lfFaceName, face.c_str(), LF_FACESIZE);
    // The page's stored font is set directly while the editor shows twice its height, so the
    // cancelled dialog must reapply the stored font.
    CurrentPage()->pageFont = FromLogFontA(pageFont);
    LOGFONTA other = pageFont;
    other.lfHeight *= 2;
    ApplyPageFont(other);
    ASSERT_EQ(EditorCharFormat().yHeight, PointsFromLogHeight(hwnd, other.lfHeight) * 20);
    ASSERT_NE(PointsFromLogHeight(hwnd, other.lfHeight), 14);

    // Cancelled: the page's own font comes back all the same.
    g_fontButton = IDCANCEL;
    g_fontSize = nullptr;
    g_fontDialogSeen = false;
    // The timer is set before the modal command; its callback answers the dialog from inside the
    // dialog's own loop.
    SetTimer(nullptr, 0, 20, AnswerFontDialog);
    Command(IDM_FORMAT_FONT);
    ASSERT_TRUE(g_fontDialogSeen);
    // 14 points is 280 twips, the page's own font.
    EXPECT_EQ(EditorCharFormat().yHeight, 14 * 20);
    EXPECT_STREQ(CurrentPage()->pageFont.faceName, pageFont.lfFaceName);

    // Confirmed with another size: the page keeps it and the editor shows it.
    g_fontButton = IDOK;
    g_fontSize = "20";
    g_fontDialogSeen = false;
    SetTimer(nullptr, 0, 20, AnswerFontDialog);
    Command(IDM_FORMAT_FONT);
    ASSERT_TRUE(g_fontDialogSeen);
    EXPECT_EQ(PointsFromLogHeight(hwnd, CurrentPage()->pageFont.height), 20);
    EXPECT_STREQ(CurrentPage()->pageFont.faceName, pageFont.lfFaceName);
    EXPECT_EQ(EditorCharFormat().yHeight, 20 * 20);
}

// ---------------------------------------------------------------------------
// Windows: topmost, bars and buttons, menu bar, tray icon.

TEST_F(CommandsTest, TopmostTwiceLeavesWindowAndButtonAsTheyWere) {
    HWND toolBar = MainWindow().toolBar;
    auto buttonChecked = [&] { return (SendMessageA(toolBar, TB_GETSTATE, IDM_SHOW_TOPMOST, 0) & TBSTATE_CHECKED) != 0; };
    // TB_GETSTATE returns -1 when the toolbar has no such button.
    ASSERT_NE(SendMessageA(toolBar, TB_GETSTATE, IDM_SHOW_TOPMOST, 0), -1) << "the delivered toolbar has the button";
    ASSERT_FALSE(IsTopmost());
    Command(IDM_SHOW_TOPMOST);
    EXPECT_TRUE(IsTopmost());
    EXPECT_TRUE(buttonChecked());
    EXPECT_TRUE(Checked(IDM_SHOW_TOPMOST));
    Command(IDM_SHOW_TOPMOST);
    EXPECT_FALSE(IsTopmost());
    EXPECT_FALSE(buttonChecked());
    EXPECT_FALSE(Checked(IDM_SHOW_TOPMOST));
    EXPECT_TRUE(SendMessageA(toolBar, TB_GETSTATE, IDM_SHOW_TOPMOST, 0) & TBSTATE_ENABLED);
}

struct ShowToggleCase {
    int command;
    HWND MainWindowState::*child;
    // Null means the editor is watched.
    HWND MainWindowState::*watched;  // a window the layout moves in response
    const char* name;
};

TEST_F(CommandsTest, ShowTogglesFlipTheWindowAndLayOutAgain) {
    const ShowToggleCase cases[] = {
        {IDM_SHOW_TB, &MainWindowState::toolBar, &MainWindowState::tabStrip, "toolbar"},
        {IDM_SHOW_CNPBUTTON, &MainWindowState::newPageButton, &MainWindowState::tabStrip, "new page button"},
        {IDM_SHOW_PLB, &MainWindowState::pageListButton, &MainWindowState::tabStrip, "page list button"},
        {IDM_SHOW_SB, &MainWindowState::statusBar, nullptr, "status bar"},
    };
    for (const ShowToggleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MainWindowState& main = MainWindow();
        // The handles are read through member pointers, so one loop covers every bar and button.
        HWND child = main.*c.child;
        HWND watched = c.watched ? main.*c.watched : Editor();
        ASSERT_TRUE(child);
        const bool shown = IsWindowVisible(child) != FALSE;
        const RECT before = ChildRect(watched);
        Command(c.command);
        EXPECT_EQ(IsWindowVisible(child) != FALSE, !shown);
        EXPECT_EQ(Checked(c.command), !shown);
        RECT moved = ChildRect(watched);
        // Hiding or showing the child must change the watched window's rectangle; toggling twice
        // must restore it exactly.
        EXPECT_FALSE(EqualRect(&moved, &before)) << "the layout gave the room to another window";
        Command(c.command);
        EXPECT_EQ(IsWindowVisible(child) != FALSE, shown);
        EXPECT_EQ(Checked(c.command), shown);
        RECT back = ChildRect(watched);
        EXPECT_TRUE(EqualRect(&back, &before));
    }
}

TEST_F(CommandsTest, ShowToggleWhileInTheTrayFollowsTheCheckMark) {
    HWND toolBar = MainWindow().toolBar;
    ASSERT_TRUE(HasVisibleStyle(toolBar));
    AddTrayIcon();
    Command(IDM_TASK_HIDE);
    ASSERT_FALSE(IsWindowVisible(hwnd));
    Command(IDM_SHOW_TB);
    // IsWindowVisible is false for every child while the main window is hidden, so the style bit
    // is checked instead.
    EXPECT_FALSE(HasVisibleStyle(toolBar));
    EXPECT_FALSE(Checked(IDM_SHOW_TB));
    Command(IDM_TASK_SHOW);
    // Showing the window again must not bring the toolbar back.
    EXPECT_FALSE(IsWindowVisible(toolBar));
}

TEST_F(CommandsTest, MenuBarAndTrayIconToggle) {
    HMENU bar = Menus().menuBar;
    ASSERT_EQ(GetMenu(hwnd), bar);
    Command(IDM_SHOW_MB);
    EXPECT_EQ(GetMenu(hwnd), nullptr);
    EXPECT_FALSE(Checked(IDM_SHOW_MB));
    Command(IDM_SHOW_MB);
    EXPECT_EQ(GetMenu(hwnd), bar);
    EXPECT_TRUE(Checked(IDM_SHOW_MB));

    ASSERT_FALSE(HasTrayIcon());
    Command(IDM_SHOW_TTI);
    EXPECT_TRUE(HasTrayIcon());
    EXPECT_TRUE(Checked(IDM_SHOW_TTI));
    Command(IDM_SHOW_TTI);
    EXPECT_FALSE(HasTrayIcon());
    EXPECT_FALSE(Checked(IDM_SHOW_TTI));
}

TEST_F(CommandsTest, TaskCommandsWithoutATrayIconShowButNeverHide) {
    // Without a tray icon a hidden window could not be reached again: the
    // hiding commands leave it, the showing ones bring it back.
    ASSERT_FALSE(HasTrayIcon());
    for (bool visible : {true, false}) {
        for (int id : {IDM_TASK_SHOW, IDM_TASK_HIDE, IDM_TASK_SHOWHIDE}) {
            ShowWindow(hwnd, visible ? SW_SHOW : SW_HIDE);
            SCOPED_TRACE(std::to_string(id) + (visible ? " visible" : " hidden"));
            Command(id);
            // A visible window stays visible for each of the three commands. A hidden one stays
            // hidden only for the hide command; show and show-or-hide bring it back.
            EXPECT_EQ(IsWindowVisible(hwnd) != FALSE, visible || id != IDM_TASK_HIDE);
        }
    }
    ShowWindow(hwnd, SW_SHOW);
}

TEST_F(CommandsTest, TaskCommandsShowAndHideWithATrayIcon) {
    AddTrayIcon();
    Command(IDM_TASK_HIDE);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    Command(IDM_TASK_SHOW);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(GetForegroundWindow(), hwnd);
    Command(IDM_TASK_SHOWHIDE);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    Command(IDM_TASK_SHOWHIDE);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(GetForegroundWindow(), hwnd);
}

TEST_F(CommandsTest, TaskExitFromTheTrayShowsThenSavesAndEnds) {
    AddTrayIcon();
    SetText("saved on exit");
    RichEdit_SetModify(Editor(), true);
    // The page file's path relative to the program folder, as ReadFile takes it.
    std::string file = CurrentPageFilePath().substr(folder.Path().size());
    Command(IDM_TASK_HIDE);
    ASSERT_FALSE(IsWindowVisible(hwnd));
    g_mainMessages.clear();
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchMain, nullptr, GetCurrentThreadId());
    Command(IDM_TASK_EXIT);
    UnhookWindowsHookEx(hook);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(HasTrayIcon());
    // Exit shows the window once before destroying it.
    EXPECT_EQ(g_mainMessages, (std::vector<UINT>{WM_SHOWWINDOW, WM_DESTROY}));
    EXPECT_EQ(folder.ReadFile(file), "saved on exit");
}

TEST_F(CommandsTest, TrayRightClickShowsTheTrayMenuAboveAndLeftOfTheCursor) {
    // Wherever the pointer is: X takes a warped pointer back to where it was.
    POINT cursor;
    GetCursorPos(&cursor);
    // The rectangle's right and bottom at the cursor mean the menu opens above and to the left of
    // it.
    ShownMenu shown = WatchPopupMenu([&] { SendMessageA(hwnd, WMU_TRAYNOTIFY, 1, WM_RBUTTONUP); });
    ASSERT_TRUE(ContextMenuOf(Menus().trayMenu));
    EXPECT_EQ(shown.menu, ContextMenuOf(Menus().trayMenu));
    EXPECT_EQ(shown.rect.right, cursor.x);
    EXPECT_EQ(shown.rect.bottom, cursor.y);
    EXPECT_EQ(GetForegroundWindow(), hwnd);

    // Other mouse messages of the icon show nothing.
    shown = WatchPopupMenu([&] {
        // The button press and a movement over the icon must show no menu.
        SendMessageA(hwnd, WMU_TRAYNOTIFY, 1, WM_RBUTTONDOWN);
        SendMessageA(hwnd, WMU_TRAYNOTIFY, 1, WM_MOUSEMOVE);
    });
    EXPECT_EQ(shown.menu, nullptr);
}

// ---------------------------------------------------------------------------
// Placement.

struct TempPlacementCase {
    int autoSave;
    int answer;
    bool asked;
    int autoSaveAfter;
};

TEST_F(CommandsTest, TempPlacementIsStoredAndMayTurnAutoSaveOff) {
    const TempPlacementCase cases[] = {{0, 0, false, 0}, {1, IDNO, true, 1}, {1, IDYES, true, 0}};
    // Moves the window 10 pixels further right in each case (60, 70, 80), so each stored placement
    // differs from the last.
    int left = 50;
    for (const TempPlacementCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.autoSave) + " " + std::to_string(c.answer));
        left += 10;
        SetWindowPos(hwnd, nullptr, left, 60, 520, 380, SWP_NOZORDER);
        AppOptions().showAutoSaveWndPos = c.autoSave;
        RefreshCheckStates();
        size_t before = boxes.Boxes().size();
        if (c.answer) boxes.Answer(c.answer);
        Command(IDM_SHOW_TMPSAVEWNDPOS);
        const WINDOWPLACEMENT& stored = WindowShow().tempPlacement;
        EXPECT_EQ(stored.length, 44u);
        EXPECT_EQ(stored.rcNormalPosition.left, left) << "stored whatever the answer";
        EXPECT_EQ(stored.rcNormalPosition.right - stored.rcNormalPosition.left, 520);
        // The question comes only when automatic saving of the position is on; Yes turns it off,
        // No keeps it.
        ASSERT_EQ(boxes.Boxes().size() - before, c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(boxes.Boxes().back().text, MessageText(IDS_QUES_WndPosOverWrite));
            EXPECT_EQ(boxes.Boxes().back().type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
        }
        EXPECT_EQ(AppOptions().showAutoSaveWndPos, c.autoSaveAfter);
        EXPECT_EQ(Checked(IDM_SHOW_AUTOSAVEWNDPOS), c.autoSaveAfter != 0);
    }
}

// ---------------------------------------------------------------------------
// Options.

struct OptionCase {
    int command;
    // The option each command flips, reached through a member pointer so one loop covers them all.
    int Options::*option;
};

TEST_F(CommandsTest, OptionTogglesFlipTheOptionAndItsCheckMark) {
    const OptionCase cases[] = {
        {IDM_SHOW_WINDOWSHADE, &Options::showWindowShade},
        {IDM_SHOW_TAB, &Options::showTab},
        {IDM_SHOW_DIALOG_FILE_NEW, &Options::showDialogFileNew},
        {IDM_SHOW_DIALOG_PAGE_DELETE, &Options::showDialogPageDelete},
        {IDM_SHOW_AUTOLOADWNDPOS, &Options::showAutoLoadWndPos},
        {IDM_SHOW_AUTOSAVEWNDPOS, &Options::showAutoSaveWndPos},
        {IDM_TOOL_AUTOIMEON, &Options::toolAutoImeOn},
        {IDM_TOOL_AUTOLOADCURPOS, &Options::toolAutoLoadCurPos},
        {IDM_FIND_CASESENSITIVE, &Options::findCaseSensitive},
        {IDM_FIND_SEARCHBYWORD, &Options::findSearchByWord},
        {IDM_CH_CLIPHIST, &Options::chClipHist},
        {IDM_CH_DIRECTPASTE, &Options::chDirectPaste},
        {IDM_CH_CRLFAFTERPASTE, &Options::chCrlfAfterPaste},
        {IDM_CH_OWNWATCH, &Options::chOwnWatch},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.command);
        const int start = AppOptions().*c.option;
        const Options others = AppOptions();
        Command(c.command);
        EXPECT_EQ(AppOptions().*c.option, start ? 0 : 1);
        EXPECT_EQ(Checked(c.command), start == 0);
        Options compare = AppOptions();
        compare.*c.option = start;
        // Compares the whole options record with the flipped field put back, so any other field
        // the command touched would show.
        EXPECT_EQ(std::memcmp(&compare, &others, sizeof compare), 0) << "only its own option changes";
        Command(c.command);
        EXPECT_EQ(AppOptions().*c.option, start);
        EXPECT_EQ(Checked(c.command), start != 0);
    }
}

TEST_F(CommandsTest, AutoCopyModesAreOneOfThree) {
    const int commands[] = {IDM_TOOL_AC_OFF, IDM_TOOL_AC_READONLY, IDM_TOOL_AC_ALWAYS};
    // Indexes the commands by mode; mode 1 twice checks that choosing the current mode keeps it.
    for (int mode : {2, 0, 1, 1}) {
        SCOPED_TRACE(mode);
        Command(commands[mode]);
        EXPECT_EQ(AppOptions().autoCopyMode, mode);
        for (int m = 0; m < 3; ++m) EXPECT_EQ(Checked(commands[m]), m == mode);
    }
}

TEST_F(CommandsTest, CommandsThatDoNothingChangeNothing) {
    SetText("untouched");
    Select(2, 5);
    const Options options = AppOptions();
    const bool toolBar = HasVisibleStyle(MainWindow().toolBar);
    // Each command must leave text, selection, menu bar, toolbar, window and options as they were,
    // with no box and no launch.
    for (int id : {IDM_NULL, IDM_FILE_RELOAD, IDM_SHOW_SAVEPOS, IDM_SHOW_MB_SYS}) {
        SCOPED_TRACE(id);
        Command(id);
        EXPECT_EQ(EditorText(), "untouched");
        EXPECT_EQ(Selection().cpMin, 2);
        EXPECT_EQ(Selection().cpMax, 5);
        EXPECT_EQ(GetMenu(hwnd), Menus().menuBar);
        EXPECT_EQ(HasVisibleStyle(MainWindow().toolBar), toolBar);
        EXPECT_TRUE(IsWindowVisible(hwnd));
        EXPECT_EQ(std::memcmp(&options, &AppOptions(), sizeof options), 0);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(g_launches.empty());
}

}  // namespace
