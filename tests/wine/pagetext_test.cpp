// Page files on the real program: each file keeps its encoding and its line
// ends across a load, an edit and a save; text the ANSI code page cannot
// hold is saved as UTF-8; the temporary files of saves interrupted by a
// crash are cleared at start; a page larger than the editor is never cut.
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "mainwindow/mainwindow_win.h"
#include "common/fileio_win.h"
#include "pages/pagestore_win.h"
#include "pages/pagetext_win.h"
#include "mainwindow/program_win.h"
#include "inprocess.h"
#include "testsupport.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kMarkUtf8 = "\xEF\xBB\xBF";
const std::string kKanjiUtf8 = "\xE6\xBC\xA2\xE5\xAD\x97";  // U+6F22 U+5B57
const std::string kEmojiUtf8 = "\xF0\x9F\x98\x80";          // U+1F600
const std::wstring kKanji = L"\x6F22\x5B57";
const std::wstring kEmoji = L"\xD83D\xDE00";

std::string Utf16Bytes(const std::wstring& text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

class PageTextTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        if (running) Exit();
    }
    void Start() { StartProgramIn(folder, "", &running); }
    void Exit() { ExitProgram(&running); }
    static void Command(int id) { SendMessageA(MainWindow().hwnd, WM_COMMAND, id, 0); }
    static void ClickTab(int index) {
        HWND tabs = MainWindow().tabStrip;
        RECT rc;
        SendMessageA(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rc));
        LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(tabs, WM_LBUTTONUP, 0, at);
    }
    // The editor's text as the control holds it (UTF-16).
    static std::wstring EditorText() {
        HWND editor = CurrentEditor();
        GETTEXTLENGTHEX length = {GTL_NUMCHARS | GTL_PRECISE, 1200};
        LRESULT n = SendMessageW(editor, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
        std::wstring text(static_cast<size_t>(n) + 1, L'\0');
        GETTEXTEX get = {static_cast<DWORD>(text.size() * sizeof(wchar_t)), GT_DEFAULT, 1200, nullptr, nullptr};
        SendMessageW(editor, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&get), reinterpret_cast<LPARAM>(&text[0]));
        text.resize(wcslen(text.c_str()));
        return text;
    }
    // Typing (or the IME) puts UTF-16 text at the end of the page.
    static void TypeAtEnd(const std::wstring& text) {
        HWND editor = CurrentEditor();
        RichEdit_SetSel(editor, -1, -1);
        SETTEXTEX set = {ST_SELECTION | ST_KEEPUNDO, 1200};
        SendMessageW(editor, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&set), reinterpret_cast<LPARAM>(text.c_str()));
        RichEdit_SetModify(editor, true);
    }
    // Shows page index afresh from its file: away to the other page and back.
    void Reload(int index) {
        ClickTab(1 - index);
        ClickTab(index);
        ASSERT_EQ(CurrentPageIndex(), index);
    }

    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    bool running = false;
};

