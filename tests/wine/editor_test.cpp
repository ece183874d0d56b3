// The two editors, their subclass, the status bar and the editors'
// notifications, run in this process on the real program's main window.
// Nothing lays the window out yet, so each test places the editors itself.
#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "editor/richstream_win.h"
#include "editor/statusbar_win.h"
#include "mainwindow/mainwindow_win.h"
#include "configfiles/messagebox_win.h"
#include "mainwindow/notify_win.h"
#include "pages/pagestore_win.h"
#include "common/options.h"
#include "shell/shellopen_win.h"
#include "mainwindow/program_win.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The program started in a folder of its own, with both editors placed
// side by side over the client area and the status bar along the bottom.
class EditorTest : public ::testing::Test {
protected:
    // Starts the program against the temporary folder's module path, then switches to the wrap
    // editor without carrying text. The window gets a fixed 640 by 480 size, the children are
    // placed by hand, and pending messages are pumped so the layout is in effect before the test
    // runs.
    void SetUp() override {
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", folder_.ModulePath().c_str()));
        main_ = MainWindow().hwnd;
        // The first page does not wrap; these tests start on the wrap editor.
        CurrentPage()->wordWrap = 1;
        SwitchWrap(true, false);
        MoveWindow(main_, 0, 0, 640, 480, TRUE);
        PlaceChildren();
        PumpMessages(20);
    }
    // Puts back every hook and option a test may change before closing, so the close and the next
    // test's start use the defaults. The posted WM_CLOSE is carried through by running the message
    // loop until it ends, and only then does FinishShutdown run.
    void TearDown() override {
        SetShellLauncher(nullptr);
        SetCarryBufferAllocator(nullptr);
        AppOptions().autoCopyMode = 0;
        PostMessageA(main_, WM_CLOSE, 0, 0);
        RunMessageLoop();
        FinishShutdown();
    }
    // Both editors share one rectangle above a 22-pixel status bar, and only the current one is
    // visible. For a client area 400 pixels high, the editors are 378 pixels high and the bar
    // starts at y = 378.
    static void PlaceChildren() {
        RECT rc;
        GetClientRect(MainWindow().hwnd, &rc);
        int statusHeight = 22;
        MoveWindow(Editors().wrapEditor, 0, 0, rc.right, rc.bottom - statusHeight, TRUE);
        MoveWindow(Editors().noWrapEditor, 0, 0, rc.right, rc.bottom - statusHeight, TRUE);
        MoveWindow(MainWindow().statusBar, 0, rc.bottom - statusHeight, rc.right, statusHeight, TRUE);
        SetStatusBarParts(rc.right);
    }
    static std::string Text(HWND editor) {
        // One character longer than the length, for the terminator; then cut to what was actually
        // copied.
        std::string text(GetWindowTextLengthA(editor) + 1, '\0');
        text.resize(GetWindowTextA(editor, &text[0], static_cast<int>(text.size())));
        return text;
    }
    static void Fill(HWND editor, int lines) {
        std::string text;
        for (int i = 1; i <= lines; ++i) text += "line " + std::to_string(i) + "\r\n";
        ASSERT_TRUE(StreamInFromMemory(editor, SF_TEXT, text.data(), text.size()));
    }

    TempProgramFolder folder_;
    // Records the message boxes the program shows; SwitchWrapKeepsTheTextWhenNoBufferCanBeHad
    // reads them back.
    ScriptedMessageBoxes boxes_;
    HWND main_ = nullptr;
};

TEST_F(EditorTest, BothEditorsAreCreatedAndSetUp) {
    const EditorState& e = Editors();
    ASSERT_TRUE(IsWindow(e.wrapEditor));
    ASSERT_TRUE(IsWindow(e.noWrapEditor));
    EXPECT_EQ(GetDlgCtrlID(e.wrapEditor), 7005);
    EXPECT_EQ(GetDlgCtrlID(e.noWrapEditor), 7006);
    EXPECT_EQ(GetParent(e.wrapEditor), main_);
    char cls[64];
    GetClassNameA(e.wrapEditor, cls, sizeof cls);
    EXPECT_STREQ(cls, "RichEdit20A");
    const DWORD common = WS_CHILD | WS_VSCROLL | ES_MULTILINE;
    // With WS_HSCROLL in the mask, only the no-wrap editor may have a horizontal scroll bar.
    EXPECT_EQ(GetWindowLongA(e.wrapEditor, GWL_STYLE) & (common | WS_HSCROLL), common);
    EXPECT_EQ(GetWindowLongA(e.noWrapEditor, GWL_STYLE) & (common | WS_HSCROLL), common | WS_HSCROLL);
    // Any extended style other than WS_EX_NOPARENTNOTIFY fails the check.
    EXPECT_EQ(GetWindowLongA(e.wrapEditor, GWL_EXSTYLE) & ~WS_EX_NOPARENTNOTIFY, 0);
    EXPECT_EQ(e.current, e.wrapEditor);
    EXPECT_EQ(CurrentEditor(), e.wrapEditor);
    EXPECT_TRUE(GetWindowLongA(e.wrapEditor, GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(GetWindowLongA(e.noWrapEditor, GWL_STYLE) & WS_VISIBLE);
    for (HWND h : {e.wrapEditor, e.noWrapEditor}) {
        // Both editors must have the same text limit, IMF_DUALFONT off, link and selection-change
        // notices on, and the subclass as their window procedure.
        EXPECT_EQ(SendMessageA(h, EM_GETLIMITTEXT, 0, 0), 0xFFFFFF);
        EXPECT_EQ(SendMessageA(h, EM_GETLANGOPTIONS, 0, 0) & IMF_DUALFONT, 0);
        DWORD mask = RichEdit_GetEventMask(h);
        EXPECT_EQ(mask & (ENM_LINK | ENM_SELCHANGE), static_cast<DWORD>(ENM_LINK | ENM_SELCHANGE));
        EXPECT_EQ(GetWindowLongA(h, GWL_WNDPROC), reinterpret_cast<LONG>(EditorSubclassProc));
    }
    EXPECT_NE(e.wrapStockProc, nullptr);
    EXPECT_NE(e.noWrapStockProc, nullptr);
    // The saved stock procedure must be the control's own. If it were the subclass, the subclass
    // would call itself.
    EXPECT_NE(reinterpret_cast<void*>(e.wrapStockProc), reinterpret_cast<void*>(EditorSubclassProc));
}

TEST_F(EditorTest, TextStartsSixPixelsIn) {
    for (HWND editor : {Editors().wrapEditor, Editors().noWrapEditor}) {
        MoveWindow(editor, 0, 0, 300, 200, TRUE);
        // The second move is a real resize of an already sized control. After it, the first
        // character must sit at least 6 and fewer than 12 pixels from the left edge.
        MoveWindow(editor, 0, 0, 320, 220, TRUE);
        SetWindowTextA(editor, "x");
        POINTL first = {};
        SendMessageA(editor, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&first), 0);
        EXPECT_GE(first.x, 6);
        EXPECT_LT(first.x, 12);
    }
    // A control that held a long text is made anew when it is emptied, in
    // the same place and without a resize: its text starts as far in.
    SwitchWrap(true, false);
    HWND old = Editors().wrapEditor;
    std::string longText;
    while (longText.size() < 64 * 1024) longText += "a line of a long page\r\n";
    SetWindowTextA(old, longText.c_str());
    SwitchWrap(true, false);
    HWND fresh = Editors().wrapEditor;
    ASSERT_NE(fresh, old) << "the control was to be replaced";
    SetWindowTextA(fresh, "x");
    POINTL first = {};
    SendMessageA(fresh, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&first), 0);
    EXPECT_GE(first.x, 6);
    EXPECT_LT(first.x, 12);
}

