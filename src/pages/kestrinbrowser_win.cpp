// The system's folder browser for the import. Apart from the rest of the
// import because <shlobj.h> declares a Shell class that clashes with the
// shell state's accessor.
#include "pages/kestrinimport_win.h"

#include "pages/kestrinimport.h"

#include <shlobj.h>

#include <string>

namespace {

bool IsFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

int CALLBACK KestrinBrowseCallback(HWND browser, UINT msg, LPARAM lParam, LPARAM data) {
    switch (msg) {
    case BFFM_INITIALIZED:
        SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, data);
        break;
    case BFFM_SELCHANGED: {
        char path[MAX_PATH] = {};
        // A selection without a path (a virtual folder) leaves OK as it is.
        // Posted, not sent: Wine's browser sets OK by its own rule after the
        // callback returns, which would undo a sent message; the posted one
        // comes after that (on Windows it is the same, a moment later).
        if (SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(lParam), path))
            PostMessageA(browser, BFFM_ENABLEOK, 0, IsFile(KestrinIniPath(path)) ? TRUE : FALSE);
        break;
    }
    default:
        break;
    }
    return 0;
}

bool BrowseForKestrinFolder(HWND owner, const char* title, const char* preselected, char (&chosen)[MAX_PATH]) {
    IMalloc* allocator = nullptr;
    if (FAILED(SHGetMalloc(&allocator)) || !allocator) return false;
    BROWSEINFOA browse = {};
    browse.hwndOwner = owner;
    browse.lpszTitle = title;
    browse.ulFlags = BIF_RETURNONLYFSDIRS;
    browse.lpfn = KestrinBrowseCallback;
    browse.lParam = reinterpret_cast<LPARAM>(preselected);
    LPITEMIDLIST item = SHBrowseForFolderA(&browse);
    bool ok = false;
    if (item) {
        ok = SHGetPathFromIDListA(item, chosen) != FALSE;
        allocator->Free(item);
    }
    allocator->Release();
    return ok;
}
