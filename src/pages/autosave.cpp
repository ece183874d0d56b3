#include "pages/autosave.h"

namespace {

// About two seconds without a change: longer than the gap between words,
// short enough that little is lost.
constexpr uint32_t kBasePause = 2000;
// Measured under Wine on this program's save path (the rich edit streams
// its text out, a temporary file is written, flushed and renamed over the
// page file): 90-120 ms for a 1 MB page, 0.6-0.9 s for 10 MB, nearly all of
// it the stream-out, which only the window's thread can do; writing the
// bytes elsewhere would buy little. So a large page waits instead: one more
// second of quiet per megabyte, and a 10 MB page is saved after 12 s of
// quiet, when its short stop no longer breaks anyone's typing.
constexpr size_t kCharactersPerStep = 1024 * 1024;
constexpr uint32_t kPausePerStep = 1000;
constexpr uint32_t kLongestPause = 60000;

}  // namespace

uint32_t AutoSavePause(size_t textLength) {
    const size_t steps = textLength / kCharactersPerStep;
    if (steps >= (kLongestPause - kBasePause) / kPausePerStep) return kLongestPause;
    return kBasePause + static_cast<uint32_t>(steps) * kPausePerStep;
}

void NoteTextChange(AutoSaveState& state, uint32_t now) {
    state.changePending = true;
    state.lastChangeTick = now;
}

void NotePageLoaded(AutoSaveState& state, bool readable) {
    state.changePending = false;
    state.failureWarned = false;
    state.pageUnreadable = !readable;
}

void NoteSaveSucceeded(AutoSaveState& state, bool written) {
    state.failureWarned = false;
    // The file now holds what the editor holds, whatever it held before.
    if (written) state.pageUnreadable = false;
}

void NoteSaveFailed(AutoSaveState& state) { state.failureWarned = true; }

AutoSaveAction DecideAutoSave(const AutoSaveState& state, const AutoSaveFacts& facts) {
    if (!state.changePending) return AutoSaveAction::None;
    // Saved meanwhile by other means, or a page that must never be written
    // unasked: a read-only one, or one whose file the editor does not hold.
    if (!facts.modified || facts.readOnly || state.pageUnreadable) return AutoSaveAction::Forget;
    if (facts.busy) return AutoSaveAction::None;
    // Unsigned difference: right across the wrap of the tick counter.
    const uint32_t quiet = facts.now - state.lastChangeTick;
    if (quiet < AutoSavePause(facts.textLength)) return AutoSaveAction::None;
    return state.failureWarned ? AutoSaveAction::SaveQuietly : AutoSaveAction::Save;
}

void NoteDecision(AutoSaveState& state, AutoSaveAction action) {
    if (action != AutoSaveAction::None) state.changePending = false;
}
