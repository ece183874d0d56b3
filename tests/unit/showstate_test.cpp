/*
 * Tests two pure decisions for the main window: whether to roll it up or down while shading is on,
 * and what a show, hide or show-hide command should do given the tray icon and the window's state.
 * Both take plain values, so the tables can cover the relevant combinations without creating a
 * window.
 */
#include "mainwindow/showstate.h"

#include <gtest/gtest.h>

namespace {

TEST(Shade, Decisions) {
    struct {
        // Shading rolls up only a window that is not minimised, not active and not already rolled
        // up, and only while the foreground window is not the program's own. It rolls the window
        // down only when the window is active while rolled up. With the option off, or the window
        // minimised, the answer is always None.
        bool iconic, option, active, ours, rolled;
        ShadeAction action;
    } cases[] = {
        {false, true, false, false, false, ShadeAction::RollUp},
        {false, true, false, true, false, ShadeAction::None},     // own dialog in front
        {false, true, false, false, true, ShadeAction::None},     // already rolled up
        {false, true, true, false, true, ShadeAction::RollDown},
        {false, true, true, false, false, ShadeAction::None},
        {true, true, false, false, false, ShadeAction::None},     // minimised: never
        {true, true, true, false, true, ShadeAction::None},
        {false, false, false, false, false, ShadeAction::None},   // option off
        {false, false, true, false, true, ShadeAction::None},
    };
    for (auto& c : cases) {
        ShadeInput in;
        in.iconic = c.iconic;
        in.shadeOption = c.option;
        in.active = c.active;
        in.foregroundIsOurs = c.ours;
        in.rolledUp = c.rolled;
        EXPECT_EQ(DecideShade(in), c.action)
            << c.iconic << c.option << c.active << c.ours << c.rolled;
    }
}

}  // namespace

namespace {

TEST(TaskCommand, HidingNeedsATrayIconShowingAlwaysBringsTheWindowBack) {
    struct {
        // ShowHide hides only a visible, non-minimised window that has a tray icon, and otherwise
        // brings the window back. Show always brings it back. Hide does nothing without an icon,
        // but with one it hides even a minimised window.
        TaskCommand command;
        bool tray, visible, iconic;
        TaskAction action;
    } cases[] = {
        {TaskCommand::ShowHide, true, true, false, TaskAction::Hide},
        {TaskCommand::ShowHide, true, false, false, TaskAction::BringBack},
        {TaskCommand::ShowHide, true, true, true, TaskAction::BringBack},    // minimised: back, not away
        {TaskCommand::ShowHide, true, false, true, TaskAction::BringBack},
        {TaskCommand::ShowHide, false, true, false, TaskAction::BringBack},  // never hidden without an icon
        {TaskCommand::ShowHide, false, false, false, TaskAction::BringBack},
        {TaskCommand::ShowHide, false, true, true, TaskAction::BringBack},
        {TaskCommand::Show, true, false, false, TaskAction::BringBack},
        {TaskCommand::Show, false, false, true, TaskAction::BringBack},
        {TaskCommand::Show, false, true, false, TaskAction::BringBack},
        {TaskCommand::Hide, true, true, false, TaskAction::Hide},
        {TaskCommand::Hide, true, true, true, TaskAction::Hide},
        {TaskCommand::Hide, false, true, false, TaskAction::None},
    };
    for (auto& c : cases) {
        EXPECT_EQ(DecideTaskCommand(c.command, c.tray, c.visible, c.iconic), c.action)
            << static_cast<int>(c.command) << c.tray << c.visible << c.iconic;
    }
}

}  // namespace