TEST_F(EditorTest, SwitchWrapCarriesTextSelectionAndModifyFlag) {
    // Run with both modify states, so carrying the text can neither set nor clear the flag.
    struct { bool modified; } cases[] = {{true}, {false}};
    for (auto& c : cases) {
        HWND wrap = Editors().wrapEditor;
        HWND noWrap = Editors().noWrapEditor;
        ASSERT_EQ(CurrentEditor(), wrap);
        const std::string text = "first line\r\nsecond line with a tab\there\r\nthird";
        SetWindowTextA(wrap, text.c_str());
        // Line breaks count as one character, so "second" starts at offset 11 and 14 to 20 selects
        // "ond li".
        RichEdit_SetSel(wrap, 14, 20);
        RichEdit_SetModify(wrap, c.modified);

        SwitchWrap(false, true);
        EXPECT_EQ(CurrentEditor(), noWrap);
        EXPECT_EQ(Text(noWrap), text);
        CHARRANGE sel = RichEdit_GetSel(noWrap);
        EXPECT_EQ(sel.cpMin, 14);
        EXPECT_EQ(sel.cpMax, 20);
        EXPECT_EQ(RichEdit_GetModify(noWrap), c.modified);
        // The editor that was switched away from is left empty.
        EXPECT_EQ(GetWindowTextLengthA(wrap), 0) << "the hidden editor is empty";
        EXPECT_TRUE(GetWindowLongA(noWrap, GWL_STYLE) & WS_VISIBLE);
        EXPECT_FALSE(GetWindowLongA(wrap, GWL_STYLE) & WS_VISIBLE);
        EXPECT_EQ(GetFocus(), noWrap);
        EXPECT_FALSE(RichEdit_CanUndo(noWrap)) << "the carried text is not undoable";

        SwitchWrap(true, true);
        EXPECT_EQ(CurrentEditor(), wrap);
        EXPECT_EQ(Text(wrap), text);
        EXPECT_EQ(RichEdit_GetSel(wrap).cpMin, 14);
        EXPECT_EQ(RichEdit_GetModify(wrap), c.modified);
        EXPECT_EQ(GetWindowTextLengthA(noWrap), 0);
    }
}

TEST_F(EditorTest, SwitchWrapWithoutTextLeavesBothEmpty) {
    SetWindowTextA(Editors().wrapEditor, "something");
    SwitchWrap(false, false);
    EXPECT_EQ(CurrentEditor(), Editors().noWrapEditor);
    EXPECT_EQ(GetWindowTextLengthA(Editors().wrapEditor), 0);
    EXPECT_EQ(GetWindowTextLengthA(Editors().noWrapEditor), 0);
    SwitchWrap(true, false);
    EXPECT_EQ(CurrentEditor(), Editors().wrapEditor);
}

// An allocator that always fails, standing in for a failed carry buffer.
void* NoMemory(SIZE_T) { return nullptr; }

