// Menus, shortcuts, the hotkey and the toolbar built from the files in
// config\, run in this process against a program folder of the test's own.
#include "configfiles/commands.h"
#include "configfiles/menus_win.h"
#include "configfiles/shortcuts_win.h"
#include "configfiles/toolbar_win.h"
#include "editor/editor_win.h"
#include "mainwindow/commands_win.h"
#include "mainwindow/appstate_win.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/program_win.h"
#include "testsupport.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

// A refused close would leave the window up, and the next start-up in this
// process would take itself for a second instance: report it and end the
// window anyway.
int CloseAndRun() {
    // The handle is kept in a local so that IsWindow can tell, after WM_CLOSE returns, whether the
    // close actually destroyed the window.
    HWND hwnd = MainWindow().hwnd;
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hwnd)) << "the close was refused";
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
    // The loop runs only once the window is gone, and its result is handed back so each test can
    // expect exit code 0. FinishShutdown follows the loop, in that order.
    int code = RunMessageLoop();
    FinishShutdown();
    return code;
}

// Reads a label by position. The buffer starts zeroed, so a failed call gives "" rather than
// garbage. Labels longer than 255 characters are cut short.
std::string ItemText(HMENU menu, int position) {
    char text[256] = {};
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

// Only MIIM_FTYPE is requested, so only fType is filled in. Because the struct starts zeroed, a
// failed call yields 0, and callers testing MFT_SEPARATOR then read the item as not being a
// separator.
UINT ItemType(HMENU menu, int position) {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    GetMenuItemInfoA(menu, position, TRUE, &info);
    return info.fType;
}

// Walks the menu depth-first. GetMenuItemID returns -1 for a popup item and 0 for a separator, and
// both are skipped, so only command items are collected. Since the result is a set, an id reached
// twice still counts once.
void CollectIds(HMENU menu, std::set<int>& ids) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (HMENU sub = GetSubMenu(menu, i)) CollectIds(sub, ids);
        UINT id = GetMenuItemID(menu, i);
        if (id != 0 && id != static_cast<UINT>(-1)) ids.insert(static_cast<int>(id));
    }
}

// Every label of a menu tree, for checks that apply to all of them.
void CollectLabels(HMENU menu, std::vector<std::string>& labels) {
    // A popup item's own label is collected before its children are walked. Only separators are
    // left out.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (!(ItemType(menu, i) & MFT_SEPARATOR)) labels.push_back(ItemText(menu, i));
        if (HMENU sub = GetSubMenu(menu, i)) CollectLabels(sub, labels);
    }
}

// MF_BYCOMMAND also searches nested submenus, so these work on the whole menu bar as well as on a
// single popup.
bool Checked(HMENU menu, int id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }
bool Grayed(HMENU menu, int id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0; }

// Returns the toolbar's state flags for the button carrying that command id. The tests compare the
// whole value, so any extra flag makes them fail.
LRESULT ButtonState(int id) { return SendMessageA(MainWindow().toolBar, TB_GETSTATE, id, 0); }

