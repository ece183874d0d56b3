// Open and Save As on the real program. The file dialogs are answered by the
// dialog seam (and once the real Save As dialog is driven through its own
// controls); message boxes go through their seam.
#include "common/options.h"
#include "common/shellstate_win.h"
#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/program_win.h"
#include "pages/outsidefiles_win.h"
#include "pages/pagestore_win.h"
#include "shell/startup_win.h"
#include "dialoganswers.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the program handed the file dialog, and how the test answered.
struct SeenDialog {
    // Set only by the caller of the seam: false for the Open dialog, true for Save As.
    bool save = false;
    DWORD structSize = 0;
    HWND owner = nullptr;
    std::vector<std::string> filter;
    DWORD filterIndex = 0;
    DWORD maxFile = 0;
    bool fileBufferEmpty = false;
    DWORD flags = 0;
    std::string defExt;
    // Starts true, so a test that expects false passes only after AnswerFileDialog has really
    // recorded a null pointer.
    bool initialDirGiven = true;
    bool titleGiven = true;
};

// Answers are matched to dialog calls by order: the first dialog call takes answers[0], the second
// answers[1], and so on. A call beyond the end of the list cancels, just as an empty answer does.
struct DialogScript {
    std::vector<SeenDialog> seen;
    // A path left unused stays queued for the next dialog, because only a dialog call moves the
    // turn forward.
    std::vector<std::string> answers;  // a path chosen, or "" for Cancel
    std::string wanderTo;              // a folder the dialog moves into
};
// Global because the seam takes a plain function pointer with no context; SetUp replaces it with a
// fresh script before each test.
DialogScript g_script;

// Records what the program put into the record, optionally moves the process's current folder,
// then plays the scripted answer. It returns FALSE for Cancel, as the real file dialogs do, and
// TRUE after writing the chosen path into the program's buffer.
BOOL AnswerFileDialog(OPENFILENAMEA* dialog, bool save) {
    SeenDialog seen;
    seen.save = save;
    seen.structSize = dialog->lStructSize;
    seen.owner = dialog->hwndOwner;
    // The filter is a list of NUL-ended strings closed by an empty one. Each step skips the string
    // and its terminator. "A\0*.a\0\0" gives {"A", "*.a"}, and a null lpstrFilter gives an empty
    // list.
    for (const char* p = dialog->lpstrFilter; p && *p; p += lstrlenA(p) + 1) seen.filter.push_back(p);
    seen.filterIndex = dialog->nFilterIndex;
    seen.maxFile = dialog->nMaxFile;
    seen.fileBufferEmpty = true;
    // Scans every one of the nMaxFile characters, not just up to the first NUL, so stale bytes
    // after a terminator also count as a non-empty buffer.
    for (DWORD i = 0; i < dialog->nMaxFile; ++i)
        if (dialog->lpstrFile[i] != '\0') seen.fileBufferEmpty = false;
    seen.flags = dialog->Flags;
    seen.defExt = dialog->lpstrDefExt ? dialog->lpstrDefExt : "<none>";
    seen.initialDirGiven = dialog->lpstrInitialDir != nullptr;
    seen.titleGiven = dialog->lpstrTitle != nullptr;
    // Taken before the push, so it is this call's zero-based index into answers.
    const size_t turn = g_script.seen.size();
    g_script.seen.push_back(seen);
    // As a user's browsing does, the dialog leaves the process elsewhere.
    if (!g_script.wanderTo.empty()) SetCurrentDirectoryA(g_script.wanderTo.c_str());
    // A missing or empty answer is Cancel, and the buffer is left untouched.
    if (turn >= g_script.answers.size() || g_script.answers[turn].empty()) return FALSE;
    // lstrcpynA copies at most nMaxFile characters including the terminator, so a longer scripted
    // path is cut off, not overflowed.
    lstrcpynA(dialog->lpstrFile, g_script.answers[turn].c_str(), dialog->nMaxFile);
    return TRUE;
}

// Returns the current directory with a trailing backslash, the form the tests compare against
// folder.Path().
std::string CurrentFolder() {
    // The buffer is zeroed, so if GetCurrentDirectoryA fails or the path needs more than MAX_PATH
    // the result is just "\\".
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    std::string path = folder;
    if (path.empty() || path.back() != '\\') path += '\\';
    return path;
}