TEST_F(EditorTest, SwitchWrapKeepsTheTextWhenNoBufferCanBeHad) {
    HWND wrap = Editors().wrapEditor;
    SetWindowTextA(wrap, "precious words");
    RichEdit_SetSel(wrap, 3, 5);
    RichEdit_SetModify(wrap, true);
    // With no buffer, the switch must not happen. The wrap editor stays current and visible with
    // its text, modify flag and selection, and exactly one error box, owned by the main window,
    // reports it. rfind at 0 tests that the box text starts with the function's name.
    SetCarryBufferAllocator(NoMemory);
    SwitchWrap(false, true);
    EXPECT_EQ(CurrentEditor(), wrap);
    EXPECT_EQ(Text(wrap), "precious words");
    EXPECT_TRUE(RichEdit_GetModify(wrap));
    EXPECT_EQ(RichEdit_GetSel(wrap).cpMin, 3);
    EXPECT_TRUE(GetWindowLongA(wrap, GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(GetWindowLongA(Editors().noWrapEditor, GWL_STYLE) & WS_VISIBLE);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].owner, main_);
    EXPECT_EQ(boxes_.Boxes()[0].type, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(boxes_.Boxes()[0].text.rfind("SwitchWrap:", 0), 0u) << boxes_.Boxes()[0].text;
}

TEST_F(EditorTest, ApplyPageFontKeepsEachModifyFlag) {
    // ApplyPageFont sets the font of both editors. Each combination checks that neither editor's
    // modify flag is changed, even when the other's is set.
    struct { bool wrapModified; bool noWrapModified; } cases[] = {{true, false}, {false, true}, {false, false}};
    for (auto& c : cases) {
        HWND wrap = Editors().wrapEditor;
        HWND noWrap = Editors().noWrapEditor;
        SetWindowTextA(wrap, "some text");
        RichEdit_SetModify(wrap, c.wrapModified);
        RichEdit_SetModify(noWrap, c.noWrapModified);
        LOGFONTA font = {};
        font.lfHeight = -16;
        font.lfWeight = FW_BOLD;
        font.lfItalic = 1;
        lstrcpyA(font.lfFaceName, "Courier New");
        ApplyPageFont(font);
        EXPECT_EQ(RichEdit_GetModify(wrap), c.wrapModified);
        EXPECT_EQ(RichEdit_GetModify(noWrap), c.noWrapModified);

        CHARFORMATA format = {};
        format.cbSize = sizeof format;
        RichEdit_SetSel(wrap, 0, -1);
        RichEdit_GetCharFormat(wrap, format, true);
        EXPECT_STREQ(format.szFaceName, "Courier New");
        // yHeight is in twips, 20 per point. At 96 dpi, -16 is -dpi/6, which SmallHelpers shows to
        // be 12 points, so 240 twips.
        EXPECT_EQ(format.yHeight, PointsFromLogHeight(wrap, -16) * 20);
        EXPECT_TRUE(format.dwEffects & CFE_BOLD);
        EXPECT_TRUE(format.dwEffects & CFE_ITALIC);
        EXPECT_FALSE(format.dwEffects & CFE_UNDERLINE);
    }
}

// Selects the whole text as a side effect and reads the character format over that selection.
CHARFORMATA FormatOfAll(HWND editor) {
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    RichEdit_SetSel(editor, 0, -1);
    RichEdit_GetCharFormat(editor, format, true);
    return format;
}

// The font is checked after each way the whole text can be replaced: stream-in, WM_SETTEXT, a wrap
// switch, and a switch that empties both editors followed by a stream-in.
TEST_F(EditorTest, PageFontStaysThroughTextReplacements) {
    // A page's font is applied before its text is streamed in.
    LOGFONTA font = {};
    font.lfHeight = -20;
    font.lfUnderline = 1;
    lstrcpyA(font.lfFaceName, "Courier New");
    ApplyPageFont(font);
    HWND wrap = Editors().wrapEditor;
    Fill(wrap, 3);
    CHARFORMATA format = FormatOfAll(wrap);
    EXPECT_STREQ(format.szFaceName, "Courier New") << "stream-in";
    EXPECT_EQ(format.yHeight, PointsFromLogHeight(wrap, -20) * 20);
    EXPECT_TRUE(format.dwEffects & CFE_UNDERLINE);
    SetWindowTextA(wrap, "replaced");
    EXPECT_STREQ(FormatOfAll(wrap).szFaceName, "Courier New") << "WM_SETTEXT";
    SwitchWrap(false, true);
    EXPECT_STREQ(FormatOfAll(Editors().noWrapEditor).szFaceName, "Courier New") << "wrap switch";
    SwitchWrap(true, false);
    Fill(wrap, 3);
    EXPECT_STREQ(FormatOfAll(wrap).szFaceName, "Courier New") << "reset, then stream-in";
}

// Reads the first paragraph's stops. The top byte of each rgxTabs entry holds flags, not the
// position, so only the low 24 bits are kept. The result is 0 when there are no stops.
int FirstTabStop(HWND editor) {
    RichEdit_SetSel(editor, 0, 0);
    PARAFORMAT format = {};
    format.cbSize = sizeof format;
    RichEdit_GetParaFormat(editor, format);
    return format.cTabCount > 0 ? (format.rgxTabs[0] & 0xFFFFFF) : 0;
}

TEST_F(EditorTest, SetTabWidthSetsOneStopEveryWidthTimesFourUnits) {
    HWND wrap = Editors().wrapEditor;
    HWND noWrap = Editors().noWrapEditor;
    SetWindowTextA(wrap, "a\tb");
    RichEdit_SetModify(wrap, true);
    SetTabWidth(8);
    int units = 8 * 4;
    // Probes whether the control accepts EM_SETTABSTOPS itself. Only when it refuses does the
    // program set explicit paragraph stops, which are what this test reads back.
    if (SendMessageA(wrap, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&units)) != 0)
        GTEST_SKIP() << "this rich edit takes EM_SETTABSTOPS; nothing to read back";
    // Width 8 becomes 8 * 4 = 32 units.
    EXPECT_EQ(Editors().emulatedTabStop, units);
    EXPECT_TRUE(RichEdit_GetModify(wrap)) << "setting tab stops changes no modify flag";
    EXPECT_FALSE(RichEdit_GetModify(noWrap));
    EXPECT_FALSE(RichEdit_CanUndo(wrap)) << "nor leaves anything to undo";
    HDC dc = GetDC(wrap);
    int dpiX = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(wrap, dc);
    // The step in twips comes from the units, the horizontal dialog base unit and the horizontal
    // dpi. Stop i lies at (i + 1) * step, so stop 3 lies at 4 * step.
    int step = TabStopTwips(units, LOWORD(GetDialogBaseUnits()), dpiX);
    for (HWND editor : {wrap, noWrap}) {
        RichEdit_SetSel(editor, 0, 0);
        PARAFORMAT format = {};
        format.cbSize = sizeof format;
        RichEdit_GetParaFormat(editor, format);
        ASSERT_EQ(format.cTabCount, MAX_TAB_STOPS);
        EXPECT_EQ(format.rgxTabs[0] & 0xFFFFFF, step);
        EXPECT_EQ(format.rgxTabs[3] & 0xFFFFFF, 4 * step);
    }
    // The stops stay through whatever replaces the whole text.
    Fill(wrap, 5);
    EXPECT_EQ(FirstTabStop(wrap), step) << "stream-in";
    SetWindowTextA(wrap, "x\ty\r\nz");
    EXPECT_EQ(FirstTabStop(wrap), step) << "WM_SETTEXT";
    SwitchWrap(false, true);
    EXPECT_EQ(FirstTabStop(noWrap), step) << "wrap switch";
    SetTabWidth(2);
    // SetTabWidth(2) gives 2 * 4 = 8 units, and the stops already in the text are replaced.
    EXPECT_EQ(FirstTabStop(noWrap), TabStopTwips(8, LOWORD(GetDialogBaseUnits()), dpiX));
}

TEST_F(EditorTest, ReadOnlySwitchesBackgroundAndState) {
    HWND wrap = Editors().wrapEditor;
    // EM_SETBKGNDCOLOR answers the colour it replaces.
    SetEditorReadOnly(true);
    EXPECT_TRUE(GetWindowLongA(wrap, GWL_STYLE) & ES_READONLY);
    // Reading the colour back overwrites it with RGB(1, 2, 3); the next SetEditorReadOnly call
    // sets the background again.
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(wrap, EM_SETBKGNDCOLOR, 0, RGB(1, 2, 3))), GetSysColor(COLOR_3DFACE));
    SetEditorReadOnly(false);
    EXPECT_FALSE(GetWindowLongA(wrap, GWL_STYLE) & ES_READONLY);
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(wrap, EM_SETBKGNDCOLOR, 0, RGB(1, 2, 3))), GetSysColor(COLOR_WINDOW));
    EXPECT_FALSE(GetWindowLongA(Editors().noWrapEditor, GWL_STYLE) & ES_READONLY) << "current editor only";
}

// Copies the scroll bar state into the type that LineScrollUnit takes.
VScrollInfo ScrollOf(HWND editor) {
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(editor, SB_VERT, &si);
    VScrollInfo info;
    info.nMin = si.nMin;
    info.nMax = si.nMax;
    info.nPage = si.nPage;
    info.nPos = si.nPos;
    return info;
}

LRESULT Wheel(HWND editor, int delta, WORD keys = 0) {
    // The delta is sign-extended into the high word and the key flags go into the low word. One
    // notch is 120.
    return SendMessageA(editor, WM_MOUSEWHEEL, MAKEWPARAM(keys, static_cast<WORD>(static_cast<short>(delta))),
                        MAKELPARAM(100, 100));
}

