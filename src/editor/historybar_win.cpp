/*
 * Runs the history bar as a modeless dialog built from a template, with its window, list view and
 * setup held in the file-wide g_bar. Each list item carries its heap copy of the text in lParam;
 * ListOps lets AppendHistoryEntry drive that list view, and WM_DESTROY frees every copy still
 * there. The paste button, a double-click in the list and PasteHistoryEntry all arrive as the same
 * WM_COMMAND, so each goes through Paste's checks. WM_SIZE re-places all four controls from the
 * client height.
 */
#include "editor/historybar_win.h"

#include "common/dialogtemplate_win.h"
#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "editor/richedit_win.h"

#include <commctrl.h>

namespace {

constexpr uint32_t kBarStyle = WS_CHILD | DS_SHELLFONT;
constexpr uint32_t kTitleStyle = WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE;
constexpr uint32_t kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_FLAT;
constexpr uint32_t kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                                LVS_SHOWSELALWAYS | LVS_NOLABELWRAP | LVS_NOSORTHEADER;
// The asserts pin the combined style values, so a change to any flag list shows up when compiling.
static_assert(kBarStyle == 0x40000048 && kTitleStyle == 0x50000200 && kButtonStyle == 0x50018000 &&
                  kListStyle == 0x5081808d,
              "the styles of the history bar and its items");

struct HistoryBarState {
    HWND hwnd = nullptr;
    HWND list = nullptr;
    HistoryBarSetup setup;
};

HistoryBarState g_bar;

HWND Editor() { return g_bar.setup.currentEditor ? g_bar.setup.currentEditor() : nullptr; }

char* EntryCopy(HWND list, int index) {
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    // Null for a null list or a failed get, as for an index past the end; otherwise the pointer
    // ListInsert stored.
    if (!list || !SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return nullptr;
    return reinterpret_cast<char*>(item.lParam);
}

// The list view as the appending algorithm sees it; copies live on the
// process heap.
int ListCount(void* list) { return static_cast<int>(SendMessageA(static_cast<HWND>(list), LVM_GETITEMCOUNT, 0, 0)); }
bool ListInsert(void* list, int index, const char* shown, char* copy) {
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = index;
    item.pszText = const_cast<char*>(shown);
    item.lParam = reinterpret_cast<LPARAM>(copy);
    // LVM_INSERTITEM answers the new index or -1, so any index counts as taken.
    return SendMessageA(static_cast<HWND>(list), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) != -1;
}
char* ListCopyAt(void* list, int index) { return EntryCopy(static_cast<HWND>(list), index); }
void ListRemove(void* list, int index) { SendMessageA(static_cast<HWND>(list), LVM_DELETEITEM, index, 0); }
// With flags 0 HeapAlloc returns null on failure, which AppendHistoryEntry reports as NoMemory.
char* HeapCopy(void*, size_t bytes) { return static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, bytes)); }
void HeapRelease(void*, char* copy) { HeapFree(GetProcessHeap(), 0, copy); }

HistoryList ListOps(HWND list) {
    HistoryList ops;
    ops.context = list;
    ops.count = ListCount;
    ops.insert = ListInsert;
    ops.copyAt = ListCopyAt;
    ops.remove = ListRemove;
    ops.allocate = HeapCopy;
    ops.release = HeapRelease;
    return ops;
}

RECT UnitsToPixels(HWND bar, int x, int y, int cx, int cy) {
    // Size goes in right and bottom and comes back there as pixels, so callers read a width or
    // height, not an edge.
    RECT rc = {x, y, cx, cy};
    MapDialogRect(bar, &rc);
    return rc;
}

