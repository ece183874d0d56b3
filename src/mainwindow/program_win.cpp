#include "mainwindow/program_win.h"

#include "mainwindow/mainwindow_win.h"
#include "shell/singleinstance_win.h"

namespace {

// How long a second start waits for the first instance's window before it
// ends without one: the window exists a moment after the first start reads
// its configuration, unless a question holds it up.
constexpr DWORD kWaitForFirstWindowMs = 5000;

HWND RegisterAndCreate(HINSTANCE instance) {
    RegisterMainWindowClass(instance);
    return CreateMainWindow(instance);
}

// The two modeless bars first, then the shortcuts, then the window.
bool PreTranslate(MSG* msg) {
    const MainWindowState& main = MainWindow();
    if (main.findBar && IsDialogMessageA(main.findBar, msg)) return true;
    if (main.historyBar && IsDialogMessageA(main.historyBar, msg)) return true;
    return main.accelerators && main.hwnd && TranslateAcceleratorA(main.hwnd, main.accelerators, msg);
}

}  // namespace

bool StartUp(HINSTANCE instance, const char* tail, const char* modulePath) {
    ProgramWindow window;
    window.create = RegisterAndCreate;
    window.preTranslate = PreTranslate;
    return StartShell(instance, tail, modulePath, window);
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
