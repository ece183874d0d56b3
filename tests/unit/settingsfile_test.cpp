// JK.ini: every version decoded from bytes laid out here by hand, version 7
// encoded, round trips, the upgrade defaults and damaged files.
#include "settings/bytes.h"
#include "settings/settingsfile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A column value of N makes the image builder skip that field, and the checks expect the row's
// absentValue in its place.
constexpr int N = -1;  // the version lacks the field

// The header layout, one column per version 2..7, written down here
// independently of the program's own table.
enum class Kind { Flag, Int, Text128, Text32, Font, Placement, Ignored };
// Each row is one header field. Its offset column runs from version 2 at index 0 to version 7 at
// index 5, and offsets count from the header start, which is just past the 4-byte prologue.
struct FieldRow {
    const char* name;
    Kind kind;
    int offset[6];
    // Gives a row write and read access to the same Settings member. It is only dereferenced for
    // Flag and Int rows, and every such row is built with FIELD; the other kinds are checked one
    // by one.
    int32_t* (*field)(Settings&);
    int32_t absentValue;  // what the upgrade defaults leave when the version lacks it
};

// Both macros make captureless lambdas, which convert to the plain function pointer stored in
// FieldRow::field.
#define FIELD(member) [](Settings& s) -> int32_t* { return &s.member; }
#define NOFIELD [](Settings&) -> int32_t* { return nullptr; }
// Row order matters. The tests reach grepbar as kRows[8] and findtext as kRows[11], and
// FlagValueFor uses each row's 1-based position, so inserting a row shifts both. In version 2 the
// header is only 80 bytes, and statusbar and trayicon sit at 64 and 68, just before the page count
// at 72.
const FieldRow kRows[] = {
    {"placement", Kind::Placement, {0, 0, 0, 8, 8, 12}, NOFIELD, 0},
    {"topmost", Kind::Flag, {44, 44, 44, 52, 52, 56}, FIELD(showTopmost), 0},
    {"shade", Kind::Flag, {48, 48, 48, 56, 56, 60}, FIELD(options.showWindowShade), 0},
    {"menubar", Kind::Flag, {52, 52, 52, 60, 60, 64}, FIELD(showMenuBar), 0},
    {"toolbar", Kind::Flag, {56, 56, 56, 64, 64, 68}, FIELD(showToolBar), 0},
    {"newpagebutton", Kind::Flag, {60, 60, 60, 68, 68, 72}, FIELD(showNewPageButton), 0},
    {"tab", Kind::Flag, {N, N, N, N, 512, 76}, FIELD(options.showTab), 1},
    {"pagelistbutton", Kind::Flag, {N, N, N, N, 508, 80}, FIELD(showPageListButton), 0},
    {"grepbar", Kind::Ignored, {N, N, 392, 72, 72, 84}, NOFIELD, 0},
    {"historybar", Kind::Flag, {N, N, 384, 76, 76, 88}, FIELD(showHistoryBar), 0},
    {"findbar", Kind::Flag, {N, 64, 64, 80, 80, 92}, FIELD(showFindBar), 0},
    {"findtext", Kind::Text128, {N, 68, 68, 84, 84, 96}, NOFIELD, 0},
    {"replacetext", Kind::Text128, {N, 196, 196, 212, 212, 224}, NOFIELD, 0},
    {"statusbar", Kind::Flag, {64, 324, 324, 340, 340, 352}, FIELD(showStatusBar), 0},
    {"dialogfilenew", Kind::Flag, {N, N, N, N, N, 356}, FIELD(options.showDialogFileNew), 1},
    {"dialogpagedelete", Kind::Flag, {N, N, N, N, N, 360}, FIELD(options.showDialogPageDelete), 1},
    {"trayicon", Kind::Flag, {68, 328, 328, 344, 344, 364}, FIELD(showTrayIcon), 0},
    {"autoloadwndpos", Kind::Flag, {N, 332, 332, 348, 348, 368}, FIELD(options.showAutoLoadWndPos), 0},
    {"autosavewndpos", Kind::Flag, {N, 336, 336, 352, 352, 372}, FIELD(options.showAutoSaveWndPos), 0},
    {"pagering", Kind::Flag, {N, N, 356, 356, 356, 376}, FIELD(options.pageRing), 0},
    {"watchclip", Kind::Flag, {N, N, 388, 360, 360, 380}, FIELD(options.toolWatchClip), 0},
    {"autoimeon", Kind::Flag, {N, 340, 340, 364, 364, 384}, FIELD(options.toolAutoImeOn), 0},
    {"autocopymode", Kind::Int, {N, 344, 344, 368, 368, 388}, FIELD(options.autoCopyMode), 1},
    {"autoloadcurpos", Kind::Flag, {N, N, N, N, 504, 392}, FIELD(options.toolAutoLoadCurPos), 0},
    {"casesensitive", Kind::Flag, {N, N, 360, 372, 372, 396}, FIELD(options.findCaseSensitive), 0},
    {"searchbyword", Kind::Flag, {N, N, 364, 376, 376, 400}, FIELD(options.findSearchByWord), 0},
    {"ownwatch", Kind::Flag, {N, N, 368, 380, 380, 404}, FIELD(options.chOwnWatch), 0},
    {"cliphist", Kind::Flag, {N, N, 372, 384, 384, 408}, FIELD(options.chClipHist), 1},
    {"directpaste", Kind::Flag, {N, N, 376, 388, 388, 412}, FIELD(options.chDirectPaste), 0},
    {"crlfafterpaste", Kind::Flag, {N, N, 380, 392, 392, 416}, FIELD(options.chCrlfAfterPaste), 1},
    {"nameprefix", Kind::Text32, {N, N, N, 396, 396, 420}, NOFIELD, 0},
    {"defaulttxt", Kind::Flag, {N, N, N, 428, 428, 452}, FIELD(newPageDefaults.txtExtension), 1},
    {"defaulttabwidth", Kind::Int, {N, N, N, 432, 432, 456}, FIELD(newPageDefaults.tabWidth), 4},
    {"defaultwrap", Kind::Flag, {N, N, N, 436, 436, 460}, FIELD(newPageDefaults.wordWrap), 0},
    {"defaulturl", Kind::Flag, {N, N, N, N, 500, 464}, FIELD(newPageDefaults.urlDetect), 0},
    {"defaultfont", Kind::Font, {N, N, N, 440, 440, 468}, NOFIELD, 0},
};
#undef FIELD
#undef NOFIELD
// Each table is indexed by version minus 2. Header sizes leave out the 4-byte prologue. Entries
// are 140 bytes in versions 2 and 3, 208 in versions 4 and 5, and 1500 in versions 6 and 7.
const int kHeaderSize[6] = {80, 420, 420, 2548, 2548, 2548};
const int kEntrySize[6] = {140, 140, 208, 208, 1500, 1500};
// These are offsets inside the header. Versions 5 and 6 keep the page count and current index at 0
// and 4, ahead of the placement at 8. Version 7 moves them to 4 and 8, with the placement at 12.
const int kPageCountAt[6] = {72, 348, 348, 0, 0, 4};
const int kCurrentAt[6] = {76, 352, 352, 4, 4, 8};

