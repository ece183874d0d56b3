// The tab strip's drag marker and drop rule.
#include "editor/tabstrip.h"

#include <gtest/gtest.h>

namespace {

TEST(TabDragMarker, StandsInsideTheEdgeTheTabWouldLandBeside) {
    // The marker is 4 wide and sits 2 inside the edge the tab would land beside. With the item
    // spanning 100 to 180, moving right gives 174..178, and moving left gives 102..106.
    const TabItemBox item = {100, 2, 180, 22};
    struct { const char* name; int source, index, selected; bool drawn; TabItemBox box; } cases[] = {
        {"moving right: inside the right edge", 1, 3, 1, true, {174, 2, 178, 22}},
        {"moving left: inside the left edge", 3, 1, 3, true, {102, 2, 106, 22}},
        {"no tab under the mouse", 1, -1, 1, false, {}},
        {"back over the dragged tab", 2, 2, 2, false, {}},
        {"over the selected tab", 0, 2, 2, false, {}},
    };
    for (auto& c : cases) {
        // Filled with -1 because the box is only compared when the call reports a marker.
        TabItemBox box = {-1, -1, -1, -1};
        EXPECT_EQ(DragMarkerBox(c.source, c.index, c.selected, item, &box), c.drawn) << c.name;
        if (!c.drawn) continue;
        EXPECT_EQ(box.left, c.box.left) << c.name;
        EXPECT_EQ(box.top, c.box.top) << c.name;
        EXPECT_EQ(box.right, c.box.right) << c.name;
        EXPECT_EQ(box.bottom, c.box.bottom) << c.name;
    }
}

TEST(TabDrop, MovesOnlyFromOneTabOntoAnother) {
    // A drop moves a tab only when both indices are valid (not -1) and differ.
    EXPECT_TRUE(DropMovesTab(2, 4));
    EXPECT_TRUE(DropMovesTab(4, 0));
    EXPECT_FALSE(DropMovesTab(2, 2));
    EXPECT_FALSE(DropMovesTab(-1, 3));
    EXPECT_FALSE(DropMovesTab(2, -1));
}

}  // namespace