class OutsideFilesTest : public ::testing::Test {
protected:
    // The script is reset and the seam installed before StartUp, so even a dialog shown during
    // startup is answered from this test's empty script.
    void SetUp() override {
        g_script = DialogScript();
        SetFileDialogFunction(AnswerFileDialog);
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str()));
        hwnd = MainWindow().hwnd;
        // Lets the messages queued by startup run before the test sends its first command.
        PumpMessages(20);
        // Gives the outside folder one file from the start; the folder listings in the tests
        // expect "placeholder" among the names.
        outside.WriteFile("placeholder", "");
    }
    // Exit goes through the normal command first. DestroyWindow is a fallback only if the window
    // survived it. The loop then drains the shutdown messages before FinishShutdown.
    void TearDown() override {
        if (IsWindow(hwnd)) SendMessageA(hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
        RunMessageLoop();
        FinishShutdown();
        // Removes the seam and restores default options, so the script and a changed
        // showDialogFileNew do not carry into the next test.
        SetFileDialogFunction(nullptr);
        AppOptions() = Options();
    }

    // SendMessageA is synchronous, so the whole command, including any seam call and message box,
    // has finished when this returns.
    void Command(int id) const { SendMessageA(hwnd, WM_COMMAND, id, 0); }
    static HWND Editor() { return CurrentEditor(); }
    static std::string EditorText() { return WindowText(Editor()); }
    static bool Modified() { return RichEdit_GetModify(Editor()); }
    // Text as if typed: the page is modified.
    static void Type(const char* text) {
        SetWindowTextA(Editor(), text);
        // Setting the text alone leaves the modify flag as it was; raising it makes the page look
        // edited by the user.
        RichEdit_SetModify(Editor(), true);
    }
    // PageFilePathOf gives a full path; dropping the program folder's prefix turns it into the
    // relative name ReadFile takes, so it assumes the page file lies inside that folder.
    std::string PageFile(int index) const {
        return folder.ReadFile(PageFilePathOf(index).substr(folder.Path().size()));
    }
    // Queues the answer before the command. If the program declines to show a dialog, the answer
    // waits for the next one.
    void Open(const std::string& path) {
        g_script.answers.push_back(path);
        Command(IDM_FILE_OPEN);
    }
    void SaveAs(const std::string& path) {
        g_script.answers.push_back(path);
        Command(IDM_FILE_SAVEAS);
    }

    TempProgramFolder folder;
    // A second temporary folder apart from the program's, holding the files opened from and saved
    // to.
    TempProgramFolder outside{false, false};  // where the outside files lie
    // Catches every message box the program shows; a test queues button answers with Answer.
    ScriptedMessageBoxes boxes;
    HWND hwnd = nullptr;
};

