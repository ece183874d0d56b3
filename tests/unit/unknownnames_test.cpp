// The one report of the names a configuration file used but the program
// does not know: the first names in file order, how many more, and a text
// that always fits its box.
#include "configfiles/unknownnames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

UnknownNames Names(size_t count, const std::string& stem = "IDM_X") {
    UnknownNames names;
    NameReporter report = names.Reporter();
    for (size_t i = 0; i < count; ++i) report.Report((stem + std::to_string(i)).c_str());
    return names;
}

std::string Listed(size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to; ++i) text += "|IDM_X" + std::to_string(i);
    return text;
}

TEST(UnknownNames, KeepsTheFirstTwentyInFileOrderAndCountsAll) {
    const UnknownNames none = Names(0);
    EXPECT_TRUE(none.empty());
    const UnknownNames many = Names(4755);
    EXPECT_FALSE(many.empty());
    EXPECT_EQ(many.total, 4755u);
    ASSERT_EQ(many.listed.size(), kListedUnknownNames);
    EXPECT_EQ(many.listed.front(), "IDM_X0");
    EXPECT_EQ(many.listed.back(), "IDM_X19");
}

TEST(UnknownNamesText, ListsTheNamesThenHowManyMore) {
    struct Case {
        size_t count;
        std::string expected;
    };
    const Case cases[] = {
        {1, "Head" + Listed(0, 1) + "|Tail"},
        {20, "Head" + Listed(0, 20) + "|Tail"},
        {21, "Head" + Listed(0, 20) + "|... (+1)|Tail"},
        {876, "Head" + Listed(0, 20) + "|... (+856)|Tail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(UnknownNamesText(Names(c.count), "Head", "Tail", "|", 1023), c.expected);
    }
    EXPECT_EQ(UnknownNamesText(Names(2), "Head", "", "\n", 1023), "Head\nIDM_X0\nIDM_X1");
}

TEST(UnknownNamesText, AlwaysFitsItsBoxAndCountsWhatDoesNotFit) {
    const std::string longName(255, 'n');
    const std::string head(255, 'h');
    const std::string tail(255, 't');
    UnknownNames names;
    for (int i = 0; i < 30; ++i) names.Add(longName.c_str());
    const std::string text = UnknownNamesText(names, head, tail, "\r\n", 1023);
    EXPECT_LE(text.size(), 1023u);
    EXPECT_EQ(text.compare(0, head.size(), head), 0) << "the head comes whole";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << "the tail comes whole";
    // Each name is shown cut to 60 characters; those that do not fit are counted.
    const std::string shown = "\r\n" + std::string(kListedNameLength, 'n') + "...";
    size_t listed = 0;
    for (size_t at = text.find(shown); at != std::string::npos; at = text.find(shown, at + 1)) ++listed;
    EXPECT_GT(listed, 0u);
    EXPECT_NE(text.find("\r\n... (+" + std::to_string(30 - listed) + ")\r\n"), std::string::npos) << text;
}

}  // namespace
