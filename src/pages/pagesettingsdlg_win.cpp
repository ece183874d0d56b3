#include "pages/pagesettingsdlg_win.h"

#include "common/dialogtemplate_win.h"
#include "common/records_win.h"
#include "common/shellstate_win.h"
#include "configfiles/catalogue_win.h"
#include "configfiles/messagebox_win.h"
#include "editor/editor_win.h"
#include "pages/pagedialogs.h"
#include "pages/pagenames_win.h"
#include "pages/pagestore_win.h"

#include <string>

namespace {

// Control ids of the dialog (both purposes share the layout).
constexpr int kNameBoxId = 1000;
constexpr int kTxtCheckId = 1001;
constexpr int kTab2Id = 1010;
constexpr int kTab4Id = 1011;
constexpr int kTab8Id = 1012;
constexpr int kWrapOnId = 1020;
constexpr int kWrapOffId = 1021;
constexpr int kUrlOnId = 1030;
constexpr int kUrlOffId = 1031;
constexpr int kFontTextId = 1040;
constexpr int kFontButtonId = 1041;

constexpr uint32_t kDialogStyle = kModalDialogStyle;
constexpr uint32_t kChild = kDialogChildStyle;
constexpr uint32_t kDefaultButton = kDialogDefaultButtonStyle;
constexpr uint32_t kButton = kDialogButtonStyle;
constexpr uint32_t kGroupBox = kDialogGroupBoxStyle;
// No ES_AUTOHSCROLL: typing stops at the right edge of the box as well as at
// its character limit, so the whole name is always in view.
constexpr uint32_t kNameBox = kChild | WS_TABSTOP;
constexpr uint32_t kCheckBox = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr uint32_t kRadio = kChild | BS_AUTORADIOBUTTON | BS_PUSHLIKE;
constexpr uint32_t kFirstRadio = kRadio | WS_GROUP;
constexpr uint32_t kLabel = kChild;
constexpr uint32_t kSunkenLabel = kChild | SS_SUNKEN;

// What one opening of the dialog works on, from WM_INITDIALOG to its end.
struct PageSettingsData {
    int pageIndex = -1;             // < 0: the default page settings
    const char* proposedName = nullptr;
    Page* page = nullptr;           // the page the settings dialog opened on
    LOGFONTA font = {};             // the working font, written back on OK
};

PageSettingsData* DataOf(HWND dialog) {
    return reinterpret_cast<PageSettingsData*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

HWND NameBox(HWND dialog) { return GetDlgItem(dialog, kNameBoxId); }

void Edit_LimitText(HWND edit, int characters) { SendMessageA(edit, EM_LIMITTEXT, characters, 0); }
void Edit_SelectAll(HWND edit) { SendMessageA(edit, EM_SETSEL, 0, -1); }
void Button_Click(HWND dialog, int id) { SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }
bool Button_Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

int TabButtonFor(int width) { return width == 2 ? kTab2Id : width == 8 ? kTab8Id : kTab4Id; }

void ShowFontDescription(HWND dialog, const LOGFONTA& font) {
    int points = PointsFromLogHeight(CurrentEditor(), font.lfHeight);
    SetDlgItemTextA(dialog, kFontTextId, FontDescription(font.lfFaceName, points).c_str());
}

// The values of the controls, the same for both purposes.
struct ChosenSettings {
    std::string name;
    int txtExtension = 0;
    int tabWidth = 4;
    int wordWrap = 0;
    int urlDetect = 0;
};

ChosenSettings ReadControls(HWND dialog, size_t nameChars) {
    ChosenSettings chosen;
    char text[kPageNameSize] = {};
    GetDlgItemTextA(dialog, kNameBoxId, text, sizeof text);
    chosen.name = CutText(text, nameChars);
    chosen.txtExtension = Button_Checked(dialog, kTxtCheckId) ? 1 : 0;
    chosen.tabWidth = Button_Checked(dialog, kTab2Id) ? 2 : Button_Checked(dialog, kTab4Id) ? 4 : 8;
    chosen.wordWrap = Button_Checked(dialog, kWrapOnId) ? 1 : 0;
    chosen.urlDetect = Button_Checked(dialog, kUrlOnId) ? 1 : 0;
    return chosen;
}

// Puts the stored values into the controls. A tab width the dialog does not
// offer is replaced by 4 in the record itself, and stays so even when the
// dialog is cancelled.
void ShowSettings(HWND dialog, const char* name, int nameLimit, int32_t txtExtension, int32_t& tabWidth,
                  int32_t wordWrap, int32_t urlDetect, const LOGFONTA& font) {
    Edit_LimitText(NameBox(dialog), nameLimit);
    SetDlgItemTextA(dialog, kNameBoxId, name);
    if (txtExtension == 1) Button_Click(dialog, kTxtCheckId);
    if (!IsOfferedTabWidth(tabWidth)) tabWidth = 4;
    Button_Click(dialog, TabButtonFor(tabWidth));
    Button_Click(dialog, wordWrap == 1 ? kWrapOnId : kWrapOffId);
    Button_Click(dialog, urlDetect == 1 ? kUrlOnId : kUrlOffId);
    ShowFontDescription(dialog, font);
    Edit_SelectAll(NameBox(dialog));
    SetFocus(NameBox(dialog));
}

BOOL OnInitPageSettings(HWND dialog, PageSettingsData* data) {
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(data));
    Page& page = *data->page;
    data->font = ToLogFontA(page.pageFont);
    // An empty proposal (a memo without a title) proposes nothing: the box
    // keeps the page's own name rather than open empty.
    const bool proposed = data->proposedName && *data->proposedName;
    std::string name = proposed ? CutText(data->proposedName, kPageNameBoxLimit) : page.pageName;
    ShowSettings(dialog, name.c_str(), kPageNameBoxLimit, page.txtExtension, page.tabWidth, page.wordWrap,
                 page.urlDetect, data->font);
    return FALSE;  // the focus stays in the name box
}

BOOL OnInitDefaults(HWND dialog, PageSettingsData* data) {
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(data));
    NewPageDefaults& defaults = PageStore().newPageDefaults;
    data->font = ToLogFontA(defaults.pageFont);
    std::string prefix = CutText(defaults.namePrefix, kPrefixTakenChars);
    ShowSettings(dialog, prefix.c_str(), kPrefixBoxLimit, defaults.txtExtension, defaults.tabWidth,
                 defaults.wordWrap, defaults.urlDetect, data->font);
    return FALSE;
}

