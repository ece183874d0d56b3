#include "shell/startup_win.h"

#include "configfiles/catalogue_win.h"
#include "configfiles/messagebox_win.h"
#include "mainwindow/mainwindow_win.h"
#include "shell/linklabel_win.h"
#include "shell/singleinstance_win.h"

#include <ole2.h>
#include <shlwapi.h>

namespace {

ShellState g_shell;

// How long a second start waits for the first instance's window before it
// ends without one: the window exists a moment after the first start reads
// its configuration, unless a question holds it up.
constexpr DWORD kWaitForFirstWindowMs = 5000;

// Existence is tested on the name without its closing backslash: with it,
// a file in the folder's place reads as "nothing there", and start-up would
// go on without a folder at all.
DWORD AttributesOfFolderPath(const char* folder) {
    char path[MAX_PATH];
    lstrcpynA(path, folder, MAX_PATH);
    int n = lstrlenA(path);
    if (n > 0 && path[n - 1] == '\\') path[n - 1] = '\0';
    return GetFileAttributesA(path);
}

bool PathExists(const char* folder) { return AttributesOfFolderPath(folder) != INVALID_FILE_ATTRIBUTES; }

bool IsFolder(const char* folder) {
    DWORD attributes = AttributesOfFolderPath(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void LoadUiFont() {
    if (!SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(LOGFONTA), &g_shell.uiLogFont, 0)) {
        GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(LOGFONTA), &g_shell.uiLogFont);
    }
    g_shell.uiFont = CreateFontIndirectA(&g_shell.uiLogFont);
}

void DiscardUiFont() {
    if (g_shell.uiFont) DeleteObject(g_shell.uiFont);
    g_shell.uiFont = nullptr;
}

void ResolvePaths(const char* modulePath) {
    PathParts parts = SplitPath(modulePath);
    wnsprintfA(g_shell.programFolder, MAX_PATH, "%s%s", parts.drive, parts.dir);
    wnsprintfA(g_shell.settingsPath, MAX_PATH, "%s%s%s", parts.drive, parts.dir, "JK.ini");
}

// config\ beside the program; an older layout called it _config\ and is
// moved once. Without it the program has no texts at all, so say which path
// is missing instead of ending silently.
bool PrepareConfigFolder() {
    char folder[MAX_PATH];
    char oldFolder[MAX_PATH];
    wnsprintfA(folder, MAX_PATH, "%s%s", g_shell.programFolder, "config\\");
    wnsprintfA(oldFolder, MAX_PATH, "%s_%s", g_shell.programFolder, "config\\");
    if (!PathExists(folder)) {
        if (MoveFileA(oldFolder, folder)) return true;
        ShowStartupError("Jotwick cannot start: this folder is missing.\n\n%s", folder);
        return false;
    }
    if (IsFolder(folder)) return true;
    ShowStartupError("Jotwick cannot start: this path is not a folder.\n\n%s", folder);
    return false;
}

bool PrepareMemoFolder() {
    char folder[MAX_PATH];
    wnsprintfA(folder, MAX_PATH, "%s%s", g_shell.programFolder, "memo\\");
    if (!PathExists(folder)) {
        const char* question =
            FormatMessageText("%s\n%s", MessageText(IDS_MemoDirNotFound), MessageText(IDS_MemoDirRequired));
        if (ShowMessage(nullptr, question, MB_YESNO) != IDYES) return false;
        CreateDirectoryA(folder, nullptr);
        return true;
    }
    if (IsFolder(folder)) return true;
    ShowMessage(nullptr, MessageText(IDS_ERROR_CantCreateMemoDir), MB_ICONERROR);
    return false;
}

}  // namespace

ShellState& Shell() { return g_shell; }

bool StartUp(HINSTANCE instance, const char* tail, const char* modulePath) {
    // A second start only wakes the first; it reads and writes nothing.
    if (HWND running = FindWindowA(kMainWindowClass, nullptr)) {
        PostMessageA(running, WMA_ACTIVATE, 0, 0);
        return false;
    }
    g_shell = ShellState();
    g_shell.switches = ParseSwitches(tail);
    g_shell.instance = instance;
    g_shell.heap = GetProcessHeap();
    LoadUiFont();
    ResolvePaths(modulePath);

    ClearMessageCatalogue();
    if (!PrepareConfigFolder() || !LoadMessageCatalogue()) {
        DiscardUiFont();
        return false;
    }
    RegisterLinkLabelClass(instance);
    if (!PrepareMemoFolder()) {
        DiscardUiFont();
        return false;
    }
    g_shell.richEdit = LoadLibraryA("riched20.dll");
    OleInitialize(nullptr);
    RegisterMainWindowClass(instance);

    HWND window = CreateMainWindow(instance);
    if (!window) {
        FinishShutdown();
        DiscardUiFont();
        return false;
    }
    SendMessageA(window, WMU_LOADSETTINGS, 0, 0);
    return true;
}

int RunMessageLoop() {
    MSG msg;
    for (;;) {
        BOOL result = GetMessageA(&msg, nullptr, 0, 0);
        if (result == 0) return static_cast<int>(msg.wParam);
        if (result == -1) {
            ShowMessageBox(nullptr, MessageText(IDS_ERROR_OnProcessingMessage), "Jotwick", MB_ICONERROR);
            return 0;
        }
        // The two modeless bars first, then the shortcuts, then the window.
        const MainWindowState& main = MainWindow();
        if (main.findBar && IsDialogMessageA(main.findBar, &msg)) continue;
        if (main.historyBar && IsDialogMessageA(main.historyBar, &msg)) continue;
        if (main.accelerators && main.hwnd && TranslateAcceleratorA(main.hwnd, main.accelerators, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void FinishShutdown() {
    OleUninitialize();
    if (g_shell.richEdit) FreeLibrary(g_shell.richEdit);
    g_shell.richEdit = nullptr;
}

int RunJotwick(HINSTANCE instance, const char* tail) {
    // Before anything else: two starts at once both pass the window check
    // in StartUp, since neither has a window yet.
    SingleInstance single;
    if (!single.Claim(kMainWindowClass, WMA_ACTIVATE, kWaitForFirstWindowMs)) return 0;
    char modulePath[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, modulePath, MAX_PATH);
    if (!StartUp(instance, tail, modulePath)) return 0;
    RunMessageLoop();
    single.Release();
    FinishShutdown();
    return 0;
}
