/*
 * Tests how SplitLinkText divides link text at its first "|" into a display part and a target,
 * cutting each to a given buffer size. With no bar both parts get the whole text.
 */
#include "shell/linktext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LinkText, SplitsAtTheFirstBar) {
    struct { const char* text; const char* display; const char* target; } cases[] = {
        {"Jotwick|https://jotwick.example.org/", "Jotwick", "https://jotwick.example.org/"},
        {"https://jotwick.example.org/", "https://jotwick.example.org/", "https://jotwick.example.org/"},
        {"a|b|c", "a", "b|c"},
        {"|target", "", "target"},
        {"name|", "name", ""},
        {"|", "", ""},
        {"", "", ""},
    };
    for (auto& c : cases) {
        char display[kLinkTextSize] = {};
        char target[kLinkTextSize] = {};
        // Each buffer starts zeroed, so an empty result must still come back as an empty string.
        SplitLinkText(c.text, display, target, kLinkTextSize);
        EXPECT_STREQ(display, c.display) << c.text;
        EXPECT_STREQ(target, c.target) << c.text;
    }
}

TEST(LinkText, LongPartsAreCutToTheBlock) {
    const std::string name(300, 'n');
    const std::string target(400, 't');
    char display[8];
    char link[8];
    // Both buffers hold 8 bytes, so each part is cut to 7 characters plus the terminator.
    SplitLinkText((name + "|" + target).c_str(), display, link, sizeof display);
    EXPECT_STREQ(display, "nnnnnnn");
    EXPECT_STREQ(link, "ttttttt");
    SplitLinkText("abc|defghijklmnop", display, link, sizeof display);
    EXPECT_STREQ(display, "abc");
    EXPECT_STREQ(link, "defghij");
    // A null text empties both buffers.
    SplitLinkText(nullptr, display, link, sizeof display);
    EXPECT_STREQ(display, "");
    EXPECT_STREQ(link, "");
}

}  // namespace