TEST_F(EditorTest, WheelScrollsThreeLinesANotchAndClamps) {
    HWND wrap = Editors().wrapEditor;
    Fill(wrap, 300);
    PumpMessages(20);
    int lines = RichEdit_GetLineCount(wrap);
    VScrollInfo start = ScrollOf(wrap);
    // The number of scroll positions per text line, from which every expected position is built.
    int unit = LineScrollUnit(start, lines);
    ASSERT_GT(unit, 0);
    ASSERT_EQ(start.nPos, 0);

    EXPECT_EQ(Wheel(wrap, -120), 0);
    // One notch down, -120, scrolls 3 lines; two notches, -240, add 6 more to reach 9.
    EXPECT_EQ(ScrollOf(wrap).nPos, 3 * unit);
    Wheel(wrap, -240);
    EXPECT_EQ(ScrollOf(wrap).nPos, 9 * unit);
    Wheel(wrap, -60);  // half a notch: nothing
    EXPECT_EQ(ScrollOf(wrap).nPos, 9 * unit);
    Wheel(wrap, 120);
    // The half notch from before was dropped, not kept: had it been kept, -60 plus 120 would be
    // only half a notch and nothing would move. Instead the position goes from 9 to 6 units.
    EXPECT_EQ(ScrollOf(wrap).nPos, 6 * unit);
    Wheel(wrap, 120 * 10);  // past the top
    EXPECT_EQ(ScrollOf(wrap).nPos, 0);
    Wheel(wrap, -120 * 200);  // past the bottom
    VScrollInfo end = ScrollOf(wrap);
    // Past the bottom, the position stops where the last page just fits.
    EXPECT_EQ(end.nPos, end.nMax - static_cast<int>(end.nPage));
}

TEST_F(EditorTest, WheelOnAnEmptyEditorIsLeftToTheControl) {
    // No line unit: the stock control gets the message and scrolls nothing.
    Wheel(Editors().wrapEditor, -120);
    // On an empty editor there is no line unit, so the subclass leaves the wheel to the stock
    // control.
    EXPECT_EQ(ScrollOf(Editors().wrapEditor).nPos, 0);
}

WPARAM g_seenVScroll = 0;
WNDPROC g_realStock = nullptr;
// Put in place of the saved stock procedure, so it sees the WM_VSCROLL exactly as the subclass
// passes it on before forwarding it.
LRESULT CALLBACK WatchVScroll(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_VSCROLL) g_seenVScroll = w;
    return CallWindowProcA(g_realStock, h, m, w, l);
}

TEST_F(EditorTest, ThumbDragSnapsToWholeLinesExceptAtTheEnd) {
    HWND wrap = Editors().wrapEditor;
    Fill(wrap, 300);
    PumpMessages(20);
    VScrollInfo info = ScrollOf(wrap);
    int unit = LineScrollUnit(info, RichEdit_GetLineCount(wrap));
    // With a unit of 1, snapping to whole lines would be invisible.
    ASSERT_GT(unit, 1);
    // A drag's thumb position is what the message carries; the rewritten
    // message is observed where it reaches the stock procedure.
    int target = 5 * unit + unit / 2;
    WPARAM& seen = g_seenVScroll;
    g_realStock = EditorsMutable().wrapStockProc;
    EditorsMutable().wrapStockProc = WatchVScroll;
    SendMessageA(wrap, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, target), 0);
    EXPECT_EQ(LOWORD(seen), SB_THUMBTRACK);
    // A drag to 5.5 lines is snapped down to 5 whole lines. With a unit of 16, for example, 88
    // becomes 80.
    EXPECT_EQ(HIWORD(seen), 5 * unit);
    int last = info.nMax - static_cast<int>(info.nPage);
    SendMessageA(wrap, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, last), 0);
    EXPECT_EQ(HIWORD(seen), last) << "the very end stays reachable";
    SendMessageA(wrap, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    // Messages other than thumb moves pass through untouched, including the whole wParam.
    EXPECT_EQ(seen, static_cast<WPARAM>(SB_LINEDOWN));
    EditorsMutable().wrapStockProc = g_realStock;
}

// Records what the main window receives.
std::vector<MSG>* g_received = nullptr;
// A WH_CALLWNDPROC hook on this thread sees sent messages before the window procedure does. It
// keeps WM_COMMAND and WM_CONTEXTMENU addressed to the main window.
LRESULT CALLBACK RecordMainWindow(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT* cwp = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && g_received && cwp->hwnd == MainWindow().hwnd &&
        (cwp->message == WM_COMMAND || cwp->message == WM_CONTEXTMENU)) {
        MSG m = {};
        m.message = cwp->message;
        m.wParam = cwp->wParam;
        g_received->push_back(m);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class Recorder {
public:
    Recorder() {
        g_received = &received;
        hook_ = SetWindowsHookExA(WH_CALLWNDPROC, RecordMainWindow, nullptr, GetCurrentThreadId());
    }
    ~Recorder() {
        UnhookWindowsHookEx(hook_);
        g_received = nullptr;
    }
    // Context menus are counted whatever their wParam; commands are counted by the id in the low
    // word.
    int Count(UINT message, WPARAM wParam) const {
        int n = 0;
        for (const MSG& m : received)
            if (m.message == message && (message == WM_CONTEXTMENU || LOWORD(m.wParam) == wParam)) ++n;
        return n;
    }
    std::vector<MSG> received;

private:
    HHOOK hook_;
};

// Wheeling with the right button held turns pages. Each wheel message gives one page step,
// whatever the number of notches, and less than a notch gives none. The release that ends the
// gesture is swallowed, so no context menu opens and the flag is cleared.
TEST_F(EditorTest, RightButtonWheelSwitchesPagesAndSwallowsTheRelease) {
    HWND wrap = Editors().wrapEditor;
    Fill(wrap, 300);
    Recorder rec;
    SendMessageA(wrap, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 50));
    EXPECT_EQ(GetFocus(), wrap);
    EXPECT_EQ(Wheel(wrap, 120, MK_RBUTTON), 0);
    EXPECT_EQ(rec.Count(WM_COMMAND, IDM_PAGE_PREV), 1);
    EXPECT_EQ(Wheel(wrap, -360, MK_RBUTTON), 0);
    EXPECT_EQ(rec.Count(WM_COMMAND, IDM_PAGE_NEXT), 1) << "several notches, one page step";
    Wheel(wrap, 60, MK_RBUTTON);
    // Only the two page commands have been recorded.
    EXPECT_EQ(rec.received.size(), 2u) << "less than a notch does nothing";
    EXPECT_EQ(ScrollOf(wrap).nPos, 0) << "the gesture does not scroll";
    EXPECT_TRUE(Editors().swallowRightButtonUp);
    EXPECT_EQ(SendMessageA(wrap, WM_RBUTTONUP, 0, MAKELPARAM(50, 50)), 0);
    PumpMessages(20);
    EXPECT_EQ(rec.Count(WM_CONTEXTMENU, 0), 0) << "the release opens no menu";
    EXPECT_FALSE(Editors().swallowRightButtonUp);

    // A plain right click still reaches the control and asks for the menu.
    AutoCloseMenus closeMenus;
    // A plain right click afterwards must reach the control again.
    SendMessageA(wrap, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 50));
    SendMessageA(wrap, WM_RBUTTONUP, 0, MAKELPARAM(50, 50));
    PumpMessages(20);
    EXPECT_EQ(rec.Count(WM_CONTEXTMENU, 0), 1);
}

