// The running program with the clipboard watch on captures a text that a
// real X program (xclip) puts on the clipboard, and a second copy of the
// same text makes a second entry.
#include "processdriver.h"
#include "testsupport.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr DWORD kWait = 20000;
constexpr int kWatchClip = 40062;  // IDM_TOOL_WATCHCLIP

HWND g_found = nullptr;
BOOL CALLBACK FindList(HWND child, LPARAM) {
    char name[64] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpA(name, "SysListView32") == 0 && GetDlgCtrlID(child) == 1002) {
        g_found = child;
        return FALSE;
    }
    return TRUE;
}

int EntryCount(HWND list) { return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); }

// xclip, a native X program, started by Wine from its Unix path; it reads
// the text from a file and owns the clipboard selection in the background.
// A file both sides see: /tmp of the host is Z:\tmp here.
std::string XclipFileName() { return "jotwick_xclip_" + std::to_string(GetCurrentProcessId()) + ".txt"; }

bool CopyWithXclip(const std::string& text) {
    const std::string name = XclipFileName();
    if (FILE* f = fopen(("Z:\\tmp\\" + name).c_str(), "wb")) {
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
    } else {
        return false;
    }
    std::string command = "Z:\\usr\\bin\\xclip -selection clipboard -i /tmp/" + name;
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
    WaitForSingleObject(pi.hProcess, 5000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    // The file stays until the test ends: the process Wine hands back can end
    // before xclip itself has read it.
    return true;
}

// Waits until the history holds more than `count` entries, and lets late
// notices of the same copy arrive. Wine's clipboard manager sometimes turns
// one X copy into two clipboard updates, each a notice of its own, so a copy
// adds at least one entry, not exactly one.
int WaitForMoreThan(HWND list, int count) {
    for (int i = 0; i < 500 && EntryCount(list) <= count; ++i) Sleep(10);
    Sleep(200);
    return EntryCount(list);
}

TEST(Clipboard, ATextCopiedByAnXProgramIsCapturedEachTime) {
    // A copy left by an earlier program (an X program keeps serving its copy
    // until someone else takes the clipboard) must not arrive during the test.
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    PumpMessages(200);
    TempProgramFolder folder;
    InstallProgram(folder);
    ProgramProcess program;
    ASSERT_TRUE(program.Start(folder));
    HWND main = program.WaitForWindow("Jotwick_Class", kWait);
    ASSERT_NE(main, nullptr);
    for (int i = 0; i < 1000 && !PageShown(main); ++i) Sleep(10);
    EnumChildWindows(main, FindList, 0);
    HWND list = g_found;
    ASSERT_NE(list, nullptr) << "the history bar's list";

    // A window of this process in front: the copies are another program's.
    HWND front = CreateWindowExA(0, "Static", "front", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 400, 200, 100,
                                 nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(front);
    PumpMessages(100);
    ASSERT_EQ(GetForegroundWindow(), front);

    SendMessageA(main, WM_COMMAND, kWatchClip, 0);
    PumpMessages(300);  // joining the chain settles
    const int start = EntryCount(list);
    ASSERT_TRUE(CopyWithXclip("copied in X")) << "xclip could not be started";
    const int first = WaitForMoreThan(list, start);
    EXPECT_GT(first, start) << "the first copy is captured";
    ASSERT_TRUE(CopyWithXclip("copied in X"));
    EXPECT_GT(WaitForMoreThan(list, first), first) << "a second copy of the same text makes a new entry";

    DestroyWindow(front);
    DeleteFileA(("Z:\\tmp\\" + XclipFileName()).c_str());
    PostMessageA(main, WM_COMMAND, 40007, 0);  // IDM_FILE_EXIT
    EXPECT_TRUE(program.WaitForExit(kWait));
}

}  // namespace
