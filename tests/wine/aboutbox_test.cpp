// The About box driven through its own controls, and the link label: its
// texts, its hover colour, its cursor and a link that cannot be opened.
#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "mainwindow/mainwindow_win.h"
#include "shell/aboutbox_win.h"
#include "shell/linklabel_win.h"
#include "mainwindow/program_win.h"
#include "shell/version.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The module handle of the test executable. It serves as the instance both for the program's
// start-up and for the windows the tests create.
HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

// The program started in this process, as the user has it, and closed again.
class RunningProgram : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<TempProgramFolder>();
        // The program is started against the temporary folder's module path, so it works in that
        // folder.
        ASSERT_TRUE(StartUp(Instance(), "", folder_->ModulePath().c_str()));
        main_ = MainWindow().hwnd;
    }
    void TearDown() override {
        // When SetUp failed before the main window existed, there is nothing to close.
        if (!main_) return;
        // WM_CLOSE is posted, then the loop runs until the program quits. An exit code of 0 is
        // expected before FinishShutdown.
        PostMessageA(main_, WM_CLOSE, 0, 0);
        EXPECT_EQ(RunMessageLoop(), 0);
        FinishShutdown();
    }
    // Collects every message box the program raises during a test, so a test can assert that none
    // appeared or inspect the one that did.
    ScriptedMessageBoxes boxes_;
    std::unique_ptr<TempProgramFolder> folder_;
    HWND main_ = nullptr;
};

// ---------------------------------------------------------------------------
// Driving the modal box: a thread timer ticks inside the dialog's own modal
// loop, finds the box, writes down what it shows and closes it the chosen way.

enum class CloseBy { OkButton, EscapeKey, CloseBox };

struct SeenControl {
    std::string className;
    int id;
    std::string text;
    DWORD style;
    RECT rect;         // in the dialog's client coordinates
    // Only the first seven children get this, taken from kAboutItemRects by position.
    RECT expectedRect;  // the template's rectangle mapped to pixels
};

struct SeenAbout {
    bool found = false;
    std::string title;
    HWND owner = nullptr;
    bool ownerEnabled = true;
    std::string fontFace;
    LONG fontHeight = 0;
    SIZE client = {};
    SIZE expectedClient = {};
    std::vector<SeenControl> controls;
    std::string linkDisplay;
    std::string linkTarget;
    bool iconLoaded = false;
};

struct AboutDriver {
    CloseBy closeBy = CloseBy::OkButton;
    SeenAbout seen;
    int ticks = 0;
    // Records the state of a run: -1 while the box is still awaited, then the number of ticks
    // since the box was closed the chosen way.
    int ticksSinceAction = -1;  // -1 until the box was closed the chosen way
};

// A box that ignored the user's action ends with this instead of hanging.
constexpr INT_PTR kForcedEnd = 99;
// A TIMERPROC gets no user data, so the driver is reached through this pointer. It is set only
// while WithDriver runs.
AboutDriver* g_driver = nullptr;

