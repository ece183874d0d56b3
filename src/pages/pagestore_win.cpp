#include "pages/pagestore_win.h"

#include "configfiles/catalogue_win.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "editor/richstream_win.h"
#include "editor/statusbar_win.h"
#include "editor/tabstrip_win.h"
#include "common/fileio_win.h"
#include "pages/autosave_win.h"
#include "pages/pagenames.h"
#include "pages/pagenames_win.h"
#include "common/options.h"
#include "common/records_win.h"
#include "common/windowids.h"
#include "common/shellstate_win.h"
#include "pages/pagetabs_win.h"
#include "pages/pagetext_win.h"

#include <commctrl.h>

#include <cstring>
#include <vector>

namespace {

PageStoreState g_store;

HWND Tabs() { return g_store.host.tabStrip; }

HWND Owner() { return g_store.host.owner; }

// The tab strip shows the list: the same pages in the same order, the
// current page selected (a selection by the program sends no notification).
// The tabs of a long list beyond what can be seen may still be on their way.
void ShowCurrentOnStrip() {
    if (!Tabs() || g_store.pages.Current() < 0) return;
    ShowPageTabsThrough(g_store.pages.Current());
    Tab_SetCurSel(Tabs(), g_store.pages.Current());
}

void StatesChanged() {
    if (g_store.host.statesChanged) g_store.host.statesChanged();
}

void ShowPageWarning(const char* operation) {
    ShowMessage(Owner(),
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

struct LoadContext {
    const Page* page;
    uint64_t fileSize;
    PageTextIn text;
    bool slow;
};

void NoteTooLargePage() {
    ShowMessage(Owner(), FormatMessageText("LoadPage:%s", MessageText(IDS_WARNING_PageTooLarge)),
                MB_OK | MB_ICONINFORMATION);
}

// A page this large takes seconds to load: before it starts, the window is
// drawn (with the page's options and an empty editor); the stream itself
// shows the wait cursor while it runs.
constexpr ULONGLONG kSlowLoadBytes = 1024 * 1024;

void DrawWindowBeforeSlowLoad() {
    if (IsWindowVisible(Owner()))
        RedrawWindow(Owner(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

bool StreamFileIntoEditor(void* context, const ChunkSource& source) {
    LoadContext* load = static_cast<LoadContext*>(context);
    ApplyPageOptions(*load->page);
    if (load->slow) DrawWindowBeforeSlowLoad();
    return StreamPageTextIn(CurrentEditor(), source, load->fileSize, NoteTooLargePage, &load->text);
}

uint64_t FileSizeOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

void FinishLoad(const std::string& path) {
    RichEdit_SetModify(CurrentEditor(), false);
    bool readOnly = IsReadOnlyFile(path.c_str()) || g_store.currentTooLarge;
    if (g_store.host.readOnlyChanged) g_store.host.readOnlyChanged(readOnly);
}

}  // namespace

PageStoreState& PageStore() { return g_store; }

const PageList& Pages() { return g_store.pages; }

void AttachPageStore(const PageStoreHost& host) {
    g_store.host = host;
    g_store.pages.Clear();
    AttachPageTabs(host.tabStrip, &g_store.pages);
}

int PageCount() { return g_store.pages.Count(); }

int CurrentPageIndex() { return g_store.pages.Current(); }

Page* PageAt(int index) { return g_store.pages.At(index); }

Page* CurrentPage() { return g_store.pages.CurrentPage(); }

std::string PageFilePathOf(int index) {
    const Page* page = PageAt(index);
    if (!page) return std::string();
    return PageFilePath(Shell().programFolder, page->pageName, page->txtExtension);
}

std::string CurrentPageFilePath() { return PageFilePathOf(CurrentPageIndex()); }

bool IsCurrentPageReadOnly() { return g_store.currentTooLarge || IsReadOnlyFile(CurrentPageFilePath().c_str()); }

void AppendPages(const std::vector<Page>& pages) {
    for (const Page& page : pages) g_store.pages.Add(page);
    ShowCurrentOnStrip();
}

void AppendPageTab(const Page& page) {
    CompletePageTabs();
    int index = g_store.pages.Add(page);
    if (Tabs()) Tab_InsertItem(Tabs(), index, PageAt(index)->pageName);
    ShowCurrentOnStrip();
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
    CompletePageTabs();
    int index = g_store.pages.Add(page);
    if (Tabs()) Tab_InsertItem(Tabs(), index, PageAt(index)->pageName);
    g_store.pages.Select(index);
    ShowCurrentOnStrip();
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
    const uint64_t fileSize = FileSizeOf(path);
    LoadContext load = {page, fileSize, PageTextIn(), fileSize >= kSlowLoadBytes};
    FileTimes times;
    FileReadResult result = LoadFileText(path.c_str(), StreamFileIntoEditor, &load, &times);
    g_store.currentForm = load.text.form;
    g_store.currentTooLarge = result == FileReadResult::Done && load.text.tooLarge;
    if (result != FileReadResult::Done) {
        g_store.currentForm = PageTextForm();
        ShowPageWarning("LoadPage");
        // Show the page empty and unmodified: the previous page's text must
        // never be saved into this page's file.
        if (result == FileReadResult::CannotOpen) ApplyPageOptions(*page);
        SetWindowTextA(CurrentEditor(), "");
        FinishLoad(path);
        SetStatusBarText(1, "");
        SetStatusBarText(2, "");
        NoteCurrentPageLoaded(false);
        FocusCurrentEditor();
        return;
    }
    FinishLoad(path);
    NoteCurrentPageLoaded(true);
    if (AppOptions().toolAutoLoadCurPos) {
        Page* current = PageAt(index);
        RichEdit_SetSel(CurrentEditor(), current->selStart, current->selEnd);
        // Only the low 16 bits travel in the scroll message.
        SendMessageA(CurrentEditor(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, current->scrollPos & 0xFFFF), 0);
    }
    ShowFileTimes(times);
    StatesChanged();
    FocusCurrentEditor();
}

namespace {

// Whether a failure to write is shown: the automatic save shows it once,
// then stays quiet until a save succeeds.
enum class SaveWarning { Show, Quiet };
// Whether the page stays shown after the save. A page being left has the
// next page's file times put in its place at once: its own new ones are not
// drawn first (each part of the status bar is drawn as it is set).
enum class AfterSave { Stay, Leave };

bool SavePageWith(int index, SaveWarning warning, AfterSave after = AfterSave::Stay) {
    Page* page = PageAt(index);
    if (!page) {
        NoteCurrentPageSaveFailed();
        if (warning == SaveWarning::Show)
            ShowMessage(Owner(), FormatMessageText("SavePage:%s", MessageText(IDS_ERROR_InvalidTabPosition)),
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
    if (!RichEdit_GetModify(editor)) {
        NoteCurrentPageSaved(false);
        return true;
    }

    std::string path = PageFilePathOf(index);
    PageTextForm form = g_store.currentForm;
    if (!SavePageText(path.c_str(), editor, &form)) {
        // Noted first: the box pumps messages, and the status bar is to say
        // "not saved" while it is up.
        NoteCurrentPageSaveFailed();
        if (warning == SaveWarning::Show) ShowPageWarning("SavePage");
        return false;
    }
    // The file now starts with the mark of its form, and loads as such.
    g_store.currentForm = form;
    RichEdit_SetModify(editor, false);
    NoteCurrentPageSaved(true);
    FileTimes times;
    if (after == AfterSave::Stay && GetFileTimes(path.c_str(), &times)) ShowFileTimes(times);
    return true;
}

}  // namespace

bool SavePage(int index) { return SavePageWith(index, SaveWarning::Show); }

bool SaveCurrentPageSilently() { return SavePageWith(CurrentPageIndex(), SaveWarning::Quiet); }

void LoadCurrentPage() { LoadPage(CurrentPageIndex()); }

bool SaveCurrentPage() { return SavePage(CurrentPageIndex()); }

bool LeaveCurrentPage() {
    NoteTabActivity();
    return !SavePageWith(CurrentPageIndex(), SaveWarning::Show, AfterSave::Leave);
}

void EnterCurrentPage() { LoadCurrentPage(); }

void EnterPage(int index) {
    g_store.pages.Select(index);
    ShowCurrentOnStrip();
    LoadCurrentPage();
}

bool SelectPage(int index) {
    if (index < 0 || index >= PageCount()) return false;
    if (LeaveCurrentPage()) return false;
    EnterPage(index);
    return true;
}

bool DeletePage(int index) {
    int count = PageCount();
    if (count <= 1 || index < 0 || index >= count) return false;
    std::string path = PageFilePathOf(index);
    if (IsReadOnlyFile(path.c_str())) return false;
    if (AppOptions().showDialogPageDelete &&
        ShowMessage(Owner(), MessageText(IDS_WARNING_DeletePage), MB_YESNO | MB_ICONWARNING) != IDYES)
        return false;
    DeleteFileA(path.c_str());
    // The page that takes the removed current page's place becomes current
    // (the new last page when it was the last). Another page's removal
    // leaves the current page, and its unsaved text, where it is.
    bool wasCurrent = index == CurrentPageIndex();
    CompletePageTabs();
    g_store.pages.Remove(index);
    if (Tabs()) Tab_DeleteItem(Tabs(), index);
    ShowCurrentOnStrip();
    if (wasCurrent) LoadCurrentPage();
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
    CompletePageTabs();
    if (Tabs()) Tab_SetItemText(Tabs(), index, page->pageName);
    return true;
}

void MovePageRecord(int from, int to) { g_store.pages.Move(from, to); }

void ReleaseAllPages() {
    g_store.currentForm = PageTextForm();
    g_store.currentTooLarge = false;
    ForgetPageTabs();
    g_store.pages.Clear();
    if (Tabs()) SendMessageA(Tabs(), TCM_DELETEALLITEMS, 0, 0);
}
