/*
 * Checks the name tables: command names to their numbers, message keys to their slots, key names
 * and standard image names. Command and message lookups must match exactly, while key names and
 * image names ignore case. Every lookup that fails returns kNotFound.
 */
#include "configfiles/commands.h"
#include "configfiles/messageids.h"
#include "configfiles/nametables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Two names are aliases sharing a number, so 83 names give 81 ids, and since 40000 to 40080 is 81
// values every number in that range is used.
TEST(CommandTable, EightyThreeNamesForEightyOneNumbers) {
    EXPECT_EQ(kCommandTable.count, 83);
    std::set<int> ids;
    for (int i = 0; i < kCommandTable.count; ++i) ids.insert(kCommandTable.rows[i].value);
    EXPECT_EQ(ids.size(), 81u);
    EXPECT_EQ(*ids.begin(), 40000);
    EXPECT_EQ(*ids.rbegin(), 40080);
}

TEST(CommandTable, Lookups) {
    struct { const char* name; int id; } cases[] = {
        {"IDM_NULL", 40000}, {"IDM_FILE_SAVE", 40003}, {"IDM_SHOW_TOPMOST", 40029},
        {"IDM_SHOW_CNPBUTTON", 40034}, {"IDM_SHOW_CNPB", 40034}, {"IDM_SHOW_TAB", 40035},
        {"IDM_TOOL_WATCHCLIP", 40062}, {"IDM_TOOL_AUTOCLIP", 40062}, {"IDM_TOOL_AUTOIMEON", 40063},
        {"IDM_HELP_VERSIONINFO", 40070}, {"IDM_CH_OWNWATCH", 40080},
        {"idm_file_save", kNotFound}, {"IDM_FILE_SAVE ", kNotFound}, {"", kNotFound},
    };
    for (auto& c : cases) EXPECT_EQ(FindCommandId(c.name), c.id) << c.name;
    // The reverse lookup returns the full name, not the alias "IDM_SHOW_CNPB", and gives null for
    // a number past the table.
    EXPECT_STREQ(CommandName(40034), "IDM_SHOW_CNPBUTTON");
    EXPECT_EQ(CommandName(40081), nullptr);
}

TEST(CommandTable, EveryNameMatchesItsEnumValue) {
    EXPECT_EQ(IDM_PAGE_NEXT_R, 40053);
    EXPECT_EQ(IDM_TASK_SHOWHIDE, 40071);
    // Each name finds its own row's value, so no name appears twice with different numbers.
    for (int i = 0; i < kCommandTable.count; ++i)
        EXPECT_EQ(FindCommandId(kCommandTable.rows[i].name), kCommandTable.rows[i].value);
}

TEST(MessageKeys, SlotOrderAndExactMatch) {
    EXPECT_EQ(kMessageKeyTable.count, kMessageCount);
    // Each row's value equals its index, so a message id can index the messages directly.
    for (int i = 0; i < kMessageKeyTable.count; ++i) EXPECT_EQ(kMessageKeyTable.rows[i].value, i);
    EXPECT_EQ(FindMessageId("IDS_TEST"), 0);
    EXPECT_EQ(FindMessageId("IDS_ERROR_CantLaunchBrowser"), 74);
    EXPECT_EQ(FindMessageId("IDS_ok"), kNotFound);
}

TEST(KeyNames, CaseInsensitive) {
    struct { const char* name; int vk; } cases[] = {
        {"f1", 112}, {"F12", 123}, {"Up", 38}, {"LEFT", 37}, {"down", 40}, {"Right", 39},
        {"ESC", 27}, {"tab", 9}, {"f13", kNotFound}, {"space", kNotFound},
    };
    for (auto& c : cases) EXPECT_EQ(FindKeyName(c.name), c.vk) << c.name;
}

TEST(StdImages, CaseInsensitive) {
    struct { const char* name; int index; } cases[] = {
        {"STD_CUT", 0}, {"STD_REDOW", 4}, {"STD_filenew", 6}, {"std_print", 14},
        {"STD_REDO", kNotFound}, {" STD_COPY", kNotFound},
    };
    // A leading blank is not trimmed, and "STD_REDO" does not match "STD_REDOW", so the match is
    // on the whole name.
    for (auto& c : cases) EXPECT_EQ(FindStdImage(c.name), c.index) << c.name;
}

}  // namespace
