#include "shell/aboutbox_win.h"

#include "configfiles/catalogue_win.h"
#include "common/dialogtemplate_win.h"
#include "shell/linklabel_win.h"
#include "common/shellstate_win.h"
#include "shell/version.h"

namespace {

constexpr uint32_t kAboutStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SHELLFONT;
constexpr uint32_t kLabelStyle = WS_CHILD | WS_VISIBLE;                        // 0x50000000
constexpr uint32_t kOkStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;  // 0x50010001
// An icon label takes the icon's own size (32 x 32 pixels), which runs past
// its 20 dialog units into the labels beside it when the user-interface font
// is small (under Wine's default font 20 units are 30 pixels); clipped to its
// siblings it no longer paints over their first letters.
constexpr uint32_t kIconStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_ICON;  // 0x54000003
static_assert(kAboutStyle == 0x80C800C8 && kLabelStyle == 0x50000000 && kOkStyle == 0x50010001 && kIconStyle == 0x54000003,
              "the styles of the About box and its items");

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        SetDlgItemTextA(dialog, kAboutVersionId, FormatVersion(ProgramVersion));
        return TRUE;
    case WM_COMMAND:
        // OK ends with 1; Cancel (Esc or the close box) with 0.
        if (LOWORD(wParam) == IDOK) EndDialog(dialog, 1);
        else if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

INT_PTR ShowAboutBox(HWND owner) {
    DialogHeader header;
    header.title = MessageText(IDS_TITLE_AboutDlg);
    header.style = kAboutStyle;
    header.rect = {0, 0, 227, 89};
    header.font = UiDialogFont();

    char icon[16];
    wsprintfA(icon, "#%d", kAboutIconResource);  // the icon resource by number
    const DialogItem items[] = {
        {"Button", MessageText(IDS_OK), IDOK, kOkStyle, {170, 65, 50, 14}},
        {"Static", "Jotwick", 0, kLabelStyle, {25, 10, 50, 8}},
        {"Static", "", kAboutVersionId, kLabelStyle, {70, 10, 40, 8}},
        {"Static", kAboutCopyright, -1, kLabelStyle, {25, 20, 160, 8}},
        {"Static", "Web:", -1, kLabelStyle, {25, 40, 25, 8}},
        {kLinkLabelClass, kAboutWebLink, -1, kLabelStyle, {50, 40, 70, 8}},
        {"Static", icon, -1, kIconStyle, {5, 5, 20, 20}},
    };
    DialogTemplate dialog(header);
    for (const DialogItem& item : items) dialog.AddItem(item);
    return dialog.RunModal(Shell().instance, owner, AboutDialogProc, 0);
}
