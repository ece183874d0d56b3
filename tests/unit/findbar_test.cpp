// The find bar's arithmetic: search ranges, the collapse before a
// replacement, the caret after one, and the two row layouts.
#include "editor/findbar.h"

#include <gtest/gtest.h>

namespace {

struct SearchCase {
    const char* what;
    FindDirection direction;
    CharSpan selection;
    CharSpan range;  // expected
    bool down;
};

TEST(FindBarSearch, RangesStartBesideTheSelectionAndRunToTheEndsWithoutWrapping) {
    const SearchCase cases[] = {
        {"next from a caret", FindDirection::Next, {5, 5}, {5, -1}, true},
        {"next from a selection: one on from its start", FindDirection::Next, {5, 7}, {6, -1}, true},
        {"next from a one-character selection", FindDirection::Next, {0, 1}, {1, -1}, true},
        {"next from the start", FindDirection::Next, {0, 0}, {0, -1}, true},
        {"next from the end of a 9-character text", FindDirection::Next, {9, 9}, {9, -1}, true},
        {"previous from a caret", FindDirection::Previous, {5, 5}, {5, 0}, false},
        {"previous from a selection: one before its end", FindDirection::Previous, {5, 7}, {6, 0}, false},
        {"previous from a one-character selection", FindDirection::Previous, {3, 4}, {3, 0}, false},
        {"previous from the start", FindDirection::Previous, {0, 0}, {0, 0}, false},
        {"previous from the whole text", FindDirection::Previous, {0, 9}, {8, 0}, false},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SearchPlan plan = PlanSearch(c.direction, c.selection, false, false);
        EXPECT_EQ(plan.range.first, c.range.first);
        EXPECT_EQ(plan.range.last, c.range.last);
        EXPECT_EQ(plan.down, c.down);
    }
}

TEST(FindBarSearch, OptionsPassThroughInEveryCombination) {
    for (FindDirection direction : {FindDirection::Next, FindDirection::Previous})
        for (int bits = 0; bits < 4; ++bits) {
            const bool matchCase = (bits & 1) != 0, wholeWord = (bits & 2) != 0;
            const SearchPlan plan = PlanSearch(direction, {2, 4}, matchCase, wholeWord);
            EXPECT_EQ(plan.matchCase, matchCase);
            EXPECT_EQ(plan.wholeWord, wholeWord);
            EXPECT_EQ(plan.down, direction == FindDirection::Next);
        }
}

// "aaa" searched for "aa": the second, overlapping match is found from the
// first, in both directions.
TEST(FindBarSearch, OverlappingMatchesAreReachedFromEachOther) {
    const SearchPlan next = PlanSearch(FindDirection::Next, {0, 2}, false, false);
    EXPECT_LE(next.range.first, 1);  // the match at 1 lies inside the range
    EXPECT_GT(next.range.first, 0);  // the selected match at 0 does not
    const SearchPlan previous = PlanSearch(FindDirection::Previous, {1, 3}, false, false);
    EXPECT_GE(previous.range.first, 2);  // the match ending at 2 lies inside
    EXPECT_LT(previous.range.first, 3);  // the selected one ending at 3 does not
}

struct CollapseCase {
    FindDirection direction;
    CharSpan selection;
    int32_t at;
};

TEST(FindBarReplace, SelectionCollapsesTowardTheSearchAndTheCaretFollowsTheWalk) {
    const CollapseCase cases[] = {
        {FindDirection::Next, {4, 9}, 4},     {FindDirection::Next, {4, 4}, 4},
        {FindDirection::Previous, {4, 9}, 9}, {FindDirection::Previous, {4, 4}, 4},
        {FindDirection::Next, {0, 0}, 0},     {FindDirection::Previous, {0, 12}, 12},
    };
    for (const CollapseCase& c : cases) {
        const CharSpan collapsed = CollapseForReplace(c.direction, c.selection);
        EXPECT_EQ(collapsed.first, c.at);
        EXPECT_EQ(collapsed.last, c.at);
        // The collapsed selection is empty: the search then starts right at
        // it, so a selected match that still matches is the one found.
        const SearchPlan plan = PlanSearch(c.direction, collapsed, false, false);
        EXPECT_EQ(plan.range.first, c.at);
    }
    const CharSpan caret = CaretAfterReplacePrevious({7, 10});
    EXPECT_EQ(caret.first, 7);
    EXPECT_EQ(caret.last, 7);
    // From there the next replace previous searches only before the text
    // just put in.
    const SearchPlan next = PlanSearch(FindDirection::Previous, CollapseForReplace(FindDirection::Previous, caret), false, false);
    EXPECT_EQ(next.range.first, 7);
    EXPECT_EQ(next.range.last, 0);
}

struct RowCase {
    int id;
    DialogRect oneRow;
    DialogRect twoRows;
};

TEST(FindBarRows, ReplaceControlsMoveUnderTheFindControls) {
    const RowCase cases[] = {
        {kReplaceLabelId, {180, 3, 20, 14}, {25, 23, 20, 14}},
        {kReplaceFieldId, {200, 3, 80, 14}, {45, 23, 80, 14}},
        {kReplaceNextId, {285, 3, 20, 14}, {130, 23, 20, 14}},
        {kReplacePrevId, {305, 3, 20, 14}, {150, 23, 20, 14}},
    };
    const FindBarRowLayout one = ComputeFindBarRows(false), two = ComputeFindBarRows(true);
    for (int i = 0; i < kFindBarMovingCount; ++i) {
        const RowCase& c = cases[i];
        SCOPED_TRACE(c.id);
        for (auto [layout, want] : {std::pair{one, c.oneRow}, std::pair{two, c.twoRows}}) {
            const FindBarPlace& got = layout.places[i];
            EXPECT_EQ(got.id, c.id);
            EXPECT_EQ(got.rect.x, want.x);
            EXPECT_EQ(got.rect.y, want.y);
            EXPECT_EQ(got.rect.cx, want.cx);
            EXPECT_EQ(got.rect.cy, want.cy);
        }
    }
    // Only the replace controls move: the find controls are not among them.
    for (const FindBarPlace& p : two.places) {
        EXPECT_NE(p.id, kFindFieldId);
        EXPECT_NE(p.id, kFindNextId);
        EXPECT_NE(p.id, kFindPrevId);
    }
}

TEST(FindBarRows, TwoRowsOnlyWhenTheMarkerPassesTheWindowsRightEdge) {
    struct { int marker, edge; bool two; } cases[] = {
        {500, 600, false}, {600, 600, false}, {601, 600, true}, {-5, -10, true}, {0, 0, false},
    };
    for (auto& c : cases) EXPECT_EQ(FindBarNeedsTwoRowsAt(c.marker, c.edge), c.two) << c.marker << " " << c.edge;
    EXPECT_EQ(FindBarHeightUnits(false), 20);
    EXPECT_EQ(FindBarHeightUnits(true), 40);
}

}  // namespace
