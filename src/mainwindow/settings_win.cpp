/*
 * Loads the settings file into the main window at start-up and writes the window's state back at
 * exit. LoadSettings resets the kept state, reads and classifies the file, and applies it
 * according to its format; a newer file, or an older one the user refuses, ends the process.
 * SaveSettings reads placement, visibility and find texts from the live windows. Where a bar does
 * not exist, it falls back to the values kept from the file, so those fields come back unchanged.
 * An empty page list gets a new page before LoadSettings returns.
 */
#include "mainwindow/settings_win.h"

#include "configfiles/catalogue_win.h"
#include "configfiles/menus_win.h"
#include "mainwindow/clipwatch_win.h"
#include "mainwindow/layout_win.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/windowstate_win.h"
#include "pages/pagestore_win.h"
#include "common/options.h"
#include "common/records_win.h"
#include "settings/settingsapply.h"
#include "settings/settingsdamage_win.h"
#include "settings/settingsio_win.h"
#include "common/shellstate_win.h"

#include <commctrl.h>

namespace {

// What the file said about windows that this program does not build (yet):
// written back unchanged, never dropped.
struct SettingsState {
    int32_t showHistoryBar = 0;
    int32_t showFindBar = 0;
    char findText[kFindTextSize] = {};
    char replaceText[kFindTextSize] = {};
};

// ApplyRead fills it and SaveSettings reads it; LoadSettings resets it at every load.
SettingsState g_settings;

void ShowIfPresent(HWND window, int32_t visible) {
    if (window) ShowWindow(window, visible ? SW_SHOW : SW_HIDE);
}

bool IsShown(HWND window) { return window && IsWindowVisible(window); }

// GetAsyncKeyState sets the high bit, which makes the value negative, while the key is down right
// now.
bool EscapeHeld() { return GetAsyncKeyState(VK_ESCAPE) < 0; }

void ApplyFirstRun(HWND hwnd) {
    ShowWindow(hwnd, SW_SHOW);
    SetMenu(hwnd, Menus().menuBar);
    TakeTempPlacement();
}

void ApplyShowState(HWND hwnd, const Settings& s, int version) {
    // The plan weighs the file version, the settings, Escape held at start, the hide switch and
    // the tray icon; this function only carries it out in order.
    WindowShowPlan plan = PlanWindowShow(version, s, EscapeHeld(), Shell().switches.hide, HasTrayIcon());
    if (plan.copyToTempPlacement) SetTempPlacement(ToWindowPlacement(s.windowPlacement));
    if (plan.applyPlacement) {
        WINDOWPLACEMENT placement = ToWindowPlacement(plan.placement);
        // SetWindowPlacement takes the structure only with its length filled in.
        placement.length = sizeof(WINDOWPLACEMENT);
        SetWindowPlacement(hwnd, &placement);
    }
    if (plan.firstShow) ShowWindow(hwnd, SW_SHOW);
    if (plan.finalShow == ShowCommand::Show) ShowWindow(hwnd, SW_SHOW);
    if (plan.finalShow == ShowCommand::ShowMaximized) ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    if (plan.warnHideOnly) ShowMessage(hwnd, MessageText(IDS_WARNING_HideOnly), MB_OK | MB_ICONWARNING);
}

// The fields of a file that was read, in the order the windows take them.
void ApplyRead(HWND hwnd, const DecodedSettings& decoded) {
    const Settings& s = decoded.settings;
    const MainWindowState& main = MainWindow();
    // The pages are appended first, but the current page is entered only at the end, once the
    // window is shown and laid out.
    AppendPages(s.pages);
    SetMenu(hwnd, s.showMenuBar ? Menus().menuBar : nullptr);
    SetTopmost(s.showTopmost != 0);
    ShowIfPresent(main.toolBar, s.showToolBar);
    ShowIfPresent(main.newPageButton, s.showNewPageButton);
    ShowIfPresent(main.pageListButton, s.showPageListButton);
    // Version 2 had no find bar to show.
    g_settings.showHistoryBar = s.showHistoryBar;
    // For example, a version-2 file with showFindBar 1 still keeps the bar hidden.
    g_settings.showFindBar = decoded.version == 2 ? 0 : s.showFindBar;
    ShowIfPresent(main.historyBar, g_settings.showHistoryBar);
    ShowIfPresent(main.findBar, g_settings.showFindBar);
    // lstrcpynA copies at most kFindTextSize-1 characters and always ends them with a zero, so a
    // text that is too long is cut.
    lstrcpynA(g_settings.findText, s.findText, kFindTextSize);
    lstrcpynA(g_settings.replaceText, s.replaceText, kFindTextSize);
    if (main.findBar) {
        // These are the same two control ids that SaveSettings reads back.
        SetDlgItemTextA(main.findBar, 1001, g_settings.findText);
        SetDlgItemTextA(main.findBar, 1005, g_settings.replaceText);
    }
    ShowIfPresent(main.statusBar, s.showStatusBar);
    if (WantsTrayIcon(decoded.version, s.showTrayIcon, Shell().switches)) AddTrayIcon();
    // The watch is not taken over as a number: its command joins the chain.
    AppOptions() = s.options;
    AppOptions().toolWatchClip = 0;
    if (s.options.toolWatchClip) StartClipboardWatchAtLoad(hwnd);
    PageStore().newPageDefaults = s.newPageDefaults;
    ApplyShowState(hwnd, s, decoded.version);
    // A negative index enters no page here.
    if (s.currentPageIndex >= 0) {
        LayOutBeforeFirstPage();
        EnterPage(s.currentPageIndex);
    }
}

}  // namespace

