// The web-search address taken from a real rich-edit control's selection.
#include "mainwindow/websearch_win.h"
#include "testsupport.h"

#include <richedit.h>
#include <gtest/gtest.h>

#include <string>

namespace {

class RichEditFixture : public ::testing::Test {
protected:
    void SetUp() override {
        library_ = LoadLibraryA("riched20.dll");
        ASSERT_TRUE(library_);
        editor_ = CreateWindowExA(0, "RichEdit20A", "", WS_POPUP | ES_MULTILINE, 0, 0, 300, 200, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(editor_);
    }
    void TearDown() override {
        DestroyWindow(editor_);
        FreeLibrary(library_);
    }
    void Select(LONG start, LONG end) {
        CHARRANGE r = {start, end};
        SendMessageA(editor_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&r));
    }
    CHARRANGE Selection() {
        CHARRANGE r = {};
        SendMessageA(editor_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&r));
        return r;
    }
    HMODULE library_ = nullptr;
    HWND editor_ = nullptr;
};

TEST_F(RichEditFixture, FirstLineOfTheSelectionGoesIntoTheTemplate) {
    SetWindowTextA(editor_, "hello world\r\nsecond line");
    // From position 6 the selection covers "world", the line break and part of the second line,
    // but only "world", the text before the break, replaces the placeholder.
    Select(6, 20);
    WebSearchUrl url;
    // Here the template uses "$select" and the other tests use "$SELECT", and both are
    // substituted, so the placeholder is matched without regard to case.
    ASSERT_TRUE(WebSearchUrlFromEditor(editor_, "https://s.example/?q=$select&x=1", url));
    EXPECT_STREQ(url.text, "https://s.example/?q=world&x=1");
    EXPECT_EQ(Selection().cpMin, 6);
    EXPECT_EQ(Selection().cpMax, 20) << "the selection is put back";
}

TEST_F(RichEditFixture, OnlyTheFirst255CharactersAreSearched) {
    std::string text;
    // 300 letters cycling from a to z, so any cut can be checked against a substring of the same
    // text.
    for (int i = 0; i < 300; ++i) text += static_cast<char>('a' + i % 26);
    SetWindowTextA(editor_, text.c_str());
    Select(10, 300);
    WebSearchUrl url;
    ASSERT_TRUE(WebSearchUrlFromEditor(editor_, "$SELECT", url));
    // The selection spans 290 characters, but only the 255 starting at position 10 reach the
    // address.
    EXPECT_EQ(std::string(url.text), text.substr(10, 255));
    EXPECT_EQ(Selection().cpMin, 10);
    EXPECT_EQ(Selection().cpMax, 300);
}

TEST_F(RichEditFixture, NothingSelectedAndNoTemplate) {
    SetWindowTextA(editor_, "text");
    // An empty selection at 2 substitutes nothing into the template, while an empty template makes
    // the call return false and leaves url.text empty.
    Select(2, 2);
    WebSearchUrl url;
    ASSERT_TRUE(WebSearchUrlFromEditor(editor_, "q=$SELECT;", url));
    EXPECT_STREQ(url.text, "q=;");
    EXPECT_FALSE(WebSearchUrlFromEditor(editor_, "", url));
    EXPECT_STREQ(url.text, "");
}

}  // namespace
