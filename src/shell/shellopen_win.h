// What the program hands to the shell to open: web-search addresses and the
// help file. One seam, so tests can see the request and launch nothing.
#pragma once
#include <windows.h>

// The shell's open request: owner (may be none), verb, file or address and
// working directory (may be none); shown normally. ShellExecuteA unless
// replaced.
using ShellLauncher = void (*)(HWND owner, const char* verb, const char* file, const char* directory);
void SetShellLauncher(ShellLauncher launcher);  // nullptr: the default

// Passes the request to the launcher; a failed launch is not reported.
void ShellOpen(HWND owner, const char* verb, const char* file, const char* directory);

// Opens help\index.html of the program folder with the "open" verb.
void OpenHelpIndex(HWND owner);
