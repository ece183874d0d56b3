/*
 * Checks ComputeCommandState, which maps a command id and an AppStateSnapshot to a CommandState,
 * and the two helpers that turn that state into menu item flags and toolbar button flags. A state
 * is of kind None for commands left alone, Enabled for commands that grey out when a fact fails,
 * or Checked for toggles that stay usable and show a check. The parameterized suites change one
 * fact at a time against a fixed snapshot, so each case proves the one fact its command follows.
 */
#include "configfiles/commandstates.h"

#include "configfiles/commands.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>

namespace {

// Commands that write the page: greyed on a read-only page, and with no other condition in these
// tests.
const int kWritableOnly[] = {IDM_FILE_NEW,         IDM_FILE_OPEN,     IDM_FILE_SAVE, IDM_EDIT_REPLACE,
                             IDM_EDIT_DATEANDTIME, IDM_EDIT_RECONVERT};

AppStateSnapshot Everything() {
    // Sets every fact that enables a command; tabCount 3 passes the two-tab rule with one to
    // spare.
    AppStateSnapshot s;
    s.canUndo = s.canRedo = s.hasSelection = true;
    s.tabCount = 3;
    return s;
}

TEST(CommandStates, ReadOnlyPageGreysTheWritingCommandsAndChecksReadOnly) {
    AppStateSnapshot s = Everything();
    s.pageReadOnly = true;
    for (int id : kWritableOnly) {
        CommandState state = ComputeCommandState(id, s);
        // The kind stays Enabled on a read-only page; only its on flag drops, so the menu item
        // greys and the toolbar button gets no flags.
        EXPECT_EQ(state.kind, StateKind::Enabled) << id;
        EXPECT_EQ(MenuItemState(state), kMenuGrayed) << id;
        EXPECT_EQ(ToolbarButtonState(state), 0) << id;
    }
    // Undo, Redo and Delete are greyed here even though canUndo, canRedo and hasSelection are all
    // true.
    for (int id : {IDM_EDIT_UNDO, IDM_EDIT_REDO, IDM_EDIT_DELETE, IDM_PAGE_DELETE})
        EXPECT_EQ(MenuItemState(ComputeCommandState(id, s)), kMenuGrayed) << id;
    CommandState readOnly = ComputeCommandState(IDM_PAGE_READONLY, s);
    EXPECT_EQ(MenuItemState(readOnly), kMenuChecked);
    // A Checked command keeps kButtonEnabled whether or not it is checked, so read-only can still
    // be turned off.
    EXPECT_EQ(ToolbarButtonState(readOnly), kButtonChecked | kButtonEnabled) << "pressed and still usable";
    EXPECT_EQ(MenuItemState(ComputeCommandState(IDM_PAGE_SORT, s)), kMenuEnabled) << "sorting does not write the page";
}

TEST(CommandStates, WritablePage) {
    AppStateSnapshot s = Everything();
    for (int id : kWritableOnly) EXPECT_EQ(MenuItemState(ComputeCommandState(id, s)), kMenuEnabled) << id;
    CommandState readOnly = ComputeCommandState(IDM_PAGE_READONLY, s);
    EXPECT_EQ(MenuItemState(readOnly), 0u);
    EXPECT_EQ(ToolbarButtonState(readOnly), kButtonEnabled) << "up and usable";
}

struct ConditionCase {
    const char* name;
    int id;
    std::function<void(AppStateSnapshot&)> breakIt;  // makes the condition fail
};
// gtest finds PrintTo by argument-dependent lookup when it prints a parameter, so failure messages
// show the case name instead of raw bytes.
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class EnabledConditions : public ::testing::TestWithParam<ConditionCase> {};

// From Everything the command must be enabled; after breakIt removes one fact it must be off in
// both the toolbar and the menu.
TEST_P(EnabledConditions, HoldWithEverythingAndFailWithoutTheirFact) {
    const ConditionCase& c = GetParam();
    AppStateSnapshot s = Everything();
    EXPECT_EQ(ToolbarButtonState(ComputeCommandState(c.id, s)), kButtonEnabled);
    c.breakIt(s);
    EXPECT_EQ(ToolbarButtonState(ComputeCommandState(c.id, s)), 0);
    EXPECT_EQ(MenuItemState(ComputeCommandState(c.id, s)), kMenuGrayed);
}

// The last argument names each instance after its case, so names are single words without blanks,
// as gtest requires of test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnabledConditions,
    ::testing::Values(ConditionCase{"Undo", IDM_EDIT_UNDO, [](AppStateSnapshot& s) { s.canUndo = false; }},
                      ConditionCase{"Redo", IDM_EDIT_REDO, [](AppStateSnapshot& s) { s.canRedo = false; }},
                      ConditionCase{"DeleteNeedsASelection", IDM_EDIT_DELETE,
                                    [](AppStateSnapshot& s) { s.hasSelection = false; }},
                      ConditionCase{"SortNeedsTwoTabs", IDM_PAGE_SORT, [](AppStateSnapshot& s) { s.tabCount = 1; }},
                      ConditionCase{"DeletePageNeedsTwoTabs", IDM_PAGE_DELETE,
                                    [](AppStateSnapshot& s) { s.tabCount = 1; }},
                      ConditionCase{"DeletePageNeedsWritable", IDM_PAGE_DELETE,
                                    [](AppStateSnapshot& s) { s.pageReadOnly = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandStates, TwoTabsAreEnoughForSortAndDelete) {
    // All other facts stay at their defaults; 2 is the threshold, since the parameterized cases
    // show 1 is not enough.
    AppStateSnapshot s;
    s.tabCount = 2;
    EXPECT_TRUE(ComputeCommandState(IDM_PAGE_SORT, s).on);
    EXPECT_TRUE(ComputeCommandState(IDM_PAGE_DELETE, s).on);
}

struct CheckCase {
    const char* name;
    int id;
    std::function<void(AppStateSnapshot&)> turnOn;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckedConditions : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckedConditions, FollowTheirFactAlone) {
    const CheckCase& c = GetParam();
    AppStateSnapshot off;
    // Start from all options off so each case proves its own fact.
    Options& o = off.options;
    // These options are cleared here, and autoCopyMode -1 matches none of the modes 0, 1 and 2, so
    // every checked command starts unchecked.
    o.showTab = o.showDialogFileNew = o.showDialogPageDelete = o.chClipHist = o.chCrlfAfterPaste = 0;
    o.autoCopyMode = -1;
    CommandState state = ComputeCommandState(c.id, off);
    EXPECT_EQ(state.kind, StateKind::Checked);
    EXPECT_EQ(MenuItemState(state), 0u);
    EXPECT_EQ(ToolbarButtonState(state), kButtonEnabled);
    AppStateSnapshot on = off;
    c.turnOn(on);
    state = ComputeCommandState(c.id, on);
    EXPECT_EQ(MenuItemState(state), kMenuChecked);
    EXPECT_EQ(ToolbarButtonState(state), kButtonChecked | kButtonEnabled);
}

// Wraps one statement in a captureless lambda; a statement with a comma outside parentheses would
// split the macro's arguments.
#define FACT(name, id, statement) CheckCase{name, id, [](AppStateSnapshot& s) { statement; }}

// AutoLoadCurPos is set to 7, so any nonzero value, not only 1, must count as checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckedConditions,
    ::testing::Values(
        FACT("ReadOnly", IDM_PAGE_READONLY, s.pageReadOnly = true),
        FACT("Wrap", IDM_FORMAT_WRAP, s.wordWrap = true), FACT("Topmost", IDM_SHOW_TOPMOST, s.topmost = true),
        FACT("MenuBar", IDM_SHOW_MB, s.hasMenuBar = true), FACT("ToolBar", IDM_SHOW_TB, s.toolBarVisible = true),
        FACT("NewPageButton", IDM_SHOW_CNPBUTTON, s.newPageButtonVisible = true),
        FACT("PageListButton", IDM_SHOW_PLB, s.pageListButtonVisible = true),
        FACT("GrepBar", IDM_SHOW_GB, s.grepBarVisible = true),
        FACT("HistoryBar", IDM_SHOW_HB, s.historyBarVisible = true),
        FACT("FindBar", IDM_SHOW_FB, s.findBarVisible = true),
        FACT("StatusBar", IDM_SHOW_SB, s.statusBarVisible = true),
        FACT("TrayIcon", IDM_SHOW_TTI, s.hasTrayIcon = true),
        FACT("WindowShade", IDM_SHOW_WINDOWSHADE, s.options.showWindowShade = 1),
        FACT("ShowTab", IDM_SHOW_TAB, s.options.showTab = 1),
        FACT("AskBeforeClear", IDM_SHOW_DIALOG_FILE_NEW, s.options.showDialogFileNew = 1),
        FACT("AskBeforeDelete", IDM_SHOW_DIALOG_PAGE_DELETE, s.options.showDialogPageDelete = 1),
        FACT("AutoLoadPos", IDM_SHOW_AUTOLOADWNDPOS, s.options.showAutoLoadWndPos = 1),
        FACT("AutoSavePos", IDM_SHOW_AUTOSAVEWNDPOS, s.options.showAutoSaveWndPos = 1),
        FACT("Ring", IDM_PAGE_RING, s.options.pageRing = 1),
        FACT("WatchClip", IDM_TOOL_WATCHCLIP, s.options.toolWatchClip = 1),
        FACT("AutoIme", IDM_TOOL_AUTOIMEON, s.options.toolAutoImeOn = 1),
        FACT("AutoLoadCurPos", IDM_TOOL_AUTOLOADCURPOS, s.options.toolAutoLoadCurPos = 7),
        FACT("CaseSensitive", IDM_FIND_CASESENSITIVE, s.options.findCaseSensitive = 1),
        FACT("ByWord", IDM_FIND_SEARCHBYWORD, s.options.findSearchByWord = 1),
        FACT("ClipHistory", IDM_CH_CLIPHIST, s.options.chClipHist = 1),
        FACT("DirectPaste", IDM_CH_DIRECTPASTE, s.options.chDirectPaste = 1),
        FACT("CrLf", IDM_CH_CRLFAFTERPASTE, s.options.chCrlfAfterPaste = 1),
        FACT("OwnWatch", IDM_CH_OWNWATCH, s.options.chOwnWatch = 1),
        FACT("AutoCopyOff", IDM_TOOL_AC_OFF, s.options.autoCopyMode = 0),
        FACT("AutoCopyReadOnly", IDM_TOOL_AC_READONLY, s.options.autoCopyMode = 1),
        FACT("AutoCopyAlways", IDM_TOOL_AC_ALWAYS, s.options.autoCopyMode = 2)),
    [](const auto& info) { return std::string(info.param.name); });

#undef FACT

// Exactly the one matching mode is checked each time, so the three items act as a radio group.
TEST(CommandStates, AutoCopyModesAreExclusive) {
    AppStateSnapshot s;
    for (int mode = 0; mode < 3; ++mode) {
        s.options.autoCopyMode = mode;
        EXPECT_EQ(ComputeCommandState(IDM_TOOL_AC_OFF, s).on, mode == 0);
        EXPECT_EQ(ComputeCommandState(IDM_TOOL_AC_READONLY, s).on, mode == 1);
        EXPECT_EQ(ComputeCommandState(IDM_TOOL_AC_ALWAYS, s).on, mode == 2);
    }
}

TEST(CommandStates, CommandsOutsideTheTableAreLeftAlone) {
    AppStateSnapshot s = Everything();
    s.pageReadOnly = true;
    // Read-only is set so the test also shows that it greys no command outside the table; 0 and
    // 65535 are tried as well.
    const int outside[] = {IDM_NULL,          IDM_PAGE_NEXT,   IDM_EDIT_CUT, IDM_EDIT_PASTE, IDM_FILE_EXIT,
                           IDM_TASK_SHOWHIDE, IDM_SHOW_MB_SYS, 0,            65535};
    for (int id : outside)
        EXPECT_EQ(ComputeCommandState(id, s).kind, StateKind::None) << id;
}

TEST(CommandStates, EveryCommandOfTheStateTableIsCovered) {
    // 42 of the 81 numbers have a state; the rest are left alone.
    AppStateSnapshot s;
    // A default snapshot is enough because the kind depends on the command alone; the facts change
    // only on and the check.
    int withState = 0;
    for (int id = kFirstCommand; id <= kLastCommand; ++id)
        if (ComputeCommandState(id, s).kind != StateKind::None) ++withState;
    // The sum, 42, counts every id from kFirstCommand to kLastCommand that has any state.
    EXPECT_EQ(withState, 11 + 12 + 16 + 3);
}

}  // namespace
