// The editor: two rich edit controls, one wrapping (7005) and one not
// (7006). Exactly one is current and visible; the other is hidden and empty.
#pragma once
#include <windows.h>

#include "editor/editorcalc.h"
#include "editor/richstream_win.h"

// What the editors ask of the window they live in, given at creation: a new
// layout after the current control changed, and whether the page shown is
// read-only (auto-copy depends on it).
struct EditorHost {
    void (*relayout)() = nullptr;
    bool (*pageReadOnly)() = nullptr;
};

struct EditorState {
    HWND owner = nullptr;  // the main window: parent of both, owner of their boxes
    EditorHost host;
    HWND wrapEditor = nullptr;
    HWND noWrapEditor = nullptr;
    HWND current = nullptr;
    WNDPROC wrapStockProc = nullptr;
    WNDPROC noWrapStockProc = nullptr;
    // Set when the right-button wheel gesture switched pages, so the release
    // of the button opens no context menu. One flag for both editors.
    bool swallowRightButtonUp = false;
    // The tab stop in template units where the control ignores
    // EM_SETTABSTOPS and gets it as a paragraph format instead (0: none).
    int emulatedTabStop = 0;
    // What the page last asked of both controls, so that a control made
    // anew (see ResetEditor) looks like the one it replaces.
    bool urlDetect = true;
    int tabWidth = 0;
    bool hasPageFont = false;
    LOGFONTA pageFont = {};
};

// The characters each control holds as it is set up (EM_EXLIMITTEXT). A page
// loader may raise it for a file that is larger, so nothing of it is cut.
constexpr LONG kEditorTextLimit = 0xFFFFFF;

const EditorState& Editors();
EditorState& EditorsMutable();
HWND CurrentEditor();

// Creates both controls hidden at zero size on the main window and sets them
// up; the wrap editor becomes current and is shown. False (after an error
// box) when a control cannot be created.
bool CreateEditors(HWND mainWindow, const EditorHost& host);

// Gives both controls back their stock window procedures (before the main
// window is destroyed).
void RestoreEditorProcedures();

// Makes the wrap (true) or no-wrap editor current. With carryText the text,
// the selection and the modify flag move along; without it both end up empty.
void SwitchWrap(bool wrap, bool carryText);

// Streams the empty document in and clears the text.
void ResetEditor(HWND editor);

// Empties the editor, then lets streamIn insert the new text at the caret
// (with SFF_SELECTION): the page's tab stops hold for it without a pass over
// the text, the selection ends at the start and nothing is left to undo.
using EmptiedEditorStream = bool (*)(HWND editor, void* context);
bool StreamIntoEmptiedEditor(HWND editor, EmptiedEditorStream streamIn, void* context);

// Replaces the current editor's text with plain text from the source; the
// page's tab stops hold for it, the selection is at the start and nothing is
// left to undo. False when the source failed.
bool StreamPlainTextIn(StreamReadFn source, void* context);

void SetEditorReadOnly(bool readOnly);
void SetUrlDetect(bool on);
void SetTabWidth(int characters);
// Face, size and effects for all text of both editors; modify flags stay.
void ApplyPageFont(const LOGFONTA& font);
bool ChooseEditorFont(HWND owner, LOGFONTA& font);

int PointsFromLogHeight(HWND window, int lfHeight);
RowCol GetCaretRowCol(HWND editor);
void SelectAllText(HWND editor);
void SelectAllPlain(HWND edit);
bool HasSelection(HWND editor);
bool CanUndo(HWND editor);
bool CanRedo(HWND editor);
void AutoCopySelection();

// Where SwitchWrap takes the buffer for a carried text (VirtualAlloc with
// MEM_COMMIT unless replaced); tests replace it to see the failure path.
using CarryBufferAllocator = void* (*)(SIZE_T size);
void SetCarryBufferAllocator(CarryBufferAllocator allocator);  // nullptr: the default

// Focus to the current editor (on any activation of the main window).
void FocusCurrentEditor();

// Work-arounds the subclass applies after the stock procedure (Wine's rich
// edit): the emulated tab stops after a whole-text replacement, the left
// margin after a resize.
void RestoreEmulatedTabStops(HWND editor);
void EnsureLeftMargin(HWND editor);

// The subclass procedure of both editors (editorsubclass_win.cpp).
LRESULT CALLBACK EditorSubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