// Records the commands (WM_COMMAND from menus, accelerators and the program
// itself, not the editors' notifications) that reach the main window.
std::vector<int> g_commands;
// A WH_CALLWNDPROC hook sees sent messages before the window procedure does. Requiring lParam == 0
// drops control notifications, which carry the control's handle. The message is passed on to the
// next hook in every case.
LRESULT CALLBACK WatchCommands(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT* cwp = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && cwp->hwnd == MainWindow().hwnd && cwp->message == WM_COMMAND && cwp->lParam == 0)
        g_commands.push_back(LOWORD(cwp->wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// RAII scope for WatchCommands. Construction empties g_commands, so each test sees only its own
// commands. The hook belongs to the calling thread only. Destruction removes the hook but leaves
// the recorded list for the assertions that follow.
class CommandWatch {
public:
    CommandWatch() {
        g_commands.clear();
        hook_ = SetWindowsHookExA(WH_CALLWNDPROC, WatchCommands, nullptr, GetCurrentThreadId());
    }
    ~CommandWatch() { UnhookWindowsHookEx(hook_); }

private:
    // Hook handle returned by SetWindowsHookExA; it is released in the destructor.
    HHOOK hook_;
};

// A 16 x 15 24-bit bitmap file of one colour.
std::string BitmapFile(BYTE red, BYTE green, BYTE blue) {
    // Each row is 16 × 3 = 48 bytes, already a multiple of 4, so no row padding is needed. The
    // file is therefore 14 + 40 + 48 × 15 = 774 bytes. Fields left zero include biCompression,
    // which means uncompressed RGB.
    const int width = 16, height = 15, row = width * 3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    // The signature value that the BMP file format requires in bfType.
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + row * height;
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    // Both headers are copied byte for byte. The Windows headers pack BITMAPFILEHEADER to 14
    // bytes, which is what bfOffBits counts on.
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    // A 24-bit DIB stores each pixel as blue, green, red, hence this order of the bytes.
    for (int i = 0; i < width * height; ++i) {
        bytes += static_cast<char>(blue);
        bytes += static_cast<char>(green);
        bytes += static_cast<char>(red);
    }
    return bytes;
}

// ---------------------------------------------------------------------------
// The files delivered with the program.

TEST(DeliveredFiles, LoadWithoutAnyWarningAndReachEveryCommand) {
    // Uses a fresh program folder holding only the delivered config files, and starts up with an
    // empty command line.
    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(StartUp(Instance(), "", folder.ModulePath().c_str()));
    HWND hwnd = MainWindow().hwnd;
    // The text after << is built only when the expectation fails, so Boxes()[0] is read only when
    // at least one box exists.
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;

    const MenuHandles& menus = Menus();
    ASSERT_TRUE(menus.menuBar);
    EXPECT_EQ(GetMenu(hwnd), menus.menuBar);
    const char* expectedTitles[] = {"&File", "&Edit", "F&ormat", "&View", "&Page", "&Tools", "&Help"};
    // Asserted rather than expected, so the loop below never asks for a submenu past the end of
    // the bar.
    ASSERT_EQ(GetMenuItemCount(menus.menuBar), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ItemText(menus.menuBar, i), expectedTitles[i]);
        EXPECT_TRUE(GetSubMenu(menus.menuBar, i));
    }

    // Every command but those that do nothing here, and the tray's own.
    std::set<int> reached;
    // Every command id from kFirstCommand to kLastCommand is checked. Ids in the elsewhere set
    // must be absent from the bar, and all other ids must be present. A count of 1 in the set
    // means reached, not reached exactly once.
    CollectIds(menus.menuBar, reached);
    const std::set<int> elsewhere = {IDM_NULL,      IDM_FILE_RELOAD,   IDM_SHOW_MB_SYS, IDM_SHOW_GB,
                                     IDM_SHOW_SAVEPOS, IDM_TASK_SHOWHIDE, IDM_TASK_SHOW,   IDM_TASK_HIDE,
                                     IDM_TASK_EXIT};
    for (int id = kFirstCommand; id <= kLastCommand; ++id) {
        if (elsewhere.count(id))
            EXPECT_EQ(reached.count(id), 0u) << id;
        else
            EXPECT_EQ(reached.count(id), 1u) << "the menu bar does not reach " << id;
    }

    // Every context menu is the first submenu of its file.
    for (HMENU loaded : {menus.tabMenu, menus.editMenu, menus.findBarMenu, menus.trayMenu, menus.historyBarMenu}) {
        // Each loaded context-menu file yields a popup through ContextMenuOf, and each popup must
        // hold more than two items.
        HMENU popup = ContextMenuOf(loaded);
        ASSERT_TRUE(popup);
        EXPECT_GT(GetMenuItemCount(popup), 2);
    }
    std::set<int> tray;
    CollectIds(menus.trayMenu, tray);
    EXPECT_TRUE(tray.count(IDM_TASK_SHOWHIDE));
    EXPECT_TRUE(tray.count(IDM_TASK_EXIT));

    // The window menu starts with the additions, then the system's own items.
    HMENU system = GetSystemMenu(hwnd, FALSE);
    // The additions sit at positions 0 and 1 and the separator at 3. SC_RESTORE at position 4 is
    // the first of the system's own items. Position 2 is not checked.
    EXPECT_EQ(GetMenuItemID(system, 0), static_cast<UINT>(IDM_SHOW_TOPMOST));
    EXPECT_EQ(GetMenuItemID(system, 1), static_cast<UINT>(IDM_SHOW_WINDOWSHADE));
    EXPECT_TRUE(ItemType(system, 3) & MFT_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(system, 4), static_cast<UINT>(SC_RESTORE));

    // Labels show key texts as written; none shows a stray "_".
    std::vector<std::string> labels;
    // sysMenuAdditions is walked too, so the trailing-"_" rule is also checked on the window
    // menu's added labels.
    for (HMENU m : {menus.menuBar, menus.tabMenu, menus.editMenu, menus.findBarMenu, menus.trayMenu,
                    menus.historyBarMenu, menus.sysMenuAdditions})
        CollectLabels(m, labels);
    // A label ending in "_" would be a shortcut marker left in place. Every delivered label must
    // have its key text resolved, or lose the marker.
    for (const std::string& label : labels) {
        EXPECT_FALSE(label.empty());
        EXPECT_NE(label.back(), '_') << label;
    }
    HMENU file = GetSubMenu(menus.menuBar, 0);
    // The key text from shortcut.txt follows the label after a tab, written as in the file
    // ("Ctrl+S").
    EXPECT_EQ(ItemText(file, 2), "&Save\tCtrl+S");
    HMENU edit = GetSubMenu(menus.menuBar, 1);
    EXPECT_EQ(ItemText(edit, 11), "Find &next\tF3");

    // Five web searches, each with its own template.
    std::set<std::string> templates;
    // The five web-search ids are contiguous. rfind(…, 0) == 0 is a prefix test. The set's final
    // size of 5 shows that no two templates are the same.
    for (int id = IDM_EDIT_WEBSEARCH1; id <= IDM_EDIT_WEBSEARCH5; ++id) {
        std::string t = CommandArgument(id);
        EXPECT_EQ(t.rfind("https://", 0), 0u) << t;
        EXPECT_NE(t.find("$SELECT"), std::string::npos) << t;
        templates.insert(t);
    }
    EXPECT_EQ(templates.size(), 5u);

    // Shortcuts: the accelerator table and one global hotkey.
    ASSERT_TRUE(MainWindow().accelerators);
    // With a null buffer, CopyAcceleratorTableA returns the number of entries. That count must
    // equal the shortcuts the program parsed.
    EXPECT_EQ(CopyAcceleratorTableA(MainWindow().accelerators, nullptr, 0),
              static_cast<int>(Shortcuts().accelerators.size()));
    EXPECT_GE(Shortcuts().accelerators.size(), 20u);
    EXPECT_EQ(HotkeyCommand(), IDM_TASK_SHOWHIDE);
    // RegisterHotKey fails when another registration already holds the combination, which shows
    // the program took Ctrl+Alt+Shift+J. The id 7 is only this call's own.
    EXPECT_FALSE(RegisterHotKey(nullptr, 7, MOD_CONTROL | MOD_ALT | MOD_SHIFT, 'J'))
        << "the program holds its hotkey";

    // Toolbar: buttons with tooltips, a tooltip for every command button.
    HWND toolBar = MainWindow().toolBar;
    ASSERT_TRUE(toolBar);
    // Control id 7000 is the toolbar's. The OwnFiles tooltip test below expects an empty text when
    // asked for this id.
    EXPECT_EQ(GetDlgCtrlID(toolBar), 7000);
    EXPECT_TRUE(GetWindowLongA(toolBar, GWL_STYLE) & TBSTYLE_FLAT);
    int buttons = static_cast<int>(SendMessageA(toolBar, TB_BUTTONCOUNT, 0, 0));
    EXPECT_GE(buttons, 12);
    for (int i = 0; i < buttons; ++i) {
        TBBUTTON b = {};
        SendMessageA(toolBar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&b));
        // Separators carry neither an image nor a tooltip, so they are skipped.
        if (b.fsStyle & TBSTYLE_SEP) continue;
        EXPECT_GE(b.iBitmap, 0);
        EXPECT_STRNE(ToolTipText(b.idCommand), "") << b.idCommand;
    }
    // The three toggles draw from the bitmap files beside toolbar.txt.
    int image[3] = {};
    const int toggles[3] = {IDM_SHOW_TOPMOST, IDM_FORMAT_WRAP, IDM_PAGE_READONLY};
    // A second pass finds the image indices of the three toggle buttons. The checks below expect
    // them to be 15, 16 and 17, one after another.
    for (int i = 0; i < buttons; ++i) {
        TBBUTTON b = {};
        SendMessageA(toolBar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&b));
        for (int t = 0; t < 3; ++t)
            if (b.idCommand == toggles[t]) image[t] = b.iBitmap;
    }
    EXPECT_EQ(image[0], 15);
    EXPECT_EQ(image[1], 16);
    EXPECT_EQ(image[2], 17);
    // Start-up must leave a config\cache folder behind in the program folder.
    EXPECT_TRUE(folder.Exists("config\\cache"));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(CloseAndRun(), 0);
}

