#include "pages/outsidefiles_win.h"

#include "configfiles/catalogue_win.h"
#include "editor/richedit_win.h"
#include "editor/richstream_win.h"
#include "pages/outsidefiles.h"
#include "pages/pagefile_win.h"
#include "pages/pagestore_win.h"
#include "shell/startup_win.h"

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

size_t ReadFromSource(void* context, char* buffer, size_t capacity) {
    const ChunkSource* source = static_cast<const ChunkSource*>(context);
    size_t produced = 0;
    if (!source->Read(buffer, capacity, &produced)) return kChunkSourceError;
    return produced;
}

bool StreamIntoEditor(void* context, const ChunkSource& source) {
    HWND editor = static_cast<HWND>(context);
    return StreamInFromSource(editor, SF_TEXT, ReadFromSource, const_cast<ChunkSource*>(&source));
}

bool WriteToSink(void* context, const char* data, size_t size) {
    return static_cast<const ChunkSink*>(context)->Write(data, size);
}

bool StreamEditorOut(void* context, const ChunkSink& sink) {
    return StreamOutToSink(static_cast<HWND>(context), SF_TEXT, WriteToSink, const_cast<ChunkSink*>(&sink));
}

}  // namespace

void SetFileDialogFunction(FileDialogFunction function) { g_fileDialog = function ? function : SystemFileDialog; }

bool OpenIntoPage(HWND owner, HWND editor) {
    BackToProgramFolder back;
    char path[MAX_PATH] = {};
    if (!editor || !ChooseFile(owner, false, path)) return false;
    switch (LoadFileText(path, StreamIntoEditor, editor, nullptr)) {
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
    if (!SaveFileAtomically(path, StreamEditorOut, editor)) {
        WarnFile(owner, "SavePageAs", path);
        return false;
    }
    return true;
}