std::string ClassOf(HWND hwnd) {
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

BOOL CALLBACK FindDialog(HWND hwnd, LPARAM found) {
    // "#32770" is the system's dialog class. Returning FALSE stops the enumeration at the first
    // visible one.
    if (ClassOf(hwnd) == "#32770" && IsWindowVisible(hwnd)) {
        *reinterpret_cast<HWND*>(found) = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Where each item of the About box sits: x, y, cx, cy in dialog units, in
// template order.
const RECT kAboutItemRects[] = {
    {170, 65, 50, 14}, {25, 10, 50, 8}, {70, 10, 40, 8}, {25, 20, 160, 8},
    {25, 40, 25, 8},   {50, 40, 70, 8}, {5, 5, 20, 20},
};

// A dialog converts position and size each on its own, so the far edges are
// the mapped position plus the mapped size.
RECT PixelRect(HWND dialog, RECT units) {
    MapDialogRect(dialog, &units);
    // The RECT carries x, y, cx and cy, and MapDialogRect maps all four fields alike. So for {170,
    // 65, 50, 14}, right is the mapped 170 plus the mapped 50, not a mapped far edge.
    return {units.left, units.top, units.left + units.right, units.top + units.bottom};
}

void Record(HWND dialog, SeenAbout& seen) {
    seen.found = true;
    seen.title = WindowText(dialog);
    seen.owner = GetWindow(dialog, GW_OWNER);
    seen.ownerEnabled = seen.owner && IsWindowEnabled(seen.owner);
    LOGFONTA lf = {};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)), sizeof lf, &lf);
    seen.fontFace = lf.lfFaceName;
    seen.fontHeight = lf.lfHeight;
    RECT client;
    GetClientRect(dialog, &client);
    seen.client = {client.right, client.bottom};
    // 227 by 89 dialog units is the template's client size, mapped with the dialog's own font.
    RECT expected = {0, 0, 227, 89};
    MapDialogRect(dialog, &expected);
    seen.expectedClient = {expected.right, expected.bottom};
    size_t i = 0;
    // Children are walked in their Z order, which for a dialog follows the template, so i lines up
    // with kAboutItemRects.
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT), ++i) {
        SeenControl control{ClassOf(c), GetDlgCtrlID(c), WindowText(c),
                            static_cast<DWORD>(GetWindowLongA(c, GWL_STYLE)), {}, {}};
        GetWindowRect(c, &control.rect);
        // Converts both corners from screen to dialog client coordinates.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&control.rect), 2);
        if (i < 7) control.expectedRect = PixelRect(dialog, kAboutItemRects[i]);
        if (control.className == kLinkLabelClass) {
            seen.linkDisplay = LinkLabelDisplayText(c);
            seen.linkTarget = LinkLabelTarget(c);
        }
        // Only the type bits are compared, so the label holding the icon is picked out whatever
        // its other style bits are.
        if (control.className == "Static" && (control.style & SS_TYPEMASK) == SS_ICON)
            seen.iconLoaded = SendMessageA(c, STM_GETICON, 0, 0) != 0;
        seen.controls.push_back(control);
    }
}

// DriveAbout runs every 10 ms inside whatever message loop is running. With no box found it gives
// up after 500 ticks, or at once if the box has already been closed. With a box still open 200
// ticks after the action, it ends the box with kForcedEnd, so the test fails instead of hanging.
void CALLBACK DriveAbout(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog) {
        // Gone after the action, or it never came.
        if (g_driver->ticksSinceAction >= 0 || ++g_driver->ticks > 500) KillTimer(nullptr, timer);
        return;
    }
    if (g_driver->ticksSinceAction >= 0) {
        if (++g_driver->ticksSinceAction > 200) {
            KillTimer(nullptr, timer);
            EndDialog(dialog, kForcedEnd);
        }
        return;
    }
    // The counter is set before the box is closed: BM_CLICK can end the dialog inside SendMessage,
    // and the next tick, finding no box, must then stop the timer instead of waiting 500 ticks.
    g_driver->ticksSinceAction = 0;
    Record(dialog, g_driver->seen);
    switch (g_driver->closeBy) {
    case CloseBy::OkButton: SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0); break;
    case CloseBy::EscapeKey: {
        // A key press as the user makes it: to the focused control, through
        // the dialog's own message loop.
        HWND focus = GetFocus() ? GetFocus() : dialog;
        // Both keys are posted rather than sent, so they pass through the dialog's own message
        // loop as a real key press would.
        PostMessageA(focus, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        PostMessageA(focus, WM_KEYUP, VK_ESCAPE, 0xC0010001);
        break;
    }
    // The same command the title bar's close box sends.
    case CloseBy::CloseBox: PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    }
}

// Runs action (which opens the About box) with the driver ticking.
SeenAbout WithDriver(CloseBy closeBy, void (*action)(HWND main, INT_PTR& result), HWND main, INT_PTR& result) {
    AboutDriver driver;
    driver.closeBy = closeBy;
    g_driver = &driver;
    // The thread timer has no window, so its WM_TIMER is dispatched by any loop on this thread,
    // including the box's modal loop, while action blocks.
    UINT_PTR timer = SetTimer(nullptr, 0, 10, DriveAbout);
    action(main, result);
    KillTimer(nullptr, timer);
    // Cleared once the timer is gone, because DriveAbout dereferences the pointer without checking
    // it.
    g_driver = nullptr;
    return driver.seen;
}