// ---------------------------------------------------------------------------
// Files written by the tests.

const char kShortcuts[] =
    "IDM_FILE_SAVE, ctrl + s\r\n"
    "IDM_NOPE_1, ctrl+q\r\n"
    "IDM_FILE_EXIT, alt+f4\r\n"
    "ctrl+home, IDM_FILE_OPEN\r\n"
    "IDM_PAGE_PREV, Ctrl+Shift+Tab\r\n"
    "IDM_TASK_SHOW, ctrl+alt+f11\r\n"
    "IDM_TASK_SHOWHIDE, ctrl+alt+f12\r\n";

// Nesting follows the tabs: a line without an id, like "Copy", opens a popup. A trailing "_"
// stands for a key text. The unknown IDM_NOPE_2 with a child under it tests how the child is
// lifted up a level. The third field of the web-search line is the command argument, whose blank
// must be dropped.
const char kMenuBar[] =
    "File\r\n"
    "\tSave,IDM_FILE_SAVE\r\n"
    "\tExit_,IDM_FILE_EXIT\r\n"
    "\t---\r\n"
    "\tKeep_,IDM_FILE_NEW\r\n"
    "\tBad,IDM_NOPE_2\r\n"
    "\t\tChild,IDM_FILE_OPEN\r\n"
    "View\r\n"
    "\tShade,IDM_SHOW_WINDOWSHADE\r\n"
    "\tCopy\r\n"
    "\t\tNever,IDM_TOOL_AC_OFF\r\n"
    "\t\tAlways,IDM_TOOL_AC_ALWAYS\r\n"
    "\tSort,IDM_PAGE_SORT\r\n"
    "\tTop,IDM_SHOW_TOPMOST\r\n"
    "\tBar,IDM_SHOW_MB\r\n"
    "Web\r\n"
    "\tSearch,IDM_EDIT_WEBSEARCH1, https://x.example/?q= $SELECT\r\n";

