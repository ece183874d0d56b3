// The import of a Kestrin folder made by the test, beside a program folder
// of the test's own. The folder browser is answered through its seam and its
// callback is talked to as the browser does; the offer of each title is
// recorded by a stand-in for the page settings dialog.
#include "common/options.h"
#include "common/shellstate_win.h"
#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/program_win.h"
#include "pages/kestrinimport_win.h"
#include "pages/pagestore_win.h"
#include "shell/startup_win.h"
#include "shellitems.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// <shlobj.h> cannot come in beside the shell state's header.
constexpr UINT kBrowserInitialized = 1;               // BFFM_INITIALIZED
constexpr UINT kBrowserSelChanged = 2;                // BFFM_SELCHANGED
constexpr UINT kBrowserEnableOk = WM_USER + 101;      // BFFM_ENABLEOK
constexpr UINT kBrowserSetSelection = WM_USER + 102;  // BFFM_SETSELECTIONA

struct Chooser {
    // This counts every call, so a test can check that the browser was opened exactly once.
    int calls = 0;
    std::string title;
    std::string preselected;
    std::string answer;  // "" cancels
};
Chooser g_chooser;

// This stands in for the folder browser through SetChooseFolderFunction and records the title and
// preselection it was given. An empty answer returns false and leaves `chosen` untouched.
// Otherwise the answer is copied into `chosen`, truncated to MAX_PATH including the terminator.
bool AnswerChooser(HWND, const char* title, const char* preselected, char (&chosen)[MAX_PATH]) {
    ++g_chooser.calls;
    g_chooser.title = title;
    g_chooser.preselected = preselected;
    if (g_chooser.answer.empty()) return false;
    lstrcpynA(chosen, g_chooser.answer.c_str(), MAX_PATH);
    return true;
}

// What the page settings dialog would be shown for each new page.
struct Offer {
    int pageIndex;
    std::string proposed;
    std::string editorText;
    std::string pageFile;  // the page's file when it is offered: saved already
    // This is the editor's modified flag when the page was offered. It is expected to be false
    // because the page was saved already.
    bool modified;
};
// RecordOffer fills this vector once per new page, in order. SetUp clears it because it outlives
// each test.
std::vector<Offer> g_offers;
// When this is true, RecordOffer accepts non-empty titles and renames the page. Otherwise every
// offer ends as if cancelled.
bool g_acceptTitles = false;

// A file that cannot be opened reads as "<missing>", so it differs from an empty file. Reading
// goes in 4096-byte chunks until ReadFile fails or returns no bytes.
std::string ReadWholeFile(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "<missing>";
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
    CloseHandle(file);
    return bytes;
}

// This is handed to ImportKestrinFolder in place of the page settings dialog. It snapshots the
// editor text, the page file's bytes and the modified flag at the moment each page is offered. It
// returns 1 only when it renamed the page, and 0 otherwise.
INT_PTR RecordOffer(HWND owner, int pageIndex, const char* proposed) {
    EXPECT_EQ(owner, MainWindow().hwnd);
    g_offers.push_back({pageIndex, proposed, WindowText(CurrentEditor()), ReadWholeFile(PageFilePathOf(pageIndex)),
                        RichEdit_GetModify(CurrentEditor())});
    // OK with the title as it stands, as the dialog would after its checks.
    if (g_acceptTitles && *proposed) {
        // The rename keeps the page's current txtExtension, so only the name and its file change.
        RenamePage(owner, pageIndex, proposed, PageAt(pageIndex)->txtExtension);
        return 1;
    }
    return 0;
}

class KestrinImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The globals and the folder seam are reset before StartUp, so nothing from an earlier
        // test reaches this one.
        g_chooser = Chooser();
        g_offers.clear();
        g_acceptTitles = false;
        SetChooseFolderFunction(AnswerChooser);
        // The program folder "Rer" sits inside the parent folder, so Kestrin folders made by
        // MakeKestrin lie beside it. Its config is copied from the source tree.
        program = parent.Path() + "Rer\\";
        CreateDirectoryA(program.c_str(), nullptr);
        CreateDirectoryA((program + "memo").c_str(), nullptr);
        CopyFolder(WinPath(JOTWICK_SOURCE_DIR "/config"), program + "config");
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", (program + "Jotwick.exe").c_str()));
        hwnd = MainWindow().hwnd;
        PumpMessages(20);
    }
    void TearDown() override {
        if (IsWindow(hwnd)) SendMessageA(hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
        RunMessageLoop();
        FinishShutdown();
        // The seam is removed only after shutdown, while the program can still be running its own
        // commands.
        SetChooseFolderFunction(nullptr);
        AppOptions() = Options();
    }

    // A Kestrin folder beside the program's: Kestrin.ini with the given
    // lines of its section, and the memo files.
    std::string MakeKestrin(const char* name, const std::vector<std::string>& lines,
                            const std::map<std::string, std::string>& memos) const {
        const std::string folder = parent.Path() + name;
        CreateDirectoryA(folder.c_str(), nullptr);
        CreateDirectoryA((folder + "\\memo").c_str(), nullptr);
        // An [Other] section with its own MemoFile0000 comes first, and no other.txt is ever
        // written. The expected page counts therefore hold only if keys are read from the
        // [Kestrin] section.
        std::string ini = "[Other]\r\nMemoFile0000=other.txt\r\n[Kestrin]\r\n";
        for (const std::string& line : lines) ini += line + "\r\n";
        parent.WriteFile(std::string(name) + "\\Kestrin.ini", ini);
        for (const auto& memo : memos) parent.WriteFile(std::string(name) + "\\memo\\" + memo.first, memo.second);
        return folder;
    }
    // Every file below the folder with its bytes and attributes.
    static std::map<std::string, std::string> Snapshot(const std::string& folder) {
        // Each file maps to its attributes and bytes. Comparing two snapshots shows whether
        // anything in the folder was written, added or had its attributes changed.
        std::map<std::string, std::string> files;
        for (const std::string& name : ListFolder(folder + "\\")) {
            const std::string path = folder + "\\" + name;
            files[name] = std::to_string(GetFileAttributesA(path.c_str())) + ":" + ReadWholeFile(path);
        }
        return files;
    }
    // The count the import reports must match how far PageCount grew.
    int Import() {
        int before = PageCount();
        const int made = ImportKestrinFolder(hwnd, RecordOffer);
        EXPECT_EQ(made, PageCount() - before);
        return made;
    }
    // Setting the modified flag marks the text as unsaved, so the import has to save the current
    // page before it adds any page.
    static void Type(const char* text) {
        SetWindowTextA(CurrentEditor(), text);
        RichEdit_SetModify(CurrentEditor(), true);
    }

    TempProgramFolder parent{false, false};
    std::string program;
    ScriptedMessageBoxes boxes;
    HWND hwnd = nullptr;
};

// "unlisted.txt" lies in the memo folder but is not named in the ini, so it must never become a
// page. The memo "c" has no extension and no text.
TEST_F(KestrinImportTest, EveryListedMemoBecomesAPageInOrderAndIsOfferedItsTitle) {
    const std::string kestrin = MakeKestrin("Kestrin",
                                            {"MemoFile0000=a.txt", "MemoTitle0000=Shopping", "MemoFile0001=b.txt",
                                             "MemoTitle0001=Ideas", "MemoFile0002=c", "MemoTitle0002=Phone numbers"},
                                            {{"a.txt", "milk\r\nbread\r\n"}, {"b.txt", "one idea"}, {"c", ""},
                                             {"unlisted.txt", "never read"}});
    const auto before = Snapshot(kestrin);
    g_chooser.answer = kestrin;
    Type("unsaved before the import");
    // The current page's path is taken before the import, because the import leaves a later page
    // current.
    const std::string firstFile = PageFilePathOf(0);
    ASSERT_EQ(Import(), 3);
    // The browser: its title from the catalogue, the Kestrin folder beside
    // the program's preselected.
    EXPECT_EQ(g_chooser.calls, 1);
    EXPECT_EQ(g_chooser.title, MessageText(IDS_SelectKestrinFolder));
    EXPECT_EQ(g_chooser.preselected, kestrin);
    // The page that was current kept its text in its own file.
    EXPECT_EQ(ReadWholeFile(firstFile), "unsaved before the import");
    ASSERT_EQ(g_offers.size(), 3u);
    const char* titles[] = {"Shopping", "Ideas", "Phone numbers"};
    const char* texts[] = {"milk\r\nbread\r\n", "one idea", ""};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(titles[i]);
        // The new pages follow the one page the program started with, so they take indexes 1 to 3.
        EXPECT_EQ(g_offers[i].pageIndex, i + 1);
        EXPECT_EQ(g_offers[i].proposed, titles[i]);
        EXPECT_EQ(g_offers[i].editorText, texts[i]);
        EXPECT_EQ(g_offers[i].pageFile, texts[i]) << "saved before the dialog";
        EXPECT_FALSE(g_offers[i].modified);
    }
    // The last imported page stays current, and its memo "c" is empty.
    EXPECT_EQ(CurrentPageIndex(), 3);
    EXPECT_EQ(WindowText(CurrentEditor()), "");
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Snapshot(kestrin), before) << "the Kestrin folder is only read";
}