TEST_F(EditorTest, CtrlWithRightButtonScrollsInsteadOfSwitching) {
    HWND wrap = Editors().wrapEditor;
    Fill(wrap, 300);
    Recorder rec;
    int unit = LineScrollUnit(ScrollOf(wrap), RichEdit_GetLineCount(wrap));
    // Holding Ctrl as well turns the gesture back into a scroll of 3 lines, with no page step and
    // no swallowed release.
    Wheel(wrap, -120, MK_RBUTTON | MK_CONTROL);
    EXPECT_EQ(rec.Count(WM_COMMAND, IDM_PAGE_NEXT), 0);
    EXPECT_EQ(ScrollOf(wrap).nPos, 3 * unit);
    EXPECT_FALSE(Editors().swallowRightButtonUp);
}

TEST_F(EditorTest, AutoCopyAfterReleaseByModeAndReadOnly) {
    // Mode 0 never copies, mode 1 copies only when the page file is read-only, and mode 2 always
    // copies. A Shift key release triggers the copy as a mouse release does.
    struct { int mode; bool readOnly; bool shiftKey; bool copies; } cases[] = {
        {0, true, false, false}, {1, false, false, false}, {1, true, false, true},
        {2, false, false, true}, {2, false, true, true}, {1, true, true, true},
    };
    for (auto& c : cases) {
        HWND wrap = Editors().wrapEditor;
        // The editor itself stays writable, so only the page file's attribute differs between
        // cases.
        SetEditorReadOnly(false);
        SetWindowTextA(wrap, "alpha beta gamma");
        SetFileAttributesA(CurrentPageFilePath().c_str(), c.readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
        SetClipboardText("before");
        AppOptions().autoCopyMode = c.mode;
        // Offsets 6 to 10 of "alpha beta gamma" select "beta".
        RichEdit_SetSel(wrap, 6, 10);
        if (c.shiftKey)
            SendMessageA(wrap, WM_KEYUP, VK_SHIFT, 0xC0000001);
        else
            SendMessageA(wrap, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        EXPECT_EQ(ClipboardText(), c.copies ? "beta" : "before") << c.mode << c.readOnly << c.shiftKey;
    }
    // Nothing selected: nothing copied.
    SetClipboardText("kept");
    RichEdit_SetSel(Editors().wrapEditor, 3, 3);
    SendMessageA(Editors().wrapEditor, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(ClipboardText(), "kept");
    // The page file is made writable again for the shutdown that follows.
    SetFileAttributesA(CurrentPageFilePath().c_str(), FILE_ATTRIBUTE_NORMAL);
}

std::string StatusPart(int part) {
    char text[256] = {};
    // Part index and a 256-byte buffer for the part's text.
    SendMessageA(MainWindow().statusBar, SB_GETTEXTA, part, reinterpret_cast<LPARAM>(text));
    return text;
}

TEST_F(EditorTest, StatusBarShowsRowAndColumnOnSelectionChange) {
    HWND bar = MainWindow().statusBar;
    ASSERT_TRUE(IsWindow(bar));
    EXPECT_EQ(GetDlgCtrlID(bar), 7002);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(bar, GWL_STYLE)) & 0x50000010u, 0x50000010u);
    // The bar has four parts; the row and column go in the last one.
    EXPECT_EQ(SendMessageA(bar, SB_GETPARTS, 0, 0), 4);

    HWND wrap = Editors().wrapEditor;
    // The control keeps a line break as one character: "second" starts at 6.
    SetWindowTextA(wrap, "first\r\nsecond line\r\nthird");
    RichEdit_SetSel(wrap, 8, 8);
    const std::string row = MessageText(IDS_Row);
    const std::string col = MessageText(IDS_Col);
    // Offset 8 is the third character of "second", on row 2: 8 - 6 + 1 = 3.
    EXPECT_EQ(StatusPart(3), "2" + row + " " + "3" + col);
    RichEdit_SetSel(wrap, 0, 0);
    // Only the start is compared, so anything after row 1, column 1 is allowed.
    EXPECT_EQ(StatusPart(3).rfind("1" + row + " " + "1" + col, 0), 0u) << StatusPart(3);
    // Selecting backward: the right end of the range counts.
    RichEdit_SetSel(wrap, 12, 2);
    // Offset 12 is column 12 - 6 + 1 = 7.
    EXPECT_EQ(StatusPart(3), "2" + row + " " + "7" + col);
    EXPECT_EQ(StatusPart(0), "");
}

TEST_F(EditorTest, StatusBarPartsFollowTheWidth) {
    SetStatusBarParts(1000);
    int edges[4] = {};
    SendMessageA(MainWindow().statusBar, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(edges));
    // The last part ends one bar height from the right edge. Going left, the edges are 160, 400
    // and 640 pixels further in; with a height of 20 they lie at 980, 820, 580 and 340.
    int h = StatusBarHeight();
    EXPECT_GT(h, 0);
    EXPECT_EQ(edges[3], 1000 - h);
    EXPECT_EQ(edges[2], 1000 - h - 160);
    EXPECT_EQ(edges[1], 1000 - h - 400);
    EXPECT_EQ(edges[0], 1000 - h - 640);
    ShowWindow(MainWindow().statusBar, SW_HIDE);
    // A hidden bar takes no height.
    EXPECT_EQ(StatusBarHeight(), 0);
}

std::vector<std::string>* g_opened = nullptr;
// Stands in for the shell launcher. It records the link the program would open and checks that the
// main window owns the open.
void RecordOpen(HWND owner, const char*, const char* link, const char*) {
    EXPECT_EQ(owner, MainWindow().hwnd);
    g_opened->push_back(link);
}

// Builds the EN_LINK notification the control would send and returns the main window's answer.
LRESULT SendLink(HWND editor, UINT mouseMessage, LONG first, LONG last) {
    ENLINK link = {};
    link.nmhdr.hwndFrom = editor;
    link.nmhdr.idFrom = GetDlgCtrlID(editor);
    link.nmhdr.code = EN_LINK;
    link.msg = mouseMessage;
    link.chrg.cpMin = first;
    link.chrg.cpMax = last;
    return SendMessageA(MainWindow().hwnd, WM_NOTIFY, link.nmhdr.idFrom, reinterpret_cast<LPARAM>(&link));
}

TEST_F(EditorTest, LinkNotificationsOpenOnDoubleClickOnly) {
    std::vector<std::string> opened;
    g_opened = &opened;
    SetShellLauncher(RecordOpen);
    HWND wrap = Editors().wrapEditor;
    // "see " is four characters, so the 20-character link spans offsets 4 to 24.
    SetWindowTextA(wrap, "see http://example.com/x here");
    struct { UINT msg; LRESULT result; } cases[] = {
        {WM_SETCURSOR, 0}, {WM_MOUSEMOVE, 0}, {WM_LBUTTONDOWN, 0}, {WM_LBUTTONUP, 0},
        {WM_RBUTTONDOWN, 0}, {WM_RBUTTONUP, 0}, {WM_RBUTTONDBLCLK, 0}, {WM_MBUTTONDOWN, 1}, {WM_KEYDOWN, 1},
    };
    // Per the table, these mouse messages answer 0, while the middle button and a key answer 1;
    // none of them opens anything.
    for (auto& c : cases) EXPECT_EQ(SendLink(wrap, c.msg, 4, 24), c.result) << c.msg;
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(SendLink(wrap, WM_LBUTTONDBLCLK, 4, 24), 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "http://example.com/x");
    // Opening the link also moves the selection to the link's start.
    EXPECT_EQ(RichEdit_GetSel(wrap).cpMin, 4);

    // A link longer than the buffer is not opened cut short.
    std::string longLink = "http://example.com/" + std::string(300, 'a');
    SetWindowTextA(wrap, longLink.c_str());
    // The 319-character link answers 0 yet is not opened.
    EXPECT_EQ(SendLink(wrap, WM_LBUTTONDBLCLK, 0, static_cast<LONG>(longLink.size())), 0);
    EXPECT_EQ(opened.size(), 1u);

    // Other notices from the editors answer 1; the tab strip's and others' 0.
    NMHDR other = {wrap, 7005, EN_MSGFILTER};
    EXPECT_EQ(SendMessageA(main_, WM_NOTIFY, 7005, reinterpret_cast<LPARAM>(&other)), 1);
    NMHDR tab = {nullptr, 7001, static_cast<UINT>(-551)};
    EXPECT_EQ(SendMessageA(main_, WM_NOTIFY, 7001, reinterpret_cast<LPARAM>(&tab)), 0);
    NMHDR stranger = {nullptr, 4242, EN_LINK};
    EXPECT_EQ(SendMessageA(main_, WM_NOTIFY, 4242, reinterpret_cast<LPARAM>(&stranger)), 0);
    g_opened = nullptr;
}

TEST_F(EditorTest, ActivationGivesTheEditorTheFocus) {
    SetFocus(main_);
    ASSERT_NE(GetFocus(), CurrentEditor());
    // WA_ACTIVE hands the focus to the current editor; WA_INACTIVE leaves it where it is.
    SendMessageA(main_, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetFocus(), CurrentEditor());
    SetFocus(main_);
    SendMessageA(main_, WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(GetFocus(), main_);
}

TEST_F(EditorTest, SmallHelpers) {
    HWND wrap = Editors().wrapEditor;
    SetWindowTextA(wrap, "abc");
    RichEdit_SetSel(wrap, 1, 1);
    // A collapsed range counts as no selection.
    EXPECT_FALSE(HasSelection(wrap));
    SelectAllText(wrap);
    EXPECT_TRUE(HasSelection(wrap));
    EXPECT_GE(RichEdit_GetSel(wrap).cpMax, 3);
    EXPECT_FALSE(CanRedo(wrap));
    SendMessageA(wrap, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("xyz"));
    EXPECT_TRUE(CanUndo(wrap));
    SendMessageA(wrap, EM_UNDO, 0, 0);
    // Redo is possible only after something has been undone.
    EXPECT_TRUE(CanRedo(wrap));
    HWND field = CreateWindowExA(0, "Edit", "plain", WS_CHILD, 0, 0, 50, 20, main_, nullptr, nullptr, nullptr);
    SelectAllPlain(field);
    DWORD first = 0, last = 0;
    SendMessageA(field, EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    EXPECT_EQ(first, 0u);
    // SelectAllPlain on a plain edit control selects all five characters of "plain".
    EXPECT_EQ(last, 5u);
    DestroyWindow(field);
    HDC dc = GetDC(wrap);
    int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(wrap, dc);
    // dpi/6 pixels is one sixth of an inch, which is 72 / 6 = 12 points. At 96 dpi that is -16.
    EXPECT_EQ(PointsFromLogHeight(wrap, -dpi / 6), 12);
}

TEST_F(EditorTest, StreamHelpersRoundTripCrLfAcrossChunks) {
    // Every line ends in CR LF, at lengths that put pairs on every chunk edge.
    std::string text;
    // Lines of 0 to 36 x's, each ending in CR LF. The varying lengths put the pairs at every
    // offset, so a CR and its LF land on both sides of chunk edges. The size must come back
    // unchanged, so no pair is doubled or merged.
    for (int i = 0; text.size() < 64000; ++i) text += std::string(i % 37, 'x') + "\r\n";
    HWND wrap = Editors().wrapEditor;
    ASSERT_TRUE(StreamInFromMemory(wrap, SF_TEXT, text.data(), text.size()));
    size_t size = 0;
    UniqueHeapBlock out = StreamOutToHeap(wrap, SF_TEXT, &size);
    ASSERT_TRUE(out);
    EXPECT_EQ(size, text.size());
    EXPECT_TRUE(std::string(static_cast<const char*>(out.get()), size) == text);

    // A source that hands out 4093 bytes at a time.
    struct Source {
        const std::string* text;
        size_t pos;
    } source = {&text, 0};
    // Hands out at most 4093 bytes at a time, so chunk edges fall at offsets unrelated to any
    // power of two.
    auto read = [](void* context, char* buf, size_t capacity) -> size_t {
        Source* s = static_cast<Source*>(context);
        size_t n = std::min({capacity, size_t(4093), s->text->size() - s->pos});
        memcpy(buf, s->text->data() + s->pos, n);
        s->pos += n;
        return n;
    };
    ASSERT_TRUE(StreamInFromSource(wrap, SF_TEXT, read, &source));

    std::string back;
    // Appends every chunk and always accepts it.
    auto sink = [](void* context, const char* data, size_t n) {
        static_cast<std::string*>(context)->append(data, n);
        return true;
    };
    ASSERT_TRUE(StreamOutToSink(wrap, SF_TEXT, sink, &back));
    EXPECT_TRUE(back == text) << back.size() << " vs " << text.size();

    // A source that reports an error makes the stream-in fail.
    auto failing = [](void*, char*, size_t) -> size_t { return kChunkSourceError; };
    EXPECT_FALSE(StreamInFromSource(wrap, SF_TEXT, failing, nullptr));
    // Gives the stream-out something to hand to the refusing sink, whose refusal must make it
    // fail.
    SetWindowTextA(wrap, "some text");
    auto refusing = [](void*, const char*, size_t) { return false; };
    EXPECT_FALSE(StreamOutToSink(wrap, SF_TEXT, refusing, nullptr));
}

HWND g_watched = nullptr;
LONG g_procAtDestroy = 0;
// Records the window procedure at the moment WM_DESTROY reaches the watched editor. The hook runs
// before the procedure handles the message.
LRESULT CALLBACK WatchDestroy(int code, WPARAM w, LPARAM l) {
    const CWPSTRUCT* cwp = reinterpret_cast<const CWPSTRUCT*>(l);
    if (code == HC_ACTION && cwp->message == WM_DESTROY && cwp->hwnd == g_watched)
        g_procAtDestroy = GetWindowLongA(g_watched, GWL_WNDPROC);
    return CallNextHookEx(nullptr, code, w, l);
}

TEST_F(EditorTest, ClosingPutsTheStockProceduresBack) {
    HWND wrap = Editors().wrapEditor;
    WNDPROC stock = Editors().wrapStockProc;
    // Watch the close sequence at the moment the window is destroyed.
    g_watched = wrap;
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchDestroy, nullptr, GetCurrentThreadId());
    SendMessageA(main_, WM_CLOSE, 0, 0);
    UnhookWindowsHookEx(hook);
    // By destruction time the stock procedure must be back in place of the subclass.
    EXPECT_EQ(g_procAtDestroy, reinterpret_cast<LONG>(stock));
}

// The subclass reached for a window that is neither editor has no stock
// procedure to call: it reports the error and ends the process with -1.
int ReportBoxToStderr(HWND, const char* text, const char* caption, UINT type) {
    std::fprintf(stderr, "box[%s|%s|%u]\n", caption, text, type);
    return IDOK;
}

TEST(EditorSubclassDeathTest, ForeignWindowEndsTheProcess) {
    // The threadsafe style runs the test body in a freshly started copy of the test program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TempProgramFolder folder;
            SetMessageBoxHook(ReportBoxToStderr);
            StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str());
            HWND stranger = CreateWindowExA(0, "Edit", "", WS_CHILD, 0, 0, 10, 10, MainWindow().hwnd, nullptr,
                                            nullptr, nullptr);
            EditorSubclassProc(stranger, WM_NULL, 0, 0);
        },
        ::testing::ExitedWithCode(-1), "box\\[Jotwick - Error\\|A control could not be set up\\.\\|16\\]");
}

