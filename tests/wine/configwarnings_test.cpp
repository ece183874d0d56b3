// Broken configuration files at start: the names a file uses but the
// program does not know come in one box per file, however many there are;
// deeply indented catalogue keys still count; the toolbar stays bounded.
#include "configfiles/catalogue_win.h"
#include "configfiles/commands.h"
#include "configfiles/toolbarfile.h"
#include "mainwindow/mainwindow_win.h"
#include "mainwindow/program_win.h"
#include "inprocess.h"
#include "testsupport.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

class ConfigWarnings : public ::testing::Test {
protected:
    void Start() {
        // The flag is passed by address so that TearDown can tell whether there is a program to
        // close.
        StartProgramIn(folder, "", &running);
    }
    void TearDown() override {
        // A test that failed before or during start leaves nothing to shut down.
        if (!running) return;
        HWND hwnd = MainWindow().hwnd;
        // The program is closed through its own exit command, and the loop is drained so the
        // window is gone before FinishShutdown runs.
        SendMessageA(hwnd, WM_COMMAND, IDM_FILE_EXIT, 0);
        RunMessageLoop();
        FinishShutdown();
    }
    // Boxes whose text begins with the given text.
    size_t BoxesStartingWith(const std::string& start) const {
        size_t n = 0;
        for (const RecordedBox& box : boxes.Boxes())
            if (box.text.compare(0, start.size(), start) == 0) ++n;
        return n;
    }

    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    bool running = false;
};

TEST_F(ConfigWarnings, ManyUnknownNamesOfOneFileComeInOneBox) {
    std::string shortcuts;
    for (int i = 0; i < 876; ++i) shortcuts += "IDM_NO" + std::to_string(i) + ", Ctrl+K\r\n";
    folder.WriteFile("config\\shortcut.txt", shortcuts);
    // The shipped menu is kept and lines are added to it, so only the 165 added commands are
    // unknown.
    std::string menu = folder.ReadFile("config\\menubar.txt");
    for (int i = 0; i < 165; ++i) menu += "\tItem" + std::to_string(i) + ",IDM_NONE" + std::to_string(i) + "\r\n";
    folder.WriteFile("config\\menubar.txt", menu);
    Start();

    // Each file gets exactly one box, however many names it has: shortcuts first, then the menu.
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    const std::string head = std::string(MessageText(IDS_WARNING_UndefinedKey)) + "\r\n";
    const RecordedBox& keys = boxes.Boxes()[0];
    EXPECT_EQ(keys.type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    std::string expected = head + "shortcut.txt:";
    for (int i = 0; i < 20; ++i) expected += "\r\nIDM_NO" + std::to_string(i);
    // Only the first 20 names are listed, and the rest are counted: 876 - 20 = 856.
    expected += "\r\n... (+856)\r\n" + std::string(MessageText(IDS_ConfigWasIgnored));
    EXPECT_EQ(keys.text, expected);
    const RecordedBox& menus = boxes.Boxes()[1];
    EXPECT_EQ(menus.text.rfind(head + "menubar.txt:\r\nIDM_NONE0\r\nIDM_NONE1\r\n", 0), 0u) << menus.text;
    // Here 165 - 20 = 145 names are left out of the list.
    EXPECT_NE(menus.text.find("\r\n... (+145)\r\n"), std::string::npos) << menus.text;
    // The warnings do not stop the main window from showing.
    EXPECT_TRUE(IsWindowVisible(MainWindow().hwnd));
}

TEST_F(ConfigWarnings, UnknownCatalogueKeysComeInOneBoxAndDeepKeysStillCount) {
    std::string catalogue = folder.ReadFile("config\\localize.txt");
    // Indents run from 0 to 299 tabs, and every key is still seen as unknown whatever its depth.
    for (int i = 0; i < 5000; ++i) catalogue += std::string(i % 300, '\t') + "IDS_NOPE" + std::to_string(i) + "=x\r\n";
    // Even after 5000 tabs this key still loads, with spaces around the equals sign.
    catalogue += std::string(5000, '\t') + "IDS_OK = Okay\r\n";
    folder.WriteFile("config\\localize.txt", catalogue);
    Start();

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const RecordedBox& box = boxes.Boxes()[0];
    // The catalogue box uses the error icon and bare "\n" breaks, unlike the "\r\n" of the other
    // boxes.
    EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(box.text.rfind("Unknown localize message ID.\nIDS_NOPE0\nIDS_NOPE1\n", 0), 0u) << box.text;
    // The count left out is 5000 - 20 = 4980.
    EXPECT_NE(box.text.find("\nIDS_NOPE19\n... (+4980)"), std::string::npos) << box.text;
    EXPECT_STREQ(MessageText(IDS_OK), "Okay");
}

TEST_F(ConfigWarnings, AToolbarFileOfThousandsOfLinesGivesABoundedToolbar) {
    std::string toolbar;
    for (int i = 0; i < 5000; ++i) toolbar += std::string(i % 40, '\t') + "STD_FILENEW,IDM_PAGE_NEW,New\r\n";
    folder.WriteFile("config\\toolbar.txt", toolbar);
    Start();
    const LRESULT buttons = SendMessageA(MainWindow().toolBar, TB_BUTTONCOUNT, 0, 0);
    // 5000 valid lines give no more than kMaxToolbarButtons buttons.
    EXPECT_EQ(buttons, static_cast<LRESULT>(kMaxToolbarButtons));
}

}  // namespace
