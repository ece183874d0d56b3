// The clipboard watch, the history bar and the drop target on the real
// program: the viewer chain with another viewer, captures from "another
// program" (a window of the test in front) and from the program itself, the
// cap of 100, long texts, direct insertion, the privacy marks, a busy
// clipboard, the bar's controls and layout, and the drop target driven
// through its interface.
#include "common/options.h"
#include "configfiles/commands.h"
#include "editor/droptarget_win.h"
#include "editor/editor_win.h"
#include "editor/historybar_win.h"
#include "editor/richedit_win.h"
#include "mainwindow/clipwatch_win.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/program_win.h"
#include "mainwindow/windowstate_win.h"
#include "pages/pagestore_win.h"
#include "shell/startup_win.h"
#include "testsupport.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The header of a CF_HDROP block (DropFilesHeader).
struct DropFilesHeader {
    // Byte offset from the start of the block to the file list. GetData sets it to the header size
    // so the names follow the header directly, and ReceiverProc adds it to the block's start to
    // reach the first name. fWide stays zero, so the names are read as narrow characters.
    DWORD pFiles;
    POINT pt;
    BOOL fNC;
    BOOL fWide;
};

// A plain top-level window of the test: "another program" when in front,
// and a second clipboard viewer.
struct Viewer {
    // The handle OtherProc matches against g_viewer; only that window keeps the chain and counts
    // notices.
    HWND hwnd = nullptr;
    // The successor that SetClipboardViewer returned; WM_DRAWCLIPBOARD and unrelated
    // WM_CHANGECBCHAIN messages are forwarded to it.
    HWND next = nullptr;
    // Counts the WM_DRAWCLIPBOARD messages received. Tests compare it before and after a copy to
    // prove the program passed the notice on.
    int notices = 0;
};
// While null, OtherProc treats every message as an ordinary window's. Tests clear it after the
// window has left the chain so a stale Viewer on a finished test's stack is never touched.
Viewer* g_viewer = nullptr;

LRESULT CALLBACK OtherProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Only the window registered in g_viewer acts as a viewer; the same class also serves as the
    // plain "other program" window.
    Viewer* v = g_viewer && g_viewer->hwnd == hwnd ? g_viewer : nullptr;
    // Forwarding keeps viewers further down the chain informed, including the program when it
    // joined before this window.
    if (v && msg == WM_DRAWCLIPBOARD) {
        ++v->notices;
        if (v->next) SendMessageA(v->next, msg, wParam, lParam);
        return 0;
    }
    // Chain upkeep: if the window leaving is our successor (wParam), its own successor (lParam)
    // takes its place. Otherwise the message goes down the chain so the viewer that does follow it
    // can adjust.
    if (v && msg == WM_CHANGECBCHAIN) {
        if (reinterpret_cast<HWND>(wParam) == v->next)
            v->next = reinterpret_cast<HWND>(lParam);
        else if (v->next)
            SendMessageA(v->next, msg, wParam, lParam);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Creates a visible top-level window that SetForegroundWindow can bring in front. A later call's
// RegisterClassA fails because the class already exists, but the class from the first call still
// serves CreateWindowExA.
HWND MakeOtherWindow(const char* title) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = OtherProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ClipboardTestOther";
    RegisterClassA(&wc);
    return CreateWindowExA(0, wc.lpszClassName, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 500, 200, 100, nullptr,
                           nullptr, wc.hInstance, nullptr);
}

// Returns a movable global block holding a copy of the bytes. A size of zero still yields a
// one-byte block with nothing copied, so a format can be put on the clipboard with no content. The
// block passes to the clipboard or the receiver of the notice.
HGLOBAL GlobalWith(const void* bytes, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size ? size : 1);
    if (block && size) {
        CopyMemory(GlobalLock(block), bytes, size);
        GlobalUnlock(block);
    }
    return block;
}

// A registered clipboard format, by name, with the raw bytes to store under it.
struct ExtraFormat {
    const char* name;
    std::string bytes;
};

// Puts exactly these bytes on the clipboard as CF_TEXT (no terminator is
// added), with the extra registered formats.
void PutOnClipboard(HWND owner, const std::string& bytes, const std::vector<ExtraFormat>& extras = {}) {
    // Retries for up to 50 tries of 10 ms each, because another window or thread may hold the
    // clipboard for a moment.
    for (int i = 0; i < 50 && !OpenClipboard(owner); ++i) Sleep(10);
    // Clears every format, so afterwards only CF_TEXT and the extras given here are on the
    // clipboard. Viewers are notified once the clipboard is closed after the change.
    EmptyClipboard();
    SetClipboardData(CF_TEXT, GlobalWith(bytes.data(), bytes.size()));
    for (const ExtraFormat& e : extras)
        SetClipboardData(RegisterClipboardFormatA(e.name), GlobalWith(e.bytes.data(), e.bytes.size()));
    CloseClipboard();
}

