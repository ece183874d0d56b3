// Page and settings files on disk: saves that replace a file only when the
// new one is complete, reads in chunks fit for the rich-edit control, the
// read-only check and JK.ini written and read back.
#include "common/fileio_win.h"
#include "settings/settingsio_win.h"
#include "testsupport.h"

#include <richedit.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Produces the chunks it holds; with failAfter set, reports a failure after
// that many chunks (as the editor's stream-out does when it is stopped).
struct ScriptedSource {
    std::vector<std::string> chunks;
    size_t failAfter = SIZE_MAX;
};

// Reports each held chunk to the sink in order and stops at the first sink refusal. With failAfter
// 0 it fails before any write, and with 2 it writes chunks 0 and 1 first; the default SIZE_MAX is
// never reached, so it never fails on its own.
bool ProduceScripted(void* context, const ChunkSink& sink) {
    const ScriptedSource& source = *static_cast<const ScriptedSource*>(context);
    for (size_t i = 0; i < source.chunks.size(); ++i) {
        if (i == source.failAfter) return false;
        if (!sink.Write(source.chunks[i].data(), source.chunks[i].size())) return false;
    }
    return true;
}

// Takes the chunks by value so they can be moved into the source that SaveFileAtomically reads
// through its context pointer.
bool Save(const std::string& path, std::vector<std::string> chunks, size_t failAfter = SIZE_MAX) {
    ScriptedSource source{std::move(chunks), failAfter};
    return SaveFileAtomically(path.c_str(), ProduceScripted, &source);
}

TEST(SaveFileAtomically, ReplacesTheContentAndLeavesNoTemporaryFile) {
    TempProgramFolder folder(true, false);
    folder.WriteFile("memo\\page.txt", "the old text, longer than the new one");
    // The old text is longer than the new one, so a leftover tail would show. The empty third
    // chunk checks that a zero-length write is accepted and adds nothing.
    ASSERT_TRUE(Save(folder.File("memo\\page.txt"), {"new ", "text\r\n", "", "end"}));
    EXPECT_EQ(folder.ReadFile("memo\\page.txt"), "new text\r\nend");
    // Only the folder and the page itself may remain, so any temporary file the save used must be
    // gone.
    EXPECT_EQ(folder.Listing(), (std::vector<std::string>{"memo", "memo\\page.txt"}));
}

TEST(SaveFileAtomically, CreatesAMissingFileAndWritesAnEmptyOne) {
    TempProgramFolder folder(true, false);
    ASSERT_TRUE(Save(folder.File("memo\\fresh"), {"abc"}));
    EXPECT_EQ(folder.ReadFile("memo\\fresh"), "abc");
    folder.WriteFile("memo\\emptied.txt", "something");
    // An empty chunk list means the sink is never called, yet the file must still exist, truncated
    // to zero bytes.
    ASSERT_TRUE(Save(folder.File("memo\\emptied.txt"), {}));
    EXPECT_TRUE(folder.Exists("memo\\emptied.txt"));
    EXPECT_EQ(folder.ReadFile("memo\\emptied.txt"), "");
    EXPECT_EQ(folder.Listing(), (std::vector<std::string>{"memo", "memo\\emptied.txt", "memo\\fresh"}));
}

