/*
 * Checks the low-level text reader that the configuration readers share: a cursor pointer advanced
 * by NextField, NextToken and SkipLine, with AtEnd and IsCommentOrEmptyLine telling where it
 * stands, plus string helpers that work in place. ReadLines repeats the readers' loop, so the line
 * cases fix how line ends, comments, missing fields and the end of the text come out.
 */
#include "configfiles/configreader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads every non-comment line of text as a list of fields, the way the
// readers do: fields until the line end, then SkipLine.
std::vector<std::vector<std::string>> ReadLines(const char* text, int fieldsPerLine) {
    std::vector<std::vector<std::string>> lines;
    const char* cursor = text;
    while (!AtEnd(cursor)) {
        // Comment and empty lines are tested before any field is read, since reading a field would
        // consume them.
        if (IsCommentOrEmptyLine(cursor)) {
            SkipLine(cursor);
            continue;
        }
        std::vector<std::string> fields;
        // Fields past the end of a line come back empty, so every line yields exactly
        // fieldsPerLine entries.
        for (int i = 0; i < fieldsPerLine; ++i) {
            char field[kFieldSize];
            NextField(field, cursor);
            fields.emplace_back(field);
        }
        lines.push_back(fields);
        SkipLine(cursor);
    }
    return lines;
}

using Lines = std::vector<std::vector<std::string>>;

struct LineCase {
    const char* name;
    const char* text;
    Lines expected;
};

class LineLoop : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineLoop, SplitsLinesAndFields) {
    EXPECT_EQ(ReadLines(GetParam().text, 3), GetParam().expected);
}

// Line ends may be CR LF, LF or a lone CR, and LF then CR is two line ends whose empty line
// between them is skipped. A '#' starts a comment only in the first column, and blanks before it
// stay in the field. The embedded NUL ends the literal as a C string, so "c" is never read.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineLoop,
    ::testing::Values(
        LineCase{"EmptyMiddleField", "a,,c\r\n", {{"a", "", "c"}}},
        LineCase{"CommaBeforeLineEnd", "a,\r\nb\r\n", {{"a", "", ""}, {"b", "", ""}}},
        LineCase{"LfOnly", "a,b\nc,d\n", {{"a", "b", ""}, {"c", "d", ""}}},
        LineCase{"LoneCr", "a,b\rc,d", {{"a", "b", ""}, {"c", "d", ""}}},
        LineCase{"NoFinalLineEnd", "x\r\ny,z", {{"x", "", ""}, {"y", "z", ""}}},
        LineCase{"CommentsAndBlankLines", "#c,d\r\n\r\n\na\r\n", {{"a", "", ""}}},
        LineCase{"HashOnlyInFirstColumn", "\t#x,y\r\n #z\r\n", {{"\t#x", "y", ""}, {" #z", "", ""}}},
        LineCase{"NulEndsTheFile", "a\r\nb\0c\r\n", {{"a", "", ""}, {"b", "", ""}}},
        LineCase{"LfCrIsTwoLineEnds", "a\n\rb", {{"a", "", ""}, {"b", "", ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NextField, FourthFieldOfAThreeFieldLineIsEmptyAndTrue) {
    const char* cursor = "a,,c\r\nnext";
    char f[kFieldSize];
    ASSERT_TRUE(NextField(f, cursor)); EXPECT_STREQ(f, "a");
    ASSERT_TRUE(NextField(f, cursor)); EXPECT_STREQ(f, "");
    ASSERT_TRUE(NextField(f, cursor)); EXPECT_STREQ(f, "c");
    // At a line end NextField stays put and keeps giving empty fields with true; only SkipLine
    // moves on to the next line.
    ASSERT_TRUE(NextField(f, cursor)); EXPECT_STREQ(f, "");
    ASSERT_TRUE(SkipLine(cursor));
    ASSERT_TRUE(NextField(f, cursor)); EXPECT_STREQ(f, "next");
}

TEST(NextField, AtTheEndGivesEmptyAndFalse) {
    const char* cursor = "";
    char f[kFieldSize] = "junk";
    // False comes only when no text is left, and the buffer is still cleared.
    EXPECT_FALSE(NextField(f, cursor));
    EXPECT_STREQ(f, "");
}

TEST(SkipLine, FalseWhenTextEndsBeforeALineEnd) {
    const char* cursor = "last line";
    // The last line is consumed all the same, leaving the cursor at the end.
    EXPECT_FALSE(SkipLine(cursor));
    EXPECT_TRUE(AtEnd(cursor));
}

TEST(NextField, OverlongFieldIsCutAndTheNextFieldStillFollows) {
    std::string text = std::string(300, 'x') + ",tail\r\n";
    const char* cursor = text.c_str();
    char f[kFieldSize];
    ASSERT_TRUE(NextField(f, cursor));
    // The field is cut to 255 characters and the rest up to the comma is skipped.
    EXPECT_EQ(std::string(f), std::string(255, 'x'));
    ASSERT_TRUE(NextField(f, cursor));
    EXPECT_STREQ(f, "tail");
}

TEST(NextToken, SmallBufferNeverOverflows) {
    const char* cursor = "abcdef+g";
    char guard[8] = {'#', '#', '#', '#', '#', '#', '#', '#'};
    // The size counts the terminator: 3 characters and a NUL fit in 4, guard[4] is untouched, and
    // the rest of the token plus the '+' is skipped.
    NextToken(guard, 4, cursor, "+");
    EXPECT_STREQ(guard, "abc");
    EXPECT_EQ(guard[4], '#');
    EXPECT_STREQ(cursor, "g");
}

TEST(NextToken, OtherDelimitersAndHighBytes) {
    // Bytes above 0x7F are kept as ordinary token bytes and do not end or split a token.
    const char* cursor = "ctrl+\x82\xa0+s";
    char t[kFieldSize];
    NextToken(t, cursor, "+\r\n"); EXPECT_STREQ(t, "ctrl");
    NextToken(t, cursor, "+\r\n"); EXPECT_STREQ(t, "\x82\xa0");
    NextToken(t, cursor, "+\r\n"); EXPECT_STREQ(t, "s");
}

TEST(TextHelpers, CountTabsCountsOnlyLeadingTabs) {
    EXPECT_EQ(CountTabs("\t\tx\t"), 2);
    EXPECT_EQ(CountTabs("  \tx"), 0);
    EXPECT_EQ(CountTabs(""), 0);
}

TEST(TextHelpers, TrimLeadingKeepsTrailingBlanks) {
    char s[] = " \t word  ";
    TrimLeading(s);
    EXPECT_STREQ(s, "word  ");
}

TEST(TextHelpers, StripBlanksRemovesEveryBlank) {
    char s[] = " I DM_FI\tLE_ SAVE\r\n";
    StripBlanks(s);
    EXPECT_STREQ(s, "IDM_FILE_SAVE");
}

TEST(TextHelpers, UnescapeNewlines) {
    // Only backslash n becomes a newline and a doubled backslash is no escape of its own: in
    // "\\\\n" the first backslash stays and the second one with n becomes a newline. A trailing
    // backslash or an unknown escape is left as it is.
    struct { const char* in; const char* out; } cases[] = {
        {"a\\nb", "a\nb"},
        {"\\\\n", "\\\n"},
        {"end\\", "end\\"},
        {"\\x\\n\\n", "\\x\n\n"},
    };
    for (auto& c : cases) {
        std::string s = c.in;
        // UnescapeNewlines works in place on the writable buffer and returns it, so the result can
        // be compared directly.
        EXPECT_STREQ(UnescapeNewlines(s.data()), c.out) << c.in;
    }
}

}  // namespace