// Includes the terminating zero in the returned bytes, because PutOnClipboard adds none: "ab"
// becomes 3 bytes, 'a', 'b', 0.
std::string Terminated(const std::string& text) { return std::string(text.c_str(), text.size() + 1); }

// Each test starts the real program in a fresh program folder and creates the "other" window. It
// then fixes the history options: history on, no CR LF after paste, no direct insertion, own watch
// off.
class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str()));
        hwnd = MainWindow().hwnd;
        // Gives every test the same main window geometry; the layout test's width and height
        // arithmetic depends on it.
        SetWindowPos(hwnd, nullptr, 20, 20, 900, 600, SWP_NOZORDER);
        other = MakeOtherWindow("other");
        // Lets the program and the other window handle their creation messages before the options
        // are changed.
        Pump(50);
        AppOptions().chClipHist = 1;
        AppOptions().chCrlfAfterPaste = 0;
        AppOptions().chDirectPaste = 0;
        AppOptions().chOwnWatch = 0;
    }
    // Ends the program through its exit command, as a user would. It destroys the window by hand
    // only if exit was refused, so no main window outlives the test.
    void TearDown() override {
        if (IsWindow(hwnd)) {
            Command(IDM_FILE_EXIT);
            EXPECT_FALSE(IsWindow(hwnd)) << "exit was refused";
            if (IsWindow(hwnd)) DestroyWindow(hwnd);
        }
        // Runs the loop until the quit that exit posted, then finishes shutdown. The options are
        // reset to defaults so the next test starts from the same state.
        RunMessageLoop();
        FinishShutdown();
        DestroyWindow(other);
        AppOptions() = Options();
        // Any message box shown during the test fails it here, with the text of the first one.
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
    }

    // Handles the thread's messages for at least ms milliseconds, sleeping 5 ms between sweeps so
    // other threads and the window system get time. A WM_QUIT is posted again before returning, so
    // the message loop run in TearDown still sees it.
    static void Pump(DWORD ms) {
        const DWORD start = GetTickCount();
        do {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.message == WM_QUIT) {
                    PostQuitMessage(static_cast<int>(msg.wParam));
                    return;
                }
                RouteMessage(msg);
            }
            Sleep(5);
        } while (GetTickCount() - start < ms);
    }
    void Command(int id) const { SendMessageA(hwnd, WM_COMMAND, id, 0); }
    // The command flips the watch, so it is sent only when the option shows the watch off. The
    // pump lets the program join the chain and take the notice that joining brings.
    void WatchOn() {
        if (!AppOptions().toolWatchClip) Command(IDM_TOOL_WATCHCLIP);
        Pump(50);
    }
    // Capturing depends on which window is in front, so the test stops here if the window could
    // not be brought forward.
    void InFront(HWND window) {
        SetForegroundWindow(window);
        Pump(30);
        ASSERT_EQ(GetForegroundWindow(), window);
    }
    // A copy made by another program: the test's own window is in front.
    void CopyElsewhere(const std::string& text, const std::vector<ExtraFormat>& extras = {}) {
        // Skips the switch and its 30 ms pump when the other window is already in front.
        if (GetForegroundWindow() != other) InFront(other);
        PutOnClipboard(other, Terminated(text), extras);
        Pump(40);
    }
    // Reads the first column of a list row as the history bar shows it, up to 1023 characters.
    static std::string Shown(int index) {
        char text[1024] = {};
        LVITEMA item = {};
        item.iSubItem = 0;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(HistoryListWindow(), LVM_GETITEMTEXTA, index, reinterpret_cast<LPARAM>(&item));
        return text;
    }
    // Marks the row both selected and focused, as a click on it would.
    static void SelectEntry(int index) {
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageA(HistoryListWindow(), LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&item));
    }
    static std::string EditorText() { return WindowText(CurrentEditor()); }
    // Emptying the undo buffer leaves only what the test does afterwards to be undone, so an undo
    // restores exactly this text.
    static void SetText(const char* text) {
        SetWindowTextA(CurrentEditor(), text);
        SendMessageA(CurrentEditor(), EM_EMPTYUNDOBUFFER, 0, 0);
    }
    // Converts the window's screen rectangle to its parent's client coordinates; the two corners
    // are mapped together as two POINTs.
    static RECT InParent(HWND child) {
        RECT rc;
        GetWindowRect(child, &rc);
        MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    }

    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    HWND hwnd = nullptr;
    HWND other = nullptr;
};

