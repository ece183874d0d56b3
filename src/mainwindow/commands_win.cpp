/*
 * Maps each command number that reaches the main window to its handler, most of which live in the
 * editing, finding, window and page modules. Many cases only flip an option flag through
 * ToggleOptionAndRefresh. Commands that change what the page or editor allow end with
 * RefreshCheckStates, which gathers a fresh snapshot and then updates the menus and toolbar. A
 * command number with no case does nothing.
 */
#include "mainwindow/commands_win.h"

#include "editor/editor_win.h"
#include "editor/findbar_win.h"
#include "editor/tabstrip_win.h"
#include "mainwindow/editcommands_win.h"
#include "mainwindow/findcommands_win.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/websearch_win.h"
#include "mainwindow/windowcommands_win.h"
#include "common/fileio_win.h"
#include "pages/jumptoline_win.h"
#include "pages/kestrinimport_win.h"
#include "pages/outsidefiles_win.h"
#include "pages/pagenav_win.h"
#include "pages/pagestore_win.h"
#include "common/options.h"
#include "shell/aboutbox_win.h"
#include "shell/shellopen_win.h"

#include <richedit.h>

namespace {

void ExitProgram(HWND hwnd) {
    // The flag is set before WM_CLOSE because the close handling runs inside this SendMessageA and
    // must already see it. IDM_FILE_CLOSE sends the same message without setting the flag.
    MainWindowMutable().exitRequested = true;
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
}

// New pages come after the current page is safe in its file.
void NewPage() {
    // A true return from LeaveCurrentPage ends the command, with no page created and no refresh.
    if (LeaveCurrentPage()) return;
    CreateNewPage();
    RefreshCheckStates();
}

// Making a page read-only locks its editor; its unsaved text would then be
// stranded, so the attribute is set only after a successful save (the
// failure has been shown by the save).
void ToggleReadOnly() {
    std::string path = CurrentPageFilePath();
    // A page without a file path has no attribute to change, so the command does nothing.
    if (path.empty()) return;
    if (!IsReadOnlyFile(path.c_str())) {
        if (!SaveCurrentPage()) return;
        // ARCHIVE is passed together with READONLY because SetFileAttributesA replaces the file's
        // whole attribute set.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
    } else {
        // Clearing read-only writes ARCHIVE alone, so any other attribute the file had is dropped.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_ARCHIVE);
    }
    // The editor follows the attribute the file reports after the change, not the one asked for.
    // If SetFileAttributesA fails, the page still agrees with its file.
    ApplyReadOnlyState(IsReadOnlyFile(path.c_str()));
    RefreshCheckStates();
}

void DeleteCurrentPage() {
    // Deletes whichever page is current when the command arrives; the tab strip is scrolled only
    // after the set of pages has changed.
    DeletePage(CurrentPageIndex());
    ScrollTabIntoView();
    RefreshCheckStates();
}

void ShowPageMenuAtCursor() {
    POINT cursor;
    GetCursorPos(&cursor);
    // The page-list button opens the page menu at the mouse cursor, while IDM_PAGE_SELECT opens it
    // at the caret.
    ShowPageMenu(cursor);
}

}  // namespace

void ApplyReadOnlyState(bool readOnly) {
    // The editor and the find bar are both switched before the check states are computed, so the
    // snapshot sees the new state.
    SetEditorReadOnly(readOnly);
    SetFindBarReadOnly(readOnly);
    RefreshCheckStates();
}

