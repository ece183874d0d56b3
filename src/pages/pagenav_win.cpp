/*
 * Joins the page navigation to the store and the editor. A step asks the page list for its target
 * and selects that page. The page menu follows PlanPageMenu, with item ids of page index + 1, so 0
 * can mean that nothing was chosen.
 */
#include "pages/pagenav_win.h"

#include "editor/editor_win.h"
#include "editor/tabstrip_win.h"
#include "pages/pagenav.h"
#include "pages/pagestore_win.h"

namespace {

void StepPage(int step, bool ring) {
    NoteTabActivity();
    int target = Pages().StepTarget(step, ring);
    if (target >= 0) SelectPage(target);
}

void AppendItem(HMENU menu, UINT id, const char* text, HMENU submenu, bool isDefault) {
    MENUITEMINFOA item = {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_ID | MIIM_TYPE | MIIM_STATE | (submenu ? MIIM_SUBMENU : 0);
    item.fType = MFT_STRING;
    item.fState = isDefault ? MFS_DEFAULT : 0;
    item.wID = id;
    item.hSubMenu = submenu;
    item.dwTypeData = const_cast<char*>(text);
    InsertMenuItemA(menu, GetMenuItemCount(menu), TRUE, &item);
}

}  // namespace

void PrevPage(bool ring) { StepPage(-1, ring); }
void NextPage(bool ring) { StepPage(+1, ring); }

HMENU BuildPageMenu() {
    int current = CurrentPageIndex();
    HMENU top = CreatePopupMenu();
    for (const PageMenuGroup& group : PlanPageMenu(PageCount(), current)) {
        HMENU sub = CreatePopupMenu();
        for (int i = group.first; i < group.first + group.count; ++i)
            AppendItem(sub, static_cast<UINT>(i + 1), PageAt(i)->pageName, nullptr, i == current);
        // A group item opens a sub-menu and sends no command, so its id is 0.
        AppendItem(top, 0, group.label.c_str(), sub, group.holdsCurrent);
    }
    return top;
}

void ShowPageMenu(POINT point) {
    HMENU top = BuildPageMenu();
    HWND main = PageStore().host.owner;
    // The owner is brought to the foreground first so that a click outside the tracked popup
    // closes it.
    SetForegroundWindow(main);
    // TPM_RETURNCMD returns the chosen id instead of posting WM_COMMAND, and returns 0 when the
    // menu is dismissed. This is why item ids start at 1.
    int chosen = TrackPopupMenu(top, TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, 0, main, nullptr);
    if (chosen != 0) SelectPage(chosen - 1);
    DestroyMenu(top);
}

POINT CaretScreenPosition() {
    POINT caret = {};
    // GetCaretPos gives client coordinates of the window that owns the caret; they are converted
    // against the current editor.
    GetCaretPos(&caret);
    ClientToScreen(CurrentEditor(), &caret);
    return caret;
}