TEST_F(ClipboardTest, TheBarIsBuiltFromItsTemplate) {
    HWND bar = MainWindow().historyBar;
    ASSERT_TRUE(bar);
    // The bar exists from start-up but stays hidden until the show command.
    EXPECT_FALSE(GetWindowLongA(bar, GWL_STYLE) & WS_VISIBLE) << "created hidden";
    const struct {
        int id;
        const char* cls;
        DWORD style;
        const char* text;
    } items[] = {
        {1000, "Static", 0x50000200, "History"},
        {1001, "Button", 0x50018000, "x"},
        // The list view trades WS_BORDER for WS_EX_CLIENTEDGE itself.
        {1002, "SysListView32", 0x5081808d & ~WS_BORDER, ""},
        {1003, "Button", 0x50018000, "Paste"},
    };
    for (const auto& item : items) {
        HWND child = GetDlgItem(bar, item.id);
        ASSERT_TRUE(child) << item.id;
        char cls[64] = {};
        GetClassNameA(child, cls, sizeof cls);
        EXPECT_STREQ(cls, item.cls) << item.id;
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(child, GWL_STYLE)), item.style) << item.id;
        // WS_EX_NOPARENTNOTIFY is masked off because dialog creation may add it to the children;
        // only the list view is expected to carry any other extended style.
        EXPECT_EQ(GetWindowLongA(child, GWL_EXSTYLE) & ~WS_EX_NOPARENTNOTIFY, item.id == 1002 ? WS_EX_CLIENTEDGE : 0)
            << item.id;
        if (item.id != 1000) {
            EXPECT_EQ(WindowText(child), item.text) << item.id;
        }
    }
    EXPECT_EQ(SendMessageA(HistoryListWindow(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0), LVS_EX_FULLROWSELECT);
    // The first column is 95 dialog units wide. MapDialogRect converts them to pixels with the
    // bar's own dialog font, so the test holds for any font size.
    RECT column = {0, 0, 95, 0};
    MapDialogRect(bar, &column);
    EXPECT_EQ(SendMessageA(HistoryListWindow(), LVM_GETCOLUMNWIDTH, 0, 0), column.right);
}