// Writes little-endian: value 0x04030201 becomes bytes 01 02 03 04. b.at throws std::out_of_range
// if the field runs past the image, so a wrong offset stops the test.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}
// The inverse of Put32: it assembles four bytes, least significant first.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b.at(at + i)) << (8 * i);
    return v;
}
// No terminator is written. The image is zero-filled, so the byte after the text reads as NUL
// unless the text fills its whole width, which is how the truncation tests build unterminated
// fields.
void PutText(std::vector<uint8_t>& b, size_t at, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) b.at(at + i) = static_cast<uint8_t>(text[i]);
}
// Stops at the first NUL or after width bytes. For example, 128 'f' bytes read with width 128 come
// back as all 128 characters.
std::string GetText(const std::vector<uint8_t>& b, size_t at, size_t width) {
    std::string text;
    for (size_t i = 0; i < width && b.at(at + i) != 0; ++i) text += static_cast<char>(b.at(at + i));
    return text;
}

// A LOGFONTA laid out byte by byte: five 32-bit numbers, eight bytes, the face.
void PutFont(std::vector<uint8_t>& b, size_t at, int seed, const std::string& face) {
    // Seed 1 gives the five numbers 7, 8, 9, 10, 11, and seed 7 gives 67 to 71. The eight bytes
    // after them run from seed+100 to seed+107, and the face starts at byte 28, so a font spans 60
    // bytes.
    for (int i = 0; i < 5; ++i) Put32(b, at + 4 * i, static_cast<uint32_t>(seed * 10 + i - 3));
    for (int i = 0; i < 8; ++i) b.at(at + 20 + i) = static_cast<uint8_t>(seed + 100 + i);
    PutText(b, at + 28, face);
}
// italic is the first of the eight bytes (seed+100) and pitchAndFamily the last (seed+107). The
// charSet byte checked in the encode test is the fourth, at offset 23.
void ExpectFont(const LogFontRecord& f, int seed, const std::string& face) {
    EXPECT_EQ(f.height, seed * 10 - 3);
    EXPECT_EQ(f.width, seed * 10 - 2);
    EXPECT_EQ(f.escapement, seed * 10 - 1);
    EXPECT_EQ(f.orientation, seed * 10);
    EXPECT_EQ(f.weight, seed * 10 + 1);
    EXPECT_EQ(f.italic, seed + 100);
    EXPECT_EQ(f.pitchAndFamily, seed + 107);
    EXPECT_EQ(std::string(f.faceName), face);
}

// Eleven 32-bit values, 44 bytes, with the first holding 44. Index 2 (1002) is read back as
// showCmd and index 10 (1010) as normalBottom. In every version topmost follows the placement
// directly, for example 12 + 44 = 56 in version 7.
void PutPlacement(std::vector<uint8_t>& b, size_t at) {
    for (int i = 0; i < 11; ++i) Put32(b, at + 4 * i, static_cast<uint32_t>(i == 0 ? 44 : 1000 + i));
}

// A file of the given version with the prologue, a header and page entries.
struct FileImage {
    int version;
    std::vector<uint8_t> bytes;
    size_t header() const { return 4; }
    // Version 7 entry(1) is 4 + 2548 + 1500 = 4052.
    size_t entry(int i) const { return 4 + kHeaderSize[version - 2] + kEntrySize[version - 2] * i; }
};

// Builds a zero-filled image sized for the given number of entries. Every field not written later
// decodes as 0, and the current index starts as 0.
FileImage MakeFile(int version, int entries) {
    FileImage f{version, {}};
    f.bytes.assign(4 + kHeaderSize[version - 2] + kEntrySize[version - 2] * entries, 0);
    // PutText writes only the three magic characters; the version byte is set separately at offset
    // 3.
    PutText(f.bytes, 0, "_JK");
    f.bytes[3] = static_cast<uint8_t>(version);
    // The stored page count always matches the number of entries allocated here. Tests that need a
    // mismatch overwrite it afterwards.
    Put32(f.bytes, 4 + kPageCountAt[version - 2], static_cast<uint32_t>(entries));
    return f;
}

// A page entry in the layout of its version.
void PutEntry(FileImage& f, int i, uint32_t number, const std::string& name, int seed) {
    const size_t at = f.entry(i);
    Put32(f.bytes, at, number);
    PutText(f.bytes, at + 4, name);
    // The 140-byte layout has no shadow fields or selection. Its font is at 68, and three ints at
    // 128, 132 and 136 decode as tab width 8, word wrap 1 and txt extension 1.
    if (kEntrySize[f.version - 2] == 140) {
        // Cutting "Face" plus the name to 31 characters leaves byte 31 of the 32-byte face zero,
        // so the face stays terminated.
        PutFont(f.bytes, at + 68, seed, ("Face" + name).substr(0, 31));
        Put32(f.bytes, at + 128, 8);
        Put32(f.bytes, at + 132, 5);   // nonzero: wraps
        Put32(f.bytes, at + 136, 1);
        return;
    }
    // The shadow number is offset by 1000, so a version 4+ decode can be told apart from the
    // version 2 and 3 case, where the shadow copies the page number.
    Put32(f.bytes, at + 68, number + 1000);
    PutText(f.bytes, at + 72, ("shadow " + name).substr(0, 63));
    PutFont(f.bytes, at + 136, seed, ("Face" + name).substr(0, 31));
    // In 208-byte and larger entries, tab width is at 196, word wrap at 200 and txt extension at
    // 204.
    Put32(f.bytes, at + 196, 2);
    Put32(f.bytes, at + 200, 1);
    Put32(f.bytes, at + 204, 0);
    // Only 1500-byte entries carry selStart, selEnd, scrollPos and urlDetect, at 208 to 223. The
    // rest of the entry is reserved.
    if (kEntrySize[f.version - 2] == 1500) {
        Put32(f.bytes, at + 208, 11);
        Put32(f.bytes, at + 212, 22);
        Put32(f.bytes, at + 216, 70000);
        Put32(f.bytes, at + 220, 9);  // nonzero: detects links
    }
}

