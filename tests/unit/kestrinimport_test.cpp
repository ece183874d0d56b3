/*
 * Tests the helpers behind reading another program's memo list from its INI file: numbered key
 * names, the paths to the INI and to each memo, the folder above the program's own, and which
 * sibling folder is preselected. The preselection takes a callback that answers whether a folder
 * exists, so the tests decide which folders exist and record every path it asks about.
 */
#include "pages/kestrinimport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Numbers are zero-padded to four digits but never cut, so 10000 keeps all five.
TEST(KestrinKeys, AreNumberedWithFourDigits) {
    struct Case {
        int k;
        const char* file;
        const char* title;
    };
    const Case cases[] = {
        {0, "MemoFile0000", "MemoTitle0000"},
        {1, "MemoFile0001", "MemoTitle0001"},
        {42, "MemoFile0042", "MemoTitle0042"},
        {9999, "MemoFile9999", "MemoTitle9999"},
        {10000, "MemoFile10000", "MemoTitle10000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MemoFileKey(c.k), c.file);
        EXPECT_EQ(MemoTitleKey(c.k), c.title);
    }
    EXPECT_STREQ(kKestrinSection, "Kestrin");
    EXPECT_STREQ(kKestrinIniName, "Kestrin.ini");
}

TEST(KestrinPaths, JoinTheFolderTheMemoFolderAndTheValue) {
    // A root folder already ends in a backslash, and no second one is added: "D:\\" gives
    // "D:\\Kestrin.ini".
    EXPECT_EQ(KestrinIniPath("C:\\Tools\\Kestrin"), "C:\\Tools\\Kestrin\\Kestrin.ini");
    EXPECT_EQ(KestrinIniPath("D:\\"), "D:\\Kestrin.ini");
    EXPECT_EQ(KestrinMemoPath("C:\\Tools\\Kestrin", "a.txt"), "C:\\Tools\\Kestrin\\memo\\a.txt");
    // A missing MemoFile key names the memo folder itself, which no file
    // open succeeds on: that ends the list.
    EXPECT_EQ(KestrinMemoPath("C:\\Tools\\Kestrin", ""), "C:\\Tools\\Kestrin\\memo\\");
    EXPECT_EQ(KestrinMemoPath("D:\\", "b"), "D:\\memo\\b");
}

// The program folder is given with a trailing backslash, and the result keeps one too.
TEST(KestrinFolder, TheContainingFolderDropsTheLastPart) {
    struct Case {
        const char* program;
        const char* container;
    };
    const Case cases[] = {
        {"C:\\Tools\\Rer\\", "C:\\Tools\\"},
        {"C:\\Tools\\", "C:\\"},
        {"C:\\", "C:\\"},  // a root has nothing above it
        {"C:\\a\\b\\c\\d\\", "C:\\a\\b\\c\\"},
        {"Z:\\tmp\\jk folder\\", "Z:\\tmp\\"},
        {"\\\\server\\share\\Jot\\", "\\\\server\\share\\"},
    };
    // The UNC case shows the result keeps the server and share prefix intact, dropping only the
    // last folder name.
    for (const Case& c : cases) EXPECT_EQ(ContainingFolder(c.program), c.container) << c.program;
}

// Every case starts from "C:\\Tools\\Rer\\", so the containing folder, and the fallback when
// nothing exists, is "C:\\Tools\\".
TEST(KestrinFolder, PreselectsKestrinThenKnThenTheContainingFolder) {
    struct Case {
        std::set<std::string> folders;
        const char* expected;
    };
    const Case cases[] = {
        {{"C:\\Tools\\Kestrin", "C:\\Tools\\kn"}, "C:\\Tools\\Kestrin"},
        {{"C:\\Tools\\Kestrin"}, "C:\\Tools\\Kestrin"},
        {{"C:\\Tools\\kn"}, "C:\\Tools\\kn"},
        {{}, "C:\\Tools\\"},
        // Only beside the program's folder, never inside it.
        {{"C:\\Tools\\Rer\\Kestrin", "C:\\Tools\\Rer\\kn"}, "C:\\Tools\\"},
    };
    for (const Case& c : cases) {
        std::set<std::string> asked;
        // The lambda both answers the probe from the case's folder set and records each path
        // asked, so the test can check where the search looked.
        const std::string chosen = PreselectedKestrinFolder("C:\\Tools\\Rer\\", [&](const std::string& path) {
            asked.insert(path);
            return c.folders.count(path) != 0;
        });
        EXPECT_EQ(chosen, c.expected);
        // rfind with position 0 is a prefix test: each probed path must start with the containing
        // folder.
        for (const std::string& path : asked) EXPECT_EQ(path.rfind("C:\\Tools\\", 0), 0u) << path;
    }
}

}  // namespace
