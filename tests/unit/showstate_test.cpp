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

}  // namespace
