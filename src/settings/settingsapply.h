// The decisions of applying a read JK.ini to the windows that depend on
// the file's version and the start-up switches: whether the tray icon is
// added and how the main window is placed and shown. Pure: the glue asks,
// then calls Shell_NotifyIconA, SetWindowPlacement and ShowWindow.
#pragma once
#include "settings/settingsfile.h"
#include "common/cmdline.h"

// Versions 2 to 5 add the tray icon whenever the stored field is set.
// Versions 6 and 7 consult the switches: "/tray" without "/notray" adds
// it, "/notray" alone does not, and with neither or both the field decides.
bool WantsTrayIcon(int version, int trayIconField, const Switches& switches);

enum class ShowCommand { None, Show, ShowMaximized };

// How the main window is placed and shown once the settings are applied,
// in this order: copy the stored placement into TempPlacement; then either
// SetWindowPlacement(placement) or ShowWindow(SW_SHOW) (firstShow); then
// ShowWindow(finalShow); then the IDS_WARNING_HideOnly box.
struct WindowShowPlan {
    bool copyToTempPlacement = false;
    bool applyPlacement = false;
    PlacementRecord placement;        // as it is to be applied
    bool firstShow = false;           // SW_SHOW instead of a placement
    ShowCommand finalShow = ShowCommand::None;
    bool warnHideOnly = false;
};

// hasTrayIcon: whether the tray icon is present once the tray option and
// the switches have been applied.
WindowShowPlan PlanWindowShow(int version, const Settings& settings, bool escapeHeld, bool hideSwitch,
                              bool hasTrayIcon);
