// Saving the current page once typing has paused, so that a crash, a killed
// process or a power cut loses seconds of typing rather than a day. This is
// the decision alone: the clock, the editor's facts and the save itself come
// from the glue (autosave_win.h).
#pragma once
#include <cstddef>
#include <cstdint>

// Quiet time, in milliseconds, before a page of textLength characters is
// saved on its own. Small pages wait a fixed pause; a large page waits
// longer, in step with the time its save holds the window up, so that the
// short stop of a save comes only when the user has really stopped.
uint32_t AutoSavePause(size_t textLength);

struct AutoSaveState {
    bool changePending = false;  // a change that no save attempt has followed yet
    uint32_t lastChangeTick = 0;
    // The user has been told that this page's text did not reach its file;
    // later attempts stay quiet until a save succeeds or another page loads.
    bool failureWarned = false;
    // The current page's file could not be read: the editor does not hold
    // its text, so writing the editor over it would destroy it.
    bool pageUnreadable = false;
};

// The text of the current editor changed at tick now.
void NoteTextChange(AutoSaveState& state, uint32_t now);
// A page was loaded into the editor; readable is false when its file could
// not be read.
void NotePageLoaded(AutoSaveState& state, bool readable);
// A save of the current page ended (any save: asked for, on leaving the
// page, or on its own). written: the text was written to the file now.
void NoteSaveSucceeded(AutoSaveState& state, bool written);
void NoteSaveFailed(AutoSaveState& state);

// What the glue sees at a tick of its timer.
struct AutoSaveFacts {
    uint32_t now = 0;
    bool modified = false;  // the editor's modify flag
    bool readOnly = false;  // the page's file carries the read-only attribute
    bool busy = false;      // a modal box or dialog is up, or a save is under way
    size_t textLength = 0;  // characters in the editor
};

enum class AutoSaveAction {
    None,          // nothing to do now
    Forget,        // drop the pending change: nothing there may or need be saved
    Save,          // save, showing a failure's warning
    SaveQuietly,   // save; a failure has already been shown
};

AutoSaveAction DecideAutoSave(const AutoSaveState& state, const AutoSaveFacts& facts);

// Applies the decision's effect on the state before the save is made: a
// save attempt or a forget clears the pending change, so a failing save is
// tried again only after the next change and its pause.
void NoteDecision(AutoSaveState& state, AutoSaveAction action);
