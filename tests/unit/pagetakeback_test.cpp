// Which files of memo\ come back as pages after a damaged JK.ini, and as what.
#include "pages/pagetakeback.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

Page NamedPage(uint32_t number, const char* name, int txtExtension) {
    Page page;
    page.pageNumber = number;
    std::strcpy(page.pageName, name);
    page.txtExtension = txtExtension;
    return page;
}

NewPageDefaults Defaults() {
    NewPageDefaults d;
    std::strcpy(d.namePrefix, "Memo");
    d.txtExtension = 1;
    d.tabWidth = 6;
    d.wordWrap = 1;
    d.urlDetect = 1;
    d.pageFont.height = -13;
    std::strcpy(d.pageFont.faceName, "Tahoma");
    return d;
}

struct Expected {
    const char* name;
    int txtExtension;
    uint32_t number;
};

TEST(PagesToTakeBack, BringsBackEveryFileNoPageNamesAndNothingElse) {
    const std::vector<Page> pages = {NamedPage(1, "kept", 1), NamedPage(3, "plain", 0), NamedPage(4, "Mixed", 1)};
    const std::string longest(63, 'x');
    const std::vector<std::string> files = {
        "kept.txt",           // named by a page
        "KEPT.TXT",           // the same file in another case
        "mixed.Txt",          // named by "Mixed" with its extension
        "plain",              // named by a page without extension
        "zeta.txt",           // comes back as "zeta" with the extension
        "alpha",              // comes back as "alpha" without
        "Beta.TXT",           // any case of the extension
        "notes.log",          // another extension is part of the name
        "plain.txt",          // "plain" names the file without extension only
        "kept.txt.Jotwick-save.tmp",  // a save's leftover
        "zeta.txt.Jotwick-save.tmp",
        longest + ".txt",     // 63 characters before ".txt": fits
        longest + "x",        // 64 characters: no page name can hold it
        "con.txt",            // a device name
        ".txt",               // no name before the extension: the whole name is the page's
    };
    const std::vector<Page> taken = PagesToTakeBack(files, pages, Defaults());
    const std::vector<Expected> expected = {
        {".txt", 0, 2},       {"alpha", 0, 5},      {"Beta", 1, 6},      {"notes.log", 0, 7},
        {"plain", 1, 8},      {longest.c_str(), 1, 9}, {"zeta", 1, 10},
    };
    ASSERT_EQ(taken.size(), expected.size());
    for (size_t i = 0; i < taken.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(taken[i].pageName, expected[i].name);
        EXPECT_EQ(taken[i].txtExtension, expected[i].txtExtension);
        EXPECT_EQ(taken[i].pageNumber, expected[i].number);
        EXPECT_EQ(taken[i].tabWidth, 6);
        EXPECT_EQ(taken[i].wordWrap, 1);
        EXPECT_EQ(taken[i].urlDetect, 1);
        EXPECT_EQ(taken[i].pageFont.height, -13);
        EXPECT_STREQ(taken[i].pageFont.faceName, "Tahoma");
        EXPECT_EQ(taken[i].selStart, 0);
        EXPECT_EQ(taken[i].scrollPos, 0);
    }
}

TEST(PagesToTakeBack, AFolderWhosePagesAreAllListedGivesNothing) {
    const std::vector<Page> pages = {NamedPage(1, "a", 1), NamedPage(2, "b", 0)};
    EXPECT_TRUE(PagesToTakeBack({"a.txt", "B", "b.Jotwick-save.tmp"}, pages, Defaults()).empty());
    EXPECT_TRUE(PagesToTakeBack({}, {}, Defaults()).empty());
}

TEST(PagesToTakeBack, AnEmptyListTakesBackEveryPageFileFromNumberOne) {
    const std::vector<Page> taken = PagesToTakeBack({"c.txt", "a.txt", "b"}, {}, Defaults());
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_STREQ(taken[0].pageName, "a");
    EXPECT_STREQ(taken[1].pageName, "b");
    EXPECT_STREQ(taken[2].pageName, "c");
    EXPECT_EQ(taken[0].pageNumber, 1u);
    EXPECT_EQ(taken[2].pageNumber, 3u);
}

}  // namespace
