#include "pages/jumptoline.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct ParseCase {
    const char* text;
    int value;
};

TEST(ParseInt, ReadsAnOptionalMinusAndTheDigitsUpToTheFirstOtherCharacter) {
    const ParseCase cases[] = {
        {"42", 42},
        {"-7", -7},
        {"12ab", 12},
        {"ab", 0},
        {"", 0},
        {"-", 0},
        {"-x5", 0},
        {"0", 0},
        {"-0", 0},
        {"007", 7},
        {"57", 57},
        {"58\r\n", 58},
        {" 5", 0},    // no blanks are skipped
        {"+5", 0},    // no plus sign is taken
        {"--5", 0},
        {"5-3", 5},
        {"1 000", 1},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        // Beyond the range the number stays at its end instead of wrapping
        // round to a small (or negative) line number.
        {"2147483648", INT_MAX},
        {"99999999999", INT_MAX},
        {"4294967353", INT_MAX},  // 2^32 + 57 would wrap to 57
        {"-2147483649", INT_MIN},
        {"-99999999999999999999", INT_MIN},
        {"99999999999abc", INT_MAX},
    };
    for (const ParseCase& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(ParseInt(nullptr), 0);
}

TEST(LineRange, HoldsOneToTheLineCount) {
    struct Case {
        int line, count;
        bool in;
    };
    const Case cases[] = {
        {1, 1, true},   {0, 1, false},  {2, 1, false},      {57, 57, true},     {58, 57, false},
        {-3, 57, false}, {1, 57, true}, {INT_MAX, 57, false}, {INT_MIN, 57, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsLineInRange(c.line, c.count), c.in) << c.line << " of " << c.count;
}

}  // namespace
