// The main window's layout glue: gathers the children's sizes, computes the
// places (layout.h) and applies them; paints the sunken frame; watches the
// auto-hiding tab row; creates the two buttons beside the tab strip.
#pragma once
#include <windows.h>

#include "mainwindow/layout.h"

// The current editor: the visible one of the two rich-edit children (7005
// wrapping, 7006 not wrapping), or null before they exist.
HWND CurrentEditorForLayout();

// Sizes of the bars built elsewhere; 0 and false while a bar does not exist.
int HistoryBarWidthForLayout();
bool FindBarNeedsTwoRowsForLayout();
int FindBarRowHeightForLayout();

// Everything the layout needs, read from the windows as they are now, for a
// client area of the given size.
LayoutInput GatherLayoutInput(int clientWidth, int clientHeight);

// Creation steps of the main window: the new-page button (7003) and the
// page-list button (7004), at zero size, in the UiFont.
void CreateTabRowButtons(HWND parent);

// WM_SIZE: moves every child without repainting, lets the toolbar and the
// status bar place themselves, then invalidates the main window once.
void OnSizeLayout(HWND hwnd, WPARAM wParam, LPARAM lParam);

// WM_PAINT: the sunken frame around the tab row and the editor.
void OnPaintFrame(HWND hwnd);

// WM_ERASEBKGND: the place of the (transparent) toolbar only.
bool OnEraseBackground(HWND hwnd, HDC dc);

// WM_TIMER of the LayoutTimer: lays out again when the tab row's height
// changed (it auto-hides).
void OnLayoutTimer(HWND hwnd);

// Lays the window out at once and takes the tab row's height as the one the
// layout timer compares with. Start-up calls it before the first page is
// loaded: a relayout after the load would wrap a large text again.
void LayOutBeforeFirstPage();