TEST_F(ClipboardTest, ShowingTheBarTakesItsWidthFromTheEditorAndResizingKeepsItsControlsInPlace) {
    HWND bar = MainWindow().historyBar;
    const RECT editorBefore = InParent(CurrentEditor());
    Command(IDM_SHOW_HB);
    ASSERT_TRUE(IsWindowVisible(bar));
    EXPECT_EQ(GetMenuState(GetMenu(hwnd), IDM_SHOW_HB, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    // The bar's width is 120 dialog units of its own font, converted to pixels.
    RECT width = {0, 0, 120, 0};
    MapDialogRect(bar, &width);
    EXPECT_EQ(HistoryBarWidth(), width.right);
    // Shrinks and then grows the window, so the layout is checked both ways and after going back
    // to the start height.
    for (int height : {600, 420, 700}) {
        SetWindowPos(hwnd, nullptr, 0, 0, 900, height, SWP_NOMOVE | SWP_NOZORDER);
        Pump(20);
        RECT client;
        GetClientRect(hwnd, &client);
        const RECT b = InParent(bar);
        EXPECT_EQ(b.right, client.right) << height;
        EXPECT_EQ(b.right - b.left, width.right) << height;
        // The editor gives up exactly the bar's width on the right, whatever the window height.
        EXPECT_EQ(InParent(CurrentEditor()).right, editorBefore.right - width.right) << height;
        // Inside the bar, in dialog units of its height.
        RECT barClient;
        GetClientRect(bar, &barClient);
        const int h = barClient.bottom;
        RECT mapped = {0, 0, 0, h};
        MapDialogRect(bar, &mapped);
        // Turns the client height h in pixels back into dialog units. MapDialogRect scaled h by
        // the vertical ratio, so h*h/mapped divides that ratio out again. For example, h=400
        // mapped to 650 gives H=400*400/650=246.
        const int H = h * h / mapped.bottom;
        // The Paste button sits 5 units from the left and 17 units above the bottom, 110 wide and
        // 14 high. Right and bottom hold width and height here, so after mapping they are pixel
        // sizes, as the checks below compare.
        RECT paste = {5, H - 17, 110, 14};
        MapDialogRect(bar, &paste);
        // The list starts 20 units down and leaves 40 units of the bar's height for the caption
        // row and the Paste button.
        RECT list = {5, 20, 110, H - 40};
        MapDialogRect(bar, &list);
        EXPECT_EQ(InParent(GetDlgItem(bar, 1003)).top, paste.top) << height;
        EXPECT_EQ(InParent(GetDlgItem(bar, 1003)).right - InParent(GetDlgItem(bar, 1003)).left, paste.right);
        EXPECT_EQ(InParent(GetDlgItem(bar, 1002)).top, list.top) << height;
        EXPECT_EQ(InParent(GetDlgItem(bar, 1002)).bottom - InParent(GetDlgItem(bar, 1002)).top, list.bottom) << height;
    }
    // A click on the close button must hide the bar and give its width back to the editor.
    SendMessageA(GetDlgItem(bar, 1001), BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindowVisible(bar)) << "the close button hides the bar";
    EXPECT_EQ(InParent(CurrentEditor()).right, editorBefore.right);
}

TEST_F(ClipboardTest, ASecondViewerJoiningAndLeavingKeepsTheChain) {
    Viewer first;
    g_viewer = &first;
    first.hwnd = other;
    // The other window joins first, so the program, joining afterwards, becomes the head of the
    // chain with the other window as its successor.
    first.next = SetClipboardViewer(other);  // before the program
    Pump(30);
    WatchOn();
    // Checks that the program stored the previous head as its successor.
    EXPECT_EQ(ClipWatch().nextViewer, other);
    const int before = first.notices;
    CopyElsewhere("through the chain");
    EXPECT_EQ(HistoryEntryCount(), 1);
    EXPECT_GT(first.notices, before) << "the notice is passed on";
    // The viewer right after the program leaves: the program takes its successor.
    ChangeClipboardChain(other, first.next);
    Pump(30);
    EXPECT_EQ(ClipWatch().nextViewer, first.next);

    // A viewer joining after the program passes the notices on to it.
    first = Viewer();
    first.hwnd = other;
    first.next = SetClipboardViewer(other);
    Pump(30);
    // SetClipboardViewer returns the previous head, which must be the program's window.
    EXPECT_EQ(first.next, hwnd);
    CopyElsewhere("second");
    EXPECT_EQ(HistoryEntryCount(), 2);
    ChangeClipboardChain(other, first.next);
    // Cleared only after the window has left, so the WM_CHANGECBCHAIN that the leaving causes is
    // still handled by the program and not by OtherProc.
    g_viewer = nullptr;
    Pump(30);
    CopyElsewhere("third");
    EXPECT_EQ(HistoryEntryCount(), 3) << "still in the chain after the other viewer left";
}

TEST_F(ClipboardTest, OwnCopiesAreCapturedOnlyWithOwnWatchAndEqualTextsMakeTwoEntries) {
    WatchOn();
    const int start = HistoryEntryCount();
    InFront(hwnd);
    PutOnClipboard(hwnd, Terminated("own copy"));
    Pump(40);
    EXPECT_EQ(HistoryEntryCount(), start) << "a copy made here with own-watch off";
    // The command flips own watch on, since the fixture set it off.
    Command(IDM_CH_OWNWATCH);
    InFront(hwnd);
    PutOnClipboard(hwnd, Terminated("own copy"));
    Pump(40);
    EXPECT_EQ(HistoryEntryCount(), start + 1);
    // Equal texts copied one after the other are kept as separate entries, not merged.
    CopyElsewhere("same");
    CopyElsewhere("same");
    ASSERT_EQ(HistoryEntryCount(), start + 3);
    EXPECT_STREQ(HistoryEntryText(start + 1), "same");
    EXPECT_STREQ(HistoryEntryText(start + 2), "same");
}

TEST_F(ClipboardTest, TheHundredAndFirstCaptureDropsTheOldest) {
    WatchOn();
    InFront(other);
    for (int i = 1; i <= 101; ++i) {
        PutOnClipboard(other, Terminated("entry " + std::to_string(i)));
        // Gives the program time to take each change before the next copy replaces it, with a
        // longer pause every tenth copy.
        Pump(i % 10 == 0 ? 30 : 5);
    }
    Pump(100);
    ASSERT_EQ(HistoryEntryCount(), 100);
    // The first of the 101 captures was dropped: entries 2 to 101 remain, at indices 0 to 99.
    EXPECT_STREQ(HistoryEntryText(0), "entry 2");
    EXPECT_STREQ(HistoryEntryText(99), "entry 101");
    EXPECT_EQ(Shown(99), "entry 101");
}

TEST_F(ClipboardTest, ALongTextIsListedCutAndPastedWholeUndoably) {
    WatchOn();
    std::string text;
    // Builds 1000 characters cycling through A to Z, longer than the list shows.
    for (int i = 0; i < 1000; ++i) text += static_cast<char>('A' + i % 26);
    const int at = HistoryEntryCount();  // joining captured the clipboard of the moment
    CopyElsewhere(text);
    ASSERT_EQ(HistoryEntryCount(), at + 1);
    // The list shows only the first 255 characters of the entry.
    EXPECT_EQ(Shown(at), text.substr(0, 255));
    Command(IDM_SHOW_HB);
    SetText("<>");
    // Puts the caret between "<" and ">" so the paste lands inside.
    RichEdit_SetSel(CurrentEditor(), 1, 1);
    SelectEntry(at);
    HWND focus = GetDlgItem(MainWindow().historyBar, 1002);
    SetFocus(focus);
    // The whole 1000-character text is inserted at the caret, not the shortened form the list
    // shows.
    PasteHistoryEntry();
    EXPECT_EQ(EditorText(), "<" + text + ">");
    EXPECT_EQ(GetFocus(), focus) << "the focus stays where it was";
    // One undo must remove the whole paste.
    SendMessageA(CurrentEditor(), EM_UNDO, 0, 0);
    EXPECT_EQ(EditorText(), "<>");

    // With the line-break option, a double click pastes the text and CR LF.
    Command(IDM_CH_CRLFAFTERPASTE);
    SetText("");
    // Builds the notification the list itself would send for a double click and sends it to the
    // bar.
    NMHDR click = {HistoryListWindow(), 1002, static_cast<UINT>(NM_DBLCLK)};
    SendMessageA(MainWindow().historyBar, WM_NOTIFY, 1002, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(EditorText(), text + "\r\n");
}

TEST_F(ClipboardTest, ABlockWithoutTerminatorOrWithGarbageBehindItsTextIsCopiedAsAString) {
    WatchOn();
    AppOptions().chDirectPaste = 1;
    SetText("");
    InFront(other);
    const int at = HistoryEntryCount();
    // (A block with no zero byte at all cannot be had here: Wine writes a
    // terminator into the last byte of a CF_TEXT block. The unit tests
    // cover it.)
    PutOnClipboard(other, std::string("short\0GARBAGE\0", 14));  // zero inside the block
    Pump(40);
    ASSERT_EQ(HistoryEntryCount(), at + 1);
    EXPECT_STREQ(HistoryEntryText(at), "short");
    EXPECT_EQ(EditorText(), "short");
}

TEST_F(ClipboardTest, DirectInsertionWithAndWithoutLineBreakAndNeverIntoAReadOnlyPage) {
    WatchOn();
    AppOptions().chDirectPaste = 1;
    SetText("");
    CopyElsewhere("one");
    EXPECT_EQ(EditorText(), "one");
    AppOptions().chCrlfAfterPaste = 1;
    CopyElsewhere("two");
    // The second copy is appended at the caret, followed by CR LF now that the option is on.
    EXPECT_EQ(EditorText(), "onetwo\r\n");
    // A copy made in the program itself is not inserted again, even with own-watch.
    AppOptions().chOwnWatch = 1;
    const int before = HistoryEntryCount();
    InFront(hwnd);
    PutOnClipboard(hwnd, Terminated("own"));
    Pump(40);
    EXPECT_EQ(HistoryEntryCount(), before + 1);
    EXPECT_EQ(EditorText(), "onetwo\r\n");

    // Makes the page read-only; the command toggles, and is sent again at the end to undo it.
    Command(IDM_PAGE_READONLY);
    ASSERT_TRUE(IsCurrentPageReadOnly());
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(MainWindow().historyBar, 1003))) << "paste greyed";
    const std::string kept = EditorText();
    CopyElsewhere("three");
    EXPECT_EQ(EditorText(), kept) << "nothing goes into a read-only page";
    EXPECT_EQ(HistoryEntryCount(), before + 2) << "the history still grows";
    // Pasting from the history into a read-only page must leave the text unchanged.
    SelectEntry(0);
    PasteHistoryEntry();
    EXPECT_EQ(EditorText(), kept);
    Command(IDM_PAGE_READONLY);
    // Once the page is writable again, the Paste button is enabled again.
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(MainWindow().historyBar, 1003)));
}