using AboutBox = RunningProgram;

TEST_F(AboutBox, HelpAboutShowsTheModalBoxOwnedByTheMainWindow) {
    INT_PTR unused = 0;
    SeenAbout seen = WithDriver(
        CloseBy::OkButton,
        [](HWND main, INT_PTR&) { SendMessageA(main, WM_COMMAND, IDM_HELP_VERSIONINFO, 0); }, main_, unused);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.owner, main_);
    // This state was taken while the box was open. The check after it runs once the box has
    // closed.
    EXPECT_FALSE(seen.ownerEnabled) << "modal: the main window waits";
    EXPECT_TRUE(IsWindowEnabled(main_)) << "and is given back afterwards";
    EXPECT_EQ(seen.title, MessageText(IDS_TITLE_AboutDlg));
    EXPECT_EQ(seen.title, "About Jotwick");

    // The system's icon-title font.
    EXPECT_EQ(seen.fontFace, Shell().uiLogFont.lfFaceName);
    // Compared within one pixel and without sign, since a font height can be stored negative or be
    // rounded.
    EXPECT_NEAR(std::abs(seen.fontHeight), std::abs(Shell().uiLogFont.lfHeight), 1);
    EXPECT_EQ(seen.client.cx, seen.expectedClient.cx);
    EXPECT_EQ(seen.client.cy, seen.expectedClient.cy);

    struct Expected {
        const char* className;
        int id;
        std::string text;
        DWORD style;
    } expected[] = {
        {"Button", IDOK, MessageText(IDS_OK), 0x50010001},
        {"Static", 0, "Jotwick", 0x50000000},
        {"Static", kAboutVersionId, "1.14", 0x50000000},
        {"Static", -1, kAboutCopyright, 0x50000000},
        {"Static", -1, "Web:", 0x50000000},
        {"LinkLabel", -1, kAboutWebLink, 0x50000000},
        {"Static", -1, "", 0x54000003},  // clipped to its siblings
    };
    ASSERT_EQ(seen.controls.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        const SeenControl& c = seen.controls[i];
        EXPECT_EQ(c.className, expected[i].className) << i;
        EXPECT_EQ(c.id, expected[i].id) << i;
        if (i != 6) {  // an icon label shows no text
            EXPECT_EQ(c.text, expected[i].text) << i;
        }
        // A mask check: the listed bits must be set, and any others are allowed.
        EXPECT_EQ(c.style & expected[i].style, expected[i].style) << i;
        EXPECT_EQ(c.rect.left, c.expectedRect.left) << i;
        EXPECT_EQ(c.rect.top, c.expectedRect.top) << i;
        if (i != 6) {  // an icon label takes its icon's size
            EXPECT_EQ(c.rect.right, c.expectedRect.right) << i;
            EXPECT_EQ(c.rect.bottom, c.expectedRect.bottom) << i;
        }
    }
    // The version label must agree with the program's own version text as well as with the literal
    // above.
    EXPECT_EQ(seen.controls[2].text, FormatVersion(ProgramVersion));
    EXPECT_EQ(seen.linkDisplay, "jotwick.example.org");
    EXPECT_EQ(seen.linkTarget, "https://jotwick.example.org/");
    EXPECT_TRUE(seen.iconLoaded) << "icon resource 103";
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(AboutBox, OkEscapeAndTheCloseBoxEachCloseIt) {
    struct Case {
        const char* name;
        CloseBy closeBy;
        INT_PTR result;
    } cases[] = {
        {"OK", CloseBy::OkButton, 1},
        {"Esc", CloseBy::EscapeKey, 0},
        {"close box", CloseBy::CloseBox, 0},
    };
    for (const Case& c : cases) {
        // -2 matches no expected result, so an action that never stored a result fails. So does
        // kForcedEnd.
        INT_PTR result = -2;
        SeenAbout seen = WithDriver(
            c.closeBy, [](HWND main, INT_PTR& r) { r = ShowAboutBox(main); }, main_, result);
        EXPECT_TRUE(seen.found) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
        ASSERT_EQ(seen.controls.size(), 7u) << c.name;
        EXPECT_EQ(seen.controls[2].text, "1.14") << c.name;
        HWND left = nullptr;
        // After each case no visible dialog may remain on the thread.
        EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&left));
        EXPECT_EQ(left, nullptr) << c.name << ": the box is gone";
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// ---------------------------------------------------------------------------
// The link label on its own, in a window of the test.

