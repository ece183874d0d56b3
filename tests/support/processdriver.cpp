/*
 * Runs the staged executable as a child process per ProgramProcess and observes it through its
 * process handle and top-level window enumeration. Start fills info_, which every other member
 * reads. A ProgramProcess that was never started holds null handles, and its destructor then does
 * nothing; a started one still running is terminated with code 1, and both handles are closed.
 */
#include "processdriver.h"

#include <commctrl.h>

void InstallProgram(const TempProgramFolder& folder) {
    // FALSE overwrites a copy already there; a failed copy is not reported.
    CopyFileA(WinPath(JOTWICK_STAGE_DIR "/Jotwick.exe").c_str(), folder.ModulePath().c_str(), FALSE);
}

ProgramProcess::~ProgramProcess() {
    if (info_.hProcess) {
        // Only a process still running is terminated; the destructor's code 1 differs from the 9
        // that Kill uses.
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 1);
        CloseHandle(info_.hProcess);
        CloseHandle(info_.hThread);
    }
}

bool ProgramProcess::Start(const TempProgramFolder& folder, const std::string& arguments) {
    return Start(folder.Path(), arguments);
}

bool ProgramProcess::Start(const std::string& folder, const std::string& arguments) {
    // The folder must end in a backslash: "C:\t\" gives "C:\t\Jotwick.exe".
    std::string module = folder + "Jotwick.exe";
    // The module path is quoted so paths with spaces stay one argument; the space after it is
    // added even when arguments is empty.
    std::string commandLine = "\"" + module + "\" " + arguments;
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    // The child starts in its program folder and inherits no handles; data() gives the writable
    // buffer that CreateProcessA requires.
    return CreateProcessA(module.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                          &si, &info_) != FALSE;
}

bool ProgramProcess::Kill() {
    if (!info_.hProcess) return false;
    TerminateProcess(info_.hProcess, 9);
    return WaitForExit(10000);
}

bool ProgramProcess::WaitForExit(DWORD ms) { return WaitForSingleObject(info_.hProcess, ms) == WAIT_OBJECT_0; }

DWORD ProgramProcess::ExitCode() const {
    // STILL_ACTIVE stays when the query fails, so a failed query reads as still running.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

namespace {
struct WindowSearch {
    DWORD pid;
    const char* className;
    bool mustBeVisible;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND hwnd, LPARAM lParam) {
    WindowSearch* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    char cls[64] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (pid == search->pid && lstrcmpA(cls, search->className) == 0 &&
        (!search->mustBeVisible || IsWindowVisible(hwnd))) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}
}  // namespace

HWND ProgramProcess::WaitForWindow(const char* className, DWORD ms, bool mustBeVisible) const {
    DWORD start = GetTickCount();
    for (;;) {
        WindowSearch search = {info_.dwProcessId, className, mustBeVisible, nullptr};
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found) return search.found;
        // Polls every 20 ms by waiting on the process, and gives up early once the process has
        // ended, since its windows can no longer appear.
        if (GetTickCount() - start > ms) return nullptr;
        if (WaitForSingleObject(info_.hProcess, 20) == WAIT_OBJECT_0) return nullptr;
    }
}

std::string MessageBoxText(HWND box) {
    char text[1024] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    return text;
}

bool PageShown(HWND main) {
    HWND status = FindWindowExA(main, nullptr, "msctls_statusbar32", nullptr);
    // Only part 1 of the status bar is read; SB_GETTEXTLENGTH returns the length in its low word.
    return status && LOWORD(SendMessageA(status, SB_GETTEXTLENGTHA, 1, 0)) > 0;
}

bool WaitForPageLoaded(HWND main) {
    // 1000 tries of 10 ms each: about ten seconds.
    for (int i = 0; i < 1000; ++i) {
        if (PageShown(main)) return true;
        Sleep(10);
    }
    return false;
}

HWND VisibleEditor(HWND main) {
    // The first visible RichEdit20A child in sibling order wins.
    for (HWND child = FindWindowExA(main, nullptr, "RichEdit20A", nullptr); child;
         child = FindWindowExA(main, child, "RichEdit20A", nullptr))
        if (IsWindowVisible(child)) return child;
    return nullptr;
}

std::string TextOf(HWND window) {
    char text[256] = {};
    // WM_GETTEXT rather than GetWindowTextA, which does not fetch the text of controls in another
    // process.
    SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}