TEST_F(ClipboardTest, TurningTheWatchOffAndOnDoesNotCaptureWhatIsAlreadyThere) {
    // Copied while the watch is off; joining the chain then captures it.
    CopyElsewhere("before the watch");
    WatchOn();
    EXPECT_EQ(HistoryEntryCount(), 1) << "joining captures the clipboard of the moment";
    Command(IDM_TOOL_WATCHCLIP);
    CopyElsewhere("while off");
    EXPECT_EQ(HistoryEntryCount(), 1);
    // Turning the watch on again must not capture the text that was already there.
    Command(IDM_TOOL_WATCHCLIP);
    Pump(50);
    EXPECT_EQ(HistoryEntryCount(), 1) << "the text already there is not captured again";
    CopyElsewhere("after");
    ASSERT_EQ(HistoryEntryCount(), 2) << "the next copy is";
    EXPECT_STREQ(HistoryEntryText(1), "after");
}

TEST_F(ClipboardTest, TextsMarkedPrivateAreNeitherListedNorInserted) {
    WatchOn();
    AppOptions().chDirectPaste = 1;
    SetText("");
    // Four-byte little-endian values 0 and 1, the contents of the format that allows or forbids
    // history.
    const std::string zero(4, '\0'), one("\1\0\0\0", 4);
    const struct {
        const char* format;
        std::string bytes;
        bool kept;
    } cases[] = {
        {"ExcludeClipboardContentFromMonitorProcessing", "", false},
        {"Clipboard Viewer Ignore", "", false},
        {"CanIncludeInClipboardHistory", zero, false},
        {"CanIncludeInClipboardHistory", one, true},
    };
    // The two marker formats exclude a text whatever their content, even the one-byte empty block
    // GlobalWith makes. The allow format excludes it when its value is 0 and keeps it when the
    // value is 1.
    int expected = HistoryEntryCount();
    for (const auto& c : cases) {
        SetText("");
        CopyElsewhere("secret", {{c.format, c.bytes}});
        expected += c.kept ? 1 : 0;
        EXPECT_EQ(HistoryEntryCount(), expected) << c.format;
        EXPECT_EQ(EditorText(), c.kept ? "secret" : "") << c.format;
    }
}

