// Jump to line on the real program: the dialog is driven through its own
// controls, the warning is answered through the message-box seam.
#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "mainwindow/mainwindow_win.h"
#include "pages/jumptoline_win.h"
#include "common/options.h"
#include "mainwindow/program_win.h"
#include "shell/startup_win.h"
#include "dialoganswers.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the dialog showed when it opened, and after each refused number.
struct SeenJump {
    bool found = false;
    std::string title;
    std::string label;
    std::string range;
    std::string proposed;
    DWORD proposedSelection = 0;  // EM_GETSEL of the edit box
    bool editFocused = false;
    std::vector<std::string> offeredAfterRefusal;
    std::vector<DWORD> selectionAfterRefusal;
};

enum class Close { Ok, Cancel, Escape, CloseBox };

class JumpToLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str()));
        hwnd = MainWindow().hwnd;
        PumpMessages(20);
    }
    void TearDown() override {
        if (IsWindow(hwnd)) SendMessageA(hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
        RunMessageLoop();
        FinishShutdown();
        AppOptions() = Options();
    }

    static HWND Editor() { return CurrentEditor(); }
    // "L01" to "Lnn", one per line: line k (from 1) starts at 4 * (k - 1).
    static void SetLines(int count) {
        std::string text;
        for (int i = 1; i <= count; ++i) {
            char line[8];
            wsprintfA(line, "L%02d", i);
            // A break goes only between lines, so the text has no empty last line, and a count of
            // 0 leaves the text empty.
            if (i > 1) text += "\r\n";
            text += line;
        }
        SetWindowTextA(Editor(), text.c_str());
    }

    // Runs the command; the dialog is given the typed texts one after the
    // other (each refused one is noted) and is closed the chosen way.
    SeenJump Jump(const std::vector<const char*>& typed, Close close) {
        SeenJump seen;
        // This answer runs while the command below is still in progress. It records the dialog's
        // first state before any typing changes it.
        DialogAnswers answers({[&](HWND dialog) {
            seen.found = true;
            seen.title = WindowText(dialog);
            seen.label = DialogItemText(dialog, -1);
            HWND edit = GetDlgItem(dialog, kJumpLineEditId);
            seen.range = DialogItemText(dialog, kJumpRangeLabelId);
            seen.proposed = WindowText(edit);
            seen.proposedSelection = static_cast<DWORD>(SendMessageA(edit, EM_GETSEL, 0, 0));
            seen.editFocused = GetFocus() == edit;
            // Each typed text replaces the edit's contents and is submitted with OK. A dialog that
            // is no longer visible has accepted the number, so the answer returns and skips the
            // closing step.
            for (size_t i = 0; i < typed.size(); ++i) {
                SetWindowTextA(edit, typed[i]);
                SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
                if (!IsWindowVisible(dialog)) return;  // accepted: the dialog ends
                // These two vectors grow together, one entry per refused text, and hold what the
                // dialog put back into the edit.
                seen.offeredAfterRefusal.push_back(WindowText(edit));
                seen.selectionAfterRefusal.push_back(static_cast<DWORD>(SendMessageA(edit, EM_GETSEL, 0, 0)));
            }
            // This is reached only when every typed text was refused or none was given.
            switch (close) {
            case Close::Ok: SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0); break;
            case Close::Cancel: SendMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0); break;
            case Close::Escape:
                // Synthesized keys go to the window that has the focus, so the edit is focused
                // before Escape is pressed and released.
                SetFocus(edit);
                keybd_event(VK_ESCAPE, 0, 0, 0);
                keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
                break;
            case Close::CloseBox: PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); break;
            }
        }});
        // The command is sent, not posted, so `seen` is complete by the time this returns.
        SendMessageA(hwnd, WM_COMMAND, IDM_EDIT_JUMPTOLINE, 0);
        // A nonzero count of cancelled answers is reported as the dialog not closing the way it
        // was asked to.
        EXPECT_EQ(answers.Cancelled(), 0) << "the dialog did not close as asked";
        return seen;
    }

    // A caret with nothing selected shows up as cpMin equal to cpMax.
    static CHARRANGE Selection() { return RichEdit_GetSel(Editor()); }

    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    HWND hwnd = nullptr;
};

TEST_F(JumpToLineTest, TheDialogShowsTheRangeAndProposesTheCaretsLineSelected) {
    SetLines(57);
    RichEdit_SetSel(Editor(), 4 * 20 + 1, 4 * 20 + 1);
    SeenJump seen = Jump({}, Close::Cancel);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, MessageText(IDS_TITLE_SpecifyLineDlg));
    EXPECT_EQ(seen.label, std::string(MessageText(IDS_LineNumber)) + ":");
    EXPECT_EQ(seen.range, "(1 - 57)");
    EXPECT_EQ(seen.proposed, "21");
    // The low word is the start and the high word the end: 0 to 2 selects both digits of "21".
    EXPECT_EQ(seen.proposedSelection, static_cast<DWORD>(MAKELONG(0, 2)));
    EXPECT_TRUE(seen.editFocused);
    // Cancelled: the caret stays where it was.
    EXPECT_EQ(Selection().cpMin, 81);
    EXPECT_EQ(Selection().cpMax, 81);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(JumpToLineTest, TheProposalIsTheLineOfTheSelectionsEnd) {
    SetLines(57);
    RichEdit_SetSel(Editor(), 4 * 2, 4 * 4 + 2);  // from the start of line 3 into line 5
    EXPECT_EQ(Jump({}, Close::Cancel).proposed, "5");
    // With the selection made backwards the proposal is still 5, so the larger end counts, not the
    // end where the selection was finished.
    RichEdit_SetSel(Editor(), 4 * 4 + 2, 4 * 2);  // the same, made upwards
    EXPECT_EQ(Jump({}, Close::Cancel).proposed, "5");
}

