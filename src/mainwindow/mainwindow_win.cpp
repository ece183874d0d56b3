/*
 * Registers, creates and runs the main window; its procedure sends each message to a handler, most
 * of which live in other modules. All state sits in one MainWindowState, which WM_CREATE resets
 * and fills and which every module reads through MainWindow(). WM_CREATE builds the children at
 * zero size, and the first WM_SIZE places them; settings and pages come later with
 * WMU_LOADSETTINGS. Closing saves the page first, then the settings, then releases what the window
 * holds and destroys it. WM_DESTROY then posts the quit that ends the message loop.
 */
#include "mainwindow/mainwindow_win.h"

#include "configfiles/menus_win.h"
#include "configfiles/shortcuts_win.h"
#include "configfiles/toolbar_win.h"
#include "editor/editor_win.h"
#include "editor/statusbar_win.h"
#include "editor/tabstrip_win.h"
#include "mainwindow/clipwatch_win.h"
#include "mainwindow/commands_win.h"
#include "mainwindow/contextmenu_win.h"
#include "mainwindow/dropnotify_win.h"
#include "mainwindow/findcommands_win.h"
#include "mainwindow/historycommands_win.h"
#include "mainwindow/layout_win.h"
#include "mainwindow/notify_win.h"
#include "mainwindow/syscommand_win.h"
#include "mainwindow/windowcommands_win.h"
#include "mainwindow/windowstate_win.h"
#include "pages/autosave_win.h"
#include "pages/pagestore_win.h"
#include "mainwindow/settings_win.h"
#include "common/handles_win.h"
#include "common/shellstate_win.h"
#include "shell/version.h"

#include <shlwapi.h>

namespace {

// The only instance; MainWindowMutable hands out write access to it, so other modules fill in
// handles such as the history and find bars.
MainWindowState g_main;

// What the children are given at creation to tell the main window things.
TabStripEvents TabStripEventsOfMainWindow() {
    TabStripEvents events;
    events.focusTarget = CurrentEditorForLayout;
    events.moved = MovePageRecord;
    return events;
}

PageStoreHost PageStoreHostOfMainWindow(HWND hwnd) {
    PageStoreHost host;
    host.owner = hwnd;
    // Read from g_main, so CreateTabStrip must already have run; OnCreate keeps that order.
    host.tabStrip = g_main.tabStrip;
    host.readOnlyChanged = ApplyReadOnlyState;
    host.statesChanged = RefreshCheckStates;
    return host;
}

EditorHost EditorHostOfMainWindow() {
    EditorHost host;
    // Editors ask for a relayout through this hook, which sends the main window a WM_SIZE with its
    // current client size.
    host.relayout = RelayoutMainWindow;
    host.pageReadOnly = IsCurrentPageReadOnly;
    return host;
}

// Creation sequence: children are created at zero size and placed by the
// first WM_SIZE. Pages and settings come later, with WMU_LOADSETTINGS.
LRESULT OnCreate(HWND hwnd) {
    // The state is static and outlives a window, so a second start in the same process begins from
    // defaults.
    g_main = MainWindowState();
    ResetWindowShowState();
    g_main.hwnd = hwnd;
    // Shortcuts before menus: the labels carry the key texts.
    g_main.accelerators = LoadShortcuts(hwnd);
    LoadMenus();
    g_main.toolBar = LoadToolBar(hwnd);
    g_main.tabStrip = CreateTabStrip(hwnd, TabStripEventsOfMainWindow());
    AttachPageStore(PageStoreHostOfMainWindow(hwnd));
    CreateTabRowButtons(hwnd);
    // Returning -1 from WM_CREATE makes CreateWindowExA fail and return null.
    if (!CreateEditors(hwnd, EditorHostOfMainWindow())) return -1;
    CreateMainHistoryBar(hwnd);
    CreateMainFindBar(hwnd);
    g_main.statusBar = CreateStatusBar(hwnd);
    ExtendSystemMenu(hwnd);
    RegisterMainDropTarget(hwnd);
    // OnTimer treats every id other than autosave and clipboard retry as this layout timer.
    g_main.layoutTimer = SetTimer(hwnd, kLayoutTimerId, kLayoutTimerPeriod, nullptr);
    StartAutoSave(hwnd);
    return 0;
}

void OnDestroy(HWND hwnd) {
    KillTimer(hwnd, g_main.layoutTimer);
    StopAutoSave();
    // Posts WM_QUIT, which ends the thread's message loop.
    PostQuitMessage(0);
}

// Text copied in this program would vanish with its window; put a plain
// copy on the clipboard so it outlives the process.
void KeepClipboardText(HWND hwnd) {
    if (!OpenClipboard(hwnd)) return;
    HANDLE data = GetClipboardData(CF_TEXT);
    const char* text = data ? static_cast<const char*>(GlobalLock(data)) : nullptr;
    if (text) {
        // The length plus the closing zero: a 5-character text copies 6 bytes.
        SIZE_T size = lstrlenA(text) + 1;
        // The copy leaves the ownership of copy only once SetClipboardData accepts it; if anything
        // fails, copy still owns it.
        UniqueGlobal copy(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size));
        char* target = copy ? static_cast<char*>(GlobalLock(copy.get())) : nullptr;
        if (target) {
            CopyMemory(target, text, size);
            GlobalUnlock(copy.get());
        }
        // Unlock before EmptyClipboard frees the block that was read.
        GlobalUnlock(data);
        if (target) {
            // Reached only with a filled copy, so a failed allocation leaves the clipboard as it
            // was; EmptyClipboard also makes this window the owner, which SetClipboardData needs.
            EmptyClipboard();
            if (SetClipboardData(CF_TEXT, copy.get())) copy.release();
        }
    }
    CloseClipboard();
}

