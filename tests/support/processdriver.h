// Starting the staged Jotwick.exe in a program folder of a test's own, and
// watching its windows from outside, as a user would see them.
#pragma once
#include <windows.h>

#include <string>

#include "testsupport.h"

// Copies the staged Jotwick.exe into the folder.
void InstallProgram(const TempProgramFolder& folder);

class ProgramProcess {
public:
    ProgramProcess() = default;
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool Start(const TempProgramFolder& folder, const std::string& arguments = "");
    // Starts Jotwick.exe of any program folder (given with its trailing backslash).
    bool Start(const std::string& folder, const std::string& arguments = "");
    DWORD Id() const { return info_.dwProcessId; }
    HANDLE Handle() const { return info_.hProcess; }
    // Ends the process at once, as a crash or a kill -9 would: nothing of
    // the program runs any more. True once it has ended.
    bool Kill();
    // Waits for the process to end; false on time-out.
    bool WaitForExit(DWORD ms);
    DWORD ExitCode() const;
    // The first visible top-level window of the given class that belongs to
    // the process, waiting up to ms; nullptr when none appears.
    HWND WaitForWindow(const char* className, DWORD ms, bool mustBeVisible = true) const;

private:
    PROCESS_INFORMATION info_ = {};
};

// Start-up is over once the current page is loaded: its file times stand in
// the status bar of the program's main window.
bool PageShown(HWND main);

// Waits up to ten seconds for PageShown.
bool WaitForPageLoaded(HWND main);

// The visible editor of the program's main window.
HWND VisibleEditor(HWND main);

// A window's text (up to 255 characters), read across processes.
std::string TextOf(HWND window);

// The text of a standard message box (its static text control).
std::string MessageBoxText(HWND box);