TEST_F(PageTextTest, EachFileKeepsItsEncodingAndLineEndsThroughAnEdit) {
    std::string cp1252 = "caf\xE9 \x80 \x8A\x9F \xA0\xFF\r\nline\r\n";
    cp1252.push_back('\0');
    cp1252 += "after NUL\r\n";
    struct Case {
        const char* what;
        std::string file;
        std::wstring shown;  // the start of what the editor shows
        std::string saved;   // the file after " end" was typed at its end
        bool keptAsIs;       // a save without an edit leaves the file as it was
    };
    const Case cases[] = {
        {"cp1252 bytes", cp1252, L"caf\xE9 \x20AC \x160\x178 \xA0\xFF\r", cp1252 + " end", true},
        {"UTF-8 with a mark", kMarkUtf8 + kKanjiUtf8 + "\r\n" + kEmojiUtf8 + "\r\n",
         kKanji + L"\r" + kEmoji + L"\r", kMarkUtf8 + kKanjiUtf8 + "\r\n" + kEmojiUtf8 + "\r\n end", true},
        {"UTF-16 LE with a mark", "\xFF\xFE" + Utf16Bytes(L"wide " + kKanji + L"\r\n" + kEmoji),
         L"wide " + kKanji + L"\r" + kEmoji, "\xFF\xFE" + Utf16Bytes(L"wide " + kKanji + L"\r\n" + kEmoji + L" end"), true},
        {"LF only", "one\ntwo\n\nthree\n", L"one\rtwo\r\rthree\r", "one\ntwo\n\nthree\n end", true},
        {"LF only in UTF-8", kMarkUtf8 + "a\n" + kKanjiUtf8 + "\n", L"a\r" + kKanji + L"\r",
         kMarkUtf8 + "a\n" + kKanjiUtf8 + "\n end", true},
        {"mixed breaks become CR LF", "one\r\ntwo\nthree\r\n", L"one\rtwo\rthree\r", "one\r\ntwo\r\nthree\r\n end", false},
        {"CR LF stays", "one\r\ntwo", L"one\rtwo", "one\r\ntwo end", true},
    };
    Command(IDM_PAGE_NEW);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.WriteFile("memo\\Memo[1].txt", c.file);
        Reload(0);
        EXPECT_EQ(EditorText().substr(0, c.shown.size()), c.shown);
        RichEdit_SetModify(CurrentEditor(), true);
        Command(IDM_FILE_SAVE);
        if (c.keptAsIs) {
            EXPECT_TRUE(folder.ReadFile("memo\\Memo[1].txt") == c.file);
        }
        TypeAtEnd(L" end");
        ClickTab(1);
        EXPECT_TRUE(folder.ReadFile("memo\\Memo[1].txt") == c.saved) << folder.ReadFile("memo\\Memo[1].txt");
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PageTextTest, WordWrapCarriesEveryCharacterBetweenTheEditors) {
    const std::string utf8 = kMarkUtf8 + "wide " + kKanjiUtf8 + "\r\n" + kEmojiUtf8 + " end";
    std::string ansi = "caf\xE9\r\nbefore NUL";
    ansi.push_back('\0');
    ansi += "after\r\n";
    const std::string* files[] = {&utf8, &ansi};
    Command(IDM_PAGE_NEW);
    for (const std::string* file : files) {
        folder.WriteFile("memo\\Memo[1].txt", *file);
        Reload(0);
        std::wstring before = EditorText();
        Command(IDM_FORMAT_WRAP);
        EXPECT_EQ(EditorText(), before);
        Command(IDM_FORMAT_WRAP);
        EXPECT_EQ(EditorText(), before);
        RichEdit_SetModify(CurrentEditor(), true);
        Command(IDM_FILE_SAVE);
        EXPECT_TRUE(folder.ReadFile("memo\\Memo[1].txt") == *file) << folder.ReadFile("memo\\Memo[1].txt");
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PageTextTest, TextTheCodePageCannotHoldIsSavedAsUtf8AndComesBack) {
    struct Case {
        const char* what;
        std::wstring typed;
        std::string file;
    };
    const Case cases[] = {
        {"kanji", kKanji, kMarkUtf8 + "x" + kKanjiUtf8},
        {"an emoji", kEmoji, kMarkUtf8 + "x" + kEmojiUtf8},
        // cp1252 would best-fit it to a plain A: a change all the same.
        {"A with macron", L"\x0100", kMarkUtf8 + "x\xC4\x80"},
        {"what cp1252 holds stays ANSI", L"\xE9\x20AC", "x\xE9\x80"},
    };
    Command(IDM_PAGE_NEW);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.WriteFile("memo\\Memo[1].txt", "x");
        Reload(0);
        TypeAtEnd(c.typed);
        Command(IDM_FILE_SAVE);
        EXPECT_TRUE(folder.ReadFile("memo\\Memo[1].txt") == c.file) << folder.ReadFile("memo\\Memo[1].txt");
        Reload(0);
        EXPECT_EQ(EditorText(), L"x" + c.typed);
    }
    // After a restart as well.
    TypeAtEnd(kKanji);
    Exit();
    Start();
    ClickTab(0);
    EXPECT_EQ(EditorText(), L"x\xE9\x20AC" + kKanji);
    EXPECT_TRUE(folder.ReadFile("memo\\Memo[1].txt") == kMarkUtf8 + "x\xC3\xA9\xE2\x82\xAC" + kKanjiUtf8);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The save reads the editor's text once, a block at a time: a character the
// code page cannot hold found only in the last block still makes the whole
// file UTF-8, and an ANSI page of many blocks stays byte for byte ANSI.
TEST_F(PageTextTest, ALongPageIsCheckedToItsLastCharacter) {
    std::string ansi, utf8;
    while (ansi.size() < 200000) {
        ansi += "caf\xE9 \x80 line\r\n";
        utf8 += "caf\xC3\xA9 \xE2\x82\xAC line\r\n";
    }
    Command(IDM_PAGE_NEW);
    folder.WriteFile("memo\\Memo[1].txt", ansi);
    Reload(0);
    RichEdit_SetModify(CurrentEditor(), true);
    Command(IDM_FILE_SAVE);
    EXPECT_TRUE(folder.ReadFile("memo\\Memo[1].txt") == ansi);

    TypeAtEnd(kKanji);
    Command(IDM_FILE_SAVE);
    EXPECT_TRUE(folder.ReadFile("memo\\Memo[1].txt") == kMarkUtf8 + utf8 + kKanjiUtf8);
    EXPECT_FALSE(folder.Exists("memo\\Memo[1].txt.Jotwick-save.tmp"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PageTextTest, StaleSaveFilesGoAtStartAndNothingElseDoes) {
    Exit();
    const std::vector<std::string> stale = {"memo\\Memo[1].txt.Jotwick-save.tmp", "memo\\gone.Jotwick-save.tmp",
                                            "JK.ini.Jotwick-save.tmp"};
    const std::vector<std::string> kept = {"memo\\jk1A2B.tmp", "memo\\notes.Jotwick-save.txt",
                                           "memo\\.Jotwick-save.tmp", "memo\\notes Jotwick-save.tmp",
                                           "jk12.tmp"};
    for (const std::string& f : stale) folder.WriteFile(f, "half a save");
    for (const std::string& f : kept) folder.WriteFile(f, "the user's");
    // One left read-only, as a crashed save of a read-only page might.
    SetFileAttributesA(folder.File(stale[1]).c_str(), FILE_ATTRIBUTE_READONLY);
    Start();
    for (const std::string& f : stale) EXPECT_FALSE(folder.Exists(f)) << f;
    for (const std::string& f : kept) EXPECT_EQ(folder.ReadFile(f), "the user's") << f;

    // A save leaves no temporary file, and one left over is no obstacle.
    folder.WriteFile("memo\\Memo[1].txt.Jotwick-save.tmp", "stale");
    TypeAtEnd(L"saved");
    Command(IDM_FILE_SAVE);
    EXPECT_EQ(folder.ReadFile("memo\\Memo[1].txt"), "saved");
    EXPECT_FALSE(folder.Exists("memo\\Memo[1].txt.Jotwick-save.tmp"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Writes a file of size bytes: lines of text with CR LF.
void WriteLines(const std::string& path, size_t size) {
    std::string line = "a line of a page far larger than the editor is made for, 64 bytes\r\n";
    line.resize(64);
    line[62] = '\r';
    line[63] = '\n';
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    std::string block;
    while (block.size() < (1u << 20)) block += line;
    size_t left = size;
    while (left > 0) {
        DWORD part = static_cast<DWORD>(left < block.size() ? left : block.size()), written = 0;
        WriteFile(file, block.data(), part, &written, nullptr);
        left -= part;
    }
    CloseHandle(file);
}

TEST_F(PageTextTest, APageLargerThanTheEditorIsShownWholeReadOnlyAndNeverCut) {
    const size_t size = 17000064;
    Command(IDM_PAGE_NEW);
    WriteLines(folder.File("memo\\Memo[1].txt"), size);
    ClickTab(0);
    ASSERT_EQ(CurrentPageIndex(), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text.rfind("LoadPage:This page is larger than the editor", 0), 0u)
        << boxes.Boxes()[0].text;
    // Every line is there: 17,000,064 / 64 lines, each one break.
    EXPECT_EQ(SendMessageA(CurrentEditor(), EM_GETLINECOUNT, 0, 0), static_cast<LRESULT>(size / 64 + 1));
    EXPECT_TRUE(GetWindowLongA(CurrentEditor(), GWL_STYLE) & ES_READONLY);
    EXPECT_TRUE(IsCurrentPageReadOnly());
    // Leaving it, and even a save asked for, write nothing.
    Command(IDM_FILE_SAVE);
    ClickTab(1);
    WIN32_FILE_ATTRIBUTE_DATA data;
    ASSERT_TRUE(GetFileAttributesExA(folder.File("memo\\Memo[1].txt").c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.nFileSizeLow, size);
    // The next page is an ordinary one again.
    EXPECT_FALSE(IsCurrentPageReadOnly());
    EXPECT_EQ(SendMessageA(CurrentEditor(), EM_GETLIMITTEXT, 0, 0), kEditorTextLimit);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

}  // namespace
