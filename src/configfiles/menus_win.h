// The menus built from the text files in config\: the menu bar, the context
// menus, the tray menu and the system-menu additions, and their states.
#pragma once
#include <windows.h>

#include "configfiles/menufile.h"
#include "configfiles/commandstates.h"

struct MenuHandles {
    HMENU menuBar = nullptr;           // menubar.txt
    HMENU tabMenu = nullptr;           // tabmenu.txt
    HMENU editMenu = nullptr;          // editmenu.txt
    HMENU findBarMenu = nullptr;       // findbar.txt
    HMENU trayMenu = nullptr;          // traymenu.txt
    HMENU sysMenuAdditions = nullptr;  // sysmenu.txt
    HMENU historyBarMenu = nullptr;    // histbar.txt
    HMENU systemMenu = nullptr;        // the window's own, extended by sysmenu.txt
};

// Each handle is none when its file is missing or holds no item line.
const MenuHandles& Menus();

// Creates config\cache\ when it is missing (nothing is kept there), builds
// the seven menus and keeps them for the program's lifetime. Run after
// LoadShortcuts: the labels carry the key texts.
void LoadMenus();

// Builds one menu file; none when it cannot be read or holds no item line.
HMENU LoadMenuFile(const char* name);

// The HMENU of a parsed menu tree (none for a file without items).
HMENU BuildMenu(const MenuFile& file);

// Copies every item of source (id, submenu, type and text) into target at
// positions first, first + 1, ... The submenus are shared, not copied.
void AppendMenuItems(HMENU target, HMENU source, int first);

// Puts the items of sysmenu.txt at the top of the window's system menu and
// keeps the system menu's handle for the state refresh.
void ExtendSystemMenu(HWND mainWindow);

// Sets the check marks and grey states of a menu and all its submenus.
void UpdateMenuStates(HMENU menu, const AppStateSnapshot& state);

// UpdateMenuStates for the menu bar, tab menu, edit menu, find-bar menu,
// tray menu, system menu and history-bar menu, in that order.
void RefreshMenuStates(const AppStateSnapshot& state);

// The argument text a menu line gave a command (the web-search templates).
const char* CommandArgument(int id);

// A context menu is the first submenu of its loaded menu; none when the file
// gave no menu or its first item has no submenu.
HMENU ContextMenuOf(HMENU loaded);