TEST_F(KestrinImportTest, AcceptedTitlesNameThePagesAndTheirFiles) {
    const std::string kestrin = MakeKestrin("kn", {"MemoFile0000=1.txt", "MemoTitle0000=Alpha", "MemoFile0001=2.txt",
                                                   "MemoTitle0001=Beta"},
                                            {{"1.txt", "first"}, {"2.txt", "second"}});
    g_chooser.answer = kestrin;
    g_acceptTitles = true;
    ASSERT_EQ(Import(), 2);
    EXPECT_EQ(g_chooser.preselected, kestrin);  // "kn" when there is no "Kestrin"
    EXPECT_STREQ(PageAt(1)->pageName, "Alpha");
    EXPECT_STREQ(PageAt(2)->pageName, "Beta");
    EXPECT_EQ(ReadWholeFile(PageFilePathOf(1)), "first");
    EXPECT_EQ(ReadWholeFile(PageFilePathOf(2)), "second");
}

TEST_F(KestrinImportTest, TheListEndsAtTheFirstMemoThatCannotBeOpened) {
    struct Case {
        std::vector<std::string> lines;
        int pages;
    };
    const Case cases[] = {
        // The first file is missing: nothing at all, nothing shown.
        {{"MemoFile0000=gone.txt", "MemoTitle0000=Gone", "MemoFile0001=b.txt"}, 0},
        // A gap in the numbering ends the list there.
        {{"MemoFile0000=a.txt", "MemoFile0002=b.txt"}, 1},
        // A missing key names the memo folder itself, which is no file.
        {{"MemoTitle0000=no file"}, 0},
        {{"MemoFile0000=a.txt", "MemoFile0001=b.txt", "MemoFile0002=gone.txt", "MemoFile0003=a.txt"}, 2},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        // Each case gets a folder of its own name, so earlier cases do not leave files behind for
        // it.
        const std::string name = "Kestrin" + std::to_string(n++);
        g_chooser.answer = MakeKestrin(name.c_str(), c.lines, {{"a.txt", "A"}, {"b.txt", "B"}});
        const int currentBefore = CurrentPageIndex();
        g_offers.clear();
        EXPECT_EQ(Import(), c.pages);
        EXPECT_EQ(static_cast<int>(g_offers.size()), c.pages);
        // When nothing is imported, the current page does not change.
        if (c.pages == 0) {
            EXPECT_EQ(CurrentPageIndex(), currentBefore);
        }
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(KestrinImportTest, AMissingTitleIsOfferedEmpty) {
    // The second memo has a file but no MemoTitle0001 line.
    g_chooser.answer = MakeKestrin("Kestrin", {"MemoFile0000=a.txt", "MemoTitle0000=First", "MemoFile0001=b.txt"},
                                   {{"a.txt", "A"}, {"b.txt", "B"}});
    g_acceptTitles = true;
    ASSERT_EQ(Import(), 2);
    ASSERT_EQ(g_offers.size(), 2u);
    EXPECT_EQ(g_offers[1].proposed, "");
    // Not renamed: the generated name stays.
    EXPECT_STREQ(PageAt(1)->pageName, "First");
    // The page offered an empty title keeps a name the program generated, which is not empty.
    EXPECT_STRNE(PageAt(2)->pageName, "");
    EXPECT_EQ(ReadWholeFile(PageFilePathOf(2)), "B");
}

TEST_F(KestrinImportTest, AFailedSaveOfTheCurrentPageStopsTheImportBeforeAnyPage) {
    g_chooser.answer = MakeKestrin("Kestrin", {"MemoFile0000=a.txt"}, {{"a.txt", "A"}});
    Type("text that cannot be saved");
    // The file turned read-only behind the program's back.
    const std::string file = PageFilePathOf(0);
    // A read-only file makes saving the current page fail.
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(Import(), 0);
    // The attribute is restored right after the import, before any ASSERT can end the test early
    // and leave the file read-only.
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_EQ(boxes.Boxes().size(), 1u);  // the page store's own warning
    EXPECT_NE(boxes.Boxes()[0].text.find(MessageText(IDS_ERROR_CantOpenFile)), std::string::npos);
    EXPECT_TRUE(g_offers.empty());
    EXPECT_EQ(WindowText(CurrentEditor()), "text that cannot be saved");
    EXPECT_TRUE(RichEdit_GetModify(CurrentEditor()));
}

TEST_F(KestrinImportTest, ACancelledBrowserChangesNothing) {
    MakeKestrin("Kestrin", {"MemoFile0000=a.txt"}, {{"a.txt", "A"}});
    Type("still unsaved");
    g_chooser.answer = "";
    // This runs the import through the menu command, not through Import(), and with no offer
    // function of the test's own.
    SendMessageA(hwnd, WM_COMMAND, IDM_TOOL_IMPORT_KN, 0);  // the command runs the import
    EXPECT_EQ(g_chooser.calls, 1);
    EXPECT_EQ(PageCount(), 1);
    EXPECT_TRUE(RichEdit_GetModify(CurrentEditor()));
    EXPECT_TRUE(g_offers.empty());
}

TEST_F(KestrinImportTest, WithoutAKestrinFolderTheBrowserOpensOnTheContainingFolder) {
    // "Kestrin" here is a file, not a folder, so the preselection falls back to the parent folder
    // itself.
    parent.WriteFile("Kestrin", "a file, not a folder");
    g_chooser.answer = "";
    Import();
    EXPECT_EQ(g_chooser.preselected, parent.Path());
}

// A window in the browser's place: it notes what the callback asks of it.
std::vector<std::pair<UINT, LPARAM>> g_browserMessages;
// This answers only the two messages the callback sends and lets everything else go to
// DefWindowProcA. Enable OK must carry a wParam of 0 and set selection a wParam of TRUE. Only the
// enable message's lParam is recorded, because the set-selection lParam is a pointer that differs
// from run to run.
LRESULT CALLBACK FakeBrowserProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == kBrowserEnableOk || msg == kBrowserSetSelection) {
        EXPECT_EQ(wParam, static_cast<WPARAM>(msg == kBrowserEnableOk ? 0 : TRUE));
        g_browserMessages.push_back({msg, msg == kBrowserEnableOk ? lParam : 0});
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TEST_F(KestrinImportTest, TheBrowserSelectsThePreselectedFolderAndLetsOkThroughOnlyWhereKestrinIniIs) {
    const std::string kestrin = MakeKestrin("Kestrin", {"MemoFile0000=a.txt"}, {{"a.txt", "A"}});
    CreateDirectoryA((parent.Path() + "plain").c_str(), nullptr);
    CreateDirectoryA((parent.Path() + "fake").c_str(), nullptr);
    // A folder named Kestrin.ini does not count, so "fake" must not enable OK.
    CreateDirectoryA((parent.Path() + "fake\\Kestrin.ini").c_str(), nullptr);  // a folder of that name
    WNDCLASSA cls = {};
    cls.lpfnWndProc = FakeBrowserProc;
    cls.hInstance = GetModuleHandleA(nullptr);
    cls.lpszClassName = "FakeFolderBrowser";
    RegisterClassA(&cls);
    HWND browser = CreateWindowA("FakeFolderBrowser", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 cls.hInstance, nullptr);
    ASSERT_TRUE(browser);
    g_browserMessages.clear();
    const std::string preselected = kestrin;
    // Initialization passes the preselected path as lParam, and the callback answers with a
    // set-selection message.
    EXPECT_EQ(KestrinBrowseCallback(browser, kBrowserInitialized, 0, reinterpret_cast<LPARAM>(preselected.c_str())), 0);
    struct Case {
        std::string folder;
        LPARAM ok;
    };
    const Case cases[] = {
        {parent.Path() + "plain", FALSE},
        {parent.Path() + "fake", FALSE},
        {kestrin, TRUE},
        {parent.Path(), FALSE},
    };
    for (const Case& c : cases) {
        // Each folder is turned into an item list the way the browser hands it over, and the list
        // is freed after the call.
        void* item = PidlFromPath(c.folder.c_str());
        ASSERT_TRUE(item) << c.folder;
        EXPECT_EQ(KestrinBrowseCallback(browser, kBrowserSelChanged, reinterpret_cast<LPARAM>(item), 0), 0);
        FreePidl(item);
    }
    // No path at all ("My Computer"): OK is left alone.
    void* computer = PidlOfComputer();
    EXPECT_EQ(KestrinBrowseCallback(browser, kBrowserSelChanged, reinterpret_cast<LPARAM>(computer), 0), 0);
    FreePidl(computer);
    // Any messages that were posted, not sent, are delivered before the window is destroyed.
    PumpMessages(50);
    DestroyWindow(browser);
    UnregisterClassA("FakeFolderBrowser", cls.hInstance);
    // The expected record is one set-selection message followed by one enable message per case, in
    // order. The "My Computer" item adds nothing.
    std::vector<std::pair<UINT, LPARAM>> expected = {{kBrowserSetSelection, 0}};
    for (const Case& c : cases) expected.push_back({kBrowserEnableOk, c.ok});
    EXPECT_EQ(g_browserMessages, expected);
}

}  // namespace
