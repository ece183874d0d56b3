// The tab strip's rules that need no window: the height of the auto-hiding
// tab row, where the drag marker goes and whether a drop moves a tab.
#pragma once
#include <cstdint>

// How long the tab row stays after the last tab activity while the tab-row
// option is off.
constexpr uint32_t kTabAutoHideDelay = 2000;

struct TabRowHeightInput {
    bool showTabOption = true;   // the option toggled by IDM_SHOW_TAB
    uint32_t now = 0;            // GetTickCount
    uint32_t lastActivity = 0;   // TabActivityTick
    int edgeY = 0;               // SM_CYEDGE
    bool hasItem = false;        // tab 0 exists
    int itemHeight = 0;          // bottom - top of tab 0's item rectangle
};

// 0 while the row is auto-hidden or has no tab; else the row's height. The
// tick difference is unsigned, so the counter's wrap after 49.7 days does not
// hide or show the row by mistake.
int TabRowHeight(const TabRowHeightInput& in);

struct TabItemBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The insertion marker for a drag from dragSource over the tab at index,
// given that tab's item rectangle: a thin bar just inside the edge the
// dragged tab would land behind (moving right) or in front of (moving left).
// False when nothing is drawn: no tab under the mouse, or the dragged
// (selected) tab itself.
bool DragMarkerBox(int dragSource, int index, int selected, const TabItemBox& item, TabItemBox* marker);

// A drop moves a tab only from one real tab onto another.
bool DropMovesTab(int dragSource, int dropTarget);