// Another page already answers to this file: two pages on one file would
// overwrite each other's text, even while the file itself does not exist
// (yet), when the move onto it would succeed.
bool FileOfAnotherPage(int index, const char* name, int txtExtension) {
    std::string path = PageFilePath(Shell().programFolder, name, txtExtension);
    for (int i = 0; i < PageCount(); ++i)
        if (i != index && lstrcmpiA(PageFilePathOf(i).c_str(), path.c_str()) == 0) return true;
    return false;
}

// The editor shows the page: it takes the new settings in this order, so the
// carried text gets the new wrap first and the font and tab stops after it.
void ApplyToEditor(Page& page) {
    SetUrlDetect(page.urlDetect != 0);
    SetTabWidth(page.tabWidth);
    const bool wrap = page.wordWrap != 0;
    SwitchWrap(wrap, true);
    // When the text could not be carried the old editor stays current; the
    // page then keeps the wrap its editor shows.
    if (CurrentEditor() != (wrap ? Editors().wrapEditor : Editors().noWrapEditor)) page.wordWrap = wrap ? 0 : 1;
    ApplyPageFont(ToLogFontA(page.pageFont));
    if (PageStore().host.readOnlyChanged) PageStore().host.readOnlyChanged(IsCurrentPageReadOnly());
    if (Editors().host.relayout) Editors().host.relayout();
}

void RefuseName(HWND dialog) { SetFocus(NameBox(dialog)); }

void OnOkPageSettings(HWND dialog, PageSettingsData* data) {
    ChosenSettings chosen = ReadControls(dialog, kPageNameBoxLimit);
    if (!ValidatePageName(dialog, chosen.name.c_str(), chosen.txtExtension)) return RefuseName(dialog);
    // The page may have moved in the list only if something else changed it
    // while the dialog was open; find it again by its record.
    int index = data->pageIndex;
    if (PageAt(index) != data->page) return;
    if (FileOfAnotherPage(index, chosen.name.c_str(), chosen.txtExtension)) {
        ShowMessage(dialog, MessageText(IDS_ERROR_OnRenameFile), MB_OK | MB_ICONERROR);
        return RefuseName(dialog);
    }
    if (!RenamePage(dialog, index, chosen.name.c_str(), chosen.txtExtension)) return RefuseName(dialog);
    Page& page = *data->page;
    page.tabWidth = chosen.tabWidth;
    page.wordWrap = chosen.wordWrap;
    page.urlDetect = chosen.urlDetect;
    page.pageFont = FromLogFontA(data->font);
    // The editor holds the current page only; another page takes its
    // settings when it is loaded.
    if (index == CurrentPageIndex()) ApplyToEditor(page);
    EndDialog(dialog, IDOK);
}

void OnOkDefaults(HWND dialog, PageSettingsData* data) {
    ChosenSettings chosen = ReadControls(dialog, kPrefixTakenChars);
    if (!ValidatePageName(dialog, chosen.name.c_str(), 0)) return RefuseName(dialog);
    NewPageDefaults& defaults = PageStore().newPageDefaults;
    lstrcpynA(defaults.namePrefix, chosen.name.c_str(), kNamePrefixSize);
    defaults.txtExtension = chosen.txtExtension;
    defaults.tabWidth = chosen.tabWidth;
    defaults.wordWrap = chosen.wordWrap;
    defaults.urlDetect = chosen.urlDetect;
    defaults.pageFont = FromLogFontA(data->font);
    EndDialog(dialog, IDOK);
}

