#include "editor/tabstrip.h"

int TabRowHeight(const TabRowHeightInput& in) {
    if (!in.showTabOption && static_cast<uint32_t>(in.now - in.lastActivity) >= kTabAutoHideDelay) return 0;
    // A strip without tabs has no item rectangle to measure; the program
    // always keeps a page, so this lasts only until the first page exists.
    if (!in.hasItem) return 0;
    return 2 * in.edgeY + in.itemHeight + 1;
}

bool DragMarkerBox(int dragSource, int index, int selected, const TabItemBox& item, TabItemBox* marker) {
    if (index < 0 || index == selected || index == dragSource) return false;
    marker->top = item.top;
    marker->bottom = item.bottom;
    if (dragSource < index) {
        marker->left = item.right - 6;
        marker->right = item.right - 2;
    } else {
        marker->left = item.left + 2;
        marker->right = item.left + 6;
    }
    return true;
}

bool DropMovesTab(int dragSource, int dropTarget) {
    return dragSource >= 0 && dropTarget >= 0 && dragSource != dropTarget;
}