// The upgrade sources are given recognizable values. A version without its own page defaults must
// come back with prefix "Memo" and a "Tahoma" face, both taken from here.
UpgradeSources Sources() {
    UpgradeSources s;
    s.namePrefix = "Memo";
    s.uiFont.height = -12;
    std::strcpy(s.uiFont.faceName, "Tahoma");
    return s;
}

// Alternates by row and pattern, so every flag is nonzero in one pattern and zero in the other.
// The nonzero value is 0x100, whose low byte is 0, so the decoder must turn any nonzero 32-bit
// value into 1. For example, row 3 in pattern 0 writes 0x100 and expects 1.
int FlagValueFor(int row, int pattern) { return (row + pattern) % 2 ? 0x100 : 0; }

class EveryVersion : public ::testing::TestWithParam<int> {};

// For every version and both flag patterns, this fills each header field the version has at its
// own offset and adds three entries. It then checks each field's value, the upgrade default for
// fields the version lacks, and the page list.
TEST_P(EveryVersion, DecodesEachFieldFromItsOffsetAndDefaultsTheMissingOnes) {
    const int version = GetParam();
    for (int pattern = 0; pattern < 2; ++pattern) {
        FileImage f = MakeFile(version, 3);
        // The current index is 2, the third page, and it is expected back unchanged.
        Put32(f.bytes, 4 + kCurrentAt[version - 2], 2);
        int rowIndex = 0;
        for (const FieldRow& row : kRows) {
            const int offset = row.offset[version - 2];
            // rowIndex is advanced before the skip so it stays aligned with the numbering in the
            // checking loop below.
            ++rowIndex;
            if (offset == N) continue;
            const size_t at = f.header() + offset;
            switch (row.kind) {
                case Kind::Flag: Put32(f.bytes, at, FlagValueFor(rowIndex, pattern)); break;
                case Kind::Int: Put32(f.bytes, at, pattern ? 8 : 2); break;
                case Kind::Text128: PutText(f.bytes, at, std::string(row.name) + " text"); break;
                case Kind::Text32: PutText(f.bytes, at, "Note"); break;
                case Kind::Font: PutFont(f.bytes, at, 7, "Courier"); break;
                case Kind::Placement: PutPlacement(f.bytes, at); break;
                // The grep bar has no Settings member. It is written here only to show that a set
                // value there does not disturb its neighbours.
                case Kind::Ignored: Put32(f.bytes, at, 1); break;
            }
        }
        PutEntry(f, 0, 4, "first", 1);
        PutEntry(f, 1, 2, "second", 2);
        PutEntry(f, 2, 9, "third", 3);

        const DecodedSettings d = DecodeSettings(f.bytes.data(), f.bytes.size(), Sources());
        ASSERT_EQ(d.format, SettingsFormat::Read);
        EXPECT_EQ(d.version, version);
        EXPECT_FALSE(d.droppedPageEntries);
        EXPECT_FALSE(d.pageListCut);
        Settings s = d.settings;
        rowIndex = 0;
        for (const FieldRow& row : kRows) {
            const int offset = row.offset[version - 2];
            ++rowIndex;
            SCOPED_TRACE(std::string(row.name) + " version " + std::to_string(version));
            int32_t* field = row.field(s);
            // A flag must come back as 0 or 1. For example, tab is absent before version 6 and
            // must come back as the upgrade value 1.
            if (row.kind == Kind::Flag)
                EXPECT_EQ(*field, offset == N ? row.absentValue : (FlagValueFor(rowIndex, pattern) ? 1 : 0));
            if (row.kind == Kind::Int)
                EXPECT_EQ(*field, offset == N ? row.absentValue : (pattern ? 8 : 2));
        }
        // kRows[11] is findtext, which only version 2 lacks. Without it both search texts stay
        // empty.
        const bool hasFind = kRows[11].offset[version - 2] != N;
        EXPECT_EQ(std::string(s.findText), hasFind ? "findtext text" : "");
        EXPECT_EQ(std::string(s.replaceText), hasFind ? "replacetext text" : "");
        // The prefix and default font first appear in version 5. Earlier versions take them from
        // Sources.
        const bool hasDefaults = version >= 5;
        EXPECT_EQ(std::string(s.newPageDefaults.namePrefix), hasDefaults ? "Note" : "Memo");
        if (hasDefaults)
            ExpectFont(s.newPageDefaults.pageFont, 7, "Courier");
        else
            EXPECT_EQ(std::string(s.newPageDefaults.pageFont.faceName), "Tahoma");
        EXPECT_EQ(s.windowPlacement.length, 44u);
        EXPECT_EQ(s.windowPlacement.showCmd, 1002u);
        EXPECT_EQ(s.windowPlacement.normalBottom, 1010);

        ASSERT_EQ(s.pages.size(), 3u);
        EXPECT_EQ(s.currentPageIndex, 2);
        const char* names[] = {"first", "second", "third"};
        const uint32_t numbers[] = {4, 2, 9};
        for (int i = 0; i < 3; ++i) {
            const Page& p = s.pages[i];
            SCOPED_TRACE(names[i]);
            EXPECT_EQ(p.pageNumber, numbers[i]);
            EXPECT_EQ(std::string(p.pageName), names[i]);
            ExpectFont(p.pageFont, i + 1, std::string("Face") + names[i]);
            // Entries in versions 2 and 3 have no shadow fields, so the decoder is expected to
            // copy the page number and name into them.
            if (version <= 3) {
                EXPECT_EQ(p.shadowNumber, p.pageNumber);
                EXPECT_EQ(std::string(p.shadowName), names[i]);
                EXPECT_EQ(p.tabWidth, 8);
                EXPECT_EQ(p.wordWrap, 1);
                EXPECT_EQ(p.txtExtension, 1);
            } else {
                EXPECT_EQ(p.shadowNumber, numbers[i] + 1000);
                EXPECT_EQ(std::string(p.shadowName), std::string("shadow ") + names[i]);
                EXPECT_EQ(p.tabWidth, 2);
                EXPECT_EQ(p.wordWrap, 1);
                EXPECT_EQ(p.txtExtension, 0);
            }
            // The selection, scroll and link fields exist only in 1500-byte entries. Older files
            // leave them 0, and the stored 9 for link detection comes back as 1.
            if (version >= 6) {
                EXPECT_EQ(p.selStart, 11);
                EXPECT_EQ(p.selEnd, 22);
                EXPECT_EQ(p.scrollPos, 70000);
                EXPECT_EQ(p.urlDetect, 1);
            } else {
                EXPECT_EQ(p.selStart, 0);
                EXPECT_EQ(p.selEnd, 0);
                EXPECT_EQ(p.scrollPos, 0);
                EXPECT_EQ(p.urlDetect, 0);
            }
        }
    }
}

