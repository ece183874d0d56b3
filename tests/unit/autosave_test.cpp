/*
 * Checks the auto-save rules as plain functions of two values: an AutoSaveState that the Note
 * calls update as changes, decisions, page loads and save results happen, and an AutoSaveFacts
 * snapshot of one tick. DecideAutoSave reads both and answers None, Save, SaveQuietly or Forget.
 * The tests feed it made-up tick counts, so no timer or window is needed. Each sequence also shows
 * the order of calls the editor is expected to make: a change, then a decision, then the save
 * result.
 */
#include "pages/autosave.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr size_t kMegabyte = 1024 * 1024;

// Builds the facts of a tick at `now` for a modified, writable, idle page of `length` bytes; each
// case overrides single fields afterwards.
AutoSaveFacts Facts(uint32_t now, size_t length = 10) {
    AutoSaveFacts facts;
    facts.now = now;
    facts.modified = true;
    facts.textLength = length;
    return facts;
}

// The expected pauses are 2000 ms plus 1000 ms per whole megabyte: kMegabyte - 1 still gives 2000,
// 10 MB gives 12000, and SIZE_MAX is held at the 60000 ms cap. The loop runs to 200 MB, well past
// where that rule meets the cap, to check the pause never shrinks.
TEST(AutoSavePause, TwoSecondsForSmallPagesLongerForLargeOnesWithACap) {
    struct { size_t length; uint32_t pause; } cases[] = {
        {0, 2000}, {1000, 2000}, {kMegabyte - 1, 2000}, {kMegabyte, 3000},
        {10 * kMegabyte, 12000}, {16 * kMegabyte, 18000}, {SIZE_MAX, 60000},
    };
    for (auto& c : cases) EXPECT_EQ(AutoSavePause(c.length), c.pause) << c.length;
    for (size_t mb = 0; mb < 200; ++mb) EXPECT_LE(AutoSavePause(mb * kMegabyte), AutoSavePause((mb + 1) * kMegabyte));
}

TEST(DecideAutoSave, Table) {
    // A change at tick 1000 on a small page, then a tick at `now`.
    struct Case {
        const char* what;
        uint32_t now;
        bool modified, readOnly, busy, unreadable, warned;
        size_t length;
        AutoSaveAction action;
    } cases[] = {
        {"typing goes on", 1000 + 1999, true, false, false, false, false, 10, AutoSaveAction::None},
        {"the pause is over", 1000 + 2000, true, false, false, false, false, 10, AutoSaveAction::Save},
        {"long after", 1000 + 90000, true, false, false, false, false, 10, AutoSaveAction::Save},
        {"saved meanwhile", 1000 + 2000, false, false, false, false, false, 10, AutoSaveAction::Forget},
        {"saved meanwhile, pause not over", 1001, false, false, false, false, false, 10, AutoSaveAction::Forget},
        {"read-only page", 1000 + 5000, true, true, false, false, false, 10, AutoSaveAction::Forget},
        {"unreadable page", 1000 + 5000, true, false, false, true, false, 10, AutoSaveAction::Forget},
        {"a dialog is up", 1000 + 5000, true, false, true, false, false, 10, AutoSaveAction::None},
        {"failure already shown", 1000 + 2000, true, false, false, false, true, 10, AutoSaveAction::SaveQuietly},
        {"10 MB page, 3 s quiet", 1000 + 3000, true, false, false, false, false, 10 * kMegabyte, AutoSaveAction::None},
        {"10 MB page, its pause over", 1000 + 12000, true, false, false, false, false, 10 * kMegabyte,
         AutoSaveAction::Save},
    };
    for (const Case& c : cases) {
        AutoSaveState state;
        // Every case starts from the same change at tick 1000, so `now` minus 1000 is the quiet
        // time being judged.
        NoteTextChange(state, 1000);
        state.pageUnreadable = c.unreadable;
        state.failureWarned = c.warned;
        AutoSaveFacts facts = Facts(c.now, c.length);
        // modified false means the page was saved after the change, so the pending change is
        // forgotten, even before the pause is over.
        facts.modified = c.modified;
        facts.readOnly = c.readOnly;
        facts.busy = c.busy;
        EXPECT_EQ(DecideAutoSave(state, facts), c.action) << c.what;
    }
}

