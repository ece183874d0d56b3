// Which commands are usable and which are shown checked, as a function of a
// snapshot of the program's state. The menus and the toolbar both draw from
// this one table, so they can never disagree. Pure logic: no Windows headers.
#pragma once
#include "common/options.h"

// The option integers the commands toggle or set (1 on, 0 off), each named
// after its command. The initial values are those of a first run, when there
// is no settings file yet.

// Everything the states depend on, gathered once per refresh.
struct AppStateSnapshot {
    bool pageReadOnly = false;   // the current page's file has the read-only attribute
    bool canUndo = false;
    bool canRedo = false;
    bool hasSelection = false;
    int tabCount = 0;
    bool wordWrap = false;       // the current page's WordWrap
    bool topmost = false;
    bool hasMenuBar = false;
    bool toolBarVisible = false;
    bool newPageButtonVisible = false;
    bool pageListButtonVisible = false;
    bool grepBarVisible = false; // there is no grep bar: always false
    bool historyBarVisible = false;
    bool findBarVisible = false;
    bool statusBarVisible = false;
    bool hasTrayIcon = false;
    Options options;
};

enum class StateKind {
    None,     // the command's state is left alone
    Enabled,  // usable or greyed
    Checked,  // shown checked or not
};

struct CommandState {
    StateKind kind = StateKind::None;
    bool on = false;  // enabled, or checked
};

CommandState ComputeCommandState(int id, const AppStateSnapshot& state);

// The Win32 values, spelled out so this stays free of Windows headers.
constexpr unsigned kMenuEnabled = 0x0;     // MFS_ENABLED
constexpr unsigned kMenuGrayed = 0x3;      // MFS_GRAYED | MFS_DISABLED
constexpr unsigned kMenuChecked = 0x8;     // MFS_CHECKED
constexpr unsigned char kButtonChecked = 0x1;  // TBSTATE_CHECKED
constexpr unsigned char kButtonEnabled = 0x4;  // TBSTATE_ENABLED

// The whole menu-item state (MIIM_STATE) for a state that is not None.
unsigned MenuItemState(CommandState state);
// The toolbar button state: a checked button always stays usable.
unsigned char ToolbarButtonState(CommandState state);