TEST(SaveFileAtomically, AFailureLeavesTheOldFileByteForByte) {
    std::string old = "old\r\ntext";
    // The NUL is appended separately because appending a C string would stop at it. CR LF, NUL and
    // high bytes together catch any byte the failed save might change.
    old.push_back('\0');
    old += "\xff\x80 with every kind of byte";
    struct Case {
        const char* what;
        std::vector<std::string> chunks;
        size_t failAfter;
    };
    const Case cases[] = {
        {"fails before the first chunk", {"x", "y"}, 0},
        {"fails midway", {std::string(70000, 'a'), "b", "c"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder(true, false);
        folder.WriteFile("memo\\page.txt", old);
        EXPECT_FALSE(Save(folder.File("memo\\page.txt"), c.chunks, c.failAfter));
        EXPECT_EQ(folder.ReadFile("memo\\page.txt"), old);
        EXPECT_EQ(folder.Listing(), (std::vector<std::string>{"memo", "memo\\page.txt"}));
    }
}

TEST(SaveFileAtomically, RefusesAReadOnlyFileAFolderAndAMissingFolder) {
    TempProgramFolder folder(true, false);
    folder.WriteFile("memo\\locked.txt", "keep me");
    // ARCHIVE is set together with READONLY, so the check has to look at the one flag rather than
    // the whole attribute value.
    SetFileAttributesA(folder.File("memo\\locked.txt").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
    CreateDirectoryA(folder.File("memo\\sub").c_str(), nullptr);

    EXPECT_FALSE(Save(folder.File("memo\\locked.txt"), {"overwritten"}));
    // The caller relies on the last-error code, so the failed save must leave ERROR_ACCESS_DENIED
    // there.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(folder.ReadFile("memo\\locked.txt"), "keep me");
    EXPECT_TRUE(IsReadOnlyFile(folder.File("memo\\locked.txt").c_str()));

    // Here the target is a directory, and in the next case the parent folder "gone" does not
    // exist. Neither save may create anything, as the listing below confirms.
    EXPECT_FALSE(Save(folder.File("memo\\sub"), {"x"}));
    EXPECT_FALSE(Save(folder.File("gone\\page.txt"), {"x"}));
    EXPECT_EQ(folder.Listing(), (std::vector<std::string>{"memo", "memo\\locked.txt", "memo\\sub"}));
}

TEST(IsReadOnlyFile, IsTrueOnlyForAnExistingFileWithTheAttribute) {
    TempProgramFolder folder(true, false);
    folder.WriteFile("memo\\plain.txt", "");
    folder.WriteFile("memo\\ro.txt", "");
    SetFileAttributesA(folder.File("memo\\ro.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    CreateDirectoryA(folder.File("memo\\rodir").c_str(), nullptr);
    SetFileAttributesA(folder.File("memo\\rodir").c_str(), FILE_ATTRIBUTE_READONLY);
    struct Case {
        const char* relative;
        bool readOnly;
    };
    const Case cases[] = {
        {"memo\\plain.txt", false}, {"memo\\ro.txt", true}, {"memo\\missing.txt", false},
        {"memo", false},            {"memo\\rodir", false},
    };
    // A missing file, a plain folder and a folder carrying the read-only attribute all have to
    // give false.
    for (const Case& c : cases) EXPECT_EQ(IsReadOnlyFile(folder.File(c.relative).c_str()), c.readOnly) << c.relative;
    // Setting ARCHIVE alone clears the read-only flag on the same file, so the result has to
    // follow the current attribute and not an earlier one.
    SetFileAttributesA(folder.File("memo\\ro.txt").c_str(), FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_FALSE(IsReadOnlyFile(folder.File("memo\\ro.txt").c_str()));
}

// Collects what the source serves in chunks of a fixed size.
struct Collector {
    // Buffer size offered to each Read call; every chunk received must fit in it.
    size_t capacity;
    std::string text;
    std::vector<std::string> chunks;
};

bool Collect(void* context, const ChunkSource& source) {
    Collector& c = *static_cast<Collector*>(context);
    std::vector<char> buffer(c.capacity);
    for (;;) {
        size_t got = 0;
        if (!source.Read(buffer.data(), buffer.size(), &got)) return false;
        // Zero bytes read marks the end of the file and ends the collection successfully.
        if (got == 0) return true;
        // A source reporting more bytes than the buffer holds is treated as a failure rather than
        // appended.
        if (got > c.capacity) return false;
        c.chunks.emplace_back(buffer.data(), got);
        c.text.append(buffer.data(), got);
    }
}

TEST(LoadFileText, ServesTheWholeFileNeverEndingAChunkOnCarriageReturn) {
    TempProgramFolder folder(true, false);
    std::string text;
    // Lines of 0 to 12 'x' characters followed by CR LF place the CRs at shifting offsets. A chunk
    // boundary therefore lands right after a CR for most capacities unless the loader holds the CR
    // back.
    for (int i = 0; i < 3000; ++i) text += std::string(i % 13, 'x') + "\r\n";
    text += "\r";  // a CR at the very end is served as it is
    folder.WriteFile("memo\\lines.txt", text);
    for (size_t capacity : {size_t(1), size_t(2), size_t(7), size_t(4096), size_t(200000)}) {
        SCOPED_TRACE(capacity);
        Collector c{capacity, {}, {}};
        FileTimes times;
        ASSERT_EQ(LoadFileText(folder.File("memo\\lines.txt").c_str(), Collect, &c, &times), FileReadResult::Done);
        EXPECT_EQ(c.text, text);
        // With capacity 1 every CR is necessarily a whole chunk, so the check is skipped. The last
        // chunk is exempt because the file ends in a lone CR.
        if (capacity > 1) {
            for (size_t i = 0; i + 1 < c.chunks.size(); ++i)
                ASSERT_NE(c.chunks[i].back(), '\r') << "chunk " << i;
        }
        // The loader must fill in a nonzero last-write time when given a FileTimes.
        EXPECT_NE(times.lastWrite.dwLowDateTime | times.lastWrite.dwHighDateTime, 0u);
    }
    Collector none{16, {}, {}};
    EXPECT_EQ(LoadFileText(folder.File("memo\\missing.txt").c_str(), Collect, &none, nullptr),
              FileReadResult::CannotOpen);
    // When the file cannot be opened, the consumer must receive no data.
    EXPECT_TRUE(none.chunks.empty());
}

// The editor's side, as the page store will plug it in: EM_STREAMIN pulls
// from the chunk source, EM_STREAMOUT pushes into the chunk sink.
DWORD CALLBACK StreamInCallback(DWORD_PTR cookie, LPBYTE buffer, LONG capacity, LONG* done) {
    // The cookie is the ChunkSource address that StreamIntoEditor put in the EDITSTREAM.
    const ChunkSource& source = *reinterpret_cast<const ChunkSource*>(cookie);
    size_t got = 0;
    // A nonzero return stops EM_STREAMIN, and the rich-edit control stores that value in dwError,
    // which StreamIntoEditor checks.
    if (!source.Read(buffer, static_cast<size_t>(capacity), &got)) return 1;
    *done = static_cast<LONG>(got);
    return 0;
}
bool StreamIntoEditor(void* context, const ChunkSource& source) {
    // The fields are the cookie, a zeroed dwError and the callback, in EDITSTREAM order.
    EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(&source), 0, StreamInCallback};
    SendMessageA(static_cast<HWND>(context), EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&stream));
    return stream.dwError == 0;
}
DWORD CALLBACK StreamOutCallback(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    const ChunkSink& sink = *reinterpret_cast<const ChunkSink*>(cookie);
    // The sink either takes the whole buffer or fails, so on success all size bytes are reported
    // done.
    if (!sink.Write(buffer, static_cast<size_t>(size))) return 1;
    *done = size;
    return 0;
}
bool StreamOutOfEditor(void* context, const ChunkSink& sink) {
    EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(&sink), 0, StreamOutCallback};
    SendMessageA(static_cast<HWND>(context), EM_STREAMOUT, SF_TEXT, reinterpret_cast<LPARAM>(&stream));
    return stream.dwError == 0;
}

// The whole file, or its first maxSize bytes, at sizes around the reading
// chunk (256 KB) and the limit; nothing but false for a missing file.
TEST(ReadFileBytes, ReadsTheWholeFileOrItsFirstBytesUpToTheLimit) {
    TempProgramFolder folder(true, false);
    struct Case {
        size_t fileSize, maxSize;
    } cases[] = {{0, 100},          {1, 100},          {100, 100},        {101, 100},
                 {0x40000, 1 << 22}, {0x40001, 1 << 22}, {(1 << 20) + 7, 1 << 22}, {(1 << 20) + 7, 0x40001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fileSize) + " bytes, at most " + std::to_string(c.maxSize));
        std::string text(c.fileSize, '\0');
        // i*7 % 26 cycles through the letters in a scrambled order, so a misplaced or repeated
        // chunk changes the result.
        for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i * 7 % 26);
        folder.WriteFile("bytes.bin", text);
        // Prefilled so that the test proves the function replaces the vector's contents instead of
        // appending to them.
        std::vector<uint8_t> bytes = {1, 2, 3};
        ASSERT_TRUE(ReadFileBytes(folder.File("bytes.bin").c_str(), c.maxSize, bytes));
        EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == text.substr(0, c.maxSize));
    }
    std::vector<uint8_t> bytes = {1, 2, 3};
    EXPECT_FALSE(ReadFileBytes(folder.File("missing.bin").c_str(), 100, bytes));
    // A missing file must also leave the vector empty, not holding the three stale bytes.
    EXPECT_TRUE(bytes.empty());
}

