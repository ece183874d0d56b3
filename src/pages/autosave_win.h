// The glue of saving on a pause in typing: a timer on the owner window, the
// editors' change notifications, the page store's save, and the status
// bar's "not saved" mark. The decision itself is in pages/autosave.h.
#pragma once
#include <windows.h>

#include "pages/autosave.h"

// On the owner window; apart from the layout timer (1).
constexpr UINT_PTR kAutoSaveTimerId = 2;
// How often the pause is looked at: a save comes at most this much late.
constexpr UINT kAutoSaveTimerPeriod = 250;

// Starts the timer on owner; while owner is disabled (a modal box or dialog
// of its own is up) nothing is saved.
void StartAutoSave(HWND owner);
void StopAutoSave();

// WM_COMMAND at the owner: true (and noted) when it is an editor's
// EN_CHANGE, which the command dispatch is then to ignore.
bool NoteEditorCommand(WPARAM wParam, LPARAM lParam);

// A tick of the timer (kAutoSaveTimerId): saves when the pause is over.
void AutoSaveTick();

// What the page store reports, so that the pause, the warning and the
// status bar follow every save and load, not only the automatic ones.
void NoteCurrentPageLoaded(bool readable);
void NoteCurrentPageSaved(bool written);
void NoteCurrentPageSaveFailed();

// The clock of the pause (GetTickCount unless replaced; nullptr restores
// it). Tests set their own and call AutoSaveTick.
using AutoSaveClock = DWORD (*)();
void SetAutoSaveClock(AutoSaveClock clock);

const AutoSaveState& AutoSaveStatus();
