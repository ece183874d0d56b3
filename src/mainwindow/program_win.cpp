#include "mainwindow/program_win.h"

#include "mainwindow/mainwindow_win.h"

namespace {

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
    char modulePath[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, modulePath, MAX_PATH);
    if (!StartUp(instance, tail, modulePath)) return 0;
    RunMessageLoop();
    FinishShutdown();
    return 0;
}
