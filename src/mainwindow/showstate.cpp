/*
 * Pure mappings from window facts to actions, with no Windows calls; the _win files gather the
 * facts and carry out the result.
 */
#include "mainwindow/showstate.h"

ShadeAction DecideShade(const ShadeInput& in) {
    if (in.iconic || !in.shadeOption) return ShadeAction::None;
    if (!in.active) {
        // Focus moving to another of our own windows keeps the window open, and an already
        // rolled-up window needs nothing more.
        if (in.foregroundIsOurs || in.rolledUp) return ShadeAction::None;
        return ShadeAction::RollUp;
    }
    return in.rolledUp ? ShadeAction::RollDown : ShadeAction::None;
}

TaskAction DecideTaskCommand(TaskCommand command, bool hasTrayIcon, bool visible, bool iconic) {
    switch (command) {
    case TaskCommand::ShowHide:
        return hasTrayIcon && visible && !iconic ? TaskAction::Hide : TaskAction::BringBack;
    case TaskCommand::Show: return TaskAction::BringBack;
    case TaskCommand::Hide: return hasTrayIcon ? TaskAction::Hide : TaskAction::None;
    }
    return TaskAction::None;
}
