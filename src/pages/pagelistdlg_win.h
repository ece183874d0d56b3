// The page list: every page with its file's times and a preview of its
// text, reordered with four move buttons. OK gives the tabs the new order;
// Cancel drops it.
#pragma once
#include <windows.h>

// Runs the modal dialog owned by `owner`. IDOK when the order was applied.
INT_PTR ShowPageListDialog(HWND owner);

// Moves one row of a report list view from `from` to `to` with all its
// columns and its item data, leaving it selected and focused there; nothing
// happens for an index outside the rows or when both are the same.
void MoveListItem(HWND list, int from, int to);
