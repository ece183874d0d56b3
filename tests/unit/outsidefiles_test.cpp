#include "pages/outsidefiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pairs as the file dialog reads them: strings up to the empty one.
std::vector<std::string> Entries(const std::string& list) {
    std::vector<std::string> entries;
    const char* p = list.c_str();
    while (*p) {
        entries.emplace_back(p);
        p += entries.back().size() + 1;
    }
    return entries;
}

TEST(OutsideFileFilter, TextFilesFirstThenEveryFile) {
    struct Case {
        const char* text;
        const char* all;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"Text files (*.txt)", "All files (*.*)", {"Text files (*.txt)", "*.txt", "All files (*.*)", "*.*"}},
        {"Textdateien", "Alle Dateien", {"Textdateien", "*.txt", "Alle Dateien", "*.*"}},
        // An empty label would end the list early: the pattern stands in.
        {"", "", {"*.txt", "*.txt", "*.*", "*.*"}},
        {"", "All", {"*.txt", "*.txt", "All", "*.*"}},
    };
    for (const Case& c : cases) {
        const std::string list = OutsideFileFilter(c.text, c.all);
        EXPECT_EQ(Entries(list), c.entries);
        // Every entry ends in a NUL and the list in one more.
        ASSERT_GE(list.size(), 2u);
        EXPECT_EQ(list.back(), '\0');
        EXPECT_NE(list[list.size() - 2], '\0');
        EXPECT_EQ(list.c_str()[list.size()], '\0');
    }
    EXPECT_STREQ(kOutsideFileExtension, "txt");
}

}  // namespace