class LinkLabel : public RunningProgram {
protected:
    void SetUp() override {
        RunningProgram::SetUp();
        // A popup owned by the main window holds the labels, so they are tested apart from the
        // About box.
        parent_ = CreateWindowExA(0, "Static", "", WS_POPUP | WS_VISIBLE, 200, 200, 400, 120, main_, nullptr,
                                  Instance(), nullptr);
        ASSERT_NE(parent_, nullptr);
    }
    void TearDown() override {
        DestroyWindow(parent_);
        RunningProgram::TearDown();
    }
    HWND Create(const char* text, int x = 10, int y = 10, int cx = 200, int cy = 24) {
        HWND label = CreateWindowExA(0, kLinkLabelClass, text, WS_CHILD | WS_VISIBLE, x, y, cx, cy, parent_,
                                     nullptr, Instance(), nullptr);
        // The same font is used later to measure the text width for the underline check.
        SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(Shell().UiFont()), FALSE);
        return label;
    }
    HWND parent_ = nullptr;
};

TEST_F(LinkLabel, SplitsItsTextAtTheFirstBar) {
    // 401 characters. Of the first 255, the display takes 200 'd', the bar takes one and the
    // target keeps 54 't'.
    const std::string longText = std::string(200, 'd') + "|" + std::string(200, 't');
    struct Case {
        std::string text;
        std::string display;
        std::string target;
    } cases[] = {
        {"Jotwick|https://jotwick.example.org/", "Jotwick", "https://jotwick.example.org/"},
        {"a|b|c", "a", "b|c"},
        {"https://jotwick.example.org/", "https://jotwick.example.org/", "https://jotwick.example.org/"},
        // Only the first 255 characters of the window text count.
        {longText, std::string(200, 'd'), std::string(54, 't')},
    };
    for (const Case& c : cases) {
        HWND label = Create(c.text.c_str());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(LinkLabelDisplayText(label), c.display) << c.text;
        EXPECT_EQ(LinkLabelTarget(label), c.target) << c.text;
        // KillTimer succeeds only if the timer existed. It also keeps the timer from firing during
        // later cases.
        EXPECT_TRUE(KillTimer(label, kLinkHoverTimerId)) << "the hover timer runs from creation";
        DestroyWindow(label);
    }
}

struct Pixels {
    int matching = 0;   // pixels of the colour asked for
    int longestRun = 0; // longest horizontal run of them (the underline)
};

// Reads every client pixel with GetPixel. longestRun is measured within one row, since run
// restarts at each row.
Pixels CountPixels(HWND label, COLORREF color) {
    RECT rect;
    GetClientRect(label, &rect);
    HDC dc = GetDC(label);
    Pixels p;
    for (int y = 0; y < rect.bottom; ++y) {
        int run = 0;
        for (int x = 0; x < rect.right; ++x) {
            if (GetPixel(dc, x, y) == color) {
                ++p.matching;
                p.longestRun = std::max(p.longestRun, ++run);
            } else {
                run = 0;
            }
        }
    }
    ReleaseDC(label, dc);
    return p;
}

// Moves the mouse and waits until the system reports it there: under Wine,
// GetCursorPos right after SetCursorPos gave the old position in about one
// run of three.
bool MoveMouse(POINT to) {
    if (!SetCursorPos(to.x, to.y)) return false;
    int steady = 0;
    // Up to 100 rounds of 10 ms. The position must read correctly three times in a row.
    for (int i = 0; i < 100 && steady < 3; ++i) {
        PumpMessages(10);
        POINT now;
        GetCursorPos(&now);
        steady = (now.x == to.x && now.y == to.y) ? steady + 1 : 0;
    }
    return steady >= 3;
}