void OnFontButton(HWND dialog, PageSettingsData* data) {
    LOGFONTA font = data->font;
    if (!ChooseEditorFont(dialog, font)) return;
    data->font = font;
    ShowFontDescription(dialog, font);
}

void OnCommand(HWND dialog, int id, bool defaults) {
    PageSettingsData* data = DataOf(dialog);
    if (!data) return;
    switch (id) {
    case IDOK: defaults ? OnOkDefaults(dialog, data) : OnOkPageSettings(dialog, data); break;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); break;
    case kFontButtonId: OnFontButton(dialog, data); break;
    }
}

INT_PTR CALLBACK PageSettingsProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG: return OnInitPageSettings(dialog, reinterpret_cast<PageSettingsData*>(lParam));
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam), false); return TRUE;
    default: return FALSE;
    }
}

INT_PTR CALLBACK DefaultSettingsProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG: return OnInitDefaults(dialog, reinterpret_cast<PageSettingsData*>(lParam));
    case WM_COMMAND: OnCommand(dialog, LOWORD(wParam), true); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

INT_PTR ShowPageSettingsDialog(HWND owner, int pageIndex, const char* proposedName) {
    PageSettingsData data;
    data.pageIndex = pageIndex < 0 ? -1 : pageIndex;
    data.proposedName = proposedName;
    if (pageIndex >= 0) {
        data.page = PageAt(pageIndex);
        if (!data.page) return IDCANCEL;
    }
    const bool defaults = pageIndex < 0;

    DialogHeader header;
    header.title = MessageText(defaults ? IDS_TITLE_ConfigDefaultDlg : IDS_TITLE_ConfigPageDlg);
    header.style = kDialogStyle;
    header.rect = {0, 0, 310, 155};
    header.font = UiDialogFont();

    // Each label is kept in its own buffer: MessageText and FormatMessageText
    // may share theirs.
    std::string nameGroup = std::string(MessageText(IDS_PageName)) + "(" + MessageText(IDS_FileName) + ")";
    std::string prohibited = std::string(MessageText(IDS_ProhibitedCharsAtFileName)) + " " + kProhibitedCharsText;
    std::string ok = MessageText(IDS_OK), cancel = MessageText(IDS_CANCEL);
    std::string on = MessageText(IDS_ON), off = MessageText(IDS_OFF);
    std::string tabWidth = MessageText(IDS_TabWidth), wordWrap = MessageText(IDS_WordWrap);
    std::string urlDetect = MessageText(IDS_URLDetect), fontLabel = MessageText(IDS_Font);
    std::string change = MessageText(IDS_Change);

    const DialogItem items[] = {
        {"Button", ok.c_str(), IDOK, kDefaultButton, {250, 10, 50, 14}},
        {"Button", cancel.c_str(), IDCANCEL, kButton, {250, 30, 50, 14}},
        {"Button", nameGroup.c_str(), -1, kGroupBox, {5, 5, 235, 50}},
        {"Edit", "", kNameBoxId, kNameBox, {15, 20, 190, 14}, WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE},
        {"Button", ".txt", kTxtCheckId, kCheckBox, {210, 20, 25, 14}},
        {"Static", prohibited.c_str(), -1, kLabel, {25, 40, 130, 8}},
        {"Button", tabWidth.c_str(), -1, kGroupBox, {5, 60, 75, 40}},
        {"Button", "2", kTab2Id, kFirstRadio, {15, 75, 15, 14}},
        {"Button", "4", kTab4Id, kRadio, {35, 75, 15, 14}},
        {"Button", "8", kTab8Id, kRadio, {55, 75, 15, 14}},
        {"Button", wordWrap.c_str(), -1, kGroupBox, {85, 60, 75, 40}},
        {"Button", on.c_str(), kWrapOnId, kFirstRadio, {95, 75, 25, 14}},
        {"Button", off.c_str(), kWrapOffId, kRadio, {125, 75, 25, 14}},
        {"Button", urlDetect.c_str(), -1, kGroupBox, {165, 60, 75, 40}},
        {"Button", on.c_str(), kUrlOnId, kFirstRadio, {175, 75, 25, 14}},
        {"Button", off.c_str(), kUrlOffId, kRadio, {205, 75, 25, 14}},
        {"Button", fontLabel.c_str(), -1, kGroupBox, {5, 105, 235, 40}},
        {"Static", "", kFontTextId, kSunkenLabel, {15, 122, 155, 10}},
        {"Button", change.c_str(), kFontButtonId, kButton, {180, 120, 50, 14}},
    };
    DialogTemplate dialog(header);
    for (const DialogItem& item : items) dialog.AddItem(item);
    return dialog.RunModal(Shell().instance, owner, defaults ? DefaultSettingsProc : PageSettingsProc,
                           reinterpret_cast<LPARAM>(&data));
}
