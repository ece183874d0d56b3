#include "mainwindow/editcommands_win.h"

#include "configfiles/catalogue_win.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "mainwindow/commands_win.h"
#include "pages/outsidefiles_win.h"
#include "pages/pagestore_win.h"
#include "common/options.h"
#include "common/records_win.h"

#include <imm.h>
#include <shlwapi.h>

namespace {

constexpr int kDateTimeFieldSize = 256;
constexpr DWORD kLocaleFlags = LOCALE_NOUSEROVERRIDE;

}  // namespace

namespace {

// With text in the page and the question option on, the user is asked
// before the text goes; anything but Yes keeps it.
bool MayReplaceText(HWND owner, HWND editor) {
    return GetWindowTextLengthA(editor) == 0 || AppOptions().showDialogFileNew == 0 ||
           ShowMessage(owner, MessageText(IDS_WARNING_ClearMemo), MB_YESNO | MB_ICONWARNING) == IDYES;
}

}  // namespace

void ClearPage(HWND owner) {
    HWND editor = CurrentEditor();
    if (!editor || !MayReplaceText(owner, editor)) return;
    SelectAllAndAutoCopy();
    SendToEditor(WM_CLEAR);
    AutoCopySelection();
}

void OpenFileIntoPage(HWND owner) {
    HWND editor = CurrentEditor();
    // A read-only page keeps its text, whichever way the command came.
    if (!editor || IsCurrentPageReadOnly() || !MayReplaceText(owner, editor)) return;
    OpenIntoPage(owner, editor);
    AutoCopySelection();
}

void SelectAllAndAutoCopy() {
    SelectAllText(CurrentEditor());
    AutoCopySelection();
}

void SendToEditor(UINT message) {
    if (HWND editor = CurrentEditor()) SendMessageA(editor, message, 0, 0);
}

void SendToEditorAndRefresh(UINT message) {
    SendToEditor(message);
    RefreshCheckStates();
}

bool DateAndTimeText(char* text, int size) {
    char date[kDateTimeFieldSize] = {};
    char time[kDateTimeFieldSize] = {};
    if (!GetDateFormatA(LOCALE_USER_DEFAULT, kLocaleFlags, nullptr, nullptr, date, sizeof date)) return false;
    if (!GetTimeFormatA(LOCALE_USER_DEFAULT, kLocaleFlags, nullptr, nullptr, time, sizeof time)) return false;
    wnsprintfA(text, size, "%s %s", date, time);
    return true;
}

void InsertDateAndTime() {
    char text[2 * kDateTimeFieldSize + 2] = {};
    // Without a date there is nothing sensible to insert; a lone blank
    // would only disturb the text.
    if (!DateAndTimeText(text, sizeof text)) return;
    if (HWND editor = CurrentEditor()) RichEdit_ReplaceSel(editor, text, true);
}

void ToggleImeOpenStatus(HWND hwnd) {
    HIMC context = ImmGetContext(hwnd);
    if (!context) return;
    ImmSetOpenStatus(context, !ImmGetOpenStatus(context));
    ImmReleaseContext(hwnd, context);
}

void PressConvertKey() {
    BYTE scan = static_cast<BYTE>(MapVirtualKeyA(VK_CONVERT, 0));
    keybd_event(VK_CONVERT, scan, 0, 0);
    keybd_event(VK_CONVERT, scan, KEYEVENTF_KEYUP, 0);
}

void ToggleWordWrap() {
    Page* page = CurrentPage();
    if (!page) return;
    ToggleOption(page->wordWrap);
    const bool wrap = page->wordWrap != 0;
    SwitchWrap(wrap, true);
    // When the text could not be carried the old editor stays current; the
    // page must then keep the wrap its editor shows.
    if (CurrentEditor() != (wrap ? Editors().wrapEditor : Editors().noWrapEditor)) ToggleOption(page->wordWrap);
    ApplyReadOnlyState(IsCurrentPageReadOnly());
    FocusCurrentEditor();
    RefreshCheckStates();
}

void ChoosePageFont(HWND owner) {
    Page* page = CurrentPage();
    if (!page) return;
    LOGFONTA font = ToLogFontA(page->pageFont);
    if (ChooseEditorFont(owner, font)) page->pageFont = FromLogFontA(font);
    ApplyPageFont(ToLogFontA(page->pageFont));
}
