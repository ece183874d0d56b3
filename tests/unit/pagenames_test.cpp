// Page numbers, generated names, page file paths, name checks, the file-time
// text and when a selection is copied automatically.
#include "pages/pagenames.h"
#include "editor/editorcalc.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// NextPageNumber takes a pointer and a count, in any order, and returns the smallest positive
// number not among them. For {1, 2, 4} it gives 3; repeats, zeros and 0xFFFFFFFF do not hide a
// gap.
TEST(NextPageNumber, IsTheSmallestPositiveNumberNoPageCarries) {
    struct Case {
        std::vector<uint32_t> numbers;
        uint32_t next;
    };
    const Case cases[] = {
        {{}, 1},
        {{1}, 2},
        {{1, 2, 4}, 3},
        {{4, 2, 1}, 3},
        {{2, 3}, 1},
        {{1, 2, 3, 4, 5}, 6},
        {{0xFFFFFFFFu, 1}, 2},      // sorted as unsigned, not as -1
        {{1, 1, 2}, 3},             // a repeated number is not handed out again
        {{0, 1, 3}, 2},             // nor does a 0 hide the gap
        {{0, 0}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextPageNumber(c.numbers.data(), c.numbers.size()), c.next)
            << ::testing::PrintToString(c.numbers);
    }
}

// The folder already ends in a backslash, and the path is folder + "memo\" + name, plus ".txt"
// when txtExtension is 1. A name that already ends in ".txt" still gets a second one.
TEST(PageFilePath, AppendsTxtOnlyWhenTheExtensionIsChosen) {
    const std::string folder = "C:\\Jot\\";
    EXPECT_EQ(PageFilePath(folder, "notes", 1), "C:\\Jot\\memo\\notes.txt");
    EXPECT_EQ(PageFilePath(folder, "notes", 0), "C:\\Jot\\memo\\notes");
    EXPECT_EQ(PageFilePath(folder, "a.txt", 0), "C:\\Jot\\memo\\a.txt");
    EXPECT_EQ(PageFilePath(folder, "a.txt", 1), "C:\\Jot\\memo\\a.txt.txt");
}

