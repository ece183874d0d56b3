#include "mainwindow/showstate.h"

ShadeAction DecideShade(const ShadeInput& in) {
    if (in.iconic || !in.shadeOption) return ShadeAction::None;
    if (!in.active) {
        if (in.foregroundIsOurs || in.rolledUp) return ShadeAction::None;
        return ShadeAction::RollUp;
    }
    return in.rolledUp ? ShadeAction::RollDown : ShadeAction::None;
}

ShowPlan DecideShowState(const ShowInput& in) {
    ShowPlan plan;
    if (in.trayArg && !in.notrayArg)
        plan.addTrayIcon = true;
    else if (in.notrayArg && !in.trayArg)
        plan.addTrayIcon = false;
    else
        plan.addTrayIcon = in.storedTrayIcon;

    if (in.escapeHeld) {
        plan.showFirst = true;
        return plan;
    }
    bool maximized = false;
    if (in.autoLoadPlacement && in.placementLength != 0) {
        maximized = (in.placementShowCmd & 3u) == 3u;
        plan.applyPlacement = true;
        plan.placementShowCmd = in.placementShowCmd & ~5u;
    } else {
        plan.showFirst = true;
    }
    if (!in.hideArg) {
        plan.finalShow = maximized ? 3 : 5;
    } else if (!plan.addTrayIcon) {
        plan.finalShow = 5;
        plan.warnHideOnly = true;
    }
    return plan;
}
