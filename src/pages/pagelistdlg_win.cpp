/*
 * Builds a modal dialog from an in-memory template that lists every page with its file's creation
 * and last-write times. Each row stores its Page pointer as item data, so rows can be moved freely
 * without indices into the store going stale. Selecting a row fills the preview with the first
 * bytes of that page's file. The move buttons reorder only the list view rows. OK saves the
 * current page, hands the rows' Page pointers in order to ReorderPages, renames the tabs and
 * reloads the current page; Cancel closes without touching the store.
 */
#include "pages/pagelistdlg_win.h"

#include "common/dialogtemplate_win.h"
#include "common/fileio_win.h"
#include "common/handles_win.h"
#include "common/shellstate_win.h"
#include "configfiles/catalogue_win.h"
#include "editor/tabstrip_win.h"
#include "pages/pagedialogs.h"
#include "pages/pagestore_win.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

// OnNotify filters on kListId, and OnCommand dispatches on the button ids, so each id must stay
// unique in the dialog.
constexpr int kListId = 1000;
constexpr int kPreviewId = 1001;
constexpr int kMoveFirstId = 1002;
constexpr int kMoveUpId = 1003;
constexpr int kMoveDownId = 1004;
constexpr int kMoveLastId = 1005;
constexpr int kSortByNameId = 1006;
constexpr int kSortNewestId = 1007;
constexpr int kSortReverseId = 1008;

// At most this many bytes of a page's file are read for the preview.
constexpr size_t kPreviewBytes = 256;
// Buffer size for a row's text in MoveListItem; a longer name is cut to this many characters,
// terminator included, in the moved row.
constexpr int kRowTextChars = 256;

constexpr uint32_t kDialogStyle = kModalDialogStyle;
constexpr uint32_t kChild = kDialogChildStyle;
constexpr uint32_t kDefaultButton = kDialogDefaultButtonStyle;
constexpr uint32_t kButton = kDialogButtonStyle;
constexpr uint32_t kGroupBox = kDialogGroupBoxStyle;
// The sort buttons are part of the layout but have no action: they are
// never shown.
constexpr uint32_t kHiddenGroupBox = WS_CHILD | BS_GROUPBOX;
constexpr uint32_t kHiddenButton = WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON;
constexpr uint32_t kLabel = kChild;
// LVS_SINGLESEL makes ListView_Selected's one answer the whole selection. LVS_NOSORTHEADER keeps a
// header click from sorting, so the row order only changes through the move buttons.
constexpr uint32_t kList = kChild | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                           LVS_NOLABELWRAP | LVS_NOSORTHEADER;
// The preview shows a page's bytes as they are: without SS_NOPREFIX an "&"
// in the text would vanish and underline the letter after it.
constexpr uint32_t kPreview = kChild | SS_SUNKEN | SS_NOPREFIX;

// --- typed wrappers for the list view (ANSI messages by name) -------------

int ListView_Count(HWND list) { return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); }

// Index of the first selected row, or -1 when no row is selected.
int ListView_Selected(HWND list) {
    return static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// Fills the fields chosen by item.mask for item.iItem and item.iSubItem; false when that row or
// sub-item cannot be read.
bool ListView_GetItemA(HWND list, LVITEMA& item) {
    return SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) != FALSE;
}

bool ListView_SetItemA(HWND list, const LVITEMA& item) {
    return SendMessageA(list, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)) != FALSE;
}

int ListView_InsertItemA(HWND list, const LVITEMA& item) {
    return static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

// LVM_GETCOLUMN fails past the last column, so MoveListItem uses this test to find the column
// count.
bool ListView_HasColumn(HWND list, int column) {
    LVCOLUMNA info = {};
    info.mask = LVCF_WIDTH;
    return SendMessageA(list, LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&info)) != FALSE;
}

void ListView_SetSubItemText(HWND list, int row, int column, const char* text) {
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text);
    ListView_SetItemA(list, item);
}

// Sets the selection mark too, so a later keyboard selection starts from this row.
void ListView_SelectAndFocus(HWND list, int row) {
    LVITEMA item = {};
    item.mask = LVIF_STATE;
    item.state = item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    SendMessageA(list, LVM_SETSELECTIONMARK, 0, row);
}

