#include "mainwindow/commands_win.h"

#include "editor/editor_win.h"
#include "mainwindow/mainwindow_win.h"
#include "shell/aboutbox_win.h"

namespace {

void ExitProgram(HWND hwnd) {
    MainWindowMutable().exitRequested = true;
    SendMessageA(hwnd, WM_CLOSE, 0, 0);
}

}  // namespace

void ApplyReadOnlyState(bool readOnly) {
    SetEditorReadOnly(readOnly);
    RefreshCheckStates();
}

void OnCommand(HWND hwnd, int id) {
    switch (id) {
    case IDM_FILE_CLOSE: SendMessageA(hwnd, WM_CLOSE, 0, 0); break;
    case IDM_FILE_EXIT: ExitProgram(hwnd); break;
    case IDM_HELP_VERSIONINFO: ShowAboutBox(hwnd); break;
    case IDM_TASK_EXIT: ShowWindow(hwnd, SW_SHOW); ExitProgram(hwnd); break;
    default: break;
    }
}
