// The tray-icon and show decisions of applying a read JK.ini, by version.
#include "settings/settingsapply.h"

#include <gtest/gtest.h>

namespace {

// From version 6 on, a single switch decides: tray wants the icon, notray does not. With both
// switches or neither, the field decides, and a nonzero field wants the icon. Below version 6 the
// switches are ignored and only the field counts.
TEST(WantsTrayIcon, OlderVersionsFollowTheFieldNewerOnesTheSwitchesFirst) {
    struct Case {
        int version;
        int field;
        bool tray, notray;
        bool wanted;
    };
    const Case cases[] = {
        {7, 0, true, false, true},   {7, 1, false, true, false}, {7, 0, false, false, false},
        {7, 1, false, false, true},  {7, 0, true, true, false},  {7, 1, true, true, true},
        {6, 0, true, false, true},   {6, 1, false, true, false},
        {5, 0, true, false, false},  {5, 1, false, true, true},  {3, 1, false, true, true},
        {2, 0, true, false, false},  {2, 1, false, false, true},
    };
    for (const Case& c : cases) {
        Switches s;
        s.tray = c.tray;
        s.notray = c.notray;
        EXPECT_EQ(WantsTrayIcon(c.version, c.field, s), c.wanted)
            << c.version << " field " << c.field << " tray " << c.tray << " notray " << c.notray;
    }
}

// Builds settings from only the placement length, showCmd and auto-load option; normalRight 500 is
// a marker that must pass through to the applied placement.
Settings WithPlacement(uint32_t length, uint32_t showCmd, int autoLoad) {
    Settings s;
    s.windowPlacement.length = length;
    s.windowPlacement.showCmd = showCmd;
    s.windowPlacement.normalRight = 500;
    s.options.showAutoLoadWndPos = autoLoad;
    return s;
}

// The placement is applied only with a nonzero length, auto-load on and no escape. Stored showCmd
// 3 and 7 are applied as 2 and end with ShowMaximized, 2 is applied as 2 and ends with Show, and 1
// is applied as 0. Hiding in the tray applies showCmd 0 and shows nothing, while hiding without a
// tray warns and shows normally.
TEST(PlanWindowShow, Version7RestoresTheNormalRectangleThenMaximizes) {
    struct Case {
        const char* what;
        uint32_t length, showCmd;
        int autoLoad;
        bool escape, hide, tray;
        bool apply;
        uint32_t appliedShowCmd;
        bool firstShow;
        ShowCommand finalShow;
        bool warn;
    };
    const Case cases[] = {
        {"maximized", 44, 3, 1, false, false, false, true, 2, false, ShowCommand::ShowMaximized, false},
        {"normal", 44, 1, 1, false, false, false, true, 0, false, ShowCommand::Show, false},
        {"minimized", 44, 2, 1, false, false, false, true, 2, false, ShowCommand::Show, false},
        {"showCmd 7", 44, 7, 1, false, false, false, true, 2, false, ShowCommand::ShowMaximized, false},
        {"option off", 44, 3, 0, false, false, false, false, 0, true, ShowCommand::Show, false},
        {"no placement", 0, 3, 1, false, false, false, false, 0, true, ShowCommand::Show, false},
        {"escape", 44, 3, 1, true, true, false, false, 0, true, ShowCommand::None, false},
        {"hide in tray", 44, 1, 1, false, true, true, true, 0, false, ShowCommand::None, false},
        {"hide in tray, maximized", 44, 3, 1, false, true, true, true, 0, false, ShowCommand::None, false},
        {"hide in tray, minimized", 44, 2, 1, false, true, true, true, 0, false, ShowCommand::None, false},
        {"hide in tray, option off", 44, 1, 0, false, true, true, false, 0, false, ShowCommand::None, false},
        {"hide in tray, no placement", 0, 1, 1, false, true, true, false, 0, false, ShowCommand::None, false},
        {"escape beats hide", 44, 1, 1, true, true, true, false, 0, true, ShowCommand::None, false},
        {"hide without tray", 44, 3, 1, false, true, false, true, 2, false, ShowCommand::Show, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Versions 6 and 7 must give the same plan, and both always copy to the temporary
        // placement.
        for (int version : {6, 7}) {
            const WindowShowPlan plan =
                PlanWindowShow(version, WithPlacement(c.length, c.showCmd, c.autoLoad), c.escape, c.hide, c.tray);
            EXPECT_TRUE(plan.copyToTempPlacement);
            EXPECT_EQ(plan.applyPlacement, c.apply);
            if (c.apply) {
                EXPECT_EQ(plan.placement.showCmd, c.appliedShowCmd);
                EXPECT_EQ(plan.placement.normalRight, 500);
            }
            EXPECT_EQ(plan.firstShow, c.firstShow);
            EXPECT_EQ(plan.finalShow, c.finalShow);
            EXPECT_EQ(plan.warnHideOnly, c.warn);
        }
    }
}

// Below version 6, hide and tray change nothing and nothing is shown at the end. The stored
// showCmd 3 is applied unchanged, and firstShow is exactly the opposite of applying. Copying
// starts at version 3. Version 2 applies a stored placement even with auto-load off, while
// versions 3 to 5 also need auto-load. Escape or a zero length always blocks applying.
TEST(PlanWindowShow, OlderVersionsApplyThePlacementAsStoredAndIgnoreHide) {
    struct Case {
        int version;
        uint32_t length;
        int autoLoad;
        bool escape;
        bool copy, apply;
    };
    const Case cases[] = {
        {2, 44, 0, false, false, true}, {2, 0, 0, false, false, false}, {2, 44, 0, true, false, false},
        {3, 44, 1, false, true, true},  {4, 44, 0, false, true, false}, {5, 44, 1, true, true, false},
        {5, 0, 1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const WindowShowPlan plan = PlanWindowShow(c.version, WithPlacement(c.length, 3, c.autoLoad), c.escape,
                                                   /*hide*/ true, /*tray*/ false);
        EXPECT_EQ(plan.copyToTempPlacement, c.copy);
        EXPECT_EQ(plan.applyPlacement, c.apply);
        if (c.apply) EXPECT_EQ(plan.placement.showCmd, 3u);
        EXPECT_EQ(plan.firstShow, !c.apply);
        EXPECT_EQ(plan.finalShow, ShowCommand::None);
        EXPECT_FALSE(plan.warnHideOnly);
    }
}

}  // namespace
