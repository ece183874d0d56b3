// Decisions about how the main window appears: the window shade and the show
// state when the settings are applied. Pure logic.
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

struct ShowInput {
    bool trayArg = false;            // "/tray"
    bool notrayArg = false;          // "/notray"
    bool hideArg = false;            // "/hide"
    bool storedTrayIcon = false;
    bool escapeHeld = false;
    bool autoLoadPlacement = false;  // option of IDM_SHOW_AUTOLOADWNDPOS
    unsigned placementLength = 0;
    unsigned placementShowCmd = 0;
};

struct ShowPlan {
    bool addTrayIcon = false;
    bool applyPlacement = false;     // SetWindowPlacement with placementShowCmd
    unsigned placementShowCmd = 0;   // the stored show command, bits 0 and 2 cleared
    bool showFirst = false;          // ShowWindow(SW_SHOW) before the final step
    int finalShow = 0;               // 0 none, 3 SW_SHOWMAXIMIZED, 5 SW_SHOW
    bool warnHideOnly = false;       // /hide without a tray icon
};

// The show state of the current settings format: the switches decide the
// tray icon (the stored flag when neither or both are given); Escape held
// shows the window plainly; a stored placement is applied hidden and then
// shown, maximised when it was; "/hide" keeps the window hidden only with a
// tray icon.
ShowPlan DecideShowState(const ShowInput& in);
