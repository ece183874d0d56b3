#include "mainwindow/showstate.h"

ShadeAction DecideShade(const ShadeInput& in) {
    if (in.iconic || !in.shadeOption) return ShadeAction::None;
    if (!in.active) {
        if (in.foregroundIsOurs || in.rolledUp) return ShadeAction::None;
        return ShadeAction::RollUp;
    }
    return in.rolledUp ? ShadeAction::RollDown : ShadeAction::None;
}