// Another thread holds the clipboard when the notice arrives, as Wine's
// clipboard manager does after a copy in an X program.
struct Holder {
    HANDLE held = nullptr;
    // How long the helper thread keeps the clipboard open.
    DWORD holdMs = 0;
    std::string text;
};
// Puts the text on the clipboard, which notifies the viewers, then opens the clipboard again and
// holds it for holdMs. The program's handler finds it busy in the meantime. The owner is a
// message-only window created on this thread.
DWORD WINAPI HoldClipboard(void* param) {
    Holder* h = static_cast<Holder*>(param);
    HWND owner = CreateWindowExA(0, "Static", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    PutOnClipboard(owner, Terminated(h->text));
    // Retries for up to 50 tries of 2 ms, in case the program's thread still has the clipboard
    // open.
    for (int i = 0; i < 50 && !OpenClipboard(owner); ++i) Sleep(2);
    SetEvent(h->held);
    Sleep(h->holdMs);
    CloseClipboard();
    DestroyWindow(owner);
    return 0;
}

TEST_F(ClipboardTest, ABusyClipboardIsTriedAgainShortlyAndTheNoticeStillGoesOn) {
    WatchOn();
    InFront(other);
    Viewer after;
    g_viewer = &after;
    after.hwnd = other;
    after.next = SetClipboardViewer(other);
    Pump(30);
    // Rejoining puts the program at the head of the chain, with the other window after it, so the
    // notices it forwards can be counted.
    Command(IDM_TOOL_WATCHCLIP);  // off and on: the program stands before the other viewer
    Command(IDM_TOOL_WATCHCLIP);
    Pump(30);
    const int entries = HistoryEntryCount();
    const int notices = after.notices;
    Holder holder;
    // A manual-reset event, so the signal stays set however late the main thread waits on it.
    holder.held = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    holder.holdMs = 120;
    holder.text = "held a while";
    HANDLE thread = CreateThread(nullptr, 0, HoldClipboard, &holder, 0, nullptr);
    // Not pumping until the other thread holds the clipboard: the notice
    // waits in the queue and then finds the clipboard busy.
    WaitForSingleObject(holder.held, 2000);
    Pump(20);
    // The 20 ms pump ends well within the 120 ms hold, so the first attempt must have failed.
    EXPECT_EQ(HistoryEntryCount(), entries) << "still busy";
    EXPECT_GT(after.notices, notices) << "the notice was passed on at once";
    WaitForSingleObject(thread, 2000);
    // The thread has closed the clipboard by now; 150 ms gives the program's retry time to run.
    Pump(150);
    ASSERT_EQ(HistoryEntryCount(), entries + 1) << "captured on a retry";
    EXPECT_STREQ(HistoryEntryText(entries), "held a while");
    ChangeClipboardChain(other, after.next);
    g_viewer = nullptr;
    CloseHandle(thread);
    CloseHandle(holder.held);
}

// A data object of the test's own: text, files, both, or one whose GetData fails.
class TestDataObject : public IDataObject {
public:
    // The three flags pick what GetData and QueryGetData offer; failGet makes every GetData fail
    // even for a format QueryGetData accepted.
    TestDataObject(bool text, bool files, bool failGet) : text_(text), files_(files), failGet_(failGet) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
            *out = this;
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // Counts references without freeing anything, since each test keeps the object on its stack;
    // the count starts at 1.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override { return --refs_; }
    // Counts every call. CF_TEXT yields "dragged" with its zero, 8 bytes. CF_HDROP yields a header
    // followed by the name: the literal's explicit zero plus its own terminator end the list with
    // two zeros.
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* f, STGMEDIUM* m) override {
        ++gets;
        if (failGet_ || !Has(f->cfFormat)) return DV_E_FORMATETC;
        m->tymed = TYMED_HGLOBAL;
        m->pUnkForRelease = nullptr;
        if (f->cfFormat == CF_TEXT) {
            m->hGlobal = GlobalWith("dragged", 8);
        } else {
            const char files[] = "C:\\a.txt\0";
            std::string drop(sizeof(DropFilesHeader), '\0');
            reinterpret_cast<DropFilesHeader*>(&drop[0])->pFiles = sizeof(DropFilesHeader);
            drop.append(files, sizeof files);
            m->hGlobal = GlobalWith(drop.data(), drop.size());
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    // Records each format asked for, in order. It accepts only a held format asked as an HGLOBAL
    // with lindex -1 and the content aspect, so the target must ask in exactly that form.
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* f) override {
        asked.push_back(f->cfFormat);
        return Has(f->cfFormat) && f->tymed == TYMED_HGLOBAL && f->lindex == -1 && f->dwAspect == DVASPECT_CONTENT ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    std::vector<CLIPFORMAT> asked;
    int gets = 0;

private:
    // Text is offered only as CF_TEXT, files only as CF_HDROP.
    bool Has(CLIPFORMAT format) const { return (format == CF_TEXT && text_) || (format == CF_HDROP && files_); }
    bool text_, files_, failGet_;
    ULONG refs_ = 1;
};

struct Received {
    // Starts at 99, outside the event numbers 0 to 3 the tests expect, so a notice that never
    // arrived is seen.
    WPARAM event = 99;
    UINT format = 0;
    std::string data;
    bool hasObject = false;
    bool hasPoint = false;
    DWORD keyState = 0;
    // Written back into the notice, so each test sets what the receiver allows.
    DWORD allow = 0;  // what the receiver allows
};
Received g_received;
constexpr UINT kTestDropMessage = WM_APP + 7;

// Copies what the target sends into g_received. For CF_TEXT the data is read as a C string; for
// CF_HDROP only the first file name is read, at the header's pFiles offset.
LRESULT CALLBACK ReceiverProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != kTestDropMessage) return DefWindowProcA(hwnd, msg, wParam, lParam);
    auto* notice = reinterpret_cast<DropNotice*>(lParam);
    g_received.event = wParam;
    g_received.format = notice->format;
    g_received.hasObject = notice->dataObject != nullptr;
    g_received.hasPoint = notice->point != nullptr;
    g_received.keyState = notice->keyState;
    g_received.data.clear();
    if (notice->data) {
        const char* p = static_cast<const char*>(GlobalLock(notice->data));
        if (notice->format == CF_TEXT) g_received.data = p;
        if (notice->format == CF_HDROP) g_received.data = p + reinterpret_cast<const DropFilesHeader*>(p)->pFiles;
        GlobalUnlock(notice->data);
    }
    notice->allowedEffects = g_received.allow;
    return 0;
}