// For a look at the window, run by hand with a screenshot taken meanwhile:
//   wine wine_editor_test.exe --gtest_also_run_disabled_tests --gtest_filter=*Screenshot*
TEST_F(EditorTest, DISABLED_ScreenshotWithText) {
    // Sets a font, tab stops, text with tabs, a link and a wrapping line, a selection and two
    // status texts. PumpMessages then keeps the window up for the picture.
    LOGFONTA font = Shell().uiLogFont;
    font.lfHeight = -15;
    lstrcpyA(font.lfFaceName, "Courier New");
    ApplyPageFont(font);
    SetTabWidth(4);
    SetWindowTextA(CurrentEditor(),
                   "Shopping list\r\n\tbread\tbutter\r\n\tmilk\tcheese\r\n\r\n"
                   "Notes: see http://example.com/jotwick for the manual.\r\n"
                   "A long line that the wrap editor breaks at the window edge, so that it shows on more than one row "
                   "of the editor without a horizontal scroll bar.\r\n");
    RichEdit_SetSel(CurrentEditor(), 20, 26);
    SetStatusBarText(1, "Created:2026/12/12 09:00:00");
    SetStatusBarText(2, "Saved:2026/12/12 17:00:00");
    SetForegroundWindow(main_);
    PumpMessages(6000);
}