// The Page pointer that AddRows stored in the row, or nullptr when the row cannot be read.
const Page* ListView_Page(HWND list, int row) {
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    if (!ListView_GetItemA(list, item)) return nullptr;
    return reinterpret_cast<const Page*>(item.lParam);
}

// --- the rows -------------------------------------------------------------

std::string PageFileOf(const Page& page) {
    return PageFilePath(Shell().programFolder, page.pageName, page.txtExtension);
}

// Converts the UTC file time to local time; returns an empty string when either conversion fails.
std::string ListTimeOf(const FILETIME& fileTime) {
    FILETIME local;
    SYSTEMTIME time = {};
    if (!FileTimeToLocalFileTime(&fileTime, &local) || !FileTimeToSystemTime(&local, &time)) return std::string();
    LocalTime broken;
    broken.year = time.wYear;
    broken.month = time.wMonth;
    broken.day = time.wDay;
    broken.hour = time.wHour;
    broken.minute = time.wMinute;
    broken.second = time.wSecond;
    return ListTimeText(broken);
}

// The times of a file that cannot be opened stay empty.
void ReadListTimes(const std::string& path, std::string& created, std::string& written) {
    // OPEN_EXISTING only reads the times and never creates a missing file.
    UniqueFileHandle file(
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    FILETIME creation, lastAccess, lastWrite;
    if (!file || !GetFileTime(file.get(), &creation, &lastAccess, &lastWrite)) return;
    created = ListTimeOf(creation);
    written = ListTimeOf(lastWrite);
}

// The column order fixes the sub-item indices: AddRows writes the creation time to 1 and the
// last-write time to 2.
void AddColumns(HWND list) {
    const struct { MessageId header; int width; } columns[] = {
        {IDS_PageName, 150}, {IDS_CreateTime, 130}, {IDS_LastWriteTime, 130}};
    int index = 0;
    for (const auto& column : columns) {
        std::string header = MessageText(column.header);
        LVCOLUMNA info = {};
        info.mask = LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        info.cx = column.width;
        // header stays alive until SendMessageA returns in the same iteration, which is as long as
        // the list view needs the pointer.
        info.pszText = header.data();
        info.iSubItem = index;
        SendMessageA(list, LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&info));
        ++index;
    }
}

// Row i is page i in store order. The stored pointer stays valid while the page remains in the
// list, because a record keeps its address there.
void AddRows(HWND list) {
    for (int i = 0; i < PageCount(); ++i) {
        Page* page = PageAt(i);
        std::string created, written;
        ReadListTimes(PageFilePathOf(i), created, written);
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = i;
        item.pszText = page->pageName;
        item.lParam = reinterpret_cast<LPARAM>(page);
        // The sub-items go to the row the list view actually returned, not to i.
        int row = ListView_InsertItemA(list, item);
        ListView_SetSubItemText(list, row, 1, created.c_str());
        ListView_SetSubItemText(list, row, 2, written.c_str());
    }
}

// The first bytes of the page's file as text; a file that cannot be opened
// leaves the preview as it was.
void ShowPreview(HWND dialog, const Page* page) {
    if (!page) return;
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(PageFileOf(*page).c_str(), kPreviewBytes, bytes)) return;
    std::string text = PreviewText(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    SetDlgItemTextA(dialog, kPreviewId, text.c_str());
}

// Sets up the columns and rows, selects the first row and puts the focus in the list.
BOOL OnInitDialog(HWND dialog) {
    HWND list = GetDlgItem(dialog, kListId);
    // Full-row selection lets a click on a time column select the row too.
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    AddColumns(list);
    AddRows(list);
    // The first row, whichever page is current: the list is about the order.
    if (ListView_Count(list) > 0) ListView_SelectAndFocus(list, 0);
    SetFocus(list);
    // FALSE because the focus was set by hand; TRUE would let the dialog manager move it to its
    // default control.
    return FALSE;
}

