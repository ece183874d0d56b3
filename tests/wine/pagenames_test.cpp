// Page naming against a real memo folder, the name check's message boxes
// and file times as status texts.
#include "configfiles/catalogue_win.h"
#include "pages/pagenames_win.h"
#include "shell/startup_win.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A program folder whose catalogue is loaded, as start-up leaves it.
struct CatalogueFolder {
    TempProgramFolder folder;
    CatalogueFolder() {
        // The program folder is set before the catalogue is loaded. lstrcpynA copies at most
        // MAX_PATH - 1 characters and always ends the copy with a NUL.
        lstrcpynA(Shell().programFolder, folder.Path().c_str(), MAX_PATH);
        EXPECT_TRUE(LoadMessageCatalogue());
    }
    // The catalogue is cleared in the body, which runs before the member folder is destroyed, so
    // the next test starts with no catalogue loaded.
    ~CatalogueFolder() { ClearMessageCatalogue(); }
};

// Only the prefix and the extension flag are set. The prefix is cut to fit the namePrefix array,
// terminator included.
NewPageDefaults Defaults(const char* prefix, int txtExtension) {
    NewPageDefaults d;
    lstrcpynA(d.namePrefix, prefix, sizeof d.namePrefix);
    d.txtExtension = txtExtension;
    return d;
}

TEST(MakeNewPageFile, SkipsNamesWhoseFileOrFolderExistsAndCreatesTheEmptyFile) {
    TempProgramFolder folder(true, false);
    const char* program = folder.Path().c_str();
    // Number 1 is taken by a file and number 2 by a folder with the same name, so the first free
    // name is Memo[3].
    folder.WriteFile("memo\\Memo[1].txt", "stray");
    CreateDirectoryA(folder.File("memo\\Memo[2].txt").c_str(), nullptr);
    EXPECT_EQ(MakeNewPageFile(program, Defaults("Memo", 1)), "Memo[3]");
    EXPECT_TRUE(folder.Exists("memo\\Memo[3].txt"));
    EXPECT_EQ(folder.ReadFile("memo\\Memo[3].txt"), "");
    // Memo[3].txt now exists, so the next call moves on to 4.
    EXPECT_EQ(MakeNewPageFile(program, Defaults("Memo", 1)), "Memo[4]");
    // Without the extension the name checked is "memo\Memo[1]", which is free even though
    // Memo[1].txt exists.
    EXPECT_EQ(MakeNewPageFile(program, Defaults("Memo", 0)), "Memo[1]");
    EXPECT_TRUE(folder.Exists("memo\\Memo[1]"));
    EXPECT_EQ(MakeNewPageFile(program, Defaults("", 1)), "[1]");
    // The stray file from before is left untouched by every call above.
    EXPECT_EQ(folder.ReadFile("memo\\Memo[1].txt"), "stray");
}

TEST(ValidatePageName, ShowsTheErrorOwnedByTheAskingWindow) {
    CatalogueFolder catalogue;
    ScriptedMessageBoxes boxes;
    // A small hidden popup window serves as the owner that each recorded box must name.
    HWND owner = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    struct Case {
        const char* name;
        bool ok;
        MessageId message;
    };
    const Case cases[] = {
        {"notes", true, IDS_TEST},
        {"", false, IDS_ERROR_NullPageName},
        {"a:b", false, IDS_ERROR_InvalidFileName},
        {"NUL", false, IDS_ERROR_InvalidFileName},
    };
    // Only failing cases add a box. ASSERT stops the loop before back() could be called on a short
    // list.
    size_t expectedBoxes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValidatePageName(owner, c.name, 1), c.ok);
        if (c.ok) continue;
        ASSERT_EQ(boxes.Boxes().size(), ++expectedBoxes);
        const RecordedBox& box = boxes.Boxes().back();
        EXPECT_EQ(box.owner, owner);
        EXPECT_EQ(box.text, MessageText(c.message));
        // Guards against an unloaded catalogue, where both sides could be empty and still compare
        // equal.
        EXPECT_FALSE(box.text.empty());
        EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONERROR));
    }
    EXPECT_EQ(boxes.Boxes().size(), 3u);
    DestroyWindow(owner);
}

TEST(TimeText, ShowsALocalFileTimeWithTheFullYear) {
    CatalogueFolder catalogue;
    // The time is built as local time and turned into UTC, so the expected text holds in any time
    // zone; TimeText has to convert back to local.
    SYSTEMTIME local = {};
    local.wYear = 2010;
    local.wMonth = 4;
    local.wDay = 19;
    local.wHour = 14;
    local.wMinute = 44;
    local.wSecond = 16;
    FILETIME localFileTime, utc;
    ASSERT_TRUE(SystemTimeToFileTime(&local, &localFileTime));
    ASSERT_TRUE(LocalFileTimeToFileTime(&localFileTime, &utc));
    EXPECT_EQ(TimeText(IDS_CreateTime, utc), std::string(MessageText(IDS_CreateTime)) + ":2010/04/19 14:44:16");
}

}  // namespace
