#include "pages/pagestore_win.h"

#include "configfiles/catalogue_win.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "editor/richstream_win.h"
#include "editor/statusbar_win.h"
#include "editor/tabstrip_win.h"
#include "mainwindow/commands_win.h"
#include "mainwindow/mainwindow_win.h"
#include "pages/pagefile_win.h"
#include "pages/pagenames.h"
#include "pages/pagenames_win.h"
#include "settings/options.h"
#include "settings/records_win.h"
#include "shell/startup_win.h"

#include <commctrl.h>

#include <cstring>
#include <new>
#include <vector>

namespace {

PageStoreState g_store;

HWND Tabs() { return MainWindow().tabStrip; }

// Records are zero-filled heap blocks of the record's full size, like the
// page entries of the settings file.
Page* NewPageRecord(const Page& from) {
    void* block = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(Page));
    if (!block) return nullptr;
    Page* page = new (block) Page(from);
    return page;
}

void FreePageRecord(Page* page) {
    if (page) HeapFree(GetProcessHeap(), 0, page);
}

void InsertTab(int position, Page* page) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = page->pageName;
    item.lParam = reinterpret_cast<LPARAM>(page);
    SendMessageA(Tabs(), TCM_INSERTITEMA, position, reinterpret_cast<LPARAM>(&item));
}

void SetTabText(int index, const char* text) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(text);
    SendMessageA(Tabs(), TCM_SETITEMA, index, reinterpret_cast<LPARAM>(&item));
}

void ShowPageWarning(const char* operation) {
    ShowMessage(MainWindow().hwnd,
                FormatMessageText("%s:%s\n\n%s", operation, MessageText(IDS_ERROR_CantOpenFile),
                                  MessageText(IDS_PleaseSaveAs)),
                MB_OK | MB_ICONWARNING);
}

void ShowFileTimes(const FileTimes& times) {
    SetStatusBarText(1, TimeText(IDS_CreateTime, times.creation).c_str());
    SetStatusBarText(2, TimeText(IDS_LastWriteTime, times.lastWrite).c_str());
}

void ApplyPageOptions(const Page& page) {
    SetUrlDetect(page.urlDetect != 0);
    SwitchWrap(page.wordWrap != 0, false);
    ApplyPageFont(ToLogFontA(page.pageFont));
    SetTabWidth(page.tabWidth);
}

// The file's bytes, handed to the editor as it asks for them.
size_t ReadFromFile(void* context, char* buffer, size_t capacity) {
    const ChunkSource* source = static_cast<const ChunkSource*>(context);
    size_t produced = 0;
    if (!source->Read(buffer, capacity, &produced)) return kChunkSourceError;
    return produced;
}

struct LoadContext {
    const Page* page;
    bool streamed;
};

bool StreamFileIntoEditor(void* context, const ChunkSource& source) {
    LoadContext* load = static_cast<LoadContext*>(context);
    ApplyPageOptions(*load->page);
    SetWindowTextA(CurrentEditor(), "");
    load->streamed = StreamInFromSource(CurrentEditor(), SF_TEXT, ReadFromFile,
                                        const_cast<ChunkSource*>(&source));
    return load->streamed;
}

bool WriteToSink(void* context, const char* data, size_t size) {
    return static_cast<const ChunkSink*>(context)->Write(data, size);
}

bool StreamEditorOut(void* context, const ChunkSink& sink) {
    (void)context;
    return StreamOutToSink(CurrentEditor(), SF_TEXT, WriteToSink, const_cast<ChunkSink*>(&sink));
}

void FinishLoad(const std::string& path) {
    RichEdit_SetModify(CurrentEditor(), false);
    ApplyReadOnlyState(IsReadOnlyFile(path.c_str()));
}

}  // namespace

PageStoreState& PageStore() { return g_store; }

int PageCount() { return Tabs() ? static_cast<int>(SendMessageA(Tabs(), TCM_GETITEMCOUNT, 0, 0)) : 0; }

int CurrentPageIndex() { return Tabs() ? static_cast<int>(SendMessageA(Tabs(), TCM_GETCURSEL, 0, 0)) : -1; }

Page* PageAt(int index) {
    if (index < 0 || index >= PageCount()) return nullptr;
    TCITEMA item = {};
    item.mask = TCIF_PARAM;
    if (!SendMessageA(Tabs(), TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&item))) return nullptr;
    return reinterpret_cast<Page*>(item.lParam);
}

Page* CurrentPage() { return PageAt(CurrentPageIndex()); }

std::string PageFilePathOf(int index) {
    const Page* page = PageAt(index);
    if (!page) return std::string();
    return PageFilePath(Shell().programFolder, page->pageName, page->txtExtension);
}

std::string CurrentPageFilePath() { return PageFilePathOf(CurrentPageIndex()); }

bool IsCurrentPageReadOnly() { return IsReadOnlyFile(CurrentPageFilePath().c_str()); }

void AppendPageTab(const Page& page) {
    if (Page* record = NewPageRecord(page)) InsertTab(PageCount(), record);
}

void AddPage(const char* name) {
    std::vector<uint32_t> numbers;
    for (int i = 0, n = PageCount(); i < n; ++i) numbers.push_back(PageAt(i)->pageNumber);
    const NewPageDefaults& defaults = g_store.newPageDefaults;
    Page page;
    page.pageNumber = NextPageNumber(numbers.data(), numbers.size());
    lstrcpynA(page.pageName, name, kPageNameSize);
    page.txtExtension = defaults.txtExtension;
    page.tabWidth = defaults.tabWidth;
    page.wordWrap = defaults.wordWrap;
    page.urlDetect = defaults.urlDetect;
    page.pageFont = defaults.pageFont;
    Page* record = NewPageRecord(page);
    if (!record) return;
    int index = PageCount();
    InsertTab(index, record);
    // A selection made by the program sends no notification.
    SendMessageA(Tabs(), TCM_SETCURSEL, index, 0);
    EnterCurrentPage();
}

