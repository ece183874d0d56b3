/*
 * Checks two helpers for searching the web with the editor's selection. SearchRange caps a
 * character range at 255 characters from its start. BuildWebSearchUrl fills a fixed WebSearchUrl
 * buffer from a template, putting the first line of the selection, unescaped, in place of the
 * first "$SELECT" marker in any letter case, and cuts everything at kWebSearchUrlSize - 1
 * characters. It returns false, leaving an empty string, only when there is no template or the
 * template is empty.
 */
#include "mainwindow/websearch.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <string>

namespace {

struct RangeCase {
    long start, end, wantStart, wantEnd;
};

// The end is capped at start + 255: {5, 305} gives 260. The end minus the start is compared
// unsigned, so {100, 99} wraps to a huge span and is also capped, to 355, and {0, -1} gives 255.
TEST(SearchRange, FirstTwoHundredFiftyFiveCharacters) {
    const RangeCase cases[] = {
        {0, 0, 0, 0},         {0, 10, 0, 10},   {0, 255, 0, 255},   {0, 256, 0, 255},
        {5, 305, 5, 260},     {100, 99, 100, 355},  // an end before the start, compared unsigned
        {0, -1, 0, 255},                            // "everything" as the editor reports it
    };
    for (const RangeCase& c : cases) {
        CharRange r = SearchRange({c.start, c.end});
        EXPECT_EQ(r.start, c.wantStart) << c.start << "," << c.end;
        EXPECT_EQ(r.end, c.wantEnd) << c.start << "," << c.end;
    }
}

struct UrlCase {
    const char* name;
    const char* templateText;
    const char* selection;
    bool ok;
    const char* url;
};
// Lets gtest name a failing parameter by its case name instead of dumping the struct's bytes.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.name; }

class WebSearchUrls : public ::testing::TestWithParam<UrlCase> {};

TEST_P(WebSearchUrls, AreBuiltFromTheTemplate) {
    const UrlCase& c = GetParam();
    WebSearchUrl url;
    // Fills the buffer with 'x' so a result that is never written or never terminated fails the
    // string check. The false cases expect "", so even a refusal must write an empty string.
    std::memset(url.text, 'x', sizeof url.text);
    EXPECT_EQ(BuildWebSearchUrl(url, c.templateText, c.selection), c.ok);
    EXPECT_STREQ(url.text, c.url);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebSearchUrls,
    ::testing::Values(
        UrlCase{"Middle", "https://s.example/?q=$SELECT&lang=en", "memo pad", true,
                "https://s.example/?q=memo pad&lang=en"},
        UrlCase{"AtTheEnd", "https://s.example/?q=$SELECT", "word", true, "https://s.example/?q=word"},
        UrlCase{"AtTheStart", "$SELECT.example", "a", true, "a.example"},
        UrlCase{"LowerCaseMarker", "https://w.example/wiki/$select", "Tea", true, "https://w.example/wiki/Tea"},
        UrlCase{"MixedCaseMarker", "https://w.example/$SeLeCt/x", "Tea", true, "https://w.example/Tea/x"},
        UrlCase{"OnlyTheFirstMarker", "a=$SELECT&b=$SELECT", "t", true, "a=t&b=$SELECT"},
        UrlCase{"FirstLineCrLf", "q=$SELECT!", "one\r\ntwo", true, "q=one!"},
        UrlCase{"FirstLineLf", "q=$SELECT!", "one\ntwo", true, "q=one!"},
        UrlCase{"FirstLineCr", "q=$SELECT!", "one\rtwo", true, "q=one!"},
        UrlCase{"SelectionStartsWithLineEnd", "q=$SELECT!", "\r\ntwo", true, "q=!"},
        UrlCase{"NothingSelected", "q=$SELECT!", "", true, "q=!"},
        UrlCase{"NoSelectionAtAll", "q=$SELECT!", nullptr, true, "q=!"},
        UrlCase{"NotEscaped", "q=$SELECT", "a&b c%20", true, "q=a&b c%20"},
        UrlCase{"IncompleteMarkerIsText", "q=$SELEC", "t", true, "q=$SELEC"},
        UrlCase{"NoMarkerOpensTheTemplateAsItIs", "https://maps.example/", "Paris", true, "https://maps.example/"},
        UrlCase{"EmptyTemplateOpensNothing", "", "Paris", false, ""},
        UrlCase{"NoTemplateOpensNothing", nullptr, "Paris", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebSearchUrl, LongestTemplateAndSelectionFit) {
    // 124 + 7 + 124 = 255 characters.
    std::string templ = std::string(124, 'a') + "$SELECT" + std::string(124, 'b');  // 255 characters
    std::string selection(510, 's');  // 255 double-byte characters
    WebSearchUrl url;
    ASSERT_TRUE(BuildWebSearchUrl(url, templ.c_str(), selection.c_str()));
    // The result is 124 + 510 + 124 = 758 characters, so the buffer must hold at least that many
    // plus the terminator.
    EXPECT_EQ(std::string(url.text), std::string(124, 'a') + selection + std::string(124, 'b'));
}

TEST(WebSearchUrl, NeverWritesPastItsBuffer) {
    std::string templ = std::string(600, 'a') + "$SELECT" + std::string(600, 'b');
    std::string selection(2000, 's');
    // The guard follows the url in the same object, so a write past the end of the buffer would
    // change its 'G' bytes.
    struct {
        WebSearchUrl url;
        char guard[16];
    } block;
    std::memset(block.guard, 'G', sizeof block.guard);
    ASSERT_TRUE(BuildWebSearchUrl(block.url, templ.c_str(), selection.c_str()));
    EXPECT_EQ(std::strlen(block.url.text), kWebSearchUrlSize - 1);
    // The 600 'a' before the marker come first and the selection fills the rest, so none of the
    // 'b' after the marker survive the cut.
    EXPECT_EQ(std::string(block.url.text), std::string(600, 'a') + std::string(kWebSearchUrlSize - 1 - 600, 's'));
    for (char g : block.guard) EXPECT_EQ(g, 'G');

    WebSearchUrl plain;
    std::string longPlain(3000, 'p');
    // A template with no marker that is longer than the buffer is cut to size, and the call still
    // succeeds.
    ASSERT_TRUE(BuildWebSearchUrl(plain, longPlain.c_str(), "x"));
    EXPECT_EQ(std::strlen(plain.text), kWebSearchUrlSize - 1);
}

}  // namespace