TEST_F(LinkLabel, TurnsRedUnderTheMouseAndBlueWhenItLeaves) {
    HWND label = Create("jotwick.example.org|https://jotwick.example.org/");
    ASSERT_NE(label, nullptr);
    RECT rect;
    GetWindowRect(label, &rect);
    // In screen coordinates: 5 pixels inside the label's top-left corner, and 20 pixels past its
    // bottom-right corner.
    const POINT inside = {rect.left + 5, rect.top + 5};
    const POINT outside = {rect.right + 20, rect.bottom + 20};

    // Width of the underlined text, for the underline check.
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, Shell().UiFont());
    SIZE extent;
    // 19 is the length of "jotwick.example.org".
    GetTextExtentPoint32A(dc, "jotwick.example.org", 19, &extent);
    SelectObject(dc, old);
    ReleaseDC(label, dc);

    struct Step {
        POINT cursor;
        COLORREF color;
        COLORREF other;
    } steps[] = {{inside, kLinkHoverColor, kLinkColor},
                 {outside, kLinkColor, kLinkHoverColor},
                 {inside, kLinkHoverColor, kLinkColor}};
    for (const Step& s : steps) {
        // The hover state is fed a point directly, with no real mouse. Going back inside after
        // outside shows the colour switches both ways.
        UpdateLinkLabelHover(label, s.cursor);
        EXPECT_EQ(LinkLabelTextColor(), s.color);
        UpdateWindow(label);
        Pixels drawn = CountPixels(label, s.color);
        EXPECT_GT(drawn.matching, 0);
        // No pixel of the other colour proves the whole label was repainted, not just part of it.
        EXPECT_EQ(CountPixels(label, s.other).matching, 0);
        // With a text 120 pixels wide, some row must hold at least 108 pixels of the colour in one
        // run.
        EXPECT_GE(drawn.longestRun, extent.cx * 9 / 10) << "underlined across the text";
    }

    // The same check from the timer, with the real mouse.
    ASSERT_TRUE(MoveMouse(outside));
    // The timer path reads the real cursor, which is why MoveMouse has to see it settle first.
    SendMessageA(label, WM_TIMER, kLinkHoverTimerId, 0);
    EXPECT_EQ(LinkLabelTextColor(), kLinkColor);
    ASSERT_TRUE(MoveMouse(inside));
    SendMessageA(label, WM_TIMER, kLinkHoverTimerId, 0);
    EXPECT_EQ(LinkLabelTextColor(), kLinkHoverColor);
    // Leaves the mouse off the label so it is not hovered in later tests.
    SetCursorPos(outside.x, outside.y);
    DestroyWindow(label);
}

TEST_F(LinkLabel, ShowsItsOwnCursorLoadedOnce) {
    HWND label = Create("x|y");
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    // Sent as the system does when the mouse moves over the client area.
    SendMessageA(label, WM_SETCURSOR, reinterpret_cast<WPARAM>(label), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    HCURSOR first = GetCursor();
    EXPECT_NE(first, nullptr);
    EXPECT_NE(first, arrow);
    // Resets the cursor to the arrow, so the second check shows the label set its cursor again.
    SetCursor(arrow);
    SendMessageA(label, WM_SETCURSOR, reinterpret_cast<WPARAM>(label), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), first) << "the same cursor, not a new one each time";
    ICONINFO info = {};
    // fIcon is false for a cursor. The bitmaps GetIconInfo returns belong to the caller, so they
    // are deleted.
    ASSERT_TRUE(GetIconInfo(first, &info));
    EXPECT_FALSE(info.fIcon);
    if (info.hbmMask) DeleteObject(info.hbmMask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DestroyWindow(label);
}

TEST_F(LinkLabel, ALinkThatCannotBeOpenedIsReported) {
    // The target names a drive and folder that do not exist, so opening it fails.
    HWND label = Create("broken|Z:\\jotwick-no-such-folder\\nothing-here.jotwick-none");
    // A left click opens the link.
    SendMessageA(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    const RecordedBox& box = boxes_.Boxes()[0];
    // The error box is owned by the label itself, not by the main window.
    EXPECT_EQ(box.owner, label);
    EXPECT_EQ(box.text, MessageText(IDS_ERROR_CantLaunchBrowser));
    EXPECT_EQ(box.caption, "Jotwick - Error");
    EXPECT_EQ(box.type, static_cast<UINT>(MB_ICONERROR));
    DestroyWindow(label);
}

}  // namespace
