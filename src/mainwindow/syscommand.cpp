/*
 * Sorts a system-menu command by its whole wParam: SC_RESTORE first, then any value outside the
 * program's command range goes to the system.
 */
#include "mainwindow/syscommand.h"

#include "configfiles/commands.h"

SysCommandAction ClassifySysCommand(unsigned long wParam) {
    if (wParam == kScRestore) return SysCommandAction::Restore;
    // The range test comes before the int cast, so only the program's command ids reach the
    // switch.
    if (wParam < static_cast<unsigned long>(IDM_FILE_NEW) || wParam > static_cast<unsigned long>(kLastCommand))
        return SysCommandAction::Default;
    switch (static_cast<int>(wParam)) {
    case IDM_SHOW_MB_SYS: return SysCommandAction::ToggleMenuBar;
    // These do nothing from the system menu.
    case IDM_FILE_CLOSE:
    case IDM_SHOW_GB:
    case IDM_SHOW_SAVEPOS:
    case IDM_PAGE_CONFIGDEFAULT:
    case IDM_TOOL_WATCHCLIP:
    case IDM_TOOL_IMPORT_KN: return SysCommandAction::Default;
    default: return SysCommandAction::Forward;
    }
}
