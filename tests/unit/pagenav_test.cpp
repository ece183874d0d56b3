/*
 * Tests two helpers: the free StepTarget, which finds the page one step away, and PlanPageMenu,
 * which splits the pages into menu groups of twenty.
 */
#include "pages/pagenav.h"

#include <gtest/gtest.h>

namespace {

// -1 means there is nowhere to step: a single page, or an end of the list without ring. With ring,
// stepping off an end wraps to the other end.
TEST(StepTarget, Table) {
    struct { int current, count, step; bool ring; int target; } cases[] = {
        {0, 1, -1, true, -1}, {0, 1, 1, true, -1},          // one page: nothing
        {0, 3, -1, false, -1}, {0, 3, -1, true, 2},         // first page back
        {2, 3, 1, false, -1}, {2, 3, 1, true, 0},           // last page forward
        {1, 3, -1, false, 0}, {1, 3, 1, false, 2},
        {0, 2, 1, false, 1}, {1, 2, -1, true, 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(StepTarget(c.current, c.count, c.step, c.ring), c.target)
            << c.current << "/" << c.count << " step " << c.step << " ring " << c.ring;
}

// For 45 pages, the groups start at 0, 20 and 40. The last group holds 5 pages but its label still
// spans 0041 - 0060, one-based and four digits wide. Index 22 falls in the second group.
TEST(PageMenu, GroupsOfTwentyWithFullRangeLabels) {
    auto groups = PlanPageMenu(45, 22);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].label, "0001 - 0020");
    EXPECT_EQ(groups[1].label, "0021 - 0040");
    EXPECT_EQ(groups[2].label, "0041 - 0060");
    EXPECT_EQ(groups[2].first, 40);
    EXPECT_EQ(groups[2].count, 5);
    EXPECT_FALSE(groups[0].holdsCurrent);
    EXPECT_TRUE(groups[1].holdsCurrent);
    EXPECT_FALSE(groups[2].holdsCurrent);
}

// Exactly 20 pages fit one group and 21 need two; zero pages give no groups at all.
TEST(PageMenu, ExactlyTwentyAndNone) {
    auto groups = PlanPageMenu(20, 19);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].count, 20);
    EXPECT_TRUE(groups[0].holdsCurrent);
    EXPECT_TRUE(PlanPageMenu(0, -1).empty());
    EXPECT_EQ(PlanPageMenu(21, 20).size(), 2u);
}

}  // namespace
