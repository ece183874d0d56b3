/*
 * Helpers for tests: path mapping, folder copy, delete and listing, temporary program folders,
 * scripted message boxes, message pumping, menu capture, clipboard access and font lookup.
 * TempProgramFolder creates a fresh folder named from the process id and a counter, optionally
 * seeds it with the source config folder and an empty memo folder, and deletes it recursively on
 * destruction. ScriptedMessageBoxes and WatchPopupMenu each work through one global, so only one
 * of each can be active at a time.
 */
#include "testsupport.h"

#include "configfiles/messagebox_win.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

std::string WinPath(const std::string& unixPath) {
    // A Unix-style path is mapped onto drive Z:, e.g. "/src/config" becomes "Z:\src\config".
    std::string path = "Z:" + unixPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

void CopyFolder(const std::string& from, const std::string& to) {
    // The destination is created first; this failing because it already exists is ignored, as are
    // every other copy error.
    CreateDirectoryA(to.c_str(), nullptr);
    WIN32_FIND_DATAA fd;
    HANDLE find = FindFirstFileA((from + "\\*").c_str(), &fd);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        std::string name = fd.cFileName;
        // "." and ".." are skipped, or the walk would recurse into the folder itself and its
        // parent.
        if (name == "." || name == "..") continue;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            CopyFolder(from + "\\" + name, to + "\\" + name);
        else
            CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), FALSE);
    } while (FindNextFileA(find, &fd));
    FindClose(find);
}

void DeleteFolder(const std::string& path) {
    WIN32_FIND_DATAA fd;
    HANDLE find = FindFirstFileA((path + "\\*").c_str(), &fd);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::string name = fd.cFileName;
            if (name == "." || name == "..") continue;
            std::string child = path + "\\" + name;
            // Attributes such as read-only are cleared first so the deletes are not refused.
            SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                DeleteFolder(child);
            else
                DeleteFileA(child.c_str());
        } while (FindNextFileA(find, &fd));
        FindClose(find);
    }
    // The folder goes last, after its contents; if anything is left, the call fails silently.
    RemoveDirectoryA(path.c_str());
}

TempProgramFolder::TempProgramFolder(bool withMemo, bool withConfig) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // Counter plus process id keeps names apart between folders of one process and between
    // concurrent test processes.
    static unsigned counter = 0;
    char name[MAX_PATH];
    wsprintfA(name, "%sjotwick-test-%lu-%u\\", temp, GetCurrentProcessId(), ++counter);
    path_ = name;
    // A leftover folder with the same name is removed; the trailing backslash is dropped because
    // DeleteFolder appends its own "\*".
    DeleteFolder(path_.substr(0, path_.size() - 1));
    if (!CreateDirectoryA(path_.c_str(), nullptr)) throw std::runtime_error("cannot create " + path_);
    if (withConfig) CopyFolder(WinPath(JOTWICK_SOURCE_DIR "/config"), path_ + "config");
    if (withMemo) CreateDirectoryA((path_ + "memo").c_str(), nullptr);
}

TempProgramFolder::~TempProgramFolder() { DeleteFolder(path_.substr(0, path_.size() - 1)); }

