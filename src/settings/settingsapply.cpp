#include "settings/settingsapply.h"

bool WantsTrayIcon(int version, int trayIconField, const Switches& switches) {
    if (version < 6) return trayIconField != 0;
    if (switches.tray && !switches.notray) return true;
    if (switches.notray && !switches.tray) return false;
    return trayIconField != 0;
}

WindowShowPlan PlanWindowShow(int version, const Settings& settings, bool escapeHeld, bool hideSwitch,
                              bool hasTrayIcon) {
    WindowShowPlan plan;
    const PlacementRecord& stored = settings.windowPlacement;
    const bool autoLoad = settings.options.showAutoLoadWndPos != 0;
    if (version == 2) {
        // Version 2 knew no TempPlacement and no option: its placement is
        // applied as stored.
        if (stored.length != 0 && !escapeHeld) {
            plan.applyPlacement = true;
            plan.placement = stored;
        } else {
            plan.firstShow = true;
        }
        return plan;
    }
    plan.copyToTempPlacement = true;
    if (version < 6) {
        if (autoLoad && stored.length != 0 && !escapeHeld) {
            plan.applyPlacement = true;
            plan.placement = stored;
        } else {
            plan.firstShow = true;
        }
        return plan;
    }
    if (escapeHeld) {
        plan.firstShow = true;
        return plan;
    }
    // "/hide" with a tray icon starts in the tray: nothing may show the
    // window, neither the first show nor a stored placement (clearing bits 0
    // and 2 leaves a minimised or maximised one at SW_SHOWMINIMIZED, which
    // shows it).
    const bool startInTray = hideSwitch && hasTrayIcon;
    bool maximized = false;
    if (autoLoad && stored.length != 0) {
        // Applied hidden (bits 0 and 2 of showCmd cleared) so that the
        // normal rectangle is restored first; the show below maximizes.
        maximized = (stored.showCmd & 3) == 3;
        plan.applyPlacement = true;
        plan.placement = stored;
        plan.placement.showCmd = startInTray ? 0u : stored.showCmd & ~5u;
    } else {
        plan.firstShow = !startInTray;
    }
    if (!hideSwitch) {
        plan.finalShow = maximized ? ShowCommand::ShowMaximized : ShowCommand::Show;
    } else if (!hasTrayIcon) {
        plan.finalShow = ShowCommand::Show;
        plan.warnHideOnly = true;
    }
    return plan;
}