// Fields are image, command and tooltip; "---" makes a separator. STD_ names pick built-in images,
// and .bmp names are read from config\. missing.bmp, STD_NOPE and IDM_NOPE_3 each test one failing
// field. The leading blanks of "  Save it" must be trimmed.
const char kToolbar[] =
    "STD_FILESAVE,IDM_FILE_SAVE,  Save it\r\n"
    "---\r\n"
    "STD_NOPE,IDM_FILE_NEW,New\r\n"
    "one.bmp,IDM_SHOW_TOPMOST,Top\r\n"
    "missing.bmp,IDM_PAGE_SORT,Sort\r\n"
    "two.bmp,IDM_PAGE_NEXT,Next\r\n"
    "STD_COPY,IDM_NOPE_3,x\r\n";

class OwnFiles : public ::testing::Test {
protected:
    // The files are written before StartUp because that is when they are read. editmenu.txt holds
    // only a comment, and tabmenu.txt is removed. All other delivered files, such as the tray
    // menu's, stay in place.
    void SetUp() override {
        folder_.WriteFile("config\\shortcut.txt", kShortcuts);
        folder_.WriteFile("config\\menubar.txt", kMenuBar);
        folder_.WriteFile("config\\toolbar.txt", kToolbar);
        folder_.WriteFile("config\\editmenu.txt", "# nothing but a comment\r\n");
        folder_.WriteFile("config\\one.bmp", BitmapFile(255, 0, 0));
        folder_.WriteFile("config\\two.bmp", BitmapFile(0, 0, 255));
        DeleteFileA(folder_.File("config\\tabmenu.txt").c_str());
        ASSERT_TRUE(StartUp(Instance(), "", folder_.ModulePath().c_str()));
        hwnd_ = MainWindow().hwnd;
    }
    // If an ASSERT in SetUp failed, hwnd_ is still null; IsWindow(nullptr) is false, so nothing is
    // closed.
    void TearDown() override {
        if (IsWindow(hwnd_)) {
            EXPECT_EQ(CloseAndRun(), 0);
        }
    }

    TempProgramFolder folder_;
    ScriptedMessageBoxes boxes_;
    HWND hwnd_ = nullptr;
};

// Exactly three boxes are expected, one per file with unknown names, in the order shortcut,
// menubar, toolbar. The comment-only editmenu.txt and the missing tabmenu.txt add none. Within a
// box, the names are listed in file order, joined by CRLF.
TEST_F(OwnFiles, UnknownNamesGiveOneWarningPerFileInFileOrder) {
    struct Expected {
        const char* file;
        const char* names;
    };
    const Expected expected[] = {
        {"shortcut.txt", "IDM_NOPE_1\r\nhome"},
        {"menubar.txt", "IDM_NOPE_2"},
        {"toolbar.txt", "STD_NOPE\r\nIDM_NOPE_3"},
    };
    ASSERT_EQ(boxes_.Boxes().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const RecordedBox& box = boxes_.Boxes()[i];
        EXPECT_EQ(box.text, std::string("A configuration file names something Jotwick does not know:\r\n") +
                                expected[i].file + ":\r\n" + expected[i].names + "\r\nThis entry was ignored.");
        EXPECT_EQ(box.caption, "Jotwick - Warning");
        EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    }
}