// Range is half-open, so the suite runs versions 2 through 7.
INSTANTIATE_TEST_SUITE_P(Versions2To7, EveryVersion, ::testing::Range(2, 8));

// The program's table must report N for a missing grep bar, just as this table does. It must
// return nullptr for versions outside 2..7.
TEST(SettingsLayout, TheProgramsTableAgreesWithTheOneWrittenHere) {
    for (int v = 2; v <= 7; ++v) {
        const HeaderLayout* l = LayoutOfVersion(v);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->headerSize, kHeaderSize[v - 2]);
        EXPECT_EQ(l->pageEntrySize, kEntrySize[v - 2]);
        EXPECT_EQ(l->pageCount, kPageCountAt[v - 2]);
        EXPECT_EQ(l->currentPageIndex, kCurrentAt[v - 2]);
        EXPECT_EQ(l->showGrepBar, kRows[8].offset[v - 2]);
    }
    EXPECT_EQ(LayoutOfVersion(1), nullptr);
    EXPECT_EQ(LayoutOfVersion(8), nullptr);
}

// A settings value with every field away from its default.
Settings Sample() {
    Settings s;
    s.currentPageIndex = 1;
    s.windowPlacement = {44, 2, 3, -1, -2, -3, -4, 10, 20, 630, 470};
    s.showTopmost = 1;
    s.showMenuBar = 1;
    s.showNewPageButton = 1;
    s.showPageListButton = 1;
    s.showFindBar = 1;
    std::strcpy(s.findText, "needle");
    std::strcpy(s.replaceText, "thread");
    s.showTrayIcon = 1;
    s.options.showAutoSaveWndPos = 1;
    s.options.toolWatchClip = 1;
    s.options.autoCopyMode = 2;
    s.options.findCaseSensitive = 1;
    s.options.chOwnWatch = 1;
    s.options.chDirectPaste = 1;
    std::strcpy(s.newPageDefaults.namePrefix, "Jot");
    s.newPageDefaults.txtExtension = 1;
    s.newPageDefaults.tabWidth = 8;
    s.newPageDefaults.urlDetect = 1;
    s.newPageDefaults.pageFont.height = -16;
    s.newPageDefaults.pageFont.charSet = 128;
    std::strcpy(s.newPageDefaults.pageFont.faceName, "Lucida Console");
    for (int i = 0; i < 2; ++i) {
        Page p;
        p.pageNumber = 5 + i;
        std::snprintf(p.pageName, sizeof p.pageName, "page %d", i);
        p.shadowNumber = 3;
        std::strcpy(p.shadowName, "old");
        p.pageFont.weight = 700;
        std::strcpy(p.pageFont.faceName, "Arial");
        p.tabWidth = 4;
        p.wordWrap = i;
        p.txtExtension = 1 - i;
        p.selStart = 3;
        p.selEnd = 9;
        p.scrollPos = 123456;
        p.urlDetect = 1;
        s.pages.push_back(p);
    }
    return s;
}