void LoadSettings() {
    HWND hwnd = MainWindow().hwnd;
    // Reset so that nothing from an earlier load in the same process is written back.
    g_settings = SettingsState();
    UpgradeSources sources = CurrentUpgradeSources();
    DecodedSettings decoded = ReadSettingsFile(Shell().settingsPath, sources);

    switch (decoded.format) {
    case SettingsFormat::NewerVersion:
        ShowMessage(hwnd, MessageText(IDS_WARNING_NewINIVersion), MB_OK | MB_ICONWARNING);
        // ExitProcess ends the process at once: nothing is saved over the newer file.
        ExitProcess(0);
    case SettingsFormat::NotSettings:
    case SettingsFormat::InvalidVersion:
        // Reported below with the other damage. An unknown version still
        // gets the defaults; a file that is no settings file gets nothing.
        // Either way the window must not stay hidden with no way to reach it.
        AppOptions() = decoded.settings.options;
        PageStore().newPageDefaults = decoded.settings.newPageDefaults;
        ShowWindow(hwnd, SW_SHOW);
        break;
    case SettingsFormat::FirstRun:
        AppOptions() = decoded.settings.options;
        PageStore().newPageDefaults = decoded.settings.newPageDefaults;
        ApplyFirstRun(hwnd);
        break;
    case SettingsFormat::Read:
        // An older file is applied only if the user answers Yes; any other answer ends the process
        // before anything is saved.
        if (decoded.version < kSettingsVersion &&
            ShowMessage(hwnd, MessageText(IDS_WARNING_OldINIVersion), MB_YESNO | MB_ICONWARNING) != IDYES)
            ExitProcess(0);
        ApplyRead(hwnd, decoded);
        break;
    }
    // This runs after whichever case applied the file; in the NotSettings and InvalidVersion
    // cases, the window is already shown by then.
    if (decoded.Damaged()) RecoverFromDamagedSettings(hwnd, decoded);
    if (PageCount() == 0) CreateNewPage();
}

bool SaveSettings() {
    const MainWindowState& main = MainWindow();
    Settings s;
    s.currentPageIndex = CurrentPageIndex();
    // Each record is about 1.5 KB: grown one by one, a thousand pages would
    // be copied over and over at every exit.
    s.pages.reserve(static_cast<size_t>(PageCount()));
    // Each record is copied by value; the reserve above keeps this to a single allocation.
    for (int i = 0, n = PageCount(); i < n; ++i) s.pages.push_back(*PageAt(i));
    // Unless the position is saved automatically, the placement kept in the window show state is
    // written, not the current one.
    WINDOWPLACEMENT placement = WindowShow().tempPlacement;
    if (AppOptions().showAutoSaveWndPos) {
        placement.length = sizeof(WINDOWPLACEMENT);
        GetWindowPlacement(main.hwnd, &placement);
    }
    s.windowPlacement = FromWindowPlacement(placement);
    s.showTopmost = IsTopmost();
    s.showMenuBar = GetMenu(main.hwnd) != nullptr;
    s.showToolBar = IsShown(main.toolBar);
    s.showNewPageButton = IsShown(main.newPageButton);
    s.showPageListButton = IsShown(main.pageListButton);
    s.showStatusBar = IsShown(main.statusBar);
    // Without the bar's window, the value read from the file is written back as it was.
    s.showHistoryBar = main.historyBar ? IsShown(main.historyBar) : g_settings.showHistoryBar;
    s.showFindBar = main.findBar ? IsShown(main.findBar) : g_settings.showFindBar;
    // These are the same control ids that ApplyRead filled.
    if (main.findBar) {
        GetDlgItemTextA(main.findBar, 1001, s.findText, kFindTextSize);
        GetDlgItemTextA(main.findBar, 1005, s.replaceText, kFindTextSize);
    } else {
        lstrcpynA(s.findText, g_settings.findText, kFindTextSize);
        lstrcpynA(s.replaceText, g_settings.replaceText, kFindTextSize);
    }
    s.showTrayIcon = HasTrayIcon();
    s.options = AppOptions();
    s.newPageDefaults = PageStore().newPageDefaults;
    // On a failed write, the user is told and false is returned.
    if (WriteSettingsFile(Shell().settingsPath, s)) return true;
    ShowMessage(main.hwnd, FormatMessageText("SaveSettings:%s", MessageText(IDS_ERROR_CantOpenFile)),
                MB_OK | MB_ICONWARNING);
    return false;
}
