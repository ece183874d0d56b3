// The release zip as a Windows user gets it: unpacked into an empty folder
// (the test's fixture does that with the zip the build made), it holds the
// program folder and nothing else, Jotwick.exe carries its version and its
// manifest, and the program starts from there with its first page.
//
// The tests run in this order: the last one starts the program, which adds
// memo\ and JK.ini to the unpacked folder.
#include "processdriver.h"
#include "shell/aboutbox_win.h"
#include "shell/version.h"
#include "testsupport.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <psapi.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr DWORD kWait = 20000;

std::string Unpacked() { return WinPath(JOTWICK_RELEASE_UNPACKED) + "\\"; }
std::string Program() { return Unpacked() + "Jotwick.exe"; }

// The full path of the common-controls library that a process has loaded.
std::string CommonControlsOf(HANDLE process) {
    HMODULE modules[512];
    DWORD bytes = 0;
    if (!EnumProcessModules(process, modules, sizeof modules, &bytes)) return "<modules not readable>";
    for (DWORD i = 0; i < bytes / sizeof(HMODULE) && i < 512; ++i) {
        char path[MAX_PATH] = {};
        GetModuleFileNameExA(process, modules[i], path, MAX_PATH);
        std::string lower = path;
        CharLowerA(lower.data());
        if (lower.size() >= 12 && lower.compare(lower.size() - 12, 12, "comctl32.dll") == 0) return lower;
    }
    return "<no comctl32.dll>";
}

std::string ReadWholeFile(const std::string& path) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::string();
    std::string bytes(GetFileSize(h, nullptr), '\0');
    DWORD read = 0;
    ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(h);
    bytes.resize(read);
    return bytes;
}

// The digits of the version number as the fixed version fields hold them.
struct VersionDigits {
    DWORD major, minor, letter, stage;
};
VersionDigits DigitsOf(int number) {
    return {static_cast<DWORD>(number / 10000), static_cast<DWORD>(number / 100 % 100),
            static_cast<DWORD>(number / 10 % 10), static_cast<DWORD>(number % 10)};
}

TEST(Release, ZipIsNamedAfterTheVersion) {
    std::string zip = JOTWICK_RELEASE_ZIP;
    EXPECT_EQ(zip.substr(zip.rfind('/') + 1), "Jotwick-" + VersionTag(ProgramVersion) + "-win32.zip");
}

TEST(Release, HoldsTheProgramFolderAndNothingElse) {
    std::vector<std::string> expected = {"Jotwick.exe", "readme.txt", "config", "help"};
    for (const char* folder : {"config", "help"})
        for (const std::string& name : ListFolder(WinPath(JOTWICK_SOURCE_DIR "/") + folder + "\\"))
            expected.push_back(std::string(folder) + "\\" + name);
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> unpacked = ListFolder(Unpacked());
    EXPECT_EQ(unpacked, expected);
    for (const char* absent : {"memo", "JK.ini", "config\\cache"})
        EXPECT_EQ(std::count(unpacked.begin(), unpacked.end(), absent), 0) << absent;
    EXPECT_EQ(ReadWholeFile(Unpacked() + "help\\index.html"),
              ReadWholeFile(WinPath(JOTWICK_SOURCE_DIR "/help/index.html")));
}

TEST(Release, ReadmeHasWindowsLineEnds) {
    std::string readme = ReadWholeFile(Unpacked() + "readme.txt");
    ASSERT_GT(readme.size(), 200u);
    size_t lines = 0;
    for (size_t i = 0; i < readme.size(); ++i) {
        if (readme[i] == '\n') {
            ++lines;
            EXPECT_TRUE(i > 0 && readme[i - 1] == '\r') << "bare line feed at byte " << i;
        } else if (readme[i] == '\r') {
            EXPECT_TRUE(i + 1 < readme.size() && readme[i + 1] == '\n') << "bare carriage return at byte " << i;
        }
    }
    EXPECT_GT(lines, 10u);
    EXPECT_EQ(readme.compare(0, 8 + VersionTag(ProgramVersion).size(), "Jotwick " + VersionTag(ProgramVersion)), 0)
        << readme.substr(0, 40);
    for (const char* topic : {"Jotwick.exe", "memo\\", "JK.ini", "Licence", kAboutCopyright})
        EXPECT_NE(readme.find(topic), std::string::npos) << topic;
}

