// The history's pure logic: the bounded copy of a clipboard block, the list
// capped at 100 that owns (and frees) its copies, and the bar's arithmetic.
// Runs under AddressSanitizer: a copy read past its end or never freed fails.
#include "editor/historybar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// BoundedTextLength must stop at the first zero byte but never read past the stated block size, so
// a block with no zero gives its full size.
TEST(HistoryCopy, TheTextEndsAtItsFirstZeroOrAtTheEndOfTheBlock) {
    struct Case {
        const char* what;
        std::string block;  // exactly the block's bytes
        size_t expected;
    };
    const Case cases[] = {
        {"terminated text", std::string("abc\0", 4), 3},
        {"block larger than its text", std::string("ab\0zzzzzz", 9), 2},
        {"no terminator at all", std::string("abcdef", 6), 6},
        {"empty text", std::string("\0xyz", 4), 0},
        {"empty block", std::string(), 0},
    };
    for (const Case& c : cases) {
        // A heap block of exactly that size, so reading past it is caught.
        char* block = static_cast<char*>(std::malloc(c.block.size() + 1)) + 1;
        std::memcpy(block, c.block.data(), c.block.size());
        EXPECT_EQ(BoundedTextLength(block, c.block.size()), c.expected) << c.what;
        // The pointer was moved one byte in, so the start of the allocation is block - 1.
        std::free(block - 1);
    }
    // A null block gives 0 whatever size comes with it.
    EXPECT_EQ(BoundedTextLength(nullptr, 10), 0u);
}

// A list of owned copies, as the list view holds them, counting what is
// allocated and freed.
struct FakeList {
    // One row of the fake list: shown is the text the list displays and copy is the owned buffer
    // the history entry returns.
    struct Item {
        std::string shown;
        char* copy;
    };
    std::vector<Item> items;
    int allocations = 0;
    int frees = 0;
    // These two switches make Allocate return null or Insert refuse, to drive AppendHistoryEntry's
    // failure paths.
    bool failAllocation = false;
    bool refuseInsert = false;

    // Remaining copies are freed through Release, so under AddressSanitizer a copy the code under
    // test leaks or frees twice shows up.
    ~FakeList() {
        for (Item& item : items) Release(this, item.copy);
    }
    // Each static callback takes the context pointer that Ops stores and turns it back into this
    // FakeList.
    static FakeList& Of(void* c) { return *static_cast<FakeList*>(c); }
    static int Count(void* c) { return static_cast<int>(Of(c).items.size()); }
    static bool Insert(void* c, int index, const char* shown, char* copy) {
        if (Of(c).refuseInsert) return false;
        Of(c).items.insert(Of(c).items.begin() + index, {shown, copy});
        return true;
    }
    static char* CopyAt(void* c, int index) { return Of(c).items[index].copy; }
    static void Remove(void* c, int index) { Of(c).items.erase(Of(c).items.begin() + index); }
    static char* Allocate(void* c, size_t bytes) {
        if (Of(c).failAllocation) return nullptr;
        ++Of(c).allocations;
        return static_cast<char*>(std::malloc(bytes));
    }
    static void Release(void* c, char* copy) {
        ++Of(c).frees;
        std::free(copy);
    }
    // Bundles the callbacks with this list as their context; AppendHistoryEntry reaches the list
    // only through this table.
    HistoryList Ops() {
        HistoryList ops;
        ops.context = this;
        ops.count = Count;
        ops.insert = Insert;
        ops.copyAt = CopyAt;
        ops.remove = Remove;
        ops.allocate = Allocate;
        ops.release = Release;
        return ops;
    }
    // Copies allocated but not yet released; after each test it should equal the number of items
    // held.
    int Live() const { return allocations - frees; }
};

AppendResult Append(FakeList& list, const std::string& text) {
    // The size passed includes the terminator from c_str, so "abc" is a four-byte block.
    return AppendHistoryEntry(list.Ops(), text.c_str(), text.size() + 1);
}

TEST(HistoryList, NewEntriesGoToTheEndAndEqualTextsAreNotMerged) {
    FakeList list;
    for (const char* text : {"one", "two", "one", "one"}) EXPECT_EQ(Append(list, text), AppendResult::Appended);
    ASSERT_EQ(list.items.size(), 4u);
    const char* expected[] = {"one", "two", "one", "one"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(list.items[i].copy, expected[i]);
        EXPECT_EQ(list.items[i].shown, expected[i]);
    }
    // Equal texts still get two separate allocations.
    EXPECT_NE(list.items[2].copy, list.items[3].copy) << "every capture has a copy of its own";
}