TEST(DropTarget, EventsCarryTheFirstFormatOfferedAndMoveWinsOverCopy) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ReceiverProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "DropReceiver";
    RegisterClassA(&wc);
    HWND receiver = CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    const UINT formats[] = {CF_TEXT, CF_HDROP};
    // The formats are given in order of preference, text before files.
    IDropTarget* target = CreateDropTarget(receiver, kTestDropMessage, formats, 2);
    ASSERT_TRUE(target);

    void* out = nullptr;
    // Each successful QueryInterface adds a reference: from 1 to 3, so the two Releases below
    // return 2 and 1.
    EXPECT_EQ(target->QueryInterface(IID_IDropTarget, &out), S_OK);
    EXPECT_EQ(out, target);
    EXPECT_EQ(target->QueryInterface(IID_IUnknown, &out), S_OK);
    // An interface the target lacks must fail and set the out pointer to null.
    EXPECT_EQ(target->QueryInterface(IID_IDataObject, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(target->Release(), 2u);
    EXPECT_EQ(target->Release(), 1u);

    const struct {
        const char* what;
        bool text, files, failGet;
        UINT format;
        const char* data;
        std::vector<CLIPFORMAT> asked;
    } cases[] = {
        {"text", true, false, false, CF_TEXT, "dragged", {CF_TEXT}},
        {"files", false, true, false, CF_HDROP, "C:\\a.txt", {CF_TEXT, CF_HDROP}},
        {"both: text first", true, true, false, CF_TEXT, "dragged", {CF_TEXT}},
        {"failing GetData: no format, no later one tried", true, true, true, 0, "", {CF_TEXT}},
        {"neither", false, false, false, 0, "", {CF_TEXT, CF_HDROP}},
    };
    for (const auto& c : cases) {
        TestDataObject object(c.text, c.files, c.failGet);
        g_received = Received();
        g_received.allow = DROPEFFECT_MOVE | DROPEFFECT_COPY;
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        EXPECT_EQ(target->DragEnter(&object, MK_LBUTTON, {10, 20}, &effect), S_OK);
        EXPECT_EQ(g_received.event, 0u) << c.what;
        EXPECT_EQ(g_received.format, c.format) << c.what;
        EXPECT_EQ(g_received.data, c.data) << c.what;
        EXPECT_TRUE(g_received.hasObject && g_received.hasPoint) << c.what;
        EXPECT_EQ(g_received.keyState, static_cast<DWORD>(MK_LBUTTON));
        EXPECT_EQ(object.asked, c.asked) << c.what;
        // Both move and copy are offered and allowed, and move is chosen.
        EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_MOVE)) << c.what;

        // A DragOver notice carries no data object and so no format.
        effect = DROPEFFECT_COPY;
        target->DragOver(0, {11, 21}, &effect);
        EXPECT_EQ(g_received.event, 1u);
        EXPECT_FALSE(g_received.hasObject);
        EXPECT_EQ(g_received.format, 0u) << "no data object over";
        target->DragLeave();
        EXPECT_EQ(g_received.event, 2u);
        EXPECT_FALSE(g_received.hasPoint);
        g_received.allow = DROPEFFECT_COPY;
        effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        // Now the receiver allows only copy, so the drop's effect is narrowed to copy.
        target->Drop(&object, 0, {1, 2}, &effect);
        EXPECT_EQ(g_received.event, 3u);
        EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY)) << c.what;
    }
    // Returns to 0 because the count was back at 1 after the two earlier Releases.
    EXPECT_EQ(target->Release(), 0u);
    DestroyWindow(receiver);
}