void OnInitDialog(HWND bar) {
    g_bar.list = GetDlgItem(bar, kHistoryListId);
    // A click anywhere in a row selects the entry.
    SendMessageA(g_bar.list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    LVCOLUMNA column = {};
    column.mask = LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.pszText = const_cast<char*>("");
    column.iSubItem = 0;
    // 95 horizontal units converted to pixels through the right field.
    column.cx = UnitsToPixels(bar, 0, 0, kHistoryColumnUnits, 0).right;
    SendMessageA(g_bar.list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
}

void OnSize(HWND bar, int heightPixels) {
    // The height taken as dialog units, converted to pixels: the divisor HistoryBarHeightUnits
    // needs.
    const int mapped = UnitsToPixels(bar, 0, 0, 0, heightPixels).bottom;
    const HistoryBarPlaces places = ComputeHistoryBarPlaces(HistoryBarHeightUnits(heightPixels, mapped));
    for (const HistoryBarPlace& place : places.items) {
        // Position and size converted apart, as the dialog manager does.
        const RECT rc = UnitsToPixels(bar, place.x, place.y, place.cx, place.cy);
        // rc.right and rc.bottom are width and height here, which is what MoveWindow takes.
        MoveWindow(GetDlgItem(bar, place.id), rc.left, rc.top, rc.right, rc.bottom, FALSE);
    }
}

void OnPaint(HWND bar) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(bar, &ps);
    RECT rc;
    GetClientRect(bar, &rc);
    DrawEdge(dc, &rc, EDGE_ETCHED, BF_TOP | BF_BOTTOM);
    EndPaint(bar, &ps);
}

// The whole text of the selected entry at the editor's selection, undoable,
// and a line break behind it when that option is on. The focus stays.
void Paste(HWND bar) {
    const int selected = static_cast<int>(SendMessageA(g_bar.list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    // The enabled check keeps a double-click or PasteHistoryEntry from pasting on a read-only
    // page, where SetHistoryBarReadOnly greyed the button; -1 from LVM_GETNEXTITEM means nothing
    // is selected.
    if (!IsWindowEnabled(GetDlgItem(bar, kHistoryPasteId)) || selected < 0) return;
    const char* text = EntryCopy(g_bar.list, selected);
    HWND editor = Editor();
    if (!text || !editor) return;
    RichEdit_ReplaceSel(editor, text, true);
    // After the first replacement the caret sits behind the pasted text, so the line break lands
    // after it.
    if (g_bar.setup.lineBreakAfterPaste && g_bar.setup.lineBreakAfterPaste()) RichEdit_ReplaceSel(editor, "\r\n", true);
}

void OnCommand(HWND bar, int id) {
    switch (id) {
    case kHistoryCloseId: SendMessageA(g_bar.setup.owner, WM_COMMAND, IDM_SHOW_HB, 0); break;
    case kHistoryPasteId: Paste(bar); break;
    default: break;
    }
}

void OnNotify(HWND bar, const NMHDR* header) {
    // Routed through the paste command so the same checks apply.
    if (header->idFrom == kHistoryListId && header->code == NM_DBLCLK) SendMessageA(bar, WM_COMMAND, kHistoryPasteId, 0);
}

// The copies belong to the list: they go with it.
void OnDestroy() {
    const int count = ListCount(g_bar.list);
    // The copies are freed before the items go, since deleting the items would lose the pointers.
    for (int i = 0; i < count; ++i) HeapRelease(nullptr, EntryCopy(g_bar.list, i));
    SendMessageA(g_bar.list, LVM_DELETEALLITEMS, 0, 0);
    g_bar.list = nullptr;
    // Clearing both makes HistoryBarWindow, AddHistoryEntry and HistoryEntryCount act as if no bar
    // existed.
    g_bar.hwnd = nullptr;
}

INT_PTR CALLBACK HistoryBarProc(HWND bar, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    // Returning 0 here tells the dialog manager not to set the default focus.
    case WM_INITDIALOG: OnInitDialog(bar); return 0;
    // The high word of lParam is the new client height in pixels.
    case WM_SIZE: OnSize(bar, HIWORD(lParam)); return 0;
    case WM_PAINT: OnPaint(bar); return 0;
    case WM_NOTIFY: OnNotify(bar, reinterpret_cast<NMHDR*>(lParam)); return 0;
    case WM_COMMAND: OnCommand(bar, LOWORD(wParam)); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    }
    return 0;
}

}  // namespace

HWND CreateHistoryBar(const HistoryBarSetup& setup) {
    // A fresh state: whatever an earlier bar left in g_bar is dropped.
    g_bar = HistoryBarState();
    g_bar.setup = setup;

    DialogHeader header;
    header.title = "";
    header.style = kBarStyle;
    header.rect = {0, 0, 0, 0};
    header.font = setup.font;
    // The list's height and the paste button's top are 0 here; OnSize moves every item on each
    // WM_SIZE, so these rectangles hold only until then.
    const DialogItem items[] = {
        {"Static", MessageText(IDS_HistBar), kHistoryTitleId, kTitleStyle, {5, 3, 70, 14}},
        {"Button", "x", kHistoryCloseId, kButtonStyle, {80, 3, 15, 14}},
        {"SysListView32", "", kHistoryListId, kListStyle, {5, 20, 90, 0}},
        {"Button", MessageText(IDS_Paste), kHistoryPasteId, kButtonStyle, {5, 0, 90, 14}},
    };
    DialogTemplate dialog(header);
    for (const DialogItem& item : items) dialog.AddItem(item);
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(setup.owner, GWLP_HINSTANCE));
    g_bar.hwnd = dialog.CreateModeless(instance, setup.owner, HistoryBarProc, 0);
    return g_bar.hwnd;
}

HWND HistoryBarWindow() { return g_bar.hwnd; }
HWND HistoryListWindow() { return g_bar.list; }

int HistoryBarWidth() {
    if (!g_bar.hwnd || !IsWindowVisible(g_bar.hwnd)) return 0;
    return UnitsToPixels(g_bar.hwnd, 0, 0, kHistoryBarWidthUnits, 0).right;
}

void SetHistoryBarReadOnly(bool readOnly) {
    if (g_bar.hwnd) EnableWindow(GetDlgItem(g_bar.hwnd, kHistoryPasteId), !readOnly);
}

void PasteHistoryEntry() {
    if (g_bar.hwnd) SendMessageA(g_bar.hwnd, WM_COMMAND, kHistoryPasteId, 0);
}

AppendResult AddHistoryEntry(const char* block, size_t blockSize) {
    // Nothing is allocated when there is no list.
    if (!g_bar.list) return AppendResult::ListRefused;
    return AppendHistoryEntry(ListOps(g_bar.list), block, blockSize);
}

int HistoryEntryCount() { return g_bar.list ? ListCount(g_bar.list) : 0; }

const char* HistoryEntryText(int index) {
    const char* text = EntryCopy(g_bar.list, index);
    // The pointer stays valid until its entry is dropped by the capacity trim or the bar is
    // destroyed.
    return text ? text : "";
}
