/*
 * Maps each command id to an enable or check state taken from one snapshot, then turns that state
 * into menu and toolbar bit values. Commands that change the page are greyed when it is read-only;
 * view and option commands become check marks. Ids not listed give StateKind::None, which callers
 * leave untouched.
 */
#include "configfiles/commandstates.h"

#include "configfiles/commands.h"

namespace {

CommandState Enabled(bool on) { return {StateKind::Enabled, on}; }
CommandState Checked(bool on) { return {StateKind::Checked, on}; }

}  // namespace

CommandState ComputeCommandState(int id, const AppStateSnapshot& s) {
    // writable gates each command here that edits or removes the current page.
    const bool writable = !s.pageReadOnly;
    const Options& o = s.options;
    switch (id) {
    case IDM_FILE_NEW:
    case IDM_FILE_OPEN:
    case IDM_FILE_SAVE:
    case IDM_EDIT_REPLACE:
    case IDM_EDIT_DATEANDTIME:
    case IDM_EDIT_RECONVERT: return Enabled(writable);
    case IDM_EDIT_UNDO: return Enabled(writable && s.canUndo);
    case IDM_EDIT_REDO: return Enabled(writable && s.canRedo);
    case IDM_EDIT_DELETE: return Enabled(writable && s.hasSelection);
    // Sorting needs at least two tabs but works on a read-only page; deleting also needs two tabs,
    // so the last page is never enabled for deletion.
    case IDM_PAGE_SORT: return Enabled(s.tabCount > 1);
    case IDM_PAGE_DELETE: return Enabled(writable && s.tabCount >= 2);

    case IDM_PAGE_READONLY: return Checked(s.pageReadOnly);
    case IDM_FORMAT_WRAP: return Checked(s.wordWrap);
    case IDM_SHOW_TOPMOST: return Checked(s.topmost);
    case IDM_SHOW_MB: return Checked(s.hasMenuBar);
    case IDM_SHOW_TB: return Checked(s.toolBarVisible);
    case IDM_SHOW_CNPBUTTON: return Checked(s.newPageButtonVisible);
    case IDM_SHOW_PLB: return Checked(s.pageListButtonVisible);
    case IDM_SHOW_GB: return Checked(s.grepBarVisible);
    case IDM_SHOW_HB: return Checked(s.historyBarVisible);
    case IDM_SHOW_FB: return Checked(s.findBarVisible);
    case IDM_SHOW_SB: return Checked(s.statusBarVisible);
    case IDM_SHOW_TTI: return Checked(s.hasTrayIcon);

    case IDM_SHOW_WINDOWSHADE: return Checked(o.showWindowShade != 0);
    case IDM_SHOW_TAB: return Checked(o.showTab != 0);
    case IDM_SHOW_DIALOG_FILE_NEW: return Checked(o.showDialogFileNew != 0);
    case IDM_SHOW_DIALOG_PAGE_DELETE: return Checked(o.showDialogPageDelete != 0);
    case IDM_SHOW_AUTOLOADWNDPOS: return Checked(o.showAutoLoadWndPos != 0);
    case IDM_SHOW_AUTOSAVEWNDPOS: return Checked(o.showAutoSaveWndPos != 0);
    case IDM_PAGE_RING: return Checked(o.pageRing != 0);
    case IDM_TOOL_WATCHCLIP: return Checked(o.toolWatchClip != 0);
    case IDM_TOOL_AUTOIMEON: return Checked(o.toolAutoImeOn != 0);
    case IDM_TOOL_AUTOLOADCURPOS: return Checked(o.toolAutoLoadCurPos != 0);
    case IDM_FIND_CASESENSITIVE: return Checked(o.findCaseSensitive != 0);
    case IDM_FIND_SEARCHBYWORD: return Checked(o.findSearchByWord != 0);
    case IDM_CH_CLIPHIST: return Checked(o.chClipHist != 0);
    case IDM_CH_DIRECTPASTE: return Checked(o.chDirectPaste != 0);
    case IDM_CH_CRLFAFTERPASTE: return Checked(o.chCrlfAfterPaste != 0);
    case IDM_CH_OWNWATCH: return Checked(o.chOwnWatch != 0);

    // The three auto-copy commands act as a radio group over autoCopyMode: exactly one is checked
    // for 0, 1 or 2, none for any other value.
    case IDM_TOOL_AC_OFF: return Checked(o.autoCopyMode == 0);
    case IDM_TOOL_AC_READONLY: return Checked(o.autoCopyMode == 1);
    case IDM_TOOL_AC_ALWAYS: return Checked(o.autoCopyMode == 2);
    default: return {};
    }
}

unsigned MenuItemState(CommandState state) {
    // A Checked command that is off returns 0, which equals MFS_ENABLED, so a check item is never
    // greyed.
    if (state.kind == StateKind::Checked) return state.on ? kMenuChecked : 0u;
    return state.on ? kMenuEnabled : kMenuGrayed;
}

unsigned char ToolbarButtonState(CommandState state) {
    // A Checked button stays enabled whether on or off; only an Enabled command that is off gives
    // 0, a disabled button.
    if (state.kind == StateKind::Checked)
        return state.on ? static_cast<unsigned char>(kButtonChecked | kButtonEnabled) : kButtonEnabled;
    return state.on ? kButtonEnabled : static_cast<unsigned char>(0);
}
