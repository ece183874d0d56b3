#include "pages/outsidefiles_win.h"

#include "common/fileio_win.h"
#include "common/shellstate_win.h"
#include "configfiles/catalogue_win.h"
#include "editor/richedit_win.h"
#include "pages/outsidefiles.h"
#include "pages/pagestore_win.h"
#include "pages/pagetext_win.h"

#include <cstddef>

namespace {

// The record in the size every Windows version takes, without the members
// later versions added (Windows reads its first member to know the size).
constexpr DWORD kOpenFileNameSize = 76;
static_assert(offsetof(OPENFILENAMEA, lpTemplateName) + sizeof(LPCSTR) == kOpenFileNameSize, "the short OPENFILENAMEA");

BOOL SystemFileDialog(OPENFILENAMEA* dialog, bool save) {
    return save ? GetSaveFileNameA(dialog) : GetOpenFileNameA(dialog);
}

FileDialogFunction g_fileDialog = SystemFileDialog;

// The file dialogs may leave the process in the folder the user browsed to;
// every relative path of the program (config\, memo\) counts from the
// program's folder, so every way out goes back there.
struct BackToProgramFolder {
    ~BackToProgramFolder() { SetCurrentDirectoryA(Shell().programFolder); }
};

// Asks for a file name; false when the user cancelled.
bool ChooseFile(HWND owner, bool save, char (&path)[MAX_PATH]) {
    const std::string filter = OutsideFileFilter(MessageText(IDS_TextFileFilter), MessageText(IDS_AllFileFilter));
    OPENFILENAMEA dialog;
    ZeroMemory(&dialog, sizeof dialog);
    dialog.lStructSize = kOpenFileNameSize;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.Flags = OFN_OVERWRITEPROMPT;
    dialog.lpstrDefExt = kOutsideFileExtension;
    return g_fileDialog(&dialog, save) != FALSE;
}

void WarnFile(HWND owner, const char* operation, const char* path) {
    ShowMessage(owner, FormatMessageText("%s:%s\n\n%s", operation, MessageText(IDS_ERROR_CantOpenFile), path),
                MB_OK | MB_ICONWARNING);
}

uint64_t FileSizeOf(const char* path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return 0;
    return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

struct OpenContext {
    HWND editor;
    uint64_t fileSize;
};

// An outside file is read as a page file is: its mark, if any, tells its
// encoding, and its text arrives in the editor whatever its size.
bool StreamIntoEditor(void* context, const ChunkSource& source) {
    const OpenContext& open = *static_cast<const OpenContext*>(context);
    PageTextIn text;
    return StreamPageTextIn(open.editor, source, open.fileSize, nullptr, &text);
}

}  // namespace

void SetFileDialogFunction(FileDialogFunction function) { g_fileDialog = function ? function : SystemFileDialog; }

bool OpenIntoPage(HWND owner, HWND editor) {
    BackToProgramFolder back;
    char path[MAX_PATH] = {};
    if (!editor || !ChooseFile(owner, false, path)) return false;
    OpenContext open = {editor, FileSizeOf(path)};
    switch (LoadFileText(path, StreamIntoEditor, &open, nullptr)) {
    case FileReadResult::CannotOpen:
        WarnFile(owner, "OpenPage", path);
        return false;
    case FileReadResult::Failed:
        // Part of the file may be in the editor: never let that half reach
        // the page's file. The page is shown again as its file has it.
        WarnFile(owner, "OpenPage", path);
        LoadCurrentPage();
        return false;
    case FileReadResult::Done:
        break;
    }
    // The text read in is a change of the page, to be saved into its own
    // file (some rich edits clear the flag when a stream replaces the text).
    RichEdit_SetModify(editor, true);
    return true;
}

bool SavePageAs(HWND owner, HWND editor) {
    BackToProgramFolder back;
    char path[MAX_PATH] = {};
    if (!editor || !ChooseFile(owner, true, path)) return false;
    // The copy takes the form the page's own file would get: the page's
    // encoding and line ends, and UTF-8 with its mark when the ANSI code
    // page cannot hold the text.
    PageTextForm form = PageStore().currentForm;
    if (!SavePageText(path, editor, &form)) {
        WarnFile(owner, "SavePageAs", path);
        return false;
    }
    return true;
}