TEST(PageFileThroughTheEditor, ATextStreamedInAndOutComesBackUnchanged) {
    HMODULE richEdit = LoadLibraryA("riched20.dll");
    ASSERT_NE(richEdit, nullptr);
    // The window is created without WS_VISIBLE, so the test never shows it.
    HWND editor = CreateWindowExA(0, "RichEdit20A", "", WS_POPUP | ES_MULTILINE | WS_VSCROLL | ES_DISABLENOSCROLL,
                                  0, 0, 300, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(editor, nullptr);
    // Raises the rich-edit default limit of 32767 characters, which would otherwise cut the
    // 300000-byte text.
    SendMessageA(editor, EM_EXLIMITTEXT, 0, 0x7FFFFFFE);

    TempProgramFolder folder(true, false);
    // Line lengths that put a CR at every offset of the editor's chunks.
    std::string text;
    // Line lengths 0 to 96 plus CR LF move the CR across every offset of the editor's stream
    // buffers.
    for (int i = 0; text.size() < 300000; ++i) text += std::string(i % 97, static_cast<char>('a' + i % 26)) + "\r\n";
    text += "last line without a break";
    folder.WriteFile("memo\\in.txt", text);

    ASSERT_EQ(LoadFileText(folder.File("memo\\in.txt").c_str(), StreamIntoEditor, editor, nullptr),
              FileReadResult::Done);
    ASSERT_TRUE(SaveFileAtomically(folder.File("memo\\out.txt").c_str(), StreamOutOfEditor, editor));
    const std::string back = folder.ReadFile("memo\\out.txt");
    // The size is compared first so that a mismatch reports a readable length difference before
    // the bulk compare.
    EXPECT_EQ(back.size(), text.size());
    EXPECT_TRUE(back == text);
    DestroyWindow(editor);
    FreeLibrary(richEdit);
}

Settings SampleSettings() {
    Settings s;
    s.currentPageIndex = 1;
    s.windowPlacement.length = 44;
    s.windowPlacement.showCmd = 3;
    s.windowPlacement.normalRight = 640;
    // Nonzero flags and values are used so that a field the encoder drops or swaps would change
    // the round trip.
    s.showMenuBar = s.showStatusBar = s.showTrayIcon = s.options.chClipHist = 1;
    s.options.autoCopyMode = 1;
    std::strcpy(s.findText, "needle");
    std::strcpy(s.newPageDefaults.namePrefix, "Memo");
    s.newPageDefaults.tabWidth = 4;
    for (const char* name : {"Memo[1]", "notes"}) {
        Page p;
        p.pageNumber = static_cast<uint32_t>(s.pages.size() + 1);
        std::strcpy(p.pageName, name);
        p.txtExtension = 1;
        // 70000 is above 65535, so storage narrower than 32 bits would not bring this value back.
        p.scrollPos = 70000;
        s.pages.push_back(p);
    }
    return s;
}

TEST(SettingsFile, IsWrittenAndReadBack) {
    TempProgramFolder folder(true, false);
    const std::string path = folder.File("JK.ini");
    const Settings written = SampleSettings();
    ASSERT_TRUE(WriteSettingsFile(path.c_str(), written));
    const DecodedSettings read = ReadSettingsFile(path.c_str(), UpgradeSources());
    ASSERT_EQ(read.format, SettingsFormat::Read);
    EXPECT_EQ(read.version, 7);
    // Comparing the encoded bytes of both settings checks every field at once.
    EXPECT_EQ(EncodeSettings(read.settings), EncodeSettings(written));
    ASSERT_EQ(read.settings.pages.size(), 2u);
    EXPECT_STREQ(read.settings.pages[1].pageName, "notes");
    // The expected size grows by 1500 bytes per page: 4 + 2548 + 3000 = 5552 bytes for the two
    // sample pages.
    EXPECT_EQ(folder.ReadFile("JK.ini").size(), 4u + 2548 + 2 * 1500);

    // A second write replaces the first in place.
    Settings fewer = written;
    fewer.pages.pop_back();
    fewer.currentPageIndex = 0;
    ASSERT_TRUE(WriteSettingsFile(path.c_str(), fewer));
    EXPECT_EQ(ReadSettingsFile(path.c_str(), UpgradeSources()).settings.pages.size(), 1u);
    // "memo" comes from the folder fixture, as in every listing here. No backup or temporary file
    // may remain beside JK.ini.
    EXPECT_EQ(folder.Listing(), (std::vector<std::string>{"JK.ini", "memo"}));
}

TEST(SettingsFile, AMissingFileIsTheFirstRunWithEveryDefault) {
    TempProgramFolder folder(true, false);
    UpgradeSources sources;
    sources.namePrefix = "Jot";
    // With no file present, the prefix given in the upgrade sources must become the new-page
    // default.
    const DecodedSettings read = ReadSettingsFile(folder.File("JK.ini").c_str(), sources);
    EXPECT_EQ(read.format, SettingsFormat::FirstRun);
    EXPECT_STREQ(read.settings.newPageDefaults.namePrefix, "Jot");
    EXPECT_EQ(read.settings.options.showDialogPageDelete, 1);
    EXPECT_EQ(read.settings.options.autoCopyMode, 1);
    EXPECT_TRUE(read.settings.pages.empty());
}

TEST(SettingsFile, AReadOnlyFileIsNotOverwritten) {
    TempProgramFolder folder(true, false);
    const std::string path = folder.File("JK.ini");
    ASSERT_TRUE(WriteSettingsFile(path.c_str(), SampleSettings()));
    const std::string before = folder.ReadFile("JK.ini");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    // With the read-only attribute set, the write must fail and leave the earlier bytes and the
    // folder listing untouched.
    EXPECT_FALSE(WriteSettingsFile(path.c_str(), Settings()));
    EXPECT_EQ(folder.ReadFile("JK.ini"), before);
    EXPECT_EQ(folder.Listing(), (std::vector<std::string>{"JK.ini", "memo"}));
}

}  // namespace
