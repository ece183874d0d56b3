/*
 * Sends every shell open request through one replaceable function pointer, ShellExecuteA by
 * default, and builds the help file's path from the program folder.
 */
#include "shell/shellopen_win.h"

#include "common/shellstate_win.h"

#include <shellapi.h>
#include <shlwapi.h>

namespace {

ShellLauncher g_launcher = nullptr;

void ShellExecuteLauncher(HWND owner, const char* verb, const char* file, const char* directory) {
    ShellExecuteA(owner, verb, file, nullptr, directory, SW_SHOWNORMAL);
}

}  // namespace

void SetShellLauncher(ShellLauncher launcher) { g_launcher = launcher; }

void ShellOpen(HWND owner, const char* verb, const char* file, const char* directory) {
    (g_launcher ? g_launcher : ShellExecuteLauncher)(owner, verb, file, directory);
}

void OpenHelpIndex(HWND owner) {
    char path[MAX_PATH + 16] = {};
    // The buffer has room past MAX_PATH for the 15-character help\index.html; wnsprintfA cuts
    // anything longer.
    wnsprintfA(path, sizeof path, "%s%s", Shell().programFolder, "help\\index.html");
    ShellOpen(owner, "open", path, nullptr);
}
