// The program's entry: everything else lives in the core library so that
// tests can run the same start-up in their own process.
#include "common/cmdline.h"
#include "mainwindow/program_win.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    ExitProcess(static_cast<UINT>(RunJotwick(instance, CommandLineTail(GetCommandLineA()))));
}
