// The window shade's decision: roll up, roll down or leave the window. Pure.
#pragma once

enum class ShadeAction { None, RollUp, RollDown };

struct ShadeInput {
    bool iconic = false;
    bool shadeOption = false;
    bool active = false;             // the program is being activated
    bool foregroundIsOurs = false;   // the new foreground window is one of ours
    bool rolledUp = false;
};

ShadeAction DecideShade(const ShadeInput& in);

// What a task command (hotkey, tray menu) does with the main window. Hiding
// needs a tray icon, or the window could never be reached again; bringing
// the window back is always safe. A minimised window counts as away: the
// show-or-hide command brings it back rather than hiding it.
enum class TaskCommand { ShowHide, Show, Hide };
enum class TaskAction { None, Hide, BringBack };

TaskAction DecideTaskCommand(TaskCommand command, bool hasTrayIcon, bool visible, bool iconic);
