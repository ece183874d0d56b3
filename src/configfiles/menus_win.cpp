/*
 * Reads the menu text files from the config folder, parses each into an item tree with
 * ParseMenuFile, and turns the tree into Win32 menus. LoadMenus resets the one file-scope
 * MenuState and then fills one handle per file. As each file loads, its argument texts are merged
 * into the shared CommandArguments. ExtendSystemMenu copies the loaded sysmenu items, so it has to
 * run after LoadMenus. RefreshMenuStates walks every kept handle to set check and grey states.
 */
#include "configfiles/menus_win.h"

#include "configfiles/configreader_win.h"
#include "configfiles/lookups_win.h"
#include "configfiles/shortcuts_win.h"
#include "configfiles/unknownnames.h"
#include "common/shellstate_win.h"

#include <shlwapi.h>

namespace {

struct MenuState {
    MenuHandles handles;
    CommandArguments arguments;
};

// Shared by every function below. LoadMenus replaces it whole; Menus and CommandArgument read it.
MenuState g_menus;

// Submenus are built depth first, so a child menu exists before its parent item is inserted. An
// item with hasSubmenu but no child items still gets an empty popup.
HMENU BuildItems(const std::vector<MenuItem>& items) {
    HMENU menu = CreateMenu();
    if (!menu) return nullptr;
    for (const MenuItem& item : items) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_TYPE;
        info.wID = static_cast<UINT>(item.id);
        info.hSubMenu = item.hasSubmenu ? BuildItems(item.submenu) : nullptr;
        if (item.separator) {
            info.fType = MFT_SEPARATOR;
        } else {
            info.fType = MFT_STRING;
            info.dwTypeData = const_cast<char*>(item.label.c_str());
        }
        // Inserting at the current item count appends, which keeps the items in file order.
        InsertMenuItemA(menu, GetMenuItemCount(menu), TRUE, &info);
    }
    return menu;
}

void CreateCacheFolder() {
    char path[MAX_PATH];
    wnsprintfA(path, MAX_PATH, "%s%s", Shell().programFolder, "config\\cache");
    CreateDirectoryA(path, nullptr);  // nothing depends on it: a failure is not reported
}

}  // namespace

const MenuHandles& Menus() { return g_menus.handles; }

HMENU BuildMenu(const MenuFile& file) { return file.hasMenu ? BuildItems(file.items) : nullptr; }

HMENU LoadMenuFile(const char* name) {
    char path[MAX_PATH];
    ConfigFilePath(path, name);
    // A missing or unreadable file gives no menu and shows no warning.
    UniqueHeapBlock buffer = ReadWholeFile(path);
    if (!buffer) return nullptr;
    UnknownNames unknown;
    MenuFile file = ParseMenuFile(static_cast<const char*>(buffer.get()), &Shortcuts(), unknown.Reporter());
    // All unknown names of one file are reported in a single box after the whole file is parsed.
    WarnUndefinedNames(name, unknown);
    // Apply overwrites a command's slot, so a later file's text for the same command replaces an
    // earlier file's.
    g_menus.arguments.Apply(file);
    return BuildMenu(file);
}

void LoadMenus() {
    CreateCacheFolder();
    // Starting from an empty state means a second call keeps no argument text from the first.
    g_menus = MenuState();
    MenuHandles& h = g_menus.handles;
    h.menuBar = LoadMenuFile("menubar.txt");
    h.tabMenu = LoadMenuFile("tabmenu.txt");
    h.editMenu = LoadMenuFile("editmenu.txt");
    h.findBarMenu = LoadMenuFile("findbar.txt");
    h.trayMenu = LoadMenuFile("traymenu.txt");
    h.sysMenuAdditions = LoadMenuFile("sysmenu.txt");
    h.historyBarMenu = LoadMenuFile("histbar.txt");
}

// Items are read and copied by position. A text longer than the 256-byte buffer comes back cut,
// and an item that cannot be read is skipped.
void AppendMenuItems(HMENU target, HMENU source, int first) {
    if (!target || !source) return;
    int count = GetMenuItemCount(source);
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        // The info is zeroed for each item because GetMenuItemInfoA writes the text length back
        // into cch.
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_TYPE;
        info.dwTypeData = text;
        info.cch = sizeof text;
        if (!GetMenuItemInfoA(source, i, TRUE, &info)) continue;
        // A separator comes back without text; the type alone makes it one.
        if (info.fType & MFT_SEPARATOR) info.dwTypeData = nullptr;
        InsertMenuItemA(target, first + i, TRUE, &info);
    }
}

void ExtendSystemMenu(HWND mainWindow) {
    // FALSE asks for the window's own modifiable copy instead of resetting it to the default.
    g_menus.handles.systemMenu = GetSystemMenu(mainWindow, FALSE);
    AppendMenuItems(g_menus.handles.systemMenu, g_menus.handles.sysMenuAdditions, 0);
}

// Submenus are refreshed before their parent item. An item whose command state is StateKind::None
// keeps its current state.
void UpdateMenuStates(HMENU menu, const AppStateSnapshot& state) {
    if (!menu) return;
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_SUBMENU;
        if (!GetMenuItemInfoA(menu, i, TRUE, &info)) continue;
        if (info.hSubMenu) UpdateMenuStates(info.hSubMenu, state);
        CommandState command = ComputeCommandState(static_cast<int>(info.wID), state);
        if (command.kind == StateKind::None) continue;
        MENUITEMINFOA change = {};
        change.cbSize = sizeof change;
        change.fMask = MIIM_STATE;  // the value replaces the whole state
        change.fState = MenuItemState(command);
        SetMenuItemInfoA(menu, i, TRUE, &change);
    }
}

void RefreshMenuStates(const AppStateSnapshot& state) {
    const MenuHandles& h = g_menus.handles;
    // A null handle returns at once inside UpdateMenuStates; systemMenu stays null until
    // ExtendSystemMenu has run.
    for (HMENU menu : {h.menuBar, h.tabMenu, h.editMenu, h.findBarMenu, h.trayMenu, h.systemMenu, h.historyBarMenu})
        UpdateMenuStates(menu, state);
}

const char* CommandArgument(int id) { return g_menus.arguments.Of(id); }

HMENU ContextMenuOf(HMENU loaded) { return loaded ? GetSubMenu(loaded, 0) : nullptr; }
