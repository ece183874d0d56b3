#include "pages/pagelist.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A list of pages numbered 1..count (page i holds number i + 1), with the
// given page current.
PageList MakeList(int count, int current) {
    PageList list;
    for (int i = 0; i < count; ++i) {
        Page page;
        page.pageNumber = static_cast<uint32_t>(i + 1);
        list.Add(page);
    }
    if (current >= 0) list.Select(current);
    return list;
}

// The page numbers in order, with the current one in brackets: "1 [2] 3".
std::string Describe(const PageList& list) {
    std::string text;
    for (int i = 0; i < list.Count(); ++i) {
        if (!text.empty()) text += ' ';
        std::string number = std::to_string(list.At(i)->pageNumber);
        text += i == list.Current() ? "[" + number + "]" : number;
    }
    return text;
}

TEST(PageList, EmptyListHasNoCurrentPage) {
    PageList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Current(), -1);
    EXPECT_EQ(list.At(0), nullptr);
    EXPECT_EQ(list.CurrentPage(), nullptr);
    EXPECT_FALSE(list.Remove(0));
    EXPECT_FALSE(list.Move(0, 0));
    EXPECT_FALSE(list.Select(0));
    EXPECT_EQ(list.StepTarget(1, true), -1);
}

TEST(PageList, AddAppendsAndTheFirstPageBecomesCurrent) {
    PageList list;
    Page page;
    page.pageNumber = 7;
    EXPECT_EQ(list.Add(page), 0);
    EXPECT_EQ(list.Current(), 0);
    page.pageNumber = 8;
    EXPECT_EQ(list.Add(page), 1);
    EXPECT_EQ(Describe(list), "[7] 8");
    // The record is a copy: the caller's page is not the list's.
    page.pageNumber = 9;
    EXPECT_EQ(list.At(1)->pageNumber, 8u);
}

TEST(PageList, RemoveTable) {
    struct Case { int count, current, remove; bool removed; const char* after; } cases[] = {
        {3, 0, 0, true, "[2] 3"},      // the current first page: its follower
        {3, 1, 1, true, "1 [3]"},      // the current middle page: its follower
        {3, 2, 2, true, "1 [2]"},      // the current last page: the new last
        {3, 2, 0, true, "2 [3]"},      // a page before the current one
        {3, 0, 2, true, "[1] 2"},      // a page after the current one
        {1, 0, 0, true, ""},           // the only page: nothing current
        {3, 1, 3, false, "1 [2] 3"},   // outside: nothing changes
        {3, 1, -1, false, "1 [2] 3"},
    };
    for (const Case& c : cases) {
        PageList list = MakeList(c.count, c.current);
        EXPECT_EQ(list.Remove(c.remove), c.removed) << c.count << "/" << c.current << " remove " << c.remove;
        EXPECT_EQ(Describe(list), c.after) << c.count << "/" << c.current << " remove " << c.remove;
    }
    PageList emptied = MakeList(1, 0);
    emptied.Remove(0);
    EXPECT_EQ(emptied.Current(), -1);
}

TEST(PageList, MoveTable) {
    struct Case { int count, current, from, to; bool moved; const char* after; } cases[] = {
        {4, 0, 0, 3, true, "2 3 4 [1]"},   // the current page from the first place to the last
        {4, 3, 3, 0, true, "[4] 1 2 3"},   // and from the last to the first
        {4, 1, 1, 3, true, "1 3 4 [2]"},   // from the middle to the end
        {4, 2, 2, 0, true, "[3] 1 2 4"},   // from the middle to the front
        {4, 2, 0, 3, true, "2 [3] 4 1"},   // another page over the current one: it shifts back
        {4, 1, 3, 0, true, "4 1 [2] 3"},   // another page before it: it shifts on
        {4, 0, 2, 3, true, "[1] 2 4 3"},   // behind it: it stays
        {4, 1, 2, 2, true, "1 [2] 3 4"},   // onto itself: nothing moves
        {4, 1, 4, 0, false, "1 [2] 3 4"},  // outside: nothing moves
        {4, 1, 0, -1, false, "1 [2] 3 4"},
    };
    for (const Case& c : cases) {
        PageList list = MakeList(c.count, c.current);
        EXPECT_EQ(list.Move(c.from, c.to), c.moved) << c.from << " to " << c.to;
        EXPECT_EQ(Describe(list), c.after) << c.from << " to " << c.to;
    }
}

TEST(PageList, RecordsKeepTheirAddressesAcrossChanges) {
    PageList list = MakeList(5, 2);
    Page* third = list.At(2);
    list.Move(2, 4);
    list.Remove(0);
    Page extra;
    list.Add(extra);
    EXPECT_EQ(list.At(3), third);
    EXPECT_EQ(list.CurrentPage(), third);
}

TEST(PageList, StepTable) {
    struct Case { int count, current, step; bool ring; int target; } cases[] = {
        {1, 0, -1, false, -1}, {1, 0, 1, false, -1},   // one page: nowhere, ring or not
        {1, 0, -1, true, -1}, {1, 0, 1, true, -1},
        {4, 0, -1, false, -1}, {4, 0, -1, true, 3},   // back from the first page
        {4, 3, 1, false, -1}, {4, 3, 1, true, 0},     // forward from the last page
        {4, 1, -1, false, 0}, {4, 1, 1, true, 2},     // inside: ring makes no difference
        {4, 2, 1, false, 3}, {4, 2, -1, true, 1},
    };
    for (const Case& c : cases) {
        PageList list = MakeList(c.count, c.current);
        EXPECT_EQ(list.StepTarget(c.step, c.ring), c.target)
            << c.current << "/" << c.count << " step " << c.step << " ring " << c.ring;
        EXPECT_EQ(list.Current(), c.current);  // stepping only names the target
    }
}

TEST(PageList, SelectAndLookupOutsideTheList) {
    PageList list = MakeList(3, 1);
    EXPECT_TRUE(list.Select(2));
    EXPECT_EQ(list.Current(), 2);
    EXPECT_FALSE(list.Select(3));
    EXPECT_FALSE(list.Select(-1));
    EXPECT_EQ(list.Current(), 2);
    EXPECT_EQ(list.At(3), nullptr);
    EXPECT_EQ(list.At(-1), nullptr);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Current(), -1);
}

}  // namespace