// Commands whose work lies in parts not built yet (open and save as, the
// history bar, the clipboard watch, jump to line, the page dialogs
// and page list, the import) fall to the default and do nothing for now.
void OnCommand(HWND hwnd, int id) {
    // A reference, so each ToggleOptionAndRefresh flips the stored option itself.
    Options& options = AppOptions();
    const MainWindowState& main = MainWindow();
    switch (id) {
    // The new-page button and IDM_PAGE_NEW share NewPage and its leave-first rule.
    case kNewPageButtonId: NewPage(); break;
    case kPageListButtonId: ShowPageMenuAtCursor(); break;
    case IDM_FILE_NEW: ClearPage(hwnd); break;
    case IDM_FILE_OPEN: OpenFileIntoPage(hwnd); break;
    case IDM_FILE_SAVE: SaveCurrentPage(); break;
    case IDM_FILE_SAVEAS: SavePageAs(hwnd, CurrentEditor()); break;
    case IDM_FILE_RELOAD: break;
    case IDM_FILE_CLOSE: SendMessageA(hwnd, WM_CLOSE, 0, 0); break;
    case IDM_FILE_EXIT: ExitProgram(hwnd); break;
    case IDM_EDIT_UNDO: SendToEditor(EM_UNDO); break;
    case IDM_EDIT_REDO: SendToEditor(EM_REDO); break;
    case IDM_EDIT_CUT: SendToEditorAndRefresh(WM_CUT); break;
    case IDM_EDIT_COPY: SendToEditorAndRefresh(WM_COPY); break;
    case IDM_EDIT_PASTE: SendToEditor(WM_PASTE); break;
    case IDM_EDIT_DELETE: SendToEditor(WM_CLEAR); break;
    case IDM_EDIT_FIND: FindCommand(); break;
    case IDM_EDIT_FINDNEXT: FindNextCommand(); break;
    case IDM_EDIT_REPLACE: ReplaceCommand(); break;
    case IDM_EDIT_JUMPTOLINE: JumpToLine(hwnd, CurrentEditor()); break;
    case IDM_EDIT_WEBSEARCH1:
    case IDM_EDIT_WEBSEARCH2:
    case IDM_EDIT_WEBSEARCH3:
    case IDM_EDIT_WEBSEARCH4:
    // All five web-search ids share one handler, which receives the id to tell them apart.
    case IDM_EDIT_WEBSEARCH5: RunWebSearch(CurrentEditor(), id); break;
    case IDM_EDIT_SELECTALL: SelectAllAndAutoCopy(); break;
    case IDM_EDIT_DATEANDTIME: InsertDateAndTime(); break;
    case IDM_EDIT_IMEON: ToggleImeOpenStatus(hwnd); break;
    case IDM_EDIT_RECONVERT: PressConvertKey(); break;
    case IDM_FORMAT_WRAP: ToggleWordWrap(); break;
    case IDM_FORMAT_FONT: ChoosePageFont(hwnd); break;
    case IDM_SHOW_TOPMOST: ToggleTopmostCommand(); break;
    case IDM_SHOW_WINDOWSHADE: ToggleOptionAndRefresh(options.showWindowShade); break;
    case IDM_SHOW_MB: ToggleMenuBar(hwnd); break;
    case IDM_SHOW_MB_SYS: break;  // only the system menu's item does something
    case IDM_SHOW_TB: ToggleChildWindow(main.toolBar); break;
    case IDM_SHOW_CNPBUTTON: ToggleChildWindow(main.newPageButton); break;
    case IDM_SHOW_TAB: ToggleTabRowOption(); break;
    case IDM_SHOW_PLB: ToggleChildWindow(main.pageListButton); break;
    // The grep bar has no window, and GatherAppState always reports it hidden, so only the layout
    // and check states are redone.
    case IDM_SHOW_GB: RelayoutAndRefresh(); break;
    case IDM_SHOW_FB: ToggleFindBar(); break;
    case IDM_SHOW_SB: ToggleChildWindow(main.statusBar); break;
    case IDM_SHOW_DIALOG_FILE_NEW: ToggleOptionAndRefresh(options.showDialogFileNew); break;
    case IDM_SHOW_DIALOG_PAGE_DELETE: ToggleOptionAndRefresh(options.showDialogPageDelete); break;
    case IDM_SHOW_TTI: ToggleTrayIconCommand(); break;
    case IDM_SHOW_SAVEPOS: break;
    case IDM_SHOW_TMPSAVEWNDPOS: StoreTempPlacement(hwnd); break;
    case IDM_SHOW_AUTOLOADWNDPOS: ToggleOptionAndRefresh(options.showAutoLoadWndPos); break;
    case IDM_SHOW_AUTOSAVEWNDPOS: ToggleOptionAndRefresh(options.showAutoSaveWndPos); break;
    case IDM_PAGE_NEW: NewPage(); break;
    // Plain previous and next follow the pageRing option. The _R and _NR variants pass true or
    // false whatever the option says.
    case IDM_PAGE_PREV: PrevPage(options.pageRing != 0); break;
    case IDM_PAGE_PREV_R: PrevPage(true); break;
    case IDM_PAGE_PREV_NR: PrevPage(false); break;
    case IDM_PAGE_NEXT: NextPage(options.pageRing != 0); break;
    case IDM_PAGE_NEXT_R: NextPage(true); break;
    case IDM_PAGE_NEXT_NR: NextPage(false); break;
    case IDM_PAGE_SELECT: ShowPageMenu(CaretScreenPosition()); break;
    case IDM_PAGE_RING: ToggleOptionAndRefresh(options.pageRing); break;
    case IDM_PAGE_READONLY: ToggleReadOnly(); break;
    case IDM_PAGE_DELETE: DeleteCurrentPage(); break;
    case IDM_TOOL_AUTOIMEON: ToggleOptionAndRefresh(options.toolAutoImeOn); break;
    // Off, read-only and always map to modes 0, 1 and 2.
    case IDM_TOOL_AC_OFF: SetAutoCopyMode(0); break;
    case IDM_TOOL_AC_READONLY: SetAutoCopyMode(1); break;
    case IDM_TOOL_AC_ALWAYS: SetAutoCopyMode(2); break;
    case IDM_TOOL_AUTOLOADCURPOS: ToggleOptionAndRefresh(options.toolAutoLoadCurPos); break;
    case IDM_TOOL_IMPORT_KN: ImportKestrinFolder(hwnd, nullptr); break;
    case IDM_HELP_INDEX: OpenHelpIndex(hwnd); break;
    case IDM_HELP_VERSIONINFO: ShowAboutBox(hwnd); break;
    case IDM_TASK_SHOWHIDE: TaskShowHide(hwnd); break;
    case IDM_TASK_SHOW: TaskShow(hwnd); break;
    case IDM_TASK_HIDE: TaskHide(hwnd); break;
    // The window is made visible before the exit request, because this command can come from the
    // tray menu while the window is hidden.
    case IDM_TASK_EXIT: ShowWindow(hwnd, SW_SHOW); ExitProgram(hwnd); break;
    case IDM_FIND_CASESENSITIVE: ToggleOptionAndRefresh(options.findCaseSensitive); break;
    case IDM_FIND_SEARCHBYWORD: ToggleOptionAndRefresh(options.findSearchByWord); break;
    case IDM_CH_CLIPHIST: ToggleOptionAndRefresh(options.chClipHist); break;
    case IDM_CH_DIRECTPASTE: ToggleOptionAndRefresh(options.chDirectPaste); break;
    case IDM_CH_CRLFAFTERPASTE: ToggleOptionAndRefresh(options.chCrlfAfterPaste); break;
    case IDM_CH_OWNWATCH: ToggleOptionAndRefresh(options.chOwnWatch); break;
    // Any other number, including the commands listed above as not built yet, is ignored.
    default: break;
    }
}