// The exists callback decides which numbered names are free. Only the exact file that would be
// written counts, so "Memo[1]" without .txt does not block a .txt page, and a 40-character prefix
// is cut to its first 31 characters before "[n]".
TEST(MakeNewPageName, TakesTheFirstNumberWhoseFileIsMissing) {
    struct Case {
        const char* prefix;
        int txtExtension;
        std::set<std::string> files;  // what exists in memo\ (files or folders)
        const char* name;
    };
    const Case cases[] = {
        {"Memo", 1, {}, "Memo[1]"},
        {"Memo", 1, {"Memo[1].txt"}, "Memo[2]"},
        {"Memo", 1, {"Memo[1].txt", "Memo[2].txt", "Memo[4].txt"}, "Memo[3]"},
        {"Memo", 1, {"Memo[1]"}, "Memo[1]"},      // without .txt it is another file
        {"Memo", 0, {"Memo[1]"}, "Memo[2]"},
        {"Memo", 0, {"Memo[1].txt"}, "Memo[1]"},
        {"", 1, {"[1].txt"}, "[2]"},
        {"0123456789012345678901234567890123456789", 1, {}, "0123456789012345678901234567890[1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> asked;
        // The callback strips the memo folder from the probed path and looks up the remaining file
        // name in the case's set; it also records every path it is asked about.
        const std::string name = MakeNewPageName("C:\\J\\", c.prefix, c.txtExtension, [&](const std::string& path) {
            asked.push_back(path);
            const std::string memo = "C:\\J\\memo\\";
            return path.compare(0, memo.size(), memo) == 0 && c.files.count(path.substr(memo.size())) > 0;
        });
        EXPECT_EQ(name, c.name);
        ASSERT_FALSE(asked.empty());
        // The last path probed is the file of the name returned, so the accepted name is the one
        // whose file was found missing.
        EXPECT_EQ(asked.back(), PageFilePath("C:\\J\\", c.name, c.txtExtension));
    }
}

// Each name's file is added to the set before the next call, so consecutive calls see the earlier
// pages.
TEST(MakeNewPageName, ThreeNewPagesInARowGetOneTwoThree) {
    std::set<std::string> files;
    const auto exists = [&](const std::string& path) { return files.count(path) > 0; };
    for (const char* expected : {"Memo[1]", "Memo[2]", "Memo[3]"}) {
        const std::string name = MakeNewPageName("C:\\J\\", "Memo", 1, exists);
        EXPECT_EQ(name, expected);
        files.insert(PageFilePath("C:\\J\\", name.c_str(), 1));  // the empty file is created
    }
}

// Expected outcomes: empty first, then any of the nine prohibited characters, then reserved names.
// Reserved names are "." and "..", and device names in any case, also followed by an extension or
// trailing blanks. "COM0", "COM10", "CONFIG", "my CON", "...", a lone blank and non-ASCII names
// pass.
TEST(ValidatePageName, RefusesEmptyProhibitedAndReservedNames) {
    struct Case {
        const char* name;
        int txtExtension;
        PageNameCheck result;
    };
    const Case cases[] = {
        {"", 1, PageNameCheck::Empty},
        {"", 0, PageNameCheck::Empty},
        {"a\\b", 1, PageNameCheck::ProhibitedCharacter},
        {"a/b", 1, PageNameCheck::ProhibitedCharacter},
        {"a:b", 1, PageNameCheck::ProhibitedCharacter},
        {"a*b", 1, PageNameCheck::ProhibitedCharacter},
        {"a?b", 1, PageNameCheck::ProhibitedCharacter},
        {"a\"b", 1, PageNameCheck::ProhibitedCharacter},
        {"a<b", 1, PageNameCheck::ProhibitedCharacter},
        {"a>b", 1, PageNameCheck::ProhibitedCharacter},
        {"a|b", 0, PageNameCheck::ProhibitedCharacter},
        {".", 0, PageNameCheck::ReservedName},
        {"..", 1, PageNameCheck::ReservedName},
        {"CON", 1, PageNameCheck::ReservedName},
        {"prn", 0, PageNameCheck::ReservedName},
        {"Aux.doc", 0, PageNameCheck::ReservedName},
        {"NUL", 0, PageNameCheck::ReservedName},
        {"COM1", 1, PageNameCheck::ReservedName},
        {"lpt9.a.b", 1, PageNameCheck::ReservedName},
        {"con  ", 1, PageNameCheck::ReservedName},
        {"Memo[1]", 1, PageNameCheck::Ok},
        {"a.txt", 0, PageNameCheck::Ok},
        {"COM0", 1, PageNameCheck::Ok},
        {"COM10", 1, PageNameCheck::Ok},
        {"CONFIG", 1, PageNameCheck::Ok},
        {"my CON", 1, PageNameCheck::Ok},
        {"...", 0, PageNameCheck::Ok},
        {" ", 1, PageNameCheck::Ok},
        {"日記", 1, PageNameCheck::Ok},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidatePageName(c.name, c.txtExtension), c.result) << '"' << c.name << '"';
    }
}

// TimeText puts the label and a colon before the date; the year keeps all its digits and the other
// fields are padded to two.
TEST(TimeText, KeepsEveryDigitOfTheYear) {
    struct Case {
        LocalTime time;
        const char* text;
    };
    const Case cases[] = {
        {{2010, 4, 19, 14, 44, 16}, "Created:2010/04/19 14:44:16"},
        {{1999, 12, 31, 23, 59, 59}, "Created:1999/12/31 23:59:59"},
        {{2030, 1, 2, 3, 4, 5}, "Created:2030/01/02 03:04:05"},
        {{30827, 12, 31, 0, 0, 0}, "Created:30827/12/31 00:00:00"},
        {{601, 1, 1, 0, 0, 0}, "Created:601/01/01 00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeText("Created", c.time), c.text);
    // An empty label still leaves the colon.
    EXPECT_EQ(TimeText("", cases[0].time), ":2010/04/19 14:44:16");
}

// Mode 0 never applies, mode 1 applies only to read-only pages, mode 2 always applies, and any
// other value (3, -1) never does.
TEST(AutoCopyApplies, FollowsTheModeAndTheReadOnlyAttribute) {
    struct Case {
        int mode;
        bool readOnly;
        bool applies;
    };
    const Case cases[] = {
        {0, false, false}, {0, true, false}, {1, false, false}, {1, true, true},
        {2, false, true},  {2, true, true},  {3, true, false},  {-1, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoCopyApplies(c.mode, c.readOnly), c.applies) << c.mode << " " << c.readOnly;
}

}  // namespace