void TempProgramFolder::WriteFile(const std::string& relative, const std::string& bytes) const {
    // No sharing while the file is open, and CREATE_ALWAYS truncates an existing file; a short
    // write is not detected.
    HANDLE h = CreateFileA(File(relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write " + relative);
    DWORD written = 0;
    ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
}

std::string TempProgramFolder::ReadFile(const std::string& relative) const {
    HANDLE h = CreateFileA(File(relative).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // A missing or unopenable file yields an empty string, just as an empty file does.
    if (h == INVALID_HANDLE_VALUE) return std::string();
    std::string bytes(GetFileSize(h, nullptr), '\0');
    DWORD read = 0;
    ::ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(h);
    // Trimmed to the bytes actually read.
    bytes.resize(read);
    return bytes;
}

bool TempProgramFolder::Exists(const std::string& relative) const {
    return GetFileAttributesA(File(relative).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> TempProgramFolder::Listing() const { return ListFolder(path_); }

std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::function<void(const std::string&)> walk = [&](const std::string& rel) {
        WIN32_FIND_DATAA fd;
        // rel is empty or ends in a backslash, and folder must end in one, so the pattern is well
        // formed; Listing passes path_, which does.
        HANDLE find = FindFirstFileA((folder + rel + "*").c_str(), &fd);
        if (find == INVALID_HANDLE_VALUE) return;
        do {
            std::string name = fd.cFileName;
            if (name == "." || name == "..") continue;
            names.push_back(rel + name);
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) walk(rel + name + "\\");
        } while (FindNextFileA(find, &fd));
        FindClose(find);
    };
    walk("");
    // Sorted so comparisons do not depend on enumeration order; a folder's name sorts before its
    // contents, e.g. "memo" before "memo\a".
    std::sort(names.begin(), names.end());
    return names;
}

// Set by the constructor and read by the static Hook; a second instance would replace the first.
static ScriptedMessageBoxes* g_scripted = nullptr;

ScriptedMessageBoxes::ScriptedMessageBoxes() {
    g_scripted = this;
    SetMessageBoxHook(&ScriptedMessageBoxes::Hook);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    SetMessageBoxHook(nullptr);
    g_scripted = nullptr;
}

int ScriptedMessageBoxes::Hook(HWND owner, const char* text, const char* caption, UINT type) {
    // Every box is recorded, with a null text or caption stored as empty.
    g_scripted->boxes_.push_back({owner, text ? text : "", caption ? caption : "", type});
    // Answers are used in order; once none remain, each further box gets IDOK.
    if (g_scripted->answers_.empty()) return IDOK;
    int answer = g_scripted->answers_.front();
    g_scripted->answers_.pop_front();
    return answer;
}

void PumpMessages(DWORD ms) {
    DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {  // leave it for the loop under test
                PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // A do-while, so even ms == 0 drains the queue once.
        Sleep(5);
    } while (GetTickCount() - start < ms);
}

std::string WindowText(HWND hwnd) {
    char text[1024] = {};
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

// Every 30 ms any open menu is ended, so a menu's modal loop cannot hold a test.
static void CALLBACK EndAnyMenu(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }

AutoCloseMenus::AutoCloseMenus() : timer_(SetTimer(nullptr, 0, 30, EndAnyMenu)) {}

AutoCloseMenus::~AutoCloseMenus() { KillTimer(nullptr, timer_); }

static ShownMenu g_shown;

static LRESULT CALLBACK WatchMenus(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT* cwp = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // Only the first popup initialised during the action is recorded.
    if (code == HC_ACTION && cwp->message == WM_INITMENUPOPUP && !g_shown.menu)
        g_shown.menu = reinterpret_cast<HMENU>(cwp->wParam);
    // When the menu loop goes idle, lParam is the menu window; its rectangle is taken and the menu
    // is ended so the action returns.
    if (code == HC_ACTION && cwp->message == WM_ENTERIDLE && cwp->wParam == MSGF_MENU) {
        GetWindowRect(reinterpret_cast<HWND>(cwp->lParam), &g_shown.rect);
        EndMenu();
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

ShownMenu WatchPopupMenu(const std::function<void()>& action) {
    // Reset first, so an action that shows no menu returns null and an empty rectangle rather than
    // an older result.
    g_shown = ShownMenu();
    // Hooks only this thread's window procedures, for the length of the action.
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchMenus, nullptr, GetCurrentThreadId());
    action();
    UnhookWindowsHookEx(hook);
    return g_shown;
}

std::string ClipboardText() {
    std::string text;
    // "<busy>" tells a clipboard that could not be opened apart from an empty one.
    if (!OpenClipboard(nullptr)) return "<busy>";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(data))) {
            text = p;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void SetClipboardText(const char* text) {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    // The size includes the terminating NUL.
    SIZE_T size = lstrlenA(text) + 1;
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size)) {
        CopyMemory(GlobalLock(block), text, size);
        GlobalUnlock(block);
        // After a successful SetClipboardData the system owns the block; after a failure it is
        // still ours and is freed.
        if (!SetClipboardData(CF_TEXT, block)) GlobalFree(block);
    }
    CloseClipboard();
}

namespace {

struct FaceSearch {
    std::string preferred;
    std::string first;
    bool preferredListed = false;
};

int CALLBACK CollectFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM context) {
    FaceSearch* search = reinterpret_cast<FaceSearch*>(context);
    // Vertical faces ("@...") are left out of the font dialog.
    if (!(type & TRUETYPE_FONTTYPE) || font->lfFaceName[0] == '@') return 1;
    if (search->preferred == font->lfFaceName) search->preferredListed = true;
    if (search->first.empty()) search->first = font->lfFaceName;
    return 1;
}

}  // namespace

std::string ListedFontFace(const char* preferred) {
    FaceSearch search;
    search.preferred = preferred ? preferred : "";
    LOGFONTA query = {};
    // DEFAULT_CHARSET with an empty face name enumerates every font family.
    query.lfCharSet = DEFAULT_CHARSET;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExA(screen, &query, CollectFace, reinterpret_cast<LPARAM>(&search), 0);
    ReleaseDC(nullptr, screen);
    // The preferred face when it is listed, otherwise the first qualifying face, or empty when
    // none qualifies.
    return search.preferredListed ? search.preferred : search.first;
}