TEST(HistoryList, TheHundredAndFirstEntryDropsTheOldestAndFreesItsCopy) {
    struct Case {
        int appends;
        int count;
        std::string first;
        std::string last;
    };
    // With the cap at 100, n appends leave entries n-99 to n: 250 appends keep 151 to 250, and 150
    // copies are freed.
    const Case cases[] = {
        {1, 1, "text 1", "text 1"},
        {100, 100, "text 1", "text 100"},
        {101, 100, "text 2", "text 101"},
        {250, 100, "text 151", "text 250"},
    };
    for (const Case& c : cases) {
        FakeList list;
        for (int i = 1; i <= c.appends; ++i) Append(list, "text " + std::to_string(i));
        EXPECT_EQ(static_cast<int>(list.items.size()), c.count) << c.appends;
        EXPECT_STREQ(list.items.front().copy, c.first.c_str()) << c.appends;
        EXPECT_STREQ(list.items.back().copy, c.last.c_str()) << c.appends;
        EXPECT_EQ(list.Live(), c.count) << "every dropped copy is freed, " << c.appends;
        EXPECT_EQ(list.frees, c.appends - c.count);
    }
}

TEST(HistoryList, TheListShowsAtMost255CharactersButTheCopyIsWhole) {
    // The lengths straddle the 255-character display limit, and 100000 shows the stored copy has
    // no such limit.
    const size_t lengths[] = {1, 254, 255, 256, 1000, 100000};
    for (size_t length : lengths) {
        FakeList list;
        std::string text;
        for (size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
        ASSERT_EQ(Append(list, text), AppendResult::Appended);
        EXPECT_EQ(list.items[0].shown, text.substr(0, 255)) << length;
        EXPECT_EQ(std::string(list.items[0].copy), text) << length;
    }
}

TEST(HistoryList, ABlockWithoutTerminatorOrLargerThanItsTextGivesATerminatedCopy) {
    struct Case {
        const char* what;
        std::string block;
        const char* expected;
    };
    const Case cases[] = {
        {"no terminator", std::string("abcdef", 6), "abcdef"},
        {"garbage after the text", std::string("abc\0GARBAGE", 11), "abc"},
    };
    for (const Case& c : cases) {
        FakeList list;
        // Unlike the Append helper, this passes a block of exactly its own size with no extra
        // terminator.
        char* block = static_cast<char*>(std::malloc(c.block.size()));
        std::memcpy(block, c.block.data(), c.block.size());
        EXPECT_EQ(AppendHistoryEntry(list.Ops(), block, c.block.size()), AppendResult::Appended) << c.what;
        // The block is freed straight after the append, so the list's entry must be a copy made
        // from it.
        std::free(block);
        ASSERT_EQ(list.items.size(), 1u);
        EXPECT_STREQ(list.items[0].copy, c.expected) << c.what;
        EXPECT_EQ(list.items[0].shown, c.expected) << c.what;
    }
}

TEST(HistoryList, NothingChangesForAnEmptyTextAFailedAllocationOrARefusedItem) {
    FakeList list;
    Append(list, "kept");
    // An empty string is a one-byte block holding only the terminator, and it is rejected before
    // anything is allocated.
    EXPECT_EQ(Append(list, ""), AppendResult::EmptyText);
    list.failAllocation = true;
    EXPECT_EQ(Append(list, "lost"), AppendResult::NoMemory);
    list.failAllocation = false;
    list.refuseInsert = true;
    EXPECT_EQ(Append(list, "refused"), AppendResult::ListRefused);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_STREQ(list.items[0].copy, "kept");
    // The first failure allocates nothing; the refused insert did allocate, so Live staying at 1
    // shows that copy was released.
    EXPECT_EQ(list.Live(), 1) << "the refused copy was freed";
}

TEST(HistoryBarArithmetic, HeightInDialogUnitsAndThePlacesOfTheControls) {
    struct HeightCase {
        int pixels, mapped, units;
    };
    // 8 pixels per 8 vertical units: h*h/(h mapped).
    const HeightCase heights[] = {{0, 0, 0}, {400, 400, 400}, {400, 650, 246}, {300, 600, 150}, {13, 21, 8}, {5, 0, 0}};
    // Traced through the formula: 400*400/650 = 246.15, cut to 246; 13*13/21 = 8.05, cut to 8; a
    // mapped height of 0 gives 0 instead of dividing by zero.
    for (const HeightCase& c : heights) EXPECT_EQ(HistoryBarHeightUnits(c.pixels, c.mapped), c.units) << c.pixels;

    // For H = 40 the paste button sits at 23 and the list must end at 20.
    const int bar[] = {200, 57, 40};
    for (int H : bar) {
        const HistoryBarPlaces p = ComputeHistoryBarPlaces(H);
        EXPECT_EQ(p.items[0].id, kHistoryTitleId);
        EXPECT_EQ(p.items[1].id, kHistoryCloseId);
        EXPECT_EQ(p.items[2].id, kHistoryListId);
        EXPECT_EQ(p.items[3].id, kHistoryPasteId);
        EXPECT_EQ(p.items[3].y, H - 17) << "the paste button stays 17 units above the bottom";
        EXPECT_EQ(p.items[2].y + p.items[2].cy, H - 20) << "the list ends 3 units above the button";
        EXPECT_EQ(p.items[2].cx, 110);
        EXPECT_EQ(p.items[1].x, 100);
    }
}

}  // namespace
