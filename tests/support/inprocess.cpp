/*
 * Runs the program's own start-up and File > Exit path inside the test process, on the test's
 * thread; the running flag tells the caller whether the shutdown steps are still owed.
 */
#include "inprocess.h"

#include "configfiles/commands.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/program_win.h"
#include "shell/startup_win.h"

#include <gtest/gtest.h>

void StartProgramIn(const TempProgramFolder& folder, const char* tail, bool* running) {
    // The folder's module path is handed to StartUp as the program's module path.
    ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), tail, folder.ModulePath().c_str()));
    *running = true;
    PumpMessages(20);
}

void ExitProgram(bool* running) {
    HWND hwnd = MainWindow().hwnd;
    // Sent rather than posted, so the exit has been handled when the call returns and the window
    // check is meaningful.
    SendMessageA(hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
    ASSERT_FALSE(IsWindow(hwnd)) << "exit was refused";
    RunMessageLoop();
    FinishShutdown();
    *running = false;
}
