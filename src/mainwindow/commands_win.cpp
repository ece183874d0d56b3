#include "mainwindow/commands_win.h"

#include "editor/editor_win.h"
#include "editor/tabstrip_win.h"
#include "mainwindow/mainwindow_win.h"
#include "pages/pagefile_win.h"
#include "pages/pagenav_win.h"
#include "pages/pagestore_win.h"
#include "settings/options.h"
#include "shell/aboutbox_win.h"

namespace {

void ExitProgram(HWND hwnd) {
    MainWindowMutable().exitRequested = true;
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
}

// New pages come after the current page is safe in its file.
void NewPage() {
    if (LeaveCurrentPage()) return;
    CreateNewPage();
    RefreshCheckStates();
}

// Making a page read-only locks its editor; its unsaved text would then be
// stranded, so the attribute is set only after a successful save (the
// failure has been shown by the save).
void ToggleReadOnly() {
    std::string path = CurrentPageFilePath();
    if (path.empty()) return;
    if (!IsReadOnlyFile(path.c_str())) {
        if (!SaveCurrentPage()) return;
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
    } else {
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_ARCHIVE);
    }
    ApplyReadOnlyState(IsReadOnlyFile(path.c_str()));
    RefreshCheckStates();
}

void DeleteCurrentPage() {
    DeletePage(CurrentPageIndex());
    ScrollTabIntoView();
    RefreshCheckStates();
}

void ShowPageMenuAtCursor() {
    POINT cursor;
    GetCursorPos(&cursor);
    ShowPageMenu(cursor);
}

void ToggleAndRefresh(int& option) {
    ToggleOption(option);
    RefreshCheckStates();
}

}  // namespace

void ApplyReadOnlyState(bool readOnly) {
    SetEditorReadOnly(readOnly);
    RefreshCheckStates();
}

void OnCommand(HWND hwnd, int id) {
    switch (id) {
    case kNewPageButtonId: NewPage(); break;
    case kPageListButtonId: ShowPageMenuAtCursor(); break;
    case IDM_FILE_SAVE: SaveCurrentPage(); break;
    case IDM_FILE_CLOSE: SendMessageA(hwnd, WM_CLOSE, 0, 0); break;
    case IDM_FILE_EXIT: ExitProgram(hwnd); break;
    case IDM_PAGE_NEW: NewPage(); break;
    case IDM_PAGE_PREV: PrevPage(AppOptions().pageRing != 0); break;
    case IDM_PAGE_PREV_R: PrevPage(true); break;
    case IDM_PAGE_PREV_NR: PrevPage(false); break;
    case IDM_PAGE_NEXT: NextPage(AppOptions().pageRing != 0); break;
    case IDM_PAGE_NEXT_R: NextPage(true); break;
    case IDM_PAGE_NEXT_NR: NextPage(false); break;
    case IDM_PAGE_SELECT: ShowPageMenu(CaretScreenPosition()); break;
    case IDM_PAGE_RING: ToggleAndRefresh(AppOptions().pageRing); break;
    case IDM_PAGE_READONLY: ToggleReadOnly(); break;
    case IDM_PAGE_DELETE: DeleteCurrentPage(); break;
    case IDM_HELP_VERSIONINFO: ShowAboutBox(hwnd); break;
    case IDM_TASK_EXIT: ShowWindow(hwnd, SW_SHOW); ExitProgram(hwnd); break;
    default: break;
    }
}
