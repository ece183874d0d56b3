#include "pages/autosave_win.h"

#include "editor/editor_win.h"
#include "editor/statusbar_win.h"
#include "pages/pagestore_win.h"

#include <richedit.h>

namespace {

struct AutoSaveGlue {
    AutoSaveState state;
    HWND owner = nullptr;
    UINT_PTR timer = 0;
    AutoSaveClock clock = nullptr;
    bool saving = false;  // a save is under way (its warning box pumps messages)
};

AutoSaveGlue g_autoSave;

DWORD Now() { return g_autoSave.clock ? g_autoSave.clock() : GetTickCount(); }

bool IsEditor(HWND window) {
    const EditorState& editors = Editors();
    return window != nullptr && (window == editors.wrapEditor || window == editors.noWrapEditor);
}

// A modal box or dialog owned by the window disables it. A save then would
// stack its own warning on the user's box, or write in the middle of what
// the dialog is doing with the page.
bool OwnerBusy() { return g_autoSave.saving || (g_autoSave.owner && !IsWindowEnabled(g_autoSave.owner)); }

AutoSaveFacts GatherFacts() {
    HWND editor = CurrentEditor();
    AutoSaveFacts facts;
    facts.now = Now();
    facts.modified = editor && SendMessageA(editor, EM_GETMODIFY, 0, 0) != 0;
    facts.busy = OwnerBusy();
    if (facts.modified && !facts.busy) {
        facts.readOnly = IsCurrentPageReadOnly();
        facts.textLength = static_cast<size_t>(GetWindowTextLengthA(editor));
    }
    return facts;
}

}  // namespace

void StartAutoSave(HWND owner) {
    g_autoSave.state = AutoSaveState();
    g_autoSave.owner = owner;
    g_autoSave.saving = false;
    g_autoSave.timer = SetTimer(owner, kAutoSaveTimerId, kAutoSaveTimerPeriod, nullptr);
}

void StopAutoSave() {
    if (g_autoSave.timer) KillTimer(g_autoSave.owner, kAutoSaveTimerId);
    g_autoSave.timer = 0;
    g_autoSave.owner = nullptr;
}

bool NoteEditorCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != EN_CHANGE || !IsEditor(reinterpret_cast<HWND>(lParam))) return false;
    NoteTextChange(g_autoSave.state, Now());
    return true;
}

void AutoSaveTick() {
    // Cheap while nothing is pending: the editor is asked nothing.
    if (!g_autoSave.state.changePending) return;
    const AutoSaveAction action = DecideAutoSave(g_autoSave.state, GatherFacts());
    NoteDecision(g_autoSave.state, action);
    if (action != AutoSaveAction::Save && action != AutoSaveAction::SaveQuietly) return;
    g_autoSave.saving = true;
    // The outcome reaches the state and the status bar through the page
    // store's reports below.
    if (action == AutoSaveAction::Save)
        SaveCurrentPage();
    else
        SaveCurrentPageSilently();
    g_autoSave.saving = false;
}

void NoteCurrentPageLoaded(bool readable) {
    NotePageLoaded(g_autoSave.state, readable);
    ShowPageNotSaved(false);
}

void NoteCurrentPageSaved(bool written) {
    NoteSaveSucceeded(g_autoSave.state, written);
    ShowPageNotSaved(false);
}

void NoteCurrentPageSaveFailed() {
    NoteSaveFailed(g_autoSave.state);
    ShowPageNotSaved(true);
}

void SetAutoSaveClock(AutoSaveClock clock) { g_autoSave.clock = clock; }

const AutoSaveState& AutoSaveStatus() { return g_autoSave.state; }