// Shows the preview for the row in the notification, reading the Page pointer back from the row
// when the notification carries none.
LRESULT OnItemChanged(HWND dialog, const NMLISTVIEW& change) {
    const Page* page = reinterpret_cast<const Page*>(change.lParam);
    // The notification may carry no item data; the row is then read back. An iItem of -1 refers to
    // no single row, so nothing is read.
    if (!page && change.iItem >= 0) page = ListView_Page(change.hdr.hwndFrom, change.iItem);
    ShowPreview(dialog, page);
    return TRUE;
}

// Other notifications return FALSE and get the default handling. A dialog procedure returns a
// notification result through DWLP_MSGRESULT, with TRUE telling the dialog manager to use it.
INT_PTR OnNotify(HWND dialog, const NMHDR& header) {
    if (header.idFrom != kListId || header.code != LVN_ITEMCHANGED) return FALSE;
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, OnItemChanged(dialog, reinterpret_cast<const NMLISTVIEW&>(header)));
    return TRUE;
}

// With no selection, selected is -1 and MoveListItem leaves the rows as they are.
void OnMoveButton(HWND dialog, MoveButton button) {
    HWND list = GetDlgItem(dialog, kListId);
    int selected = ListView_Selected(list);
    MoveListItem(list, selected, MoveTarget(button, selected, ListView_Count(list)));
}

// The text of unsaved typing is never thrown away: when the current page
// cannot be saved (the save has shown why), the order is not applied, for
// loading the page at the selected index would replace the editor's text.
void OnOk(HWND dialog) {
    if (!SaveCurrentPage()) return;
    HWND list = GetDlgItem(dialog, kListId);
    std::vector<const Page*> order;
    // The rows' Page pointers in their current order; this is the order that ReorderPages applies
    // to the store.
    for (int row = 0; row < ListView_Count(list); ++row) order.push_back(ListView_Page(list, row));
    if (ReorderPages(PageStore().pages, order)) {
        HWND tabs = PageStore().host.tabStrip;
        // Tab i may now show another page, so every tab's text is rewritten from the store. This
        // is skipped when there is no tab strip.
        for (int i = 0; tabs && i < PageCount(); ++i) Tab_SetItemText(tabs, i, PageAt(i)->pageName);
        LoadCurrentPage();
    }
    EndDialog(dialog, IDOK);
}

// Ids that are not listed, such as the hidden sort buttons, do nothing.
void OnCommand(HWND dialog, int id) {
    switch (id) {
    case IDOK: OnOk(dialog); break;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); break;
    case kMoveFirstId: OnMoveButton(dialog, MoveButton::First); break;
    case kMoveUpId: OnMoveButton(dialog, MoveButton::Up); break;
    case kMoveDownId: OnMoveButton(dialog, MoveButton::Down); break;
    case kMoveLastId: OnMoveButton(dialog, MoveButton::Last); break;
    }
}

// Returns FALSE for unhandled messages so the dialog manager processes them.
INT_PTR CALLBACK PageListProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG: return OnInitDialog(dialog);
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam)); return TRUE;
    case WM_NOTIFY: return OnNotify(dialog, *reinterpret_cast<const NMHDR*>(lParam));
    default: return FALSE;
    }
}

}  // namespace