// The counts are asserted before any indexing by position. The inline notes give the rule each
// File item checks.
TEST_F(OwnFiles, MenuItemsIdsAndTexts) {
    HMENU bar = GetMenu(hwnd_);
    ASSERT_EQ(bar, Menus().menuBar);
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    HMENU file = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(file), 5);
    struct { UINT id; const char* text; } expected[] = {
        {IDM_FILE_SAVE, "Save\tctrl+s"},  // blanks removed from the key text
        {IDM_FILE_EXIT, "Exit"},          // "_": no key text
        {0, ""},                          // separator
        {IDM_FILE_NEW, "Keep_"},          // no shortcut: the "_" stays
        {IDM_FILE_OPEN, "Child"},         // moved up from below the misspelt popup
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(GetMenuItemID(file, i), expected[i].id) << i;
        if (i != 2) {
            EXPECT_EQ(ItemText(file, i), expected[i].text) << i;
        }
    }
    EXPECT_TRUE(ItemType(file, 2) & MFT_SEPARATOR);
    EXPECT_EQ(ItemText(bar, 1), "View");
    // "Copy" is item 1 of View. Its second child must keep the id from its own line.
    HMENU copy = GetSubMenu(GetSubMenu(bar, 1), 1);
    ASSERT_TRUE(copy);
    EXPECT_EQ(GetMenuItemID(copy, 1), static_cast<UINT>(IDM_TOOL_AC_ALWAYS));
    // The argument's blank before $SELECT has been removed.
    EXPECT_STREQ(CommandArgument(IDM_EDIT_WEBSEARCH1), "https://x.example/?q=$SELECT");

    EXPECT_EQ(Menus().tabMenu, nullptr) << "a missing file gives no menu";
    EXPECT_EQ(Menus().editMenu, nullptr) << "a file of comments gives no menu";
    EXPECT_TRUE(Menus().trayMenu) << "the delivered files are still read";
}