// The expected caret is the start of the target line, 4 * (n - 1), for example 4 * 29 = 116 for
// "30".
struct JumpCase {
    int lines;
    const char* typed;
    LONG caret;
};

TEST_F(JumpToLineTest, ANumberInRangePutsTheCaretAtTheStartOfItsLineWithNothingSelected) {
    // "12ab" is accepted as 12, with only its leading digits read, so the caret goes to 4 * 11 =
    // 44.
    const JumpCase cases[] = {
        {57, "57", 4 * 56},  // the last line
        {57, "1", 0},
        {57, "12ab", 4 * 11},
        {57, "30", 4 * 29},
        {0, "1", 0},  // an empty text has one line
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.typed);
        SetLines(c.lines);
        // The selection is set to 5 to 9 first, so a caret at the expected place shows that it
        // moved. On the empty text 9 lies past the end, so the end given is 0 instead.
        RichEdit_SetSel(Editor(), 5, 9 > c.lines * 4 ? 0 : 9);
        // Cancel is only a fallback here, because an accepted number returns from the answer
        // before the closing step.
        SeenJump seen = Jump({c.typed}, Close::Cancel);
        ASSERT_TRUE(seen.found);
        EXPECT_TRUE(seen.offeredAfterRefusal.empty());
        EXPECT_EQ(Selection().cpMin, c.caret);
        EXPECT_EQ(Selection().cpMax, c.caret);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(JumpToLineTest, AnEmptyTextOffersOneLine) {
    SetLines(0);
    SeenJump seen = Jump({}, Close::Cancel);
    // An empty text still counts as one line, so the range is 1 to 1 and that line is proposed.
    EXPECT_EQ(seen.range, "(1 - 1)");
    EXPECT_EQ(seen.proposed, "1");
}

TEST_F(JumpToLineTest, NumbersOutOfRangeAreRefusedWithAWarningAndTheLastLineOffered) {
    SetLines(57);
    RichEdit_SetSel(Editor(), 4 * 9, 4 * 9);
    // The refused texts include a leading space and a plus sign, and both long numbers lie beyond
    // the 32-bit range. Every one of them is refused with one warning each.
    const std::vector<const char*> refused = {"58", "0", "-3", "abc", "", " 5", "+5", "99999999999", "4294967353"};
    SeenJump seen = Jump(refused, Close::Cancel);
    ASSERT_EQ(seen.offeredAfterRefusal.size(), refused.size());
    ASSERT_EQ(boxes.Boxes().size(), refused.size());
    const std::string caption = std::string("Jotwick - ") + MessageText(IDS_MTMESSAGE);
    for (size_t i = 0; i < refused.size(); ++i) {
        SCOPED_TRACE(refused[i]);
        EXPECT_EQ(seen.offeredAfterRefusal[i], "57");
        // After each refusal the edit holds the last line, "57", with both of its digits selected.
        EXPECT_EQ(seen.selectionAfterRefusal[i], static_cast<DWORD>(MAKELONG(0, 2)));
        EXPECT_EQ(boxes.Boxes()[i].text, MessageText(IDS_WARNING_OutOfRange));
        EXPECT_EQ(boxes.Boxes()[i].type, static_cast<UINT>(MB_OK));  // no icon
        EXPECT_EQ(boxes.Boxes()[i].caption, caption);
        EXPECT_NE(boxes.Boxes()[i].owner, hwnd);  // the dialog owns its warning
    }
    EXPECT_EQ(Selection().cpMin, 36);  // cancelled after all: the caret stays
    // The offered last line is taken by a plain OK.
    Jump({"58"}, Close::Ok);
    EXPECT_EQ(Selection().cpMin, 4 * 56);
    EXPECT_EQ(Selection().cpMax, 4 * 56);
}

TEST_F(JumpToLineTest, EscapeAndTheCloseBoxCancel) {
    for (Close close : {Close::Escape, Close::CloseBox}) {
        SetLines(10);
        // The selection from 6 to 13 spans several lines, and both ways of closing must leave it
        // exactly as it was.
        RichEdit_SetSel(Editor(), 6, 13);
        SeenJump seen = Jump({}, close);
        ASSERT_TRUE(seen.found);
        EXPECT_EQ(Selection().cpMin, 6);
        EXPECT_EQ(Selection().cpMax, 13);
    }
}

// AskLineNumber is called directly with a request. It returns 0 on cancel and 1 on OK, and it
// writes the typed number into request.row only on OK.
TEST_F(JumpToLineTest, AskLineNumberReportsOkAndCancelAndLeavesTheRowAloneOnCancel) {
    SetLines(9);
    LineNumberRequest request;
    request.editor = Editor();
    request.row = 4;
    {
        DialogAnswers answers({[](HWND dialog) {
            SetDlgItemTextA(dialog, kJumpLineEditId, "7");
            SendMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
        }});
        EXPECT_EQ(AskLineNumber(hwnd, request), 0);
    }
    // The 7 typed before the cancel never reaches the request.
    EXPECT_EQ(request.row, 4);
    {
        DialogAnswers answers({[](HWND dialog) {
            SetDlgItemTextA(dialog, kJumpLineEditId, "7");
            SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        }});
        EXPECT_EQ(AskLineNumber(hwnd, request), 1);
    }
    EXPECT_EQ(request.row, 7);
}

}  // namespace
