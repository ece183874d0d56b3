#include "mainwindow/showstate.h"

#include <gtest/gtest.h>

namespace {

TEST(Shade, Decisions) {
    struct {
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

TEST(ShowState, TrayIconFromSwitchesAndStoredFlag) {
    struct { bool tray, notray, stored, expected; } cases[] = {
        {true, false, false, true},   {false, true, true, false},
        {false, false, true, true},   {false, false, false, false},
        {true, true, false, false},   {true, true, true, true},
    };
    for (auto& c : cases) {
        ShowInput in;
        in.trayArg = c.tray;
        in.notrayArg = c.notray;
        in.storedTrayIcon = c.stored;
        EXPECT_EQ(DecideShowState(in).addTrayIcon, c.expected) << c.tray << c.notray << c.stored;
    }
}

TEST(ShowState, PlacementAndFinalShow) {
    ShowInput in;
    in.autoLoadPlacement = true;
    in.placementLength = 44;
    in.placementShowCmd = 3;  // maximised
    ShowPlan plan = DecideShowState(in);
    EXPECT_TRUE(plan.applyPlacement);
    EXPECT_EQ(plan.placementShowCmd, 2u);
    EXPECT_FALSE(plan.showFirst);
    EXPECT_EQ(plan.finalShow, 3);

    in.placementShowCmd = 1;  // normal: placed hidden, then shown
    plan = DecideShowState(in);
    EXPECT_EQ(plan.placementShowCmd, 0u);
    EXPECT_EQ(plan.finalShow, 5);

    in.placementLength = 0;   // nothing stored: plain show
    plan = DecideShowState(in);
    EXPECT_FALSE(plan.applyPlacement);
    EXPECT_TRUE(plan.showFirst);

    in.placementLength = 44;
    in.autoLoadPlacement = false;
    plan = DecideShowState(in);
    EXPECT_FALSE(plan.applyPlacement);
    EXPECT_EQ(plan.finalShow, 5);
}

TEST(ShowState, EscapeHeldIgnoresPlacementAndHide) {
    ShowInput in;
    in.escapeHeld = true;
    in.autoLoadPlacement = true;
    in.placementLength = 44;
    in.placementShowCmd = 3;
    in.hideArg = true;
    in.trayArg = true;
    ShowPlan plan = DecideShowState(in);
    EXPECT_TRUE(plan.addTrayIcon);
    EXPECT_TRUE(plan.showFirst);
    EXPECT_FALSE(plan.applyPlacement);
    EXPECT_EQ(plan.finalShow, 0);
    EXPECT_FALSE(plan.warnHideOnly);
}

TEST(ShowState, HideStaysHiddenOnlyWithATrayIcon) {
    ShowInput in;
    in.hideArg = true;
    in.trayArg = true;
    in.autoLoadPlacement = true;
    in.placementLength = 44;
    in.placementShowCmd = 1;
    ShowPlan plan = DecideShowState(in);
    EXPECT_TRUE(plan.applyPlacement);
    EXPECT_EQ(plan.finalShow, 0);
    EXPECT_FALSE(plan.warnHideOnly);

    in.trayArg = false;
    plan = DecideShowState(in);
    EXPECT_EQ(plan.finalShow, 5);
    EXPECT_TRUE(plan.warnHideOnly);
}

}  // namespace
