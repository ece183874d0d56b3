/*
 * Tests the plain helpers behind the page dialogs: tab widths, box limits and text cuts, font and
 * time text, file previews, moving list rows and reordering a PageList. The move tests go through
 * ApplyPlan, which applies the insert and remove indices of PlanListMove to a string of letters.
 * MoveTarget is therefore checked by the order it produces, not by its raw index. Letters and
 * Names build and read a PageList whose pages differ only in the first character of pageName.
 */
#include "pages/pagedialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Any stored width other than 2, 4 or 8 is shown as 4 (3, 0, -2, 1, 16 and 6 all become 4), and
// IsOfferedTabWidth holds exactly when the width comes through unchanged.
TEST(PageDialogs, OnlyTwoFourAndEightAreOfferedTabWidths) {
    struct Case { int stored; int shown; };
    const Case cases[] = {{2, 2}, {4, 4}, {8, 8}, {3, 4}, {0, 4}, {-2, 4}, {1, 4}, {16, 4}, {6, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(OfferedTabWidth(c.stored), c.shown) << c.stored;
        EXPECT_EQ(IsOfferedTabWidth(c.stored), c.stored == c.shown) << c.stored;
    }
}

// The name box leaves one byte of kPageNameSize for the closing NUL, while the prefix box admits
// the whole field size, one character more than the kPrefixTakenChars that are kept.
TEST(PageDialogs, NameBoxLimitsFitTheirFields) {
    EXPECT_EQ(kPageNameBoxLimit + 1, static_cast<int>(kPageNameSize));
    EXPECT_EQ(kPrefixBoxLimit, static_cast<int>(kNamePrefixSize));
    EXPECT_EQ(kPrefixTakenChars + 1, static_cast<int>(kNamePrefixSize));
}

// CutText keeps at most limit characters and turns a null text into an empty string; for example,
// 64 characters are cut to the 63 that kPageNameBoxLimit allows.
TEST(PageDialogs, TextsAreCutAtTheirLimit) {
    const std::string s63(63, 'n'), s64(64, 'n'), s31(31, 'p'), s32(32, 'p');
    struct Case { const char* text; size_t limit; std::string expected; };
    const Case cases[] = {
        {nullptr, 63, ""},
        {"", 63, ""},
        {"Shopping", 63, "Shopping"},
        {s63.c_str(), kPageNameBoxLimit, s63},
        {s64.c_str(), kPageNameBoxLimit, s63},
        {s31.c_str(), kPrefixTakenChars, s31},
        {s32.c_str(), kPrefixTakenChars, s31},
    };
    for (const Case& c : cases) EXPECT_EQ(CutText(c.text, c.limit), c.expected);
}

TEST(PageDialogs, ProhibitedCharactersAreSeparatedByOneBlank) {
    // The characters appear in the user-facing text separated by single blanks, with no blank
    // after the last.
    EXPECT_STREQ(kProhibitedCharsText, "\\ / : * ? \" < > |");
}

// A null face counts as an empty one, so the text still begins with the blank before the points; a
// size of 0 is printed as is.
TEST(PageDialogs, FontDescriptionIsFaceBlankPointsPt) {
    struct Case { const char* face; int points; const char* expected; };
    const Case cases[] = {
        {"Tahoma", 8, "Tahoma 8pt"},
        {"Courier New", 12, "Courier New 12pt"},
        {"", 10, " 10pt"},
        {nullptr, 9, " 9pt"},
        {"Arial", 0, "Arial 0pt"},
    };
    for (const Case& c : cases) EXPECT_EQ(FontDescription(c.face, c.points), c.expected);
}

// The year is neither padded nor cut (five and three digits both pass through), while month, day
// and time fields are padded to two digits.
TEST(PageDialogs, ListTimesKeepTheWholeYearAndPadTheRest) {
    struct Case { LocalTime time; const char* expected; };
    const Case cases[] = {
        {{2010, 4, 19, 14, 44, 16}, "2010/04/19 14:44:16"},
        {{1999, 12, 31, 23, 59, 59}, "1999/12/31 23:59:59"},
        {{2024, 1, 2, 3, 4, 5}, "2024/01/02 03:04:05"},
        {{10234, 1, 1, 0, 0, 0}, "10234/01/01 00:00:00"},
        {{601, 1, 1, 0, 0, 0}, "601/01/01 00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(ListTimeText(c.time), c.expected);
}

// PreviewText takes a byte count but stops at the first zero byte, so "ab\0cd" shows "ab"; CR LF
// and '&' pass through unchanged.
TEST(PageDialogs, PreviewStopsAtTheFirstZeroByte) {
    struct Case { std::string bytes; std::string expected; };
    const Case cases[] = {
        {"", ""},
        {"ten bytes!", "ten bytes!"},
        {std::string("ab\0cd", 5), "ab"},
        {std::string("\0abc", 4), ""},
        {"line\r\nnext & more", "line\r\nnext & more"},
    };
    for (const Case& c : cases) EXPECT_EQ(PreviewText(c.bytes.data(), c.bytes.size()), c.expected);
    // A null pointer gives an empty preview even with a nonzero count.
    EXPECT_EQ(PreviewText(nullptr, 4), "");
}

// Applies a plan to letters as the list view does: insert a copy, delete the
// original.
std::string ApplyPlan(std::string rows, int from, int to) {
    ListMovePlan plan = PlanListMove(static_cast<int>(rows.size()), from, to);
    // A plan that does not move leaves the rows as they are, so its -1 indices are never used.
    if (!plan.moves) return rows;
    // The insert comes first, so removeAt counts the new copy: for 2 to 0 in ABCDE, inserting C at
    // 0 gives CABCDE, and erasing index 3 drops the old C.
    rows.insert(rows.begin() + plan.insertAt, rows[static_cast<size_t>(from)]);
    rows.erase(rows.begin() + plan.removeAt);
    return rows;
}

// Moving down inserts after the target and removes at from (2 to 4 gives insert 5, remove 2);
// moving up inserts at the target and removes at from + 1 (3 to 2 gives insert 2, remove 4). The
// same index or an index out of range gives no move and -1 for both.
TEST(PageDialogs, MovePlanPutsTheRowAtItsTarget) {
    struct Case { int from; int to; bool moves; int insertAt; int removeAt; const char* after; };
    const Case cases[] = {
        {2, 0, true, 0, 3, "CABDE"},
        {2, 4, true, 5, 2, "ABDEC"},
        {1, 2, true, 3, 1, "ACBDE"},
        {3, 2, true, 2, 4, "ABDCE"},
        {0, 4, true, 5, 0, "BCDEA"},
        {4, 0, true, 0, 5, "EABCD"},
        {2, 2, false, -1, -1, "ABCDE"},
        {-1, 0, false, -1, -1, "ABCDE"},
        {0, -1, false, -1, -1, "ABCDE"},
        {5, 0, false, -1, -1, "ABCDE"},
        {0, 5, false, -1, -1, "ABCDE"},
    };
    for (const Case& c : cases) {
        ListMovePlan plan = PlanListMove(5, c.from, c.to);
        EXPECT_EQ(plan.moves, c.moves) << c.from << "->" << c.to;
        EXPECT_EQ(plan.insertAt, c.insertAt) << c.from << "->" << c.to;
        EXPECT_EQ(plan.removeAt, c.removeAt) << c.from << "->" << c.to;
        EXPECT_EQ(ApplyPlan("ABCDE", c.from, c.to), c.after) << c.from << "->" << c.to;
    }
    // With no rows, even index 0 is out of range.
    EXPECT_FALSE(PlanListMove(0, 0, 0).moves) << "no rows";
}

// MoveTarget turns a button, the selected row and the row count into a target. Up or First on the
// first row, Down or Last on the last, and any button with no selection (-1) all produce no move.
TEST(PageDialogs, MoveButtonsAtBothEndsDoNothing) {
    struct Case { MoveButton button; int selected; const char* after; };
    const Case cases[] = {
        {MoveButton::Up, 0, "ABCDE"},    {MoveButton::First, 0, "ABCDE"},
        {MoveButton::Down, 4, "ABCDE"},  {MoveButton::Last, 4, "ABCDE"},
        {MoveButton::Up, -1, "ABCDE"},   {MoveButton::Down, -1, "ABCDE"},
        {MoveButton::First, -1, "ABCDE"}, {MoveButton::Last, -1, "ABCDE"},
        {MoveButton::Up, 3, "ABDCE"},    {MoveButton::Down, 1, "ACBDE"},
        {MoveButton::First, 2, "CABDE"}, {MoveButton::Last, 2, "ABDEC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplyPlan("ABCDE", c.selected, MoveTarget(c.button, c.selected, 5)), c.after)
            << static_cast<int>(c.button) << " on " << c.selected;
    // C first, then C last.
    std::string rows = ApplyPlan("ABCDE", 2, MoveTarget(MoveButton::First, 2, 5));
    EXPECT_EQ(rows, "CABDE");
    // After the first move C sits at index 0, so Last is asked for from there.
    EXPECT_EQ(ApplyPlan(rows, 0, MoveTarget(MoveButton::Last, 0, 5)), "ABDEC");
}

// Each letter becomes the first character of one page's name, and the given index is selected
// after all pages are added.
PageList Letters(const char* names, int current) {
    PageList list;
    for (const char* n = names; *n; ++n) {
        Page page;
        page.pageName[0] = *n;
        list.Add(page);
    }
    list.Select(current);
    return list;
}

// Reads back only the first character of each page's name, the one Letters set.
std::string Names(const PageList& list) {
    std::string text;
    for (int i = 0; i < list.Count(); ++i) text += list.At(i)->pageName[0];
    return text;
}

// ReorderPages takes the list's own page pointers in their new order. The current index stays at
// 2, so the current page changes from C to B, and C's record sits at index 0 under its old
// address.
TEST(PageDialogs, ReorderKeepsTheCurrentIndexNotTheCurrentPage) {
    PageList list = Letters("ABCDE", 2);
    std::vector<const Page*> order = {list.At(2), list.At(0), list.At(1), list.At(3), list.At(4)};
    const Page* c = list.At(2);
    ASSERT_TRUE(ReorderPages(list, order));
    EXPECT_EQ(Names(list), "CABDE");
    EXPECT_EQ(list.Current(), 2);
    EXPECT_EQ(list.CurrentPage()->pageName[0], 'B');
    EXPECT_EQ(list.At(0), c) << "the records move, they are not copied";
}

// The order must hold each of the list's pages exactly once. A shorter list, a repeated page, a
// foreign page or an extra entry is refused, and both the order and the current index stay as they
// were.
TEST(PageDialogs, ReorderRefusesAnOrderThatIsNotThePages) {
    PageList list = Letters("ABC", 1);
    Page stranger;
    const std::vector<std::vector<const Page*>> bad = {
        {list.At(0), list.At(1)},
        {list.At(0), list.At(1), list.At(1)},
        {list.At(0), list.At(1), &stranger},
        {list.At(0), list.At(1), list.At(2), list.At(2)},
    };
    for (const auto& order : bad) {
        EXPECT_FALSE(ReorderPages(list, order));
        EXPECT_EQ(Names(list), "ABC");
        EXPECT_EQ(list.Current(), 1);
    }
    // A correct permutation is still accepted after the refused ones.
    EXPECT_TRUE(ReorderPages(list, {list.At(2), list.At(1), list.At(0)}));
    EXPECT_EQ(Names(list), "CBA");
}

}  // namespace