// Benchmarks, run by hand (they print timings and assert only the content):
//   JOTWICK_BENCH_MB=10 wine wine_editor_test.exe --gtest_also_run_disabled_tests
//     --gtest_filter=*Benchmark*
std::string BenchmarkText() {
    const char* env = getenv("JOTWICK_BENCH_MB");
    // The size in mebibytes comes from the environment and defaults to 10. Text that strtoul
    // cannot read gives 0, and so an empty text.
    size_t megabytes = env ? strtoul(env, nullptr, 10) : 10;
    const std::string line = "The quick brown fox jumps over the lazy dog, again and again and again.\r\n";
    std::string text;
    // Reserved one line beyond the target, because whole lines are added until the target is
    // reached.
    text.reserve(megabytes * 1024 * 1024 + line.size());
    while (text.size() < megabytes * 1024 * 1024) text += line;
    return text;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BenchmarkLoad(bool wrap) {
    std::string text = BenchmarkText();
    // Both editors are still empty here, so switching costs almost nothing and stays out of the
    // timing.
    if (!wrap) SwitchWrap(false, false);  // both still empty: cheap
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(StreamInFromMemory(CurrentEditor(), SF_TEXT, text.data(), text.size()));
    // UpdateWindow makes the first paint part of the time measured.
    UpdateWindow(CurrentEditor());
    std::printf("stream-in of %zu bytes into the %s editor: %.2f s\n", text.size(), wrap ? "wrap" : "no-wrap",
                SecondsSince(start));
    EXPECT_EQ(GetWindowTextLengthA(CurrentEditor()), static_cast<int>(text.size()));
}

TEST_F(EditorTest, DISABLED_BenchmarkLoadWrap) { BenchmarkLoad(true); }
TEST_F(EditorTest, DISABLED_BenchmarkLoadNoWrap) { BenchmarkLoad(false); }

TEST_F(EditorTest, DISABLED_BenchmarkSwitchWrap) {
    std::string text = BenchmarkText();
    ASSERT_TRUE(StreamInFromMemory(CurrentEditor(), SF_TEXT, text.data(), text.size()));
    auto start = std::chrono::steady_clock::now();
    SwitchWrap(false, true);
    UpdateWindow(CurrentEditor());
    std::printf("SwitchWrap carrying %zu bytes: %.2f s\n", text.size(), SecondsSince(start));
    EXPECT_EQ(GetWindowTextLengthA(CurrentEditor()), static_cast<int>(text.size()));
}

}  // namespace

namespace {

// A read position in memory and the number of bytes still left to read.
struct MemoryText {
    const char* data;
    size_t left;
};

// Copies as much as fits and advances. At the end it returns 0, which ends the stream.
size_t ReadMemoryText(void* context, char* buffer, size_t capacity) {
    MemoryText* text = static_cast<MemoryText*>(context);
    size_t n = text->left < capacity ? text->left : capacity;
    std::memcpy(buffer, text->data, n);
    text->data += n;
    text->left -= n;
    return n;
}

std::string StreamedOut(HWND editor) {
    size_t size = 0;
    UniqueHeapBlock block = StreamOutToHeap(editor, SF_TEXT, &size);
    // A failed stream-out yields a text that cannot match the expected one.
    return block ? std::string(static_cast<const char*>(block.get()), size) : std::string("(failed)");
}

}  // namespace