TEST_F(OutsideFilesTest, BothDialogsGetTheShortRecordBothFiltersAndTheTxtExtension) {
    // No answers are queued, so both dialogs below are cancelled. The option set to 0 keeps Open
    // from asking about the typed text first.
    Type("text");
    AppOptions().showDialogFileNew = 0;
    Command(IDM_FILE_OPEN);
    Command(IDM_FILE_SAVEAS);
    ASSERT_EQ(g_script.seen.size(), 2u);
    const std::vector<std::string> filter = {MessageText(IDS_TextFileFilter), "*.txt", MessageText(IDS_AllFileFilter),
                                             "*.*"};
    EXPECT_EQ(filter[0], "Text files (*.txt)");
    for (size_t i = 0; i < 2; ++i) {
        const SeenDialog& seen = g_script.seen[i];
        SCOPED_TRACE(seen.save ? "Save As" : "Open");
        EXPECT_EQ(seen.save, i == 1);
        EXPECT_EQ(seen.structSize, 76u);
        EXPECT_EQ(seen.owner, hwnd);
        EXPECT_EQ(seen.filter, filter);
        EXPECT_EQ(seen.filterIndex, 1u);
        EXPECT_EQ(seen.maxFile, static_cast<DWORD>(MAX_PATH));
        EXPECT_TRUE(seen.fileBufferEmpty);
        // The same single flag is expected for Open as for Save As.
        EXPECT_EQ(seen.flags, static_cast<DWORD>(OFN_OVERWRITEPROMPT));
        EXPECT_EQ(seen.defExt, "txt");
        EXPECT_FALSE(seen.initialDirGiven);
        EXPECT_FALSE(seen.titleGiven);
    }
    // Both cancelled: nothing changed, nothing shown.
    EXPECT_EQ(EditorText(), "text");
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(OutsideFilesTest, OpenAsksFirstWithTextAndTheOptionOnAndNoKeepsEverything) {
    outside.WriteFile("in.txt", "outside");
    AppOptions().showDialogFileNew = 1;
    Type("mine");
    // The queued IDNO answers the clear-the-text question, so Open stops before any file dialog.
    boxes.Answer(IDNO);
    Open(outside.File("in.txt"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, MessageText(IDS_WARNING_ClearMemo));
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
    EXPECT_TRUE(g_script.seen.empty()) << "no file dialog after No";
    EXPECT_EQ(EditorText(), "mine");
    // The path queued by Open above was never used, so the second command takes it.
    boxes.Answer(IDYES);
    Command(IDM_FILE_OPEN);  // the same answer as before: in.txt
    EXPECT_EQ(g_script.seen.size(), 1u);
    EXPECT_EQ(EditorText(), "outside");
    // An empty page is replaced without a question.
    SetWindowTextA(Editor(), "");
    outside.WriteFile("two.txt", "second");
    Open(outside.File("two.txt"));
    // Two boxes are still counted, No and Yes: the third Open asked nothing.
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(EditorText(), "second");
}

TEST_F(OutsideFilesTest, OpenReplacesTheTextMarksThePageModifiedAndTheNextSwitchSavesItIntoThatPage) {
    AppOptions().showDialogFileNew = 0;
    Type("page one's own text");
    // Saving first gives the page's own file known contents to compare against after the Open.
    Command(IDM_FILE_SAVE);
    const std::string firstName = CurrentPage()->pageName;
    const std::string firstFile = PageFile(0);
    outside.WriteFile("in.txt", "outside line 1\r\noutside line 2\r\n");
    Open(outside.File("in.txt"));
    EXPECT_EQ(EditorText(), "outside line 1\r\noutside line 2\r\n");
    EXPECT_TRUE(Modified());
    EXPECT_EQ(CurrentPage()->pageName, firstName);
    EXPECT_EQ(PageFile(0), firstFile) << "the page's file waits for the next save";
    // A new page makes the program save the current page, which is when the opened text reaches
    // page 0's file.
    Command(IDM_PAGE_NEW);
    ASSERT_EQ(PageCount(), 2);
    EXPECT_EQ(PageFile(0), "outside line 1\r\noutside line 2\r\n");
    EXPECT_EQ(PageAt(0)->pageName, firstName);
    EXPECT_EQ(PageFile(1), "");
    // The outside file is only read, never touched.
    EXPECT_EQ(outside.ReadFile("in.txt"), "outside line 1\r\noutside line 2\r\n");
}

TEST_F(OutsideFilesTest, OpenOfAnEmptyFileEmptiesThePageAndTheSwitchWritesAnEmptyFile) {
    AppOptions().showDialogFileNew = 0;
    Type("something");
    Command(IDM_FILE_SAVE);
    outside.WriteFile("empty.txt", "");
    Open(outside.File("empty.txt"));
    EXPECT_EQ(EditorText(), "");
    EXPECT_TRUE(Modified());
    Command(IDM_PAGE_NEW);
    // The save writes an empty file rather than skipping it.
    EXPECT_EQ(PageFile(0), "");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(OutsideFilesTest, OpenReadsAMarkedFileAndThePageKeepsWhatTheCodePageCannotHold) {
    AppOptions().showDialogFileNew = 0;
    // "Snow \u2603 and \u00e9" in UTF-8 with its mark: the snowman is not in
    // the ANSI code page, so the page is saved as UTF-8 too.
    const std::string utf8 = "Snow \xE2\x98\x83 and \xC3\xA9";
    outside.WriteFile("marked.txt", "\xEF\xBB\xBF" + utf8);
    Open(outside.File("marked.txt"));
    // Twelve UTF-16 units: "Snow " is 5, the snowman 1, " and " 5 and the accented e 1, which
    // shows the mark was taken as UTF-8 and not kept as text.
    EXPECT_EQ(GetWindowTextLengthW(Editor()), 12);
    Command(IDM_PAGE_NEW);
    // The byte-order mark and the UTF-8 bytes come back unchanged in the page's file.
    EXPECT_EQ(PageFile(0), "\xEF\xBB\xBF" + utf8);
}

TEST_F(OutsideFilesTest, AFileThatCannotBeOpenedIsNamedInTheWarningAndTheTextStays) {
    AppOptions().showDialogFileNew = 0;
    Type("kept");
    const std::string missing = outside.File("no such file.txt");
    Open(missing);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The warning is the operation's name, the message text, a blank line and the full path.
    EXPECT_EQ(boxes.Boxes()[0].text,
              std::string("OpenPage:") + MessageText(IDS_ERROR_CantOpenFile) + "\n\n" + missing);
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(EditorText(), "kept");
}

TEST_F(OutsideFilesTest, OpenLeavesAReadOnlyPageAlone) {
    AppOptions().showDialogFileNew = 0;
    Type("locked text");
    Command(IDM_PAGE_READONLY);
    // Read-only mode keeps the Open command from showing any file dialog, so the queued path stays
    // unused.
    ASSERT_TRUE(IsCurrentPageReadOnly());
    outside.WriteFile("in.txt", "outside");
    Open(outside.File("in.txt"));
    EXPECT_TRUE(g_script.seen.empty());
    EXPECT_EQ(EditorText(), "locked text");
    // Toggled back so the page is writable again before teardown.
    Command(IDM_PAGE_READONLY);
}

TEST_F(OutsideFilesTest, SaveAsWritesACopyAndLeavesThePageModifiedAndItsFileAlone) {
    Type("first");
    Command(IDM_FILE_SAVE);
    Type("line one\r\nline two");
    SaveAs(outside.File("copy.txt"));
    EXPECT_EQ(outside.ReadFile("copy.txt"), "line one\r\nline two");
    EXPECT_TRUE(Modified());
    // The page's own file still holds what the earlier Save wrote.
    EXPECT_EQ(PageFile(0), "first");
    EXPECT_EQ(EditorText(), "line one\r\nline two");
    // Over an existing file (the dialog has asked about it): replaced whole.
    outside.WriteFile("old.txt", std::string(5000, 'x'));
    SaveAs(outside.File("old.txt"));
    EXPECT_EQ(outside.ReadFile("old.txt"), "line one\r\nline two");
    // Text beyond the ANSI code page is written as UTF-8 with its mark.
    // Typed as Unicode: an ANSI window text would lose the snowman.
    SETTEXTEX set = {ST_DEFAULT, 1200};
    SendMessageW(Editor(), EM_SETTEXTEX, reinterpret_cast<WPARAM>(&set), reinterpret_cast<LPARAM>(L"caf\u00e9 \u2603"));
    SaveAs(outside.File("snow.txt"));
    EXPECT_EQ(outside.ReadFile("snow.txt"), "\xEF\xBB\xBF" "caf\xC3\xA9 \xE2\x98\x83");
    EXPECT_TRUE(boxes.Boxes().empty());
    // Exactly the four files, so no temporary file was left by any of the three saves.
    EXPECT_EQ(ListFolder(outside.Path()), (std::vector<std::string>{"copy.txt", "old.txt", "placeholder", "snow.txt"}));
}

TEST_F(OutsideFilesTest, AnUnwritableTargetIsReportedByNameAndKeepsItsOldBytes) {
    Type("new text");
    // Control bytes and a CRLF make the byte-for-byte comparison catch any rewrite, even a partial
    // one.
    const std::string old = "old bytes\r\n\x01\x02 kept";
    outside.WriteFile("locked.txt", old);
    const std::string locked = outside.File("locked.txt");
    SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY);
    // The parent folder does not exist, so the file cannot be created at all.
    const std::string nowhere = outside.File("missing folder\\copy.txt");
    SaveAs(locked);
    SaveAs(nowhere);
    // Cleared before the file is read back and the temporary folder is removed.
    SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(outside.ReadFile("locked.txt"), old);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    const std::string path[] = {locked, nowhere};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(boxes.Boxes()[i].text, std::string("SavePageAs:") + MessageText(IDS_ERROR_CantOpenFile) + "\n\n" + path[i]);
        EXPECT_EQ(boxes.Boxes()[i].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
        // Each warning is owned by the main window.
        EXPECT_EQ(boxes.Boxes()[i].owner, hwnd);
    }
    // No temporary file left behind.
    EXPECT_EQ(ListFolder(outside.Path()), (std::vector<std::string>{"locked.txt", "placeholder"}));
    EXPECT_TRUE(Modified());
}

TEST_F(OutsideFilesTest, EveryWayOutGoesBackToTheProgramFolder) {
    AppOptions().showDialogFileNew = 0;
    // Every dialog call moves the process into the outside folder, whichever answer it gives.
    g_script.wanderTo = outside.Path();
    outside.WriteFile("in.txt", "in");
    struct Way {
        int command;
        std::string answer;
    };
    const Way ways[] = {
        {IDM_FILE_OPEN, ""},                                 // cancelled
        {IDM_FILE_OPEN, outside.File("in.txt")},             // done
        {IDM_FILE_OPEN, outside.File("missing.txt")},        // failed
        {IDM_FILE_SAVEAS, ""},                               // cancelled
        {IDM_FILE_SAVEAS, outside.File("out.txt")},          // done
        {IDM_FILE_SAVEAS, outside.File("no\\such\\x.txt")},  // failed
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.answer);
        // Set again before each command, so the check below covers what the command itself
        // restores, not what an earlier way left.
        SetCurrentDirectoryA(outside.Path().c_str());
        g_script.answers.push_back(way.answer);
        Command(way.command);
        // Cancelled, done and failed runs of both commands must all leave the process in the
        // program folder.
        EXPECT_EQ(CurrentFolder(), folder.Path());
    }
    // Six dialog calls: every way reached its dialog, so each check above followed a real dialog.
    EXPECT_EQ(g_script.seen.size(), 6u);
}

// The system's own Save As dialog, driven through its controls: a name typed
// without an extension gets ".txt", and an existing file is asked about.
TEST_F(OutsideFilesTest, TheRealSaveDialogAddsTheExtensionAndAsksBeforeOverwriting) {
    // Without the seam the program shows the system dialog; DialogAnswers then drives each window
    // that appears through the given handlers.
    SetFileDialogFunction(nullptr);
    Type("through the dialog");
    const std::string typed = outside.File("typed");
    auto typeNameAndSave = [&](HWND dialog) {
        // The file name box: a combo box in the Explorer-style dialog.
        HWND name = GetDlgItem(dialog, 0x47C);  // cmb13
        if (!name) name = GetDlgItem(dialog, 0x480);  // edt1
        // The typed name has no extension, so the dialog's default extension "txt" is what makes
        // the file typed.txt.
        SetWindowTextA(name, typed.c_str());
        ClickDialogButton(dialog, IDOK);
    };
    {
        DialogAnswers answers({typeNameAndSave});
        Command(IDM_FILE_SAVEAS);
        // One window answered: the first save created the file without an overwrite question.
        EXPECT_EQ(answers.Answered(), 1);
        EXPECT_EQ(answers.Cancelled(), 0);
    }
    EXPECT_EQ(outside.ReadFile("typed.txt"), "through the dialog");
    Type("second time");
    std::string question;
    {
        // The file now exists, so a second window, the overwrite question, follows the Save As
        // dialog and is answered Yes.
        DialogAnswers answers({typeNameAndSave, [&](HWND box) {
                                   question = WindowText(box);
                                   ClickDialogButton(box, IDYES);
                               }});
        Command(IDM_FILE_SAVEAS);
        EXPECT_EQ(answers.Answered(), 2) << "the overwrite question was not asked";
        EXPECT_EQ(answers.Cancelled(), 0);
    }
    EXPECT_FALSE(question.empty());
    EXPECT_EQ(outside.ReadFile("typed.txt"), "second time");
    // The real dialog may also change folders; the program still returns to its own.
    EXPECT_EQ(CurrentFolder(), folder.Path());
}

}  // namespace