// Checks check and grey states after start-up, then after changing options and window state,
// across the menu bar, system menu, tray menu and toolbar.
TEST_F(OwnFiles, StatesFollowTheOptionsAndWindowsInEveryMenuAndTheToolbar) {
    HMENU bar = GetMenu(hwnd_);
    HMENU system = GetSystemMenu(hwnd_, FALSE);
    // Loaded settings end with a refresh: the first-run options show.
    EXPECT_TRUE(Checked(bar, IDM_SHOW_MB));
    EXPECT_FALSE(Checked(bar, IDM_SHOW_WINDOWSHADE));
    EXPECT_FALSE(Checked(bar, IDM_TOOL_AC_OFF));
    EXPECT_FALSE(Checked(bar, IDM_TOOL_AC_ALWAYS));
    EXPECT_TRUE(Grayed(bar, IDM_PAGE_SORT)) << "one page, nothing to sort";
    EXPECT_FALSE(Grayed(bar, IDM_FILE_SAVE));

    // AppOptions is shared program state. A copy is taken here and put back at the end so later
    // code sees the first-run options again.
    Options saved = AppOptions();
    AppOptions().showWindowShade = 1;
    // An autoCopyMode of 2 must check IDM_TOOL_AC_ALWAYS and leave IDM_TOOL_AC_OFF unchecked, as
    // verified below.
    AppOptions().autoCopyMode = 2;
    AppOptions().toolWatchClip = 1;
    SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    RefreshCheckStates();
    EXPECT_TRUE(Checked(bar, IDM_SHOW_WINDOWSHADE));
    EXPECT_TRUE(Checked(system, IDM_SHOW_WINDOWSHADE)) << "the system menu is refreshed too";
    EXPECT_TRUE(Checked(system, IDM_SHOW_TOPMOST));
    EXPECT_TRUE(Checked(bar, IDM_SHOW_TOPMOST));
    EXPECT_FALSE(Checked(bar, IDM_TOOL_AC_OFF));
    EXPECT_TRUE(Checked(bar, IDM_TOOL_AC_ALWAYS));
    EXPECT_TRUE(Checked(Menus().trayMenu, IDM_TOOL_WATCHCLIP));
    EXPECT_EQ(ButtonState(IDM_SHOW_TOPMOST), TBSTATE_CHECKED | TBSTATE_ENABLED);
    EXPECT_EQ(ButtonState(IDM_PAGE_SORT), 0) << "greyed";
    EXPECT_EQ(ButtonState(IDM_FILE_SAVE), TBSTATE_ENABLED);
    EXPECT_EQ(ButtonState(IDM_PAGE_NEXT), TBSTATE_ENABLED) << "a command without a state stays usable";

    // Topmost is followed from the window's own state, and the menu-bar item from whether the
    // window currently has a menu. Neither comes from an option.
    SetWindowPos(hwnd_, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetMenu(hwnd_, nullptr);
    RefreshCheckStates();
    EXPECT_FALSE(Checked(bar, IDM_SHOW_TOPMOST));
    EXPECT_FALSE(Checked(bar, IDM_SHOW_MB));
    EXPECT_EQ(ButtonState(IDM_SHOW_TOPMOST), TBSTATE_ENABLED);

    // A second page makes the pages sortable.
    SendMessageA(hwnd_, WM_COMMAND, IDM_PAGE_NEW, 0);
    EXPECT_FALSE(Grayed(bar, IDM_PAGE_SORT));
    EXPECT_EQ(ButtonState(IDM_PAGE_SORT), TBSTATE_ENABLED);
    AppOptions() = saved;
}

// All seven file lines become buttons in file order, including the one whose command is unknown.
// That button takes id 65535 and keeps its STD_COPY image, while missing.bmp gives image -1.
TEST_F(OwnFiles, ToolbarButtonsImagesAndTooltips) {
    HWND toolBar = MainWindow().toolBar;
    ASSERT_EQ(SendMessageA(toolBar, TB_BUTTONCOUNT, 0, 0), 7);
    struct { int id; int image; bool separator; } expected[] = {
        {IDM_FILE_SAVE, 8, false}, {0, 0, true},   {IDM_FILE_NEW, 0, false}, {IDM_SHOW_TOPMOST, 15, false},
        {IDM_PAGE_SORT, -1, false}, {IDM_PAGE_NEXT, 16, false}, {65535, 1, false},
    };
    for (int i = 0; i < 7; ++i) {
        TBBUTTON b = {};
        ASSERT_TRUE(SendMessageA(toolBar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&b)));
        EXPECT_EQ(b.idCommand, expected[i].id) << i;
        EXPECT_EQ((b.fsStyle & TBSTYLE_SEP) != 0, expected[i].separator) << i;
        if (!expected[i].separator) {
            EXPECT_EQ(b.iBitmap, expected[i].image) << i;
        }
    }
    EXPECT_STREQ(ToolTipText(IDM_FILE_SAVE), "Save it");
    EXPECT_STREQ(ToolTipText(IDM_PAGE_NEXT), "Next");

    // The main window answers the tooltip's request with the command's text.
    struct { int id; const char* text; } asks[] = {{IDM_FILE_SAVE, "Save it"}, {IDM_SHOW_TOPMOST, "Top"},
                                                   {IDM_EDIT_CUT, ""}, {7000, ""}, {65535, ""}};
    // Each request is sent to the main window as the toolbar would send it. szText starts as
    // "stale", so an empty answer shows the field was really overwritten. lpszText must point back
    // at szText, and hinst must be the program's instance.
    for (auto& ask : asks) {
        NMTTDISPINFOA info = {};
        info.hdr.hwndFrom = toolBar;
        info.hdr.idFrom = ask.id;
        info.hdr.code = TTN_GETDISPINFOA;
        lstrcpyA(info.szText, "stale");
        EXPECT_EQ(SendMessageA(hwnd_, WM_NOTIFY, ask.id, reinterpret_cast<LPARAM>(&info)), 0);
        EXPECT_STREQ(info.szText, ask.text) << ask.id;
        EXPECT_EQ(info.lpszText, info.szText);
        EXPECT_EQ(info.hinst, Shell().instance);
    }
}