// A stream-in tells its parent of the selection once, at its end: the
// status bar shows where the caret is after it, and later moves are heard.
TEST_F(EditorTest, TheCaretPositionShownAfterAStreamInIsTheNewOne) {
    const std::string row = MessageText(IDS_Row);
    const std::string col = MessageText(IDS_Col);
    HWND editor = CurrentEditor();
    const DWORD events = RichEdit_GetEventMask(editor);
    SetWindowTextA(editor, "first\r\nsecond line");
    RichEdit_SetSel(editor, 4, 4);
    // Offset 4 of "first" is row 1, column 5.
    ASSERT_EQ(StatusPart(3), "1" + row + " " + "5" + col);
    const std::string text = "a\r\nb\r\nc";
    MemoryText source = {text.data(), text.size()};
    ASSERT_TRUE(StreamPlainTextIn(ReadMemoryText, &source));
    // After the load, the caret is at the start and the event mask is back as it was.
    EXPECT_EQ(StatusPart(3).rfind("1" + row + " " + "1" + col, 0), 0u) << StatusPart(3);
    EXPECT_EQ(RichEdit_GetEventMask(editor), events);
    // The offset the caret had before the load: the control must not take
    // the move for no move.
    RichEdit_SetSel(editor, 4, 4);
    // In "a\r\nb\r\nc", offset 4 is "c" on row 3. This is the same offset as before the load, yet
    // the status bar must follow.
    EXPECT_EQ(StatusPart(3), "3" + row + " " + "1" + col);
}

TEST_F(EditorTest, PlainTextStreamedInKeepsTheTextAndTheTabStopsOfEveryParagraph) {
    const std::string texts[] = {"", "one line", "a\tb\r\nc\td\r\n", "\r\n\r\n\tx", "last\r\n", "x\r\n\r\n"};
    for (bool wrap : {true, false}) {
        SwitchWrap(wrap, false);
        SetTabWidth(6);
        HWND editor = CurrentEditor();
        // Text left over from before must go, and so must its undo steps.
        SetWindowTextA(editor, "old text");
        RichEdit_ReplaceSel(editor, "typed", true);
        for (const std::string& text : texts) {
            MemoryText source = {text.data(), text.size()};
            ASSERT_TRUE(StreamPlainTextIn(ReadMemoryText, &source));
            EXPECT_EQ(StreamedOut(editor), text) << "wrap " << wrap;
            EXPECT_FALSE(RichEdit_CanUndo(editor)) << text;
            CHARRANGE selection = RichEdit_GetSel(editor);
            EXPECT_EQ(selection.cpMin, 0);
            EXPECT_EQ(selection.cpMax, 0);
            if (Editors().emulatedTabStop == 0) continue;  // the control keeps its own stops
            int step = FirstTabStop(editor);
            EXPECT_GT(step, 0);
            // Every paragraph, the last one too, has the page's stops.
            LONG length = GetWindowTextLengthA(editor);
            // The start, the middle and the very end are checked, so the paragraph after the last
            // break is covered as well.
            for (LONG at : {0L, length / 2, length}) {
                RichEdit_SetSel(editor, at, at);
                PARAFORMAT format = {};
                format.cbSize = sizeof format;
                RichEdit_GetParaFormat(editor, format);
                EXPECT_EQ(format.cTabCount, MAX_TAB_STOPS) << "at " << at << " of " << text;
                EXPECT_EQ(format.rgxTabs[0] & 0xFFFFFF, step) << "at " << at << " of " << text;
            }
        }
    }
}

TEST_F(EditorTest, CaretAtTheEndGetsTheSameRowAndColumnWithoutWalkingTheText) {
    std::string longParagraph;
    for (int i = 0; i < 200; ++i) longParagraph += "word" + std::to_string(i) + " ";
    // The texts cover empty text, text ending in breaks, tabs and long paragraphs. The wrap editor
    // splits a long paragraph over several rows.
    const std::string texts[] = {"", "x", "first\r\nsecond", "first\r\n", "a\r\n\r\n", "\tx\r\ny\tz",
                                 "head\r\n" + longParagraph, longParagraph + "\r\n" + longParagraph};
    for (bool wrap : {true, false}) {
        SwitchWrap(wrap, false);
        HWND editor = CurrentEditor();
        for (const std::string& text : texts) {
            SetWindowTextA(editor, text.c_str());
            RichEdit_SetSel(editor, -1, -1);
            ASSERT_TRUE(CaretAtTextEnd(editor)) << text;
            RowCol walked = GetCaretRowCol(editor);
            // The quick result at the end must equal the row and column found by walking the text,
            // in both editors.
            RowCol quick = CaretRowColAtTextEnd(editor);
            EXPECT_EQ(quick.row, walked.row) << "wrap " << wrap << ": " << text;
            EXPECT_EQ(quick.col, walked.col) << "wrap " << wrap << ": " << text;
            if (wrap && text.size() > 1000) {
                EXPECT_GT(walked.row, 2) << "the long paragraph wraps";
            }
        }
        SetWindowTextA(editor, "ab");
        RichEdit_SetSel(editor, 1, 1);
        EXPECT_FALSE(CaretAtTextEnd(editor));
        RichEdit_SetSel(editor, 0, -1);
        // Both a caret before the end and a selection reaching the end make CaretAtTextEnd false.
        EXPECT_FALSE(CaretAtTextEnd(editor)) << "a selection is not a caret";
    }
}

TEST_F(EditorTest, CaretPositionFarIntoALongTextFollowsAfterAPauseAndIsExact) {
    HWND wrap = Editors().wrapEditor;
    Fill(wrap, 20000);  // about 230,000 characters
    const std::string row = MessageText(IDS_Row);
    const std::string col = MessageText(IDS_Col);
    // Deep in the text: the status bar follows once the changes pause.
    LONG at = RichEdit_LineIndex(wrap, 15000) + 3;
    RichEdit_SetSel(wrap, at, at);
    RichEdit_SetSel(wrap, at + 1, at + 1);
    std::string expected = "15001" + row + " " + "5" + col;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (StatusPart(3) != expected && std::chrono::steady_clock::now() < deadline) PumpMessages(10);
    EXPECT_EQ(StatusPart(3), expected);
    // At the very end it is shown at once.
    RichEdit_SetSel(wrap, -1, -1);
    // After the final CR LF, the end is column 1 of row 20001.
    EXPECT_EQ(StatusPart(3), "20001" + row + " " + "1" + col);
    // A hidden editor's selection changes nothing that is shown.
    SetWindowTextA(Editors().noWrapEditor, "x\r\ny");
    RichEdit_SetSel(Editors().noWrapEditor, 3, 3);
    // The hidden editor's selection change is given time to arrive, yet the shown position must
    // not change.
    PumpMessages(200);
    EXPECT_EQ(StatusPart(3), "20001" + row + " " + "1" + col);
}