// Moves a row by inserting a full copy and then deleting the original. The plan's removeAt is the
// original's index after the insert, which is why the columns are read from removeAt rather than
// from.
void MoveListItem(HWND list, int from, int to) {
    ListMovePlan plan = PlanListMove(ListView_Count(list), from, to);
    if (!plan.moves) return;
    char text[kRowTextChars] = {};
    LVITEMA row = {};
    row.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE | LVIF_INDENT;
    row.iItem = from;
    // All state bits are read, so the copy keeps the selected and focused state along with the
    // text, image, indent and item data.
    row.stateMask = static_cast<UINT>(-1);
    row.pszText = text;
    row.cchTextMax = sizeof text;
    if (!ListView_GetItemA(list, row)) return;
    row.iItem = plan.insertAt;
    row.stateMask = static_cast<UINT>(-1);
    // A negative index means the insert failed; the list then still holds only the original.
    int copy = ListView_InsertItemA(list, row);
    if (copy < 0) return;
    // Every column of the original, the first with its item data.
    for (int column = 0; ListView_HasColumn(list, column); ++column) {
        char cell[kRowTextChars] = {};
        LVITEMA item = {};
        // Only column 0 asks for item data, because sub-items carry no data of their own.
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE | LVIF_INDENT | (column == 0 ? LVIF_PARAM : 0);
        item.iItem = plan.removeAt;
        item.iSubItem = column;
        item.stateMask = static_cast<UINT>(-1);
        item.pszText = cell;
        item.cchTextMax = sizeof cell;
        if (!ListView_GetItemA(list, item)) continue;
        if (item.iImage == 0) item.mask &= ~LVIF_IMAGE;
        if (item.iIndent == 0) item.mask &= ~LVIF_INDENT;
        // A sub-item carries text (and an image) only; its row's state and
        // data belong to column 0.
        if (column > 0) item.mask &= ~(LVIF_STATE | LVIF_INDENT);
        item.iItem = copy;
        ListView_SetItemA(list, item);
    }
    // With single selection, selecting the copy clears the original's selection, so after the
    // delete the copy is the only selected row.
    ListView_SelectAndFocus(list, copy);
    SendMessageA(list, LVM_DELETEITEM, plan.removeAt, 0);
}

INT_PTR ShowPageListDialog(HWND owner) {
    // Registers the list view class before the template creates a WC_LISTVIEWA control.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);

    DialogHeader header;
    header.title = MessageText(IDS_TITLE_SetTabPositionDlg);
    header.style = kDialogStyle;
    header.rect = {0, 0, 349, 239};
    header.font = UiDialogFont();

    // Each label is kept in a named string because items holds only c_str pointers, which must
    // stay valid while items is in use.
    auto text = [](MessageId id) { return std::string(MessageText(id)); };
    std::string ok = text(IDS_OK), cancel = text(IDS_CANCEL), move = text(IDS_MoveCommand);
    std::string first = text(IDS_MoveFirst), up = text(IDS_MoveUp), down = text(IDS_MoveDown);
    std::string last = text(IDS_MoveLast), sort = text(IDS_SortCommand), byName = text(IDS_Sort50);
    std::string newest = text(IDS_SortFromNew), reverse = text(IDS_SortReverse);
    std::string listLabel = text(IDS_ListOfTab) + ":", previewLabel = text(IDS_PreviewOfMemo) + ":";

    // Controls that nothing addresses, such as the labels and group boxes, share the id -1.
    const DialogItem items[] = {
        {"Button", ok.c_str(), IDOK, kDefaultButton, {290, 10, 50, 14}},
        {"Button", cancel.c_str(), IDCANCEL, kButton, {290, 30, 50, 14}},
        {"Button", move.c_str(), -1, kGroupBox, {285, 55, 60, 95}},
        {"Button", first.c_str(), kMoveFirstId, kButton, {290, 70, 50, 14}},
        {"Button", up.c_str(), kMoveUpId, kButton, {290, 90, 50, 14}},
        {"Button", down.c_str(), kMoveDownId, kButton, {290, 110, 50, 14}},
        {"Button", last.c_str(), kMoveLastId, kButton, {290, 130, 50, 14}},
        {"Button", sort.c_str(), -1, kHiddenGroupBox, {285, 160, 60, 75}},
        {"Button", byName.c_str(), kSortByNameId, kHiddenButton, {290, 175, 50, 14}},
        {"Button", newest.c_str(), kSortNewestId, kHiddenButton, {290, 195, 50, 14}},
        {"Button", reverse.c_str(), kSortReverseId, kHiddenButton, {290, 215, 50, 14}},
        {"Static", listLabel.c_str(), -1, kLabel, {5, 5, 60, 8}},
        {WC_LISTVIEWA, "", kListId, kList, {5, 15, 275, 160}},
        {"Static", previewLabel.c_str(), -1, kLabel, {5, 185, 60, 8}},
        {"Static", "", kPreviewId, kPreview, {5, 195, 275, 40}},
    };
    DialogTemplate dialog(header);
    for (const DialogItem& item : items) dialog.AddItem(item);
    // lParam 0: the procedure keeps no data of its own; all its state lives in the list view and
    // the page store.
    return dialog.RunModal(Shell().instance, owner, PageListProc, 0);
}