TEST_F(ClipboardTest, TheMainWindowAllowsNoDropAndADragUnrollsItWhenRolledUp) {
    IDropTarget* target = RegisteredDropTarget();
    ASSERT_TRUE(target) << "registered at creation";
    TestDataObject object(true, false, false);
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->DragEnter(&object, MK_LBUTTON, {100, 100}, &effect);
    // The main window refuses every drop, whatever effects are offered.
    EXPECT_EQ(effect, 0u);
    target->DragLeave();

    // Not rolled up: a drag changes nothing.
    InFront(other);
    effect = DROPEFFECT_COPY;
    target->DragEnter(&object, MK_LBUTTON, {100, 100}, &effect);
    target->DragLeave();
    Pump(30);
    // With the window not rolled up, a drag entering does not bring it in front.
    EXPECT_EQ(GetForegroundWindow(), other);

    // Rolled up as another program becomes active (the activation a window
    // of this same process cannot cause is sent by hand); a drag entering
    // brings the window to the front, whose activation unrolls it.
    Command(IDM_SHOW_WINDOWSHADE);
    SetForegroundWindow(GetDesktopWindow());  // the desktop is another process's (explorer)
    Pump(30);
    // A deactivation sent by hand, which rolls the window up with window shade on.
    SendMessageA(hwnd, WM_ACTIVATEAPP, FALSE, 0);
    Pump(30);
    ASSERT_TRUE(IsRolledUp());
    effect = DROPEFFECT_COPY;
    // A drag entering the rolled-up window brings it in front but still allows no drop.
    target->DragEnter(&object, MK_LBUTTON, {100, 100}, &effect);
    Pump(50);
    EXPECT_EQ(effect, 0u);
    EXPECT_EQ(GetForegroundWindow(), hwnd);
    target->DragLeave();
    // The activation that bringing it in front would deliver, sent by hand; it unrolls the window.
    SendMessageA(hwnd, WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_FALSE(IsRolledUp());
}

}  // namespace
