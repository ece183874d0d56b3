// The window-level drop target: an IDropTarget written by hand (a record
// whose first field points to a table of functions) that turns each drag
// event into one message sent to a chosen window, carrying the data of the
// first of a list of formats the dragged object offers.
#pragma once
#include <windows.h>
#include <ole2.h>

#include "editor/droptarget.h"

// The lParam of every message; wParam is the DropEvent.
struct DropNotice {
    POINTL* point;          // screen position; null for DragLeave
    DWORD allowedEffects;   // written by the receiver; kept from one event to the next
    DWORD keyState;         // 0 for DragLeave
    UINT format;            // the format fetched, 0 when none was
    HGLOBAL data;           // valid only while the message is handled
    IDataObject* dataObject;  // for DragEnter and Drop; null otherwise
};

// Makes the target and registers it on dropWindow with RegisterDragDrop.
// False (and nothing registered) when memory or the registration failed.
bool RegisterDropTarget(HWND dropWindow, HWND target, UINT message, const UINT* formats, int count);

// Makes a target without registering it: the caller holds the one reference
// (tests drive it through its interface).
IDropTarget* CreateDropTarget(HWND target, UINT message, const UINT* formats, int count);

// The target registered last (null when none was).
IDropTarget* RegisteredDropTarget();
