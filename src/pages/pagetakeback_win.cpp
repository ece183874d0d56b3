#include "pages/pagetakeback_win.h"

#include "pages/pagestore_win.h"
#include "pages/pagetakeback.h"
#include "common/handles_win.h"
#include "common/shellstate_win.h"

#include <shlwapi.h>

#include <string>
#include <vector>

namespace {

// The plain files of memo\. Hidden and system files are the system's own
// (desktop.ini, thumbnail caches), never pages a user made.
std::vector<std::string> PlainFilesOfMemoFolder() {
    char pattern[MAX_PATH];
    // The pattern matches every entry of memo\, "." and ".." included; those carry the directory
    // attribute and drop out with the other folders.
    wnsprintfA(pattern, MAX_PATH, "%s%s", Shell().programFolder, "memo\\*");
    std::vector<std::string> names;
    WIN32_FIND_DATAA found = {};
    UniqueFindHandle find(FindFirstFileA(pattern, &found));
    // With no folder or a failed search the listing is empty, so nothing is taken back.
    if (!find) return names;
    const DWORD skipped = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    do {
        if (!(found.dwFileAttributes & skipped)) names.push_back(found.cFileName);
    } while (FindNextFileA(find.get(), &found));
    return names;
}

}  // namespace

int TakeBackUnlistedPages() {
    std::vector<Page> pages;
    // The pages are copied out in index order; their file names and numbers are what the new pages
    // must not repeat.
    for (int i = 0, n = PageCount(); i < n; ++i) pages.push_back(*PageAt(i));
    const std::vector<Page> taken = PagesToTakeBack(PlainFilesOfMemoFolder(), pages, PageStore().newPageDefaults);
    AppendPages(taken);
    return static_cast<int>(taken.size());
}