void CreateNewPage() {
    std::string name = MakeNewPageFile(Shell().programFolder, g_store.newPageDefaults);
    AddPage(name.c_str());
}

void LoadPage(int index) {
    const Page* page = PageAt(index);
    if (!page) return;
    std::string path = PageFilePathOf(index);
    LoadContext load = {page, false};
    FileTimes times;
    FileReadResult result = LoadFileText(path.c_str(), StreamFileIntoEditor, &load, &times);
    if (result != FileReadResult::Done) {
        ShowPageWarning("LoadPage");
        // Show the page empty and unmodified: the previous page's text must
        // never be saved into this page's file.
        if (result == FileReadResult::CannotOpen) ApplyPageOptions(*page);
        SetWindowTextA(CurrentEditor(), "");
        FinishLoad(path);
        SetStatusBarText(1, "");
        SetStatusBarText(2, "");
        FocusCurrentEditor();
        return;
    }
    FinishLoad(path);
    if (AppOptions().toolAutoLoadCurPos) {
        Page* current = PageAt(index);
        RichEdit_SetSel(CurrentEditor(), current->selStart, current->selEnd);
        // Only the low 16 bits travel in the scroll message.
        SendMessageA(CurrentEditor(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, current->scrollPos & 0xFFFF), 0);
    }
    ShowFileTimes(times);
    RefreshCheckStates();
    FocusCurrentEditor();
}

bool SavePage(int index) {
    Page* page = PageAt(index);
    if (!page) {
        ShowMessage(MainWindow().hwnd, FormatMessageText("SavePage:%s", MessageText(IDS_ERROR_InvalidTabPosition)),
                    MB_OK | MB_ICONWARNING);
        return false;
    }
    HWND editor = CurrentEditor();
    CHARRANGE selection = RichEdit_GetSel(editor);
    page->selStart = selection.cpMin;
    page->selEnd = selection.cpMax;
    SCROLLINFO scroll = {};
    scroll.cbSize = sizeof scroll;
    scroll.fMask = SIF_RANGE | SIF_POS;
    GetScrollInfo(editor, SB_VERT, &scroll);
    page->scrollPos = scroll.nPos;
    if (!RichEdit_GetModify(editor)) return true;

    std::string path = PageFilePathOf(index);
    if (!SaveFileAtomically(path.c_str(), StreamEditorOut, nullptr)) {
        ShowPageWarning("SavePage");
        return false;
    }
    RichEdit_SetModify(editor, false);
    FileTimes times;
    if (GetFileTimes(path.c_str(), &times)) ShowFileTimes(times);
    return true;
}

void LoadCurrentPage() { LoadPage(CurrentPageIndex()); }

bool SaveCurrentPage() { return SavePage(CurrentPageIndex()); }

bool LeaveCurrentPage() {
    NoteTabActivity();
    return !SaveCurrentPage();
}

void EnterCurrentPage() { LoadCurrentPage(); }

void EnterPage(int index) {
    if (index < 0 || index >= PageCount()) return;
    // A selection made by the program sends no notification.
    SendMessageA(Tabs(), TCM_SETCURSEL, index, 0);
    EnterCurrentPage();
}

bool SelectPage(int index) {
    if (index < 0 || index >= PageCount()) return false;
    if (LeaveCurrentPage()) return false;
    SendMessageA(Tabs(), TCM_SETCURSEL, index, 0);
    EnterCurrentPage();
    return true;
}

bool DeletePage(int index) {
    int count = PageCount();
    if (count <= 1 || index < 0 || index >= count) return false;
    std::string path = PageFilePathOf(index);
    if (IsReadOnlyFile(path.c_str())) return false;
    if (AppOptions().showDialogPageDelete &&
        ShowMessage(MainWindow().hwnd, MessageText(IDS_WARNING_DeletePage), MB_YESNO | MB_ICONWARNING) != IDYES)
        return false;
    DeleteFileA(path.c_str());
    FreePageRecord(PageAt(index));
    SendMessageA(Tabs(), TCM_DELETEITEM, index, 0);
    int next = index < count - 1 ? index : count - 2;
    SendMessageA(Tabs(), TCM_SETCURSEL, next, 0);
    LoadCurrentPage();
    return true;
}

bool RenamePage(HWND owner, int index, const char* name, int txtExtension) {
    Page* page = PageAt(index);
    if (!page) return false;
    std::string oldPath = PageFilePathOf(index);
    std::string newPath = PageFilePath(Shell().programFolder, name, txtExtension);
    // A change of letter case alone renames too: the strings differ.
    if (oldPath != newPath && !MoveFileA(oldPath.c_str(), newPath.c_str())) {
        ShowMessage(owner, MessageText(IDS_ERROR_OnRenameFile), MB_OK | MB_ICONERROR);
        return false;
    }
    lstrcpynA(page->pageName, name, kPageNameSize);
    page->txtExtension = txtExtension;
    SetTabText(index, page->pageName);
    return true;
}

void ReleaseAllPages() {
    for (int i = PageCount() - 1; i >= 0; --i) {
        FreePageRecord(PageAt(i));
        SendMessageA(Tabs(), TCM_DELETEITEM, i, 0);
    }
}