// The keyboard state is faked with Ctrl, then Ctrl and Shift, held down, so TranslateAcceleratorA
// sees the modifiers without real key presses. It is restored afterwards so later tests do not
// find the keys held.
TEST_F(OwnFiles, AnAcceleratorSendsItsCommand) {
    CommandWatch watch;
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE saved[256];
    CopyMemory(saved, keys, sizeof keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG msg = {hwnd_, WM_KEYDOWN, 'S', 0x001F0001, 0, {}};
    EXPECT_TRUE(TranslateAcceleratorA(hwnd_, MainWindow().accelerators, &msg));
    MSG other = {hwnd_, WM_KEYDOWN, 'Q', 0x00100001, 0, {}};
    EXPECT_FALSE(TranslateAcceleratorA(hwnd_, MainWindow().accelerators, &other)) << "the misspelt line binds nothing";
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    MSG tab = {hwnd_, WM_KEYDOWN, VK_TAB, 0x000F0001, 0, {}};
    EXPECT_TRUE(TranslateAcceleratorA(hwnd_, MainWindow().accelerators, &tab));
    SetKeyboardState(saved);
    // Only the two matched keys reach the window, in the order they were pressed: "ctrl + s" binds
    // despite its blanks, and Ctrl+Shift+Tab binds too.
    EXPECT_EQ(g_commands, (std::vector<int>{IDM_FILE_SAVE, IDM_PAGE_PREV}));
}

// shortcut.txt has two hotkey lines, and both combinations stay registered. Any WM_HOTKEY,
// whatever its id or lParam, runs the command of the last hotkey line.
TEST_F(OwnFiles, EveryHotkeyRunsTheLastHotkeyCommand) {
    EXPECT_EQ(HotkeyCommand(), IDM_TASK_SHOWHIDE);
    EXPECT_FALSE(RegisterHotKey(nullptr, 5, MOD_CONTROL | MOD_ALT, VK_F11)) << "the first hotkey line stays registered";
    EXPECT_FALSE(RegisterHotKey(nullptr, 6, MOD_CONTROL | MOD_ALT, VK_F12));
    CommandWatch watch;
    SendMessageA(hwnd_, WM_HOTKEY, 1000, MAKELPARAM(MOD_CONTROL | MOD_ALT, VK_F11));
    SendMessageA(hwnd_, WM_HOTKEY, 42, 0);
    EXPECT_EQ(g_commands, (std::vector<int>{IDM_TASK_SHOWHIDE, IDM_TASK_SHOWHIDE}));
}

// Some program commands arriving as WM_SYSCOMMAND are re-sent as WM_COMMAND. IDM_FILE_CLOSE,
// IDM_TOOL_WATCHCLIP and IDM_NULL produce nothing.
TEST_F(OwnFiles, SystemMenuCommandsAreForwardedOrLeftToTheSystem) {
    CommandWatch watch;
    EXPECT_EQ(SendMessageA(hwnd_, WM_SYSCOMMAND, IDM_SHOW_TOPMOST, 0), 0);
    EXPECT_EQ(SendMessageA(hwnd_, WM_SYSCOMMAND, IDM_PAGE_NEXT, 0), 0);
    SendMessageA(hwnd_, WM_SYSCOMMAND, IDM_FILE_CLOSE, 0);
    SendMessageA(hwnd_, WM_SYSCOMMAND, IDM_TOOL_WATCHCLIP, 0);
    SendMessageA(hwnd_, WM_SYSCOMMAND, IDM_NULL, 0);
    EXPECT_EQ(g_commands, (std::vector<int>{IDM_SHOW_TOPMOST, IDM_PAGE_NEXT}));
    EXPECT_TRUE(IsWindow(hwnd_)) << "Close from the system menu does nothing";

    HMENU bar = GetMenu(hwnd_);
    ASSERT_TRUE(bar);
    // IDM_SHOW_MB_SYS removes and restores the same menu handle directly. It sends no WM_COMMAND,
    // which is why the command count stays at 2.
    EXPECT_EQ(SendMessageA(hwnd_, WM_SYSCOMMAND, IDM_SHOW_MB_SYS, 0), 0);
    EXPECT_EQ(GetMenu(hwnd_), nullptr);
    EXPECT_TRUE(Checked(bar, IDM_SHOW_MB)) << "no refresh from this toggle";
    SendMessageA(hwnd_, WM_SYSCOMMAND, IDM_SHOW_MB_SYS, 0);
    EXPECT_EQ(GetMenu(hwnd_), bar);
    EXPECT_EQ(g_commands.size(), 2u);

    // SC_RESTORE is not one of the program's commands, so it must reach the system's handling and
    // restore the minimized window.
    ShowWindow(hwnd_, SW_MINIMIZE);
    SendMessageA(hwnd_, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(hwnd_));
}

// ---------------------------------------------------------------------------
// Context menus: the popup shown is recorded and closed at once.

RECT g_shownRect = {};

// WatchPopupMenu runs the send and records which popup was shown and where, closing it at once.
// The rectangle goes into g_shownRect for the checks that follow. A null result means no menu was
// shown. A where of -1 is the WM_CONTEXTMENU form for a keyboard request.
HMENU ShowContextMenu(HWND hwnd, HWND clicked, LPARAM where) {
    ShownMenu shown = WatchPopupMenu(
        [&] { SendMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(clicked), where); });
    g_shownRect = shown.rect;
    return shown.menu;
}