TEST(Release, ProgramCarriesItsVersionInformation) {
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(Program().c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource in " << Program();
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoA(Program().c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    VersionDigits d = DigitsOf(ProgramVersion);
    EXPECT_EQ(fixed->dwFileVersionMS, (d.major << 16) | d.minor);
    EXPECT_EQ(fixed->dwFileVersionLS, (d.letter << 16) | d.stage);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    struct Translation {
        WORD language, codePage;
    }* translation = nullptr;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    ASSERT_GE(length, sizeof(Translation));
    char prefix[64];
    wsprintfA(prefix, "\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);

    struct { const char* name; std::string value; } strings[] = {
        {"ProductName", "Jotwick"},
        {"FileDescription", "Jotwick memo pad"},
        {"FileVersion", VersionTag(ProgramVersion)},
        {"ProductVersion", VersionTag(ProgramVersion)},
        {"LegalCopyright", kAboutCopyright},  // as the About box shows it
        {"OriginalFilename", "Jotwick.exe"},
    };
    for (auto& s : strings) {
        char* value = nullptr;
        UINT chars = 0;
        ASSERT_TRUE(VerQueryValueA(block.data(), (prefix + std::string(s.name)).c_str(),
                                   reinterpret_cast<void**>(&value), &chars))
            << s.name;
        EXPECT_EQ(std::string(value), s.value) << s.name;
    }
}

TEST(Release, ProgramCarriesItsManifest) {
    HMODULE file = LoadLibraryExA(Program().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(file, nullptr);
    // Resource 1 of type RT_MANIFEST is the one Windows applies to the process.
    HRSRC found = FindResourceA(file, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    ASSERT_NE(found, nullptr) << "no manifest";
    const char* data = static_cast<const char*>(LockResource(LoadResource(file, found)));
    std::string manifest(data, SizeofResource(file, found));
    FreeLibrary(file);

    VersionDigits d = DigitsOf(ProgramVersion);
    char identity[96];
    wsprintfA(identity, "name=\"Jotwick\" version=\"%lu.%lu.%lu.%lu\"", d.major, d.minor, d.letter, d.stage);
    const std::string wanted[] = {
        identity,
        // Common controls 6, the themed controls of the user's Windows.
        "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
        "publicKeyToken=\"6595b64144ccf1df\"",
        "level=\"asInvoker\"",
        // Vista, 7, 8, 8.1, 10 and 11.
        "{e2011457-1546-43c5-a5fe-008deee3d3f0}",
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
    };
    for (const std::string& w : wanted) EXPECT_NE(manifest.find(w), std::string::npos) << w;
    // An ANSI program: no wide-character entry is asked for anywhere.
    EXPECT_EQ(manifest.find("activeCodePage"), std::string::npos);
}

// The help page names every item of every menu file with the menu's words,
// so an item added to a menu without a word in the help shows up here.
TEST(Release, HelpNamesEveryMenuItemInTheMenusWords) {
    std::string help = ReadWholeFile(Unpacked() + "help\\index.html");
    ASSERT_FALSE(help.empty());
    size_t items = 0;
    for (const char* file : {"menubar", "tabmenu", "editmenu", "findbar", "histbar", "traymenu", "sysmenu"}) {
        std::string text = ReadWholeFile(Unpacked() + "config\\" + file + ".txt");
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find_first_of("\r\n", start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            start = end + 1;
            if (line.empty() || line[0] == '#') continue;
            std::string label = line.substr(line.find_first_not_of('\t') == std::string::npos ? line.size()
                                                                                                : line.find_first_not_of('\t'));
            label = label.substr(0, label.find(','));
            label.erase(std::remove(label.begin(), label.end(), '&'), label.end());
            if (!label.empty() && label.back() == '_') label.pop_back();
            if (label.empty() || label == "---") continue;
            ++items;
            EXPECT_NE(help.find(label), std::string::npos) << file << ".txt: " << label;
        }
    }
    EXPECT_GT(items, 80u);
}

TEST(Release, StartsFromTheUnpackedFolderWithItsFirstPage) {
    ProgramProcess program;
    ASSERT_TRUE(program.Start(Unpacked()));
    // No memo\ in the zip: the first start asks to create it.
    HWND box = program.WaitForWindow("#32770", kWait);
    ASSERT_NE(box, nullptr) << "the memo-folder question did not appear";
    PostMessageA(box, WM_COMMAND, IDYES, 0);

    HWND main = program.WaitForWindow("Jotwick_Class", kWait);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(WindowText(main), std::string("Jotwick v") + FormatVersion(ProgramVersion));
    bool shown = false;
    for (int i = 0; i < 1000 && !(shown = PageShown(main)); ++i) Sleep(10);
    EXPECT_TRUE(shown) << "the first page was not loaded";
    // The manifest is in force: the side-by-side common controls 6, not the
    // system folder's version 5 (whose DllGetVersion Wine answers for both).
    EXPECT_NE(CommonControlsOf(program.Handle()).find("common-controls_6595b64144ccf1df_6."), std::string::npos)
        << CommonControlsOf(program.Handle());
    HWND tabs = FindWindowExA(main, nullptr, WC_TABCONTROLA, nullptr);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0);

    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_TRUE(program.WaitForExit(kWait));
    EXPECT_EQ(program.ExitCode(), 0u);
    std::vector<std::string> after = ListFolder(Unpacked());
    EXPECT_EQ(std::count(after.begin(), after.end(), "memo"), 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), "JK.ini"), 1);
}

}  // namespace