// Close sequence; also reached through IDM_FILE_CLOSE, IDM_FILE_EXIT and
// IDM_TASK_EXIT.
void OnClose(HWND hwnd) {
    // With a tray icon the close box only hides the window.
    if (HasTrayIcon() && !g_main.exitRequested) {
        ShowWindow(hwnd, SW_HIDE);
        return;
    }
    // Nothing is given up while the page's text is not safe in its file.
    if (!SaveCurrentPage()) return;
    // Runs while every child still exists, because SaveSettings reads the bars' visibility and the
    // find texts from the windows.
    SaveSettings();
    if (g_main.exitRequested) RemoveTrayIcon();
    LeaveClipboardChainAtExit(hwnd);
    Shell().uiFont.reset();
    RestoreTabStripProcedure();
    RestoreEditorProcedures();
    // OpenClipboard is given this window, so this runs before DestroyWindow.
    KeepClipboardText(hwnd);
    DestroyWindow(hwnd);
    ReleaseTabStripFont();
}

void OnLoadSettings() {
    LoadSettings();
    // The check states follow whatever LoadSettings showed or hid, so they are refreshed after it.
    RefreshCheckStates();
}

// A second instance asks this one to come to the front.
void OnActivateRequest(HWND hwnd) { BringWindowBack(hwnd); }

void OnTrayNotify(HWND hwnd, UINT mouseMessage) {
    switch (mouseMessage) {
    case WM_LBUTTONDOWN: BringWindowBack(hwnd); break;
    case WM_RBUTTONUP: ShowTrayMenu(hwnd); break;
    default: break;
    }
}

void OnTimer(HWND hwnd, UINT_PTR id) {
    // Every id other than these two goes to the layout timer.
    if (id == kAutoSaveTimerId)
        AutoSaveTick();
    else if (id == kClipboardRetryTimerId)
        OnClipboardRetryTimer(hwnd);
    else
        OnLayoutTimer(hwnd);
}

LRESULT OnQueryEndSession(HWND hwnd) {
    // Sent, not posted, so the exit path, including its saves, runs before the system goes on.
    SendMessageA(hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
    return 0;
}

}  // namespace

const MainWindowState& MainWindow() { return g_main; }
MainWindowState& MainWindowMutable() { return g_main; }

bool RegisterMainWindowClass(HINSTANCE instance) {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = MainWindowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(103));
    wc.hIconSm = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(104), IMAGE_ICON, 16, 16, 0));
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    // A null brush leaves erasing to OnEraseBackground, which fills only the toolbar's place.
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    wc.lpszClassName = kMainWindowClass;
    // A test process starts the program more than once; the class stays.
    return RegisterClassExA(&wc) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CreateMainWindow(HINSTANCE instance) {
    char title[64];
    // wnsprintfA stops at the 64-byte buffer, so a long version string shortens the title instead
    // of running past it.
    wnsprintfA(title, sizeof title, "%s v%s", "Jotwick", FormatVersion(ProgramVersion));
    // There is no WS_VISIBLE: the window stays hidden until the settings decide how it is shown.
    return CreateWindowExA(0, kMainWindowClass, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
}

void RelayoutMainWindow() {
    RECT rc;
    GetClientRect(g_main.hwnd, &rc);
    // SendMessage runs the layout before it returns; a wParam of 0 is SIZE_RESTORED, which the
    // toolbar and the status bar also receive.
    SendMessageA(g_main.hwnd, WM_SIZE, 0, MAKELPARAM(rc.right - rc.left, rc.bottom - rc.top));
}

LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE: return OnCreate(hwnd);
    case WM_DESTROY: OnDestroy(hwnd); return 0;
    case WM_SIZE: OnSizeLayout(hwnd, wParam, lParam); return 0;
    case WM_PAINT: OnPaintFrame(hwnd); return 0;
    case WM_ERASEBKGND: return OnEraseBackground(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_TIMER: OnTimer(hwnd, wParam); return 0;
    case WM_CLOSE: OnClose(hwnd); return 0;
    case WM_QUERYENDSESSION: return OnQueryEndSession(hwnd);
    // A nonzero wParam means the window is being activated; the focus then goes back to the
    // editor.
    case WM_ACTIVATE: if (wParam) FocusCurrentEditor(); return 0;
    case WM_NOTIFY: return OnNotify(hwnd, static_cast<int>(wParam), reinterpret_cast<NMHDR*>(lParam));
    // A command that NoteEditorCommand takes is not handled again as a menu command; otherwise the
    // low word is the command id.
    case WM_COMMAND: if (!NoteEditorCommand(wParam, lParam)) OnCommand(hwnd, LOWORD(wParam)); return 0;
    case WM_SYSCOMMAND: return OnSysCommand(hwnd, wParam, lParam);
    case WM_CONTEXTMENU: return OnContextMenu(hwnd, wParam, lParam);
    case WM_HOTKEY: OnHotKey(hwnd); return 0;
    // ApplyWindowShade gets whether this application is the one being activated.
    case WM_ACTIVATEAPP: ApplyWindowShade(hwnd, wParam != 0); return 0;
    case WMU_LOADSETTINGS: OnLoadSettings(); return 0;
    case WMU_TRAYNOTIFY: OnTrayNotify(hwnd, LOWORD(lParam)); return 0;
    case WMA_ACTIVATE: OnActivateRequest(hwnd); return 0;
    case WM_DRAWCLIPBOARD: return OnDrawClipboard(hwnd, wParam, lParam);
    case WM_CHANGECBCHAIN: return OnChangeClipboardChain(hwnd, wParam, lParam);
    case WMA_DROPNOTIFY: return OnDropNotify(hwnd, wParam, lParam);
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}