// The window is placed and brought to the front. Static controls stand in for the two bars, and a
// third static has no menu of its own. A mouse request puts the menu's top-left corner at the
// clicked point.
TEST(ContextMenus, EachWindowShowsItsMenuAtTheMouseOrNearTheKeyboardFocus) {
    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(StartUp(Instance(), "", folder.ModulePath().c_str()));
    HWND hwnd = MainWindow().hwnd;
    SetWindowPos(hwnd, nullptr, 100, 100, 600, 400, SWP_NOZORDER);
    SetForegroundWindow(hwnd);
    // Stand-ins for the two bars, which are not built yet, and a window with
    // no menu of its own.
    auto child = [&](int x, int y) {
        return CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, x, y, 200, 40, hwnd, nullptr, Instance(),
                               nullptr);
    };
    HWND history = child(0, 100), find = child(0, 200), other = child(0, 300);
    HWND findField = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE, 30, 10, 100, 20, find, nullptr, Instance(),
                                     nullptr);
    MainWindowState& main = MainWindowMutable();
    main.historyBar = history;
    main.findBar = find;
    const MenuHandles& menus = Menus();
    HWND tabs = main.tabStrip;

    EXPECT_EQ(ShowContextMenu(hwnd, tabs, MAKELPARAM(150, 160)), ContextMenuOf(menus.tabMenu));
    EXPECT_EQ(g_shownRect.left, 150);
    EXPECT_EQ(g_shownRect.top, 160);
    EXPECT_EQ(ShowContextMenu(hwnd, CurrentEditor(), MAKELPARAM(170, 180)), ContextMenuOf(menus.editMenu));
    EXPECT_EQ(g_shownRect.left, 170);
    EXPECT_EQ(ShowContextMenu(hwnd, find, MAKELPARAM(200, 210)), ContextMenuOf(menus.findBarMenu));
    EXPECT_EQ(ShowContextMenu(hwnd, history, MAKELPARAM(210, 220)), ContextMenuOf(menus.historyBarMenu));
    EXPECT_EQ(g_shownRect.left, 210);

    // By keyboard: the find bar's menu at the focused field.
    SetFocus(findField);
    RECT field;
    GetWindowRect(findField, &field);
    // With the keyboard, the find bar's menu opens at the top-left corner of the focused field, in
    // screen coordinates.
    EXPECT_EQ(ShowContextMenu(hwnd, find, -1), ContextMenuOf(menus.findBarMenu));
    EXPECT_EQ(g_shownRect.left, field.left);
    EXPECT_EQ(g_shownRect.top, field.top);
    // The history bar's at its caret.
    SetFocus(history);
    CreateCaret(history, nullptr, 1, 10);
    SetCaretPos(20, 5);
    POINT caret = {20, 5};
    ClientToScreen(history, &caret);
    // The history bar's menu opens at its caret, once the caret is mapped from client to screen
    // coordinates.
    EXPECT_EQ(ShowContextMenu(hwnd, history, -1), ContextMenuOf(menus.historyBarMenu));
    EXPECT_EQ(g_shownRect.left, caret.x);
    EXPECT_EQ(g_shownRect.top, caret.y);
    DestroyCaret();

    EXPECT_EQ(ShowContextMenu(hwnd, other, MAKELPARAM(150, 160)), nullptr) << "other windows have no menu";
    EXPECT_EQ(ShowContextMenu(hwnd, nullptr, MAKELPARAM(150, 160)), nullptr);

    main.historyBar = main.findBar = nullptr;
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(CloseAndRun(), 0);
}

// Without findbar.txt there is no find-bar menu: the request shows nothing and no warning box
// appears.
TEST(ContextMenus, AMissingMenuFileShowsNothing) {
    TempProgramFolder folder;
    DeleteFileA(folder.File("config\\findbar.txt").c_str());
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(StartUp(Instance(), "", folder.ModulePath().c_str()));
    HWND hwnd = MainWindow().hwnd;
    HWND find = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, hwnd, nullptr, Instance(),
                                nullptr);
    MainWindowMutable().findBar = find;
    EXPECT_EQ(ShowContextMenu(hwnd, find, MAKELPARAM(10, 10)), nullptr);
    MainWindowMutable().findBar = nullptr;
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(CloseAndRun(), 0);
}

// Without toolbar.txt and shortcut.txt, the toolbar still exists but has no buttons. There is no
// accelerator table and no hotkey command, and no File label gets key text.
TEST(Toolbar, AMissingFileGivesAToolbarWithoutButtons) {
    TempProgramFolder folder;
    DeleteFileA(folder.File("config\\toolbar.txt").c_str());
    DeleteFileA(folder.File("config\\shortcut.txt").c_str());
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(StartUp(Instance(), "", folder.ModulePath().c_str()));
    ASSERT_TRUE(MainWindow().toolBar);
    EXPECT_EQ(SendMessageA(MainWindow().toolBar, TB_BUTTONCOUNT, 0, 0), 0);
    EXPECT_EQ(MainWindow().accelerators, nullptr);
    EXPECT_EQ(HotkeyCommand(), 0);
    EXPECT_EQ(ItemText(GetSubMenu(GetMenu(MainWindow().hwnd), 0), 2), "&Save") << "no key text without shortcut.txt";
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(CloseAndRun(), 0);
}

}  // namespace