TEST(EncodeSettings, WritesVersion7AtTheTablesOffsets) {
    Settings s = Sample();
    // The encoder normalizes flags, so the 7 must appear as 1 at version 7 shade offset 60.
    s.options.showWindowShade = 7;  // any nonzero flag is written as 1
    const std::vector<uint8_t> b = EncodeSettings(s);
    // The image is the prologue, the 2548-byte header and two 1500-byte entries.
    ASSERT_EQ(b.size(), 4u + 2548 + 2 * 1500);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 3), "_JK");
    EXPECT_EQ(b[3], 7);
    const size_t h = 4;
    // The encoder writes the constant 11409 at header offset 0. The hand-made version 7 file below
    // puts the same value there.
    EXPECT_EQ(Get32(b, h + 0), 11409u);
    // The page count is at 4, the current index at 8, and the placement occupies 12 to 55, with
    // its eleventh value, 470, at 52.
    EXPECT_EQ(Get32(b, h + 4), 2u);
    EXPECT_EQ(Get32(b, h + 8), 1u);
    EXPECT_EQ(Get32(b, h + 12), 44u);
    EXPECT_EQ(Get32(b, h + 12 + 40), 470u);
    EXPECT_EQ(Get32(b, h + 60), 1u);
    // Offset 84 is always written as zero in version 7.
    EXPECT_EQ(Get32(b, h + 84), 0u);  // grep bar
    EXPECT_EQ(GetText(b, h + 96, 128), "needle");
    EXPECT_EQ(GetText(b, h + 224, 128), "thread");
    EXPECT_EQ(Get32(b, h + 364), 1u);
    EXPECT_EQ(Get32(b, h + 388), 2u);
    EXPECT_EQ(GetText(b, h + 420, 32), "Jot");
    EXPECT_EQ(Get32(b, h + 456), 8u);
    EXPECT_EQ(Get32(b, h + 464), 1u);
    // Height -16 is stored as a two's-complement 32-bit value.
    EXPECT_EQ(static_cast<int32_t>(Get32(b, h + 468)), -16);
    // charSet is the fourth of the eight bytes after the five font numbers, 20 + 3 = 23.
    EXPECT_EQ(b[h + 468 + 23], 128);
    EXPECT_EQ(GetText(b, h + 468 + 28, 32), "Lucida Console");
    // The default font ends at 468 + 60 = 528, so every header byte after it must be zero.
    for (size_t i = h + 528; i < h + 2548; ++i) ASSERT_EQ(b[i], 0) << "reserved byte " << i;
    const size_t e = h + 2548 + 1500;  // the second page
    EXPECT_EQ(Get32(b, e), 6u);
    EXPECT_EQ(GetText(b, e + 4, 64), "page 1");
    EXPECT_EQ(Get32(b, e + 68), 3u);
    EXPECT_EQ(GetText(b, e + 72, 64), "old");
    // The weight is the fifth 32-bit value of the font, at +16.
    EXPECT_EQ(Get32(b, e + 136 + 16), 700u);
    EXPECT_EQ(GetText(b, e + 136 + 28, 32), "Arial");
    EXPECT_EQ(Get32(b, e + 196), 4u);
    EXPECT_EQ(Get32(b, e + 200), 1u);
    EXPECT_EQ(Get32(b, e + 204), 0u);
    EXPECT_EQ(Get32(b, e + 216), 123456u);
    EXPECT_EQ(Get32(b, e + 220), 1u);
    // Every entry byte after the link flag at 220 to 223 must be zero.
    for (size_t i = e + 224; i < e + 1500; ++i) ASSERT_EQ(b[i], 0) << "reserved byte " << i;
}

// Encoding, decoding and encoding again must give identical bytes, so the decoder keeps every
// value the encoder writes.
TEST(EncodeSettings, RoundTripsEveryFieldByteForByte) {
    const std::vector<uint8_t> first = EncodeSettings(Sample());
    const DecodedSettings d = DecodeSettings(first.data(), first.size(), Sources());
    ASSERT_EQ(d.format, SettingsFormat::Read);
    EXPECT_EQ(EncodeSettings(d.settings), first);
    EXPECT_EQ(std::string(d.settings.findText), "needle");
    EXPECT_EQ(d.settings.pages[1].scrollPos, 123456);
    EXPECT_EQ(d.settings.options.toolWatchClip, 1);
    EXPECT_EQ(d.settings.currentPageIndex, 1);

    // Every single flag and text survives on its own, so no two fields share bytes.
    for (const FieldRow& row : kRows) {
        if (row.kind != Kind::Flag) continue;
        Settings s;
        *row.field(s) = 1;
        const std::vector<uint8_t> b = EncodeSettings(s);
        Settings back = DecodeSettings(b.data(), b.size(), Sources()).settings;
        EXPECT_EQ(*row.field(back), 1) << row.name;
        *row.field(back) = 0;
        EXPECT_EQ(EncodeSettings(back), EncodeSettings(Settings())) << row.name;
    }
}

// This builds a version 7 file in the form the encoder produces. Flags are 0 or 1, and texts use
// their longest length with a NUL (127, 31 and 63 characters). The test requires re-encoding to
// reproduce every byte.
TEST(EncodeSettings, AHandMadeVersion7FileComesBackIdentical) {
    FileImage f = MakeFile(7, 2);
    Put32(f.bytes, 4, 11409);
    Put32(f.bytes, 4 + 8, 1);
    PutPlacement(f.bytes, 4 + 12);
    int rowIndex = 0;
    for (const FieldRow& row : kRows) {
        ++rowIndex;
        // rowIndex % 2 alternates the flags between 0 and 1, starting with topmost at 0. Placement
        // is the first row but is not a flag.
        if (row.kind == Kind::Flag) Put32(f.bytes, 4 + row.offset[5], rowIndex % 2);
    }
    Put32(f.bytes, 4 + 388, 2);
    PutText(f.bytes, 4 + 96, std::string(127, 'f'));
    PutText(f.bytes, 4 + 224, "r");
    PutText(f.bytes, 4 + 420, std::string(31, 'p'));
    PutFont(f.bytes, 4 + 468, 3, std::string(31, 'c'));
    PutEntry(f, 0, 1, std::string(63, 'n'), 4);
    PutEntry(f, 1, 2, "two", 5);
    // PutEntry stores 9 in the link flag, and a stored 9 comes back as 1 after decoding. Both
    // entries therefore need a stored 1 for the re-encoded bytes to match.
    Put32(f.bytes, f.entry(1) + 220, 1);  // flags as this program writes them
    Put32(f.bytes, f.entry(0) + 220, 1);
    const DecodedSettings d = DecodeSettings(f.bytes.data(), f.bytes.size(), Sources());
    ASSERT_EQ(d.format, SettingsFormat::Read);
    const std::vector<uint8_t> again = EncodeSettings(d.settings);
    ASSERT_EQ(again.size(), f.bytes.size());
    for (size_t i = 0; i < again.size(); ++i) ASSERT_EQ(again[i], f.bytes[i]) << "byte " << i;
}

// Version 6 has the tab and cursor-reload options at 512 and 504 but lacks the two confirmation
// dialogs. Decoding keeps the former and turns the latter on, and the version 7 encoding of that
// state must be stable.
TEST(DecodeSettings, AVersion6FileGivesTheVersion7StateWithTheConfirmationsOn) {
    FileImage v6 = MakeFile(6, 1);
    Put32(v6.bytes, 4 + 512, 0);  // tab strip option off
    Put32(v6.bytes, 4 + 504, 1);
    PutEntry(v6, 0, 1, "a", 1);
    const DecodedSettings d6 = DecodeSettings(v6.bytes.data(), v6.bytes.size(), Sources());
    ASSERT_EQ(d6.format, SettingsFormat::Read);
    EXPECT_EQ(d6.settings.options.showTab, 0);
    EXPECT_EQ(d6.settings.options.toolAutoLoadCurPos, 1);
    EXPECT_EQ(d6.settings.options.showDialogFileNew, 1);
    EXPECT_EQ(d6.settings.options.showDialogPageDelete, 1);
    const std::vector<uint8_t> v7 = EncodeSettings(d6.settings);
    const DecodedSettings d7 = DecodeSettings(v7.data(), v7.size(), Sources());
    EXPECT_EQ(EncodeSettings(d7.settings), v7);
}