TEST(DecideAutoSave, NothingWithoutAChange) {
    AutoSaveState state;
    // A fresh state has no pending change, so a modified page is not saved however much time has
    // passed.
    EXPECT_EQ(DecideAutoSave(state, Facts(100000)), AutoSaveAction::None);
}

TEST(DecideAutoSave, EveryChangeStartsThePauseAgain) {
    AutoSaveState state;
    // A change every 500 ms keeps the 2000 ms pause from ever running out; the save comes only
    // once 2000 ms have passed since the last change at 20000.
    for (uint32_t t = 0; t <= 20000; t += 500) {
        NoteTextChange(state, t);
        EXPECT_EQ(DecideAutoSave(state, Facts(t + 250)), AutoSaveAction::None) << t;
    }
    EXPECT_EQ(DecideAutoSave(state, Facts(22000)), AutoSaveAction::Save);
}

TEST(DecideAutoSave, RightAcrossTheWrapOfTheTickCounter) {
    AutoSaveState state;
    // These expectations hold when elapsed time is taken as the uint32_t difference of now and the
    // change tick: 0x100 - 0xFFFFFC00 wraps to 0x500.
    NoteTextChange(state, 0xFFFFFC00u);  // 1,024 ms before the wrap
    EXPECT_EQ(DecideAutoSave(state, Facts(0x00000100u)), AutoSaveAction::None);   // 1,280 ms later
    EXPECT_EQ(DecideAutoSave(state, Facts(0x00000400u)), AutoSaveAction::Save);   // 2,048 ms later
}

TEST(AutoSaveState, AnAttemptIsMadeOncePerPauseAndAFailureIsShownOnce) {
    AutoSaveState state;
    NoteTextChange(state, 0);
    AutoSaveAction first = DecideAutoSave(state, Facts(2000));
    ASSERT_EQ(first, AutoSaveAction::Save);
    // NoteDecision records that this pause has had its attempt; NoteSaveFailed records that the
    // failure was reported, which makes the next attempt SaveQuietly.
    NoteDecision(state, first);
    NoteSaveFailed(state);
    // No retry at every tick: the next attempt follows the next change.
    EXPECT_EQ(DecideAutoSave(state, Facts(2250)), AutoSaveAction::None);
    NoteTextChange(state, 3000);
    AutoSaveAction second = DecideAutoSave(state, Facts(5000));
    EXPECT_EQ(second, AutoSaveAction::SaveQuietly);
    NoteDecision(state, second);
    NoteSaveFailed(state);
    // A save that succeeds (here asked for by the user) makes the next
    // failure worth a warning again.
    NoteSaveSucceeded(state, true);
    NoteTextChange(state, 6000);
    EXPECT_EQ(DecideAutoSave(state, Facts(8000)), AutoSaveAction::Save);
}

TEST(AutoSaveState, ALoadedPageStartsFresh) {
    AutoSaveState state;
    NoteTextChange(state, 0);
    NoteSaveFailed(state);
    // Loading clears the pending change and the failure flag; passing false instead marks the page
    // unreadable, so its changes are forgotten until NoteSaveSucceeded(state, true).
    NotePageLoaded(state, true);
    EXPECT_FALSE(state.changePending) << "a change before the load belongs to the page left";
    NoteTextChange(state, 10);
    EXPECT_EQ(DecideAutoSave(state, Facts(2010)), AutoSaveAction::Save) << "the new page's failure is shown";

    // A page whose file could not be read is not written unasked...
    NotePageLoaded(state, false);
    NoteTextChange(state, 3000);
    EXPECT_EQ(DecideAutoSave(state, Facts(9000)), AutoSaveAction::Forget);
    // ...nor after a save that wrote nothing...
    NoteSaveSucceeded(state, false);
    NoteTextChange(state, 10000);
    EXPECT_EQ(DecideAutoSave(state, Facts(19000)), AutoSaveAction::Forget);
    // ...until the user has saved it: then the file holds the editor's text.
    NoteSaveSucceeded(state, true);
    NoteTextChange(state, 20000);
    EXPECT_EQ(DecideAutoSave(state, Facts(22000)), AutoSaveAction::Save);
}

}  // namespace
