#include "shell/startup_win.h"

#include "configfiles/catalogue_win.h"
#include "configfiles/messagebox_win.h"
#include "common/windowids.h"
#include "common/fileio_win.h"
#include "shell/linklabel_win.h"

#include <ole2.h>
#include <shlwapi.h>

#include <string>

namespace {

ProgramWindow g_window;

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
    if (!SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(LOGFONTA), &Shell().uiLogFont, 0)) {
        GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(LOGFONTA), &Shell().uiLogFont);
    }
    Shell().uiFont.reset(CreateFontIndirectA(&Shell().uiLogFont));
}

void DiscardUiFont() {
    Shell().uiFont.reset();
}

void ResolvePaths(const char* modulePath) {
    PathParts parts = SplitPath(modulePath);
    wnsprintfA(Shell().programFolder, MAX_PATH, "%s%s", parts.drive, parts.dir);
    wnsprintfA(Shell().settingsPath, MAX_PATH, "%s%s%s", parts.drive, parts.dir, "JK.ini");
}

// config\ beside the program; an older layout called it _config\ and is
// moved once. Without it the program has no texts at all, so say which path
// is missing instead of ending silently.
bool PrepareConfigFolder() {
    char folder[MAX_PATH];
    char oldFolder[MAX_PATH];
    wnsprintfA(folder, MAX_PATH, "%s%s", Shell().programFolder, "config\\");
    wnsprintfA(oldFolder, MAX_PATH, "%s_%s", Shell().programFolder, "config\\");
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
    wnsprintfA(folder, MAX_PATH, "%s%s", Shell().programFolder, "memo\\");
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

bool StartShell(HINSTANCE instance, const char* tail, const char* modulePath, const ProgramWindow& window) {
    // A second start only wakes the first; it reads and writes nothing.
    if (HWND running = FindWindowA(kMainWindowClass, nullptr)) {
        PostMessageA(running, WMA_ACTIVATE, 0, 0);
        return false;
    }
    Shell() = ShellState();
    g_window = window;
    Shell().switches = ParseSwitches(tail);
    Shell().instance = instance;
    Shell().heap = GetProcessHeap();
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
    // Nothing is saved yet, so every save file of ours is a crash's left-over
    // (the settings file's beside the program, the pages' in memo\).
    RemoveStaleSaveFiles(Shell().programFolder);
    RemoveStaleSaveFiles((std::string(Shell().programFolder) + "memo\\").c_str());
    Shell().richEdit = LoadLibraryA("riched20.dll");
    OleInitialize(nullptr);
    HWND main = g_window.create ? g_window.create(instance) : nullptr;
    if (!main) {
        FinishShutdown();
        DiscardUiFont();
        return false;
    }
    SendMessageA(main, WMU_LOADSETTINGS, 0, 0);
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
        RouteMessage(msg);
    }
}

void RouteMessage(MSG& msg) {
    if (g_window.preTranslate && g_window.preTranslate(&msg)) return;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

void FinishShutdown() {
    OleUninitialize();
    if (Shell().richEdit) FreeLibrary(Shell().richEdit);
    Shell().richEdit = nullptr;
}