// Each default is applied only when the given version is below the first version that stores the
// field. For example, version 4 already has clipHist and crlf, so they keep the marker 9. Versions
// at or below 2, including 0 and -5, receive every default.
TEST(UpgradeDefaults, EachRowAppliesUpToItsVersion) {
    struct Case {
        int version;
        int32_t autoLoad, autoCopy, clipHist, crlf, txt, tabWidth, tab, dialogs;
        const char* prefix;
    };
    // Start from a marker value so that "not applied" shows as 9.
    const Case cases[] = {
        {0, 0, 1, 1, 1, 1, 4, 1, 1, "Memo"}, {-5, 0, 1, 1, 1, 1, 4, 1, 1, "Memo"},
        {2, 0, 1, 1, 1, 1, 4, 1, 1, "Memo"}, {3, 9, 9, 1, 1, 1, 4, 1, 1, "Memo"},
        {4, 9, 9, 9, 9, 1, 4, 1, 1, "Memo"}, {5, 9, 9, 9, 9, 9, 9, 1, 1, "x"},
        {6, 9, 9, 9, 9, 9, 9, 9, 1, "x"},    {7, 9, 9, 9, 9, 9, 9, 9, 9, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Settings s;
        // Every field the upgrade might touch starts at 9, so a field left alone reads 9.
        s.options.showAutoLoadWndPos = s.options.showAutoSaveWndPos = s.options.autoCopyMode = 9;
        s.options.chClipHist = s.options.chCrlfAfterPaste = 9;
        s.newPageDefaults.txtExtension = s.newPageDefaults.tabWidth = s.newPageDefaults.wordWrap = 9;
        s.options.showTab = s.options.showDialogFileNew = s.options.showDialogPageDelete = 9;
        std::strcpy(s.newPageDefaults.namePrefix, "x");
        ApplyUpgradeDefaults(s, c.version, Sources());
        EXPECT_EQ(s.options.showAutoLoadWndPos, c.autoLoad);
        EXPECT_EQ(s.options.showAutoSaveWndPos, c.autoLoad);
        EXPECT_EQ(s.options.autoCopyMode, c.autoCopy);
        EXPECT_EQ(s.options.chClipHist, c.clipHist);
        EXPECT_EQ(s.options.chCrlfAfterPaste, c.crlf);
        EXPECT_EQ(s.newPageDefaults.txtExtension, c.txt);
        EXPECT_EQ(s.newPageDefaults.tabWidth, c.tabWidth);
        // wordWrap is reset to 0 exactly when tabWidth receives its default 4.
        EXPECT_EQ(s.newPageDefaults.wordWrap, c.tabWidth == 4 ? 0 : 9);
        EXPECT_EQ(s.options.showTab, c.tab);
        EXPECT_EQ(s.options.showDialogFileNew, c.dialogs);
        EXPECT_EQ(s.options.showDialogPageDelete, c.dialogs);
        EXPECT_EQ(std::string(s.newPageDefaults.namePrefix), c.prefix);
    }
}

// The first four bytes decide the result. Anything other than exactly "_JK" plus a version byte is
// not a settings file. Version 0 is a first run, while 1 and bytes 0x80 and above are invalid,
// reported as a signed char (0x80 gives -128). Versions 8 to 127 are newer, and 7 is read. Upgrade
// defaults appear only for first runs and invalid versions.
TEST(DecodeSettings, TellsWhatKindOfFileItIs) {
    struct Case {
        std::vector<uint8_t> bytes;
        SettingsFormat format;
        int version;
        bool defaults;
    };
    // The head is copied with its length, so std::string("_JK\0", 4) keeps the zero version byte.
    const auto file = [](std::string head, size_t extra) {
        std::vector<uint8_t> b(head.begin(), head.end());
        b.resize(b.size() + extra, 0);
        return b;
    };
    const Case cases[] = {
        {file("", 0), SettingsFormat::NotSettings, 0, false},
        {file("_JK", 0), SettingsFormat::NotSettings, 0, false},
        {file("_jk\x07", 3000), SettingsFormat::NotSettings, 0, false},
        {file("XJK\x07", 3000), SettingsFormat::NotSettings, 0, false},
        {file(std::string("_JK\0", 4), 0), SettingsFormat::FirstRun, 0, true},
        {file("_JK\x01", 3000), SettingsFormat::InvalidVersion, 1, true},
        {file("_JK\x80", 3000), SettingsFormat::InvalidVersion, -128, true},
        {file("_JK\xff", 3000), SettingsFormat::InvalidVersion, -1, true},
        {file("_JK\x08", 3000), SettingsFormat::NewerVersion, 8, false},
        {file("_JK\x7f", 0), SettingsFormat::NewerVersion, 127, false},
        {file("_JK\x07", 0), SettingsFormat::Read, 7, false},
    };
    for (const Case& c : cases) {
        // Traces the version byte, or -1000 when the input has no fourth byte.
        SCOPED_TRACE(c.bytes.size() > 3 ? static_cast<int>(c.bytes[3]) : -1000);
        const DecodedSettings d = DecodeSettings(c.bytes.data(), c.bytes.size(), Sources());
        EXPECT_EQ(d.format, c.format);
        EXPECT_EQ(d.version, c.version);
        EXPECT_EQ(d.settings.options.autoCopyMode, c.defaults ? 1 : 0);
        EXPECT_EQ(d.settings.options.showTab, c.defaults ? 1 : 0);
        EXPECT_TRUE(d.settings.pages.empty());
        EXPECT_FALSE(d.droppedPageEntries);
    }
}

// Bytes past the end of a truncated header read as zero. Topmost at 56 lies inside the 100 kept
// bytes, while autoCopyMode at 388 lies past them and stays 0, because version 7 gets no upgrade
// defaults.
TEST(DecodeSettings, AShortHeaderReadsItsMissingBytesAsZero) {
    FileImage f = MakeFile(7, 0);
    Put32(f.bytes, 4 + 56, 1);    // topmost, inside what is kept
    Put32(f.bytes, 4 + 388, 2);   // auto copy mode, cut off below
    f.bytes.resize(4 + 100);
    const DecodedSettings d = DecodeSettings(f.bytes.data(), f.bytes.size(), Sources());
    ASSERT_EQ(d.format, SettingsFormat::Read);
    EXPECT_EQ(d.settings.showTopmost, 1);
    EXPECT_EQ(d.settings.options.autoCopyMode, 0);
    EXPECT_TRUE(d.settings.pages.empty());
    // With no pages, the current index is -1 rather than 0.
    EXPECT_EQ(d.settings.currentPageIndex, -1);
}

// A text that fills its field without a NUL keeps width minus 1 characters, for example 128 bytes
// giving 127.
TEST(DecodeSettings, TextsWithoutTheirNulAreCutAtTheFieldsWidth) {
    FileImage f = MakeFile(7, 1);
    PutText(f.bytes, 4 + 96, std::string(128, 'f'));
    PutText(f.bytes, 4 + 224, std::string(128, 'r'));
    PutText(f.bytes, 4 + 420, std::string(32, 'p'));
    PutText(f.bytes, 4 + 468 + 28, std::string(32, 'c'));
    PutEntry(f, 0, 1, std::string(64, 'n'), 1);
    PutText(f.bytes, f.entry(0) + 72, std::string(64, 's'));
    const DecodedSettings d = DecodeSettings(f.bytes.data(), f.bytes.size(), Sources());
    const Settings& s = d.settings;
    EXPECT_EQ(std::string(s.findText), std::string(127, 'f'));
    EXPECT_EQ(std::string(s.replaceText), std::string(127, 'r'));
    EXPECT_EQ(std::string(s.newPageDefaults.namePrefix), std::string(31, 'p'));
    EXPECT_EQ(std::string(s.newPageDefaults.pageFont.faceName), std::string(31, 'c'));
    ASSERT_EQ(s.pages.size(), 1u);
    EXPECT_EQ(std::string(s.pages[0].pageName), std::string(63, 'n'));
    EXPECT_EQ(std::string(s.pages[0].shadowName), std::string(63, 's'));
}

// Pages read are the smaller of a nonnegative count and the whole entries present, and a negative
// count reads none. pageListCut is set when fewer entries are present than the count claims, or
// when bytes of a partial entry follow. A count lower than the entries present just reads fewer,
// with no cut.
TEST(DecodeSettings, ThePageListStopsAtTheLastCompleteEntry) {
    struct Case {
        int32_t pageCount;
        int entriesPresent;
        size_t trailingBytes;
        size_t pagesRead;
        bool cut;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false},   {2, 2, 0, 2, false},         {5, 2, 0, 2, true},
        {3, 2, 1499, 2, true}, {-1, 2, 0, 0, true},         {INT32_MIN, 1, 0, 0, true},
        {INT32_MAX, 3, 10, 3, true}, {1, 3, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageCount);
        FileImage f = MakeFile(7, c.entriesPresent);
        for (int i = 0; i < c.entriesPresent; ++i) PutEntry(f, i, i + 1, "p" + std::to_string(i), 1);
        Put32(f.bytes, 4 + 4, static_cast<uint32_t>(c.pageCount));
        // The trailing 0x41 filler makes a partial entry non-zero.
        f.bytes.resize(f.bytes.size() + c.trailingBytes, 0x41);
        const DecodedSettings d = DecodeSettings(f.bytes.data(), f.bytes.size(), Sources());
        EXPECT_EQ(d.settings.pages.size(), c.pagesRead);
        EXPECT_EQ(d.pageListCut, c.cut);
        EXPECT_FALSE(d.droppedPageEntries);
    }
}

