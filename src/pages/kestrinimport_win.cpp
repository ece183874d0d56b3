#include "pages/kestrinimport_win.h"

#include "common/fileio_win.h"
#include "common/shellstate_win.h"
#include "configfiles/catalogue_win.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "pages/kestrinimport.h"
#include "pages/pagestore_win.h"
#include "pages/pagetext_win.h"

#include <string>

namespace {

constexpr DWORD kProfileValueSize = MAX_PATH;

ChooseFolderFunction g_chooseFolder = BrowseForKestrinFolder;

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string ProfileValue(const std::string& profile, const std::string& key) {
    char value[kProfileValueSize] = {};
    GetPrivateProfileStringA(kKestrinSection, key.c_str(), "", value, kProfileValueSize, profile.c_str());
    return value;
}

uint64_t FileSizeOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

struct MemoContext {
    uint64_t fileSize;
    bool pageMade;
};

// Runs once the memo's file is open: only then is there a page to make.
bool MakePageFromMemo(void* context, const ChunkSource& source) {
    MemoContext& memo = *static_cast<MemoContext*>(context);
    CreateNewPage();
    memo.pageMade = true;
    HWND editor = CurrentEditor();
    PageTextIn text;
    const bool read = StreamPageTextIn(editor, source, memo.fileSize, nullptr, &text);
    // The memo's text is a change of the new page, to be saved into its file
    // (a stream that replaces the text may clear the flag).
    RichEdit_SetModify(editor, true);
    return read;
}

}  // namespace

void SetChooseFolderFunction(ChooseFolderFunction function) {
    g_chooseFolder = function ? function : BrowseForKestrinFolder;
}

int ImportKestrinFolder(HWND owner, OfferPageName offerName) {
    const std::string preselected = PreselectedKestrinFolder(Shell().programFolder, IsFolder);
    char folder[MAX_PATH] = {};
    if (!g_chooseFolder(owner, MessageText(IDS_SelectKestrinFolder), preselected.c_str(), folder)) return 0;
    // The page that is current keeps its unsaved text in its own file before
    // the first new page takes the editor; if that cannot be done, the
    // import must not go on and replace the text.
    if (!SaveCurrentPage()) return 0;

    const std::string profile = KestrinIniPath(folder);
    int made = 0;
    for (int k = 0;; ++k) {
        const std::string memoPath = KestrinMemoPath(folder, ProfileValue(profile, MemoFileKey(k)));
        MemoContext memo = {FileSizeOf(memoPath), false};
        const FileReadResult read = LoadFileText(memoPath.c_str(), MakePageFromMemo, &memo, nullptr);
        if (!memo.pageMade) break;  // the list ends at the first memo that cannot be opened
        ++made;
        if (read != FileReadResult::Done) {
            ShowMessage(owner,
                        FormatMessageText("ImportKestrinFolder:%s\n\n%s", MessageText(IDS_ERROR_CantOpenFile),
                                          memoPath.c_str()),
                        MB_OK | MB_ICONWARNING);
            break;
        }
        // A page whose text is not in its file would be emptied by the next
        // new page; the failure has been shown by the save.
        if (!SaveCurrentPage()) break;
        if (offerName) offerName(owner, CurrentPageIndex(), ProfileValue(profile, MemoTitleKey(k)).c_str());
    }
    return made;
}