// A stored index that is negative or past the last page falls back to 0. Dropping a page before
// the current one moves the index down by one, and dropping the current page itself gives 0.
TEST(DecodeSettings, TheCurrentIndexFollowsTheKeptPagesAndFallsBackToTheFirst) {
    struct Case {
        int32_t stored;
        bool dropSecond;
        int32_t expected;
    };
    const Case cases[] = {
        {0, false, 0}, {2, false, 2}, {3, false, 0}, {-1, false, 0}, {INT32_MIN, false, 0},
        {2, true, 1},  // the third page moved up into the dropped one's place
        {1, true, 0},  // the current page itself was dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        FileImage f = MakeFile(7, 3);
        PutEntry(f, 0, 1, "one", 1);
        // "CON" is a name the decoder leaves out, as the next test shows.
        PutEntry(f, 1, 2, c.dropSecond ? "CON" : "two", 1);
        PutEntry(f, 2, 3, "three", 1);
        Put32(f.bytes, 4 + 8, static_cast<uint32_t>(c.stored));
        const DecodedSettings d = DecodeSettings(f.bytes.data(), f.bytes.size(), Sources());
        EXPECT_EQ(d.settings.currentPageIndex, c.expected);
        EXPECT_EQ(d.droppedPageEntries, c.dropSecond);
    }
}

TEST(DecodeSettings, LeavesOutPagesWhoseNameCannotBeAFileInTheMemoFolder) {
    struct Case {
        const char* name;
        int32_t txtExtension;
        bool kept;
    };
    const Case cases[] = {
        {"", 1, false},         {"a\\b", 1, false},     {"..\\..\\evil", 0, false},
        {"a/b", 1, false},      {"c:x", 0, false},      {"a*", 1, false},
        {"what?", 1, false},    {"\"q\"", 1, false},    {"<x>", 1, false},
        {"a|b", 1, false},      {".", 0, false},        {"..", 0, false},
        {".", 1, false},        {"CON", 0, false},      {"con", 1, false},
        {"Nul.txt", 0, false},  {"aux.log", 1, false},  {"PRN", 1, false},
        {"COM1", 0, false},     {"com9.x", 0, false},   {"LPT3", 1, false},
        {"CON ", 1, false},
        {"Memo[1]", 1, true},   {"CONSOLE", 1, true},   {"COM10", 1, true},
        {"LPT0", 0, true},      {"COM", 0, true},       {"a.b.c", 0, true},
        {"...x", 0, true},      {"xCON", 1, true},      {"notes", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileImage f = MakeFile(7, 2);
        PutEntry(f, 0, 1, "before", 1);
        PutEntry(f, 1, 2, c.name, 1);
        // Overwrites the txt extension flag at entry offset 204, so each verdict holds with the
        // flag given in its row.
        Put32(f.bytes, f.entry(1) + 204, static_cast<uint32_t>(c.txtExtension));
        const DecodedSettings d = DecodeSettings(f.bytes.data(), f.bytes.size(), Sources());
        EXPECT_EQ(d.settings.pages.size(), c.kept ? 2u : 1u);
        EXPECT_EQ(d.droppedPageEntries, !c.kept);
        // The valid page before the tested one must survive in both cases.
        EXPECT_EQ(std::string(d.settings.pages[0].pageName), "before");
    }
}

// A file cut anywhere: in the prologue, in the header (the page count
// itself cut or not), between entries or inside one. Each cut counts as
// damage and keeps exactly the entries that are whole before it.
TEST(DecodeSettings, EveryCutOfAFileIsDamageAndKeepsTheWholeEntriesBeforeIt) {
    // For every version, each shorter prefix of a three-page file is decoded. Below 4 bytes the
    // result is NotSettings; up to the first entry the header is cut; beyond that the page list is
    // cut. Pages kept are the whole entries before the cut, for example (4051 - 2552) / 1500 = 0
    // in version 7.
    for (int version = 2; version <= 7; ++version) {
        SCOPED_TRACE(version);
        FileImage f = MakeFile(version, 3);
        for (int i = 0; i < 3; ++i) PutEntry(f, i, static_cast<uint32_t>(i + 1), "page" + std::to_string(i), 1);
        const DecodedSettings whole = DecodeSettings(f.bytes.data(), f.bytes.size(), Sources());
        EXPECT_FALSE(whole.Damaged());
        EXPECT_FALSE(whole.headerCut);
        EXPECT_EQ(whole.settings.pages.size(), 3u);

        const size_t entries = f.entry(0);
        const size_t entrySize = static_cast<size_t>(kEntrySize[version - 2]);
        int failures = 0;
        // The scan stops after five failures, so one wrong offset does not flood the output.
        for (size_t cut = 0; cut < f.bytes.size() && failures < 5; ++cut) {
            const DecodedSettings d = DecodeSettings(f.bytes.data(), cut, Sources());
            const size_t wholeEntries = cut < entries ? 0 : (cut - entries) / entrySize;
            const bool inHeader = cut >= 4 && cut < entries;
            const bool ok = d.Damaged() && d.settings.pages.size() == wholeEntries && d.headerCut == inHeader &&
                            (cut < entries || d.pageListCut) &&
                            d.format == (cut < 4 ? SettingsFormat::NotSettings : SettingsFormat::Read);
            EXPECT_TRUE(ok) << "cut at " << cut << ": damaged " << d.Damaged() << ", pages "
                            << d.settings.pages.size() << ", header cut " << d.headerCut << ", list cut "
                            << d.pageListCut;
            if (!ok) ++failures;
            for (size_t i = 0; i < d.settings.pages.size(); ++i)
                if (d.settings.pages[i].pageName != "page" + std::to_string(i)) ++failures;
        }
    }
}

// A first run and a newer version count as undamaged, as does a whole version 7 file with no
// pages. Empty input, a wrong magic and an invalid version are damaged.
TEST(DecodeSettings, OnlyAWholeFileOfAKnownVersionIsUndamaged) {
    struct Case {
        std::vector<uint8_t> bytes;
        bool damaged;
    };
    const FileImage v7 = MakeFile(7, 0);
    const Case cases[] = {
        {{}, true},                                          // empty
        {{'X', 'J', 'K', 7}, true},                          // not a settings file
        {{'_', 'J', 'K', 1}, true},                          // a version no program wrote
        {{'_', 'J', 'K', 0x90}, true},
        {{'_', 'J', 'K', 0}, false},                         // version 0: a first run
        {{'_', 'J', 'K', 9}, false},                         // newer: left alone, the program ends
        {v7.bytes, false},                                   // no pages, whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        EXPECT_EQ(DecodeSettings(c.bytes.data(), c.bytes.size(), Sources()).Damaged(), c.damaged);
    }
}

// Reads little-endian. Any read past the end returns 0 and leaves the reader failed for all later
// reads, a seek past the 6 bytes fails, and a short Text read fails with the first character set
// to NUL.
TEST(ByteReader, StopsAtTheEndAndSaysSo) {
    const uint8_t data[] = {1, 2, 3, 4, 5, 6};
    ByteReader in(data, sizeof data);
    EXPECT_EQ(in.U32(), 0x04030201u);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.U32(), 0u);  // only two bytes left
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(in.U8(), 0);    // stays failed
    ByteReader seek(data, sizeof data);
    seek.Seek(7);
    EXPECT_FALSE(seek.ok());
    char text[4];
    ByteReader shortText(data, 2);
    shortText.Text(text, sizeof text);
    EXPECT_FALSE(shortText.ok());
    EXPECT_EQ(text[0], 0);
}

// -2 is written as fe ff ff ff. The next U32 has one byte left, so it fails without writing that
// byte, and the guard byte after the buffer stays 9. Text writes at most width-1 characters plus a
// NUL, so "abcdef" in 4 bytes becomes "abc".
TEST(ByteWriter, NeverWritesPastItsBuffer) {
    uint8_t data[6] = {9, 9, 9, 9, 9, 9};
    ByteWriter out(data, 5);
    out.I32(-2);
    EXPECT_TRUE(out.ok());
    out.U32(7);
    EXPECT_FALSE(out.ok());
    EXPECT_EQ(data[4], 9);
    EXPECT_EQ(data[5], 9);
    EXPECT_EQ(data[0], 0xfe);
    uint8_t field[4];
    ByteWriter text(field, sizeof field);
    text.Text("abcdef", 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(field)), "abc");
}

}  // namespace
