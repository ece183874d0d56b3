/*
 * Decodes and encodes the binary settings file through a table of field offsets with one row per
 * format version. DecodeSettings checks the four-byte prologue and applies the upgrade defaults
 * first. It then copies the version's header into a zero-padded buffer and reads it with
 * ReadHeader at that row's offsets. Each page entry gets its own bounded ByteReader over the
 * caller's data. EncodeSettings always writes version 7, seeking to each field's offset in the
 * last table row inside a zero-filled buffer. The static_asserts tie the table rows to the record
 * sizes, so a change to either fails the build.
 */
#include "settings/settingsfile.h"

#include "shell/version.h"

#include "pages/pagenames.h"
#include "settings/bytes.h"

#include <cstring>

namespace {

// Marks a field the version lacks; the Read helpers return without touching the field, so the
// value set by ApplyUpgradeDefaults or the member initializer stays.
constexpr int kNone = -1;

// Offsets of every header field, one row per format version. Fields keep
// the size and type of version 7 in every version.
constexpr HeaderLayout kLayouts[] = {
    // version, header, entry,
    //   programVersion, pageCount, currentPageIndex, windowPlacement,
    //   topmost, shade, menuBar, toolBar, newPageButton,
    //   tab, pageListButton, grepBar, historyBar, findBar,
    //   findText, replaceText, statusBar, dialogFileNew, dialogPageDelete,
    //   trayIcon, autoLoadWndPos, autoSaveWndPos, pageRing, watchClip,
    //   autoImeOn, autoCopyMode, autoLoadCurPos, caseSensitive, searchByWord,
    //   ownWatch, clipHist, directPaste, crlfAfterPaste,
    //   namePrefix, txtExtension, tabWidth, wordWrap, urlDetect, pageFont
    {2, 80, 140,
     kNone, 72, 76, 0,
     44, 48, 52, 56, 60,
     kNone, kNone, kNone, kNone, kNone,
     kNone, kNone, 64, kNone, kNone,
     68, kNone, kNone, kNone, kNone,
     kNone, kNone, kNone, kNone, kNone,
     kNone, kNone, kNone, kNone,
     kNone, kNone, kNone, kNone, kNone, kNone},
    {3, 420, 140,
     kNone, 348, 352, 0,
     44, 48, 52, 56, 60,
     kNone, kNone, kNone, kNone, 64,
     68, 196, 324, kNone, kNone,
     328, 332, 336, kNone, kNone,
     340, 344, kNone, kNone, kNone,
     kNone, kNone, kNone, kNone,
     kNone, kNone, kNone, kNone, kNone, kNone},
    {4, 420, 208,
     kNone, 348, 352, 0,
     44, 48, 52, 56, 60,
     kNone, kNone, 392, 384, 64,
     68, 196, 324, kNone, kNone,
     328, 332, 336, 356, 388,
     340, 344, kNone, 360, 364,
     368, 372, 376, 380,
     kNone, kNone, kNone, kNone, kNone, kNone},
    {5, 2548, 208,
     kNone, 0, 4, 8,
     52, 56, 60, 64, 68,
     kNone, kNone, 72, 76, 80,
     84, 212, 340, kNone, kNone,
     344, 348, 352, 356, 360,
     364, 368, kNone, 372, 376,
     380, 384, 388, 392,
     396, 428, 432, 436, kNone, 440},
    {6, 2548, 1500,
     kNone, 0, 4, 8,
     52, 56, 60, 64, 68,
     512, 508, 72, 76, 80,
     84, 212, 340, kNone, kNone,
     344, 348, 352, 356, 360,
     364, 368, 504, 372, 376,
     380, 384, 388, 392,
     396, 428, 432, 436, 500, 440},
    {7, 2548, 1500,
     0, 4, 8, 12,
     56, 60, 64, 68, 72,
     76, 80, 84, 88, 92,
     96, 224, 352, 356, 360,
     364, 368, 372, 376, 380,
     384, 388, 392, 396, 400,
     404, 408, 412, 416,
     420, 452, 456, 460, 464, 468},
};
// EncodeSettings writes at these offsets, counted from after the four-byte prologue; this must
// remain the version-7 row, which the next assert checks by its sizes.
constexpr const HeaderLayout& kV7 = kLayouts[5];

// The version-7 header is packed: each field starts where the one before it
// ends, and the reserved tail runs to the end of the header.
static_assert(kV7.headerSize == kHeaderSizeV7 && kV7.pageEntrySize == kPageEntrySizeV7);
// 12 + 44 = 56: the placement record must stay eleven 4-byte fields.
static_assert(kV7.windowPlacement + sizeof(PlacementRecord) == kV7.showTopmost);
// 96 + 128 = 224, so each find text field is 128 bytes.
static_assert(kV7.findText + kFindTextSize == kV7.replaceText);
static_assert(kV7.replaceText + kFindTextSize == kV7.showStatusBar);
// 420 + 32 = 452: the name prefix field is 32 bytes.
static_assert(kV7.namePrefix + kNamePrefixSize == kV7.defaultTxtExtension);
// 468 + 60 + 2020 = 2548 holds only while LogFontRecord is 60 bytes (five int32, eight bytes, a
// 32-byte face name).
static_assert(kV7.defaultPageFont + sizeof(LogFontRecord) + 2020 == kHeaderSizeV7);
// The older headers end where their last field ends.
static_assert(kLayouts[0].pageCount + 8 == kLayouts[0].headerSize);
// Version 3 ends with PageCount and CurrentPageIndex (8 bytes) followed by 64 more bytes: 348 + 72
// = 420.
static_assert(kLayouts[1].pageCount + 8 + 64 == kLayouts[1].headerSize);
// 392 + 4 + 24 = 420.
static_assert(kLayouts[2].showGrepBar + 4 + 24 == kLayouts[2].headerSize);
// The version-6 fields sit at scattered offsets, so only an upper bound is checked: 512 + 4 ≤
// 2548.
static_assert(kLayouts[4].showTab + 4 <= kLayouts[4].headerSize);

// The page entries: 140 bytes in versions 2 and 3, the first 208 bytes of
// the version-7 layout in 4 and 5, 1,500 bytes (all of it) in 6 and 7.
constexpr size_t kEntrySizeShort = 140;
// Number 4, name 64, shadow number 4, shadow name 64, font 60, then three int32: 208 bytes;
// dropping the shadow pair gives 140.
constexpr size_t kEntrySizeMiddle = 208;
// 208 plus selStart, selEnd, scrollPos and urlDetect (16 bytes) makes 224.
constexpr size_t kEntryFieldsEnd = 224;  // the version-7 fields end here
static_assert(kLayouts[0].pageEntrySize == kEntrySizeShort && kLayouts[1].pageEntrySize == kEntrySizeShort);
static_assert(kLayouts[2].pageEntrySize == kEntrySizeMiddle && kLayouts[3].pageEntrySize == kEntrySizeMiddle);
// 224 + 1276 reserved bytes = 1500.
static_assert(kEntryFieldsEnd + sizeof(Page::reserved) == kPageEntrySizeV7);

// Any nonzero value becomes 1, for example 0xFFFFFFFF read as -1 becomes 1; it is used on both
// reading and writing.
int32_t Flag(int32_t value) { return value != 0 ? 1 : 0; }

// The field order must match WriteFont byte for byte: 20 bytes of int32, 8 single bytes, then the
// face name field, 60 bytes in all.
void ReadFont(ByteReader& in, LogFontRecord& font) {
    font.height = in.I32();
    font.width = in.I32();
    font.escapement = in.I32();
    font.orientation = in.I32();
    font.weight = in.I32();
    font.italic = in.U8();
    font.underline = in.U8();
    font.strikeOut = in.U8();
    font.charSet = in.U8();
    font.outPrecision = in.U8();
    font.clipPrecision = in.U8();
    font.quality = in.U8();
    font.pitchAndFamily = in.U8();
    in.Text(font.faceName, kFaceNameSize);
}

void WriteFont(ByteWriter& out, const LogFontRecord& font) {
    out.I32(font.height);
    out.I32(font.width);
    out.I32(font.escapement);
    out.I32(font.orientation);
    out.I32(font.weight);
    out.U8(font.italic);
    out.U8(font.underline);
    out.U8(font.strikeOut);
    out.U8(font.charSet);
    out.U8(font.outPrecision);
    out.U8(font.clipPrecision);
    out.U8(font.quality);
    out.U8(font.pitchAndFamily);
    out.Text(font.faceName, kFaceNameSize);
}

// Reads 44 bytes in the same order WritePlacement writes them.
void ReadPlacement(ByteReader& in, PlacementRecord& p) {
    p.length = in.U32();
    p.flags = in.U32();
    p.showCmd = in.U32();
    p.minX = in.I32();
    p.minY = in.I32();
    p.maxX = in.I32();
    p.maxY = in.I32();
    p.normalLeft = in.I32();
    p.normalTop = in.I32();
    p.normalRight = in.I32();
    p.normalBottom = in.I32();
}

void WritePlacement(ByteWriter& out, const PlacementRecord& p) {
    out.U32(p.length);
    out.U32(p.flags);
    out.U32(p.showCmd);
    out.I32(p.minX);
    out.I32(p.minY);
    out.I32(p.maxX);
    out.I32(p.maxY);
    out.I32(p.normalLeft);
    out.I32(p.normalTop);
    out.I32(p.normalRight);
    out.I32(p.normalBottom);
}

// Reads the field at `offset` when the version has it; leaves it otherwise.
void ReadInt(ByteReader& in, int offset, int32_t& field) {
    // An absent field keeps its prior value instead of reading as 0.
    if (offset == kNone) return;
    // Offsets come from the layout row and fall inside the header buffer, which is exactly
    // headerSize long.
    in.Seek(static_cast<size_t>(offset));
    field = in.I32();
}
void ReadFlag(ByteReader& in, int offset, int32_t& field) {
    if (offset == kNone) return;
    ReadInt(in, offset, field);
    // Normalised after the read, so a stored 5 reads as 1.
    field = Flag(field);
}
void ReadText(ByteReader& in, int offset, char* field, size_t width) {
    if (offset == kNone) return;
    in.Seek(static_cast<size_t>(offset));
    in.Text(field, width);
}

// The header's fields, read from a buffer of exactly the version's header
// size (a short file has already been padded with zeros).
void ReadHeader(ByteReader& in, const HeaderLayout& l, Settings& s) {
    // The placement has no single-int helper; its eleven fields are read in a row from this
    // offset.
    if (l.windowPlacement != kNone) {
        in.Seek(static_cast<size_t>(l.windowPlacement));
        ReadPlacement(in, s.windowPlacement);
    }
    ReadFlag(in, l.showTopmost, s.showTopmost);
    ReadFlag(in, l.showWindowShade, s.options.showWindowShade);
    ReadFlag(in, l.showMenuBar, s.showMenuBar);
    ReadFlag(in, l.showToolBar, s.showToolBar);
    ReadFlag(in, l.showNewPageButton, s.showNewPageButton);
    // Versions 2 to 5 have no tab field, so showTab keeps the 1 that ApplyUpgradeDefaults gave it.
    ReadFlag(in, l.showTab, s.options.showTab);
    ReadFlag(in, l.showPageListButton, s.showPageListButton);
    ReadFlag(in, l.showHistoryBar, s.showHistoryBar);
    ReadFlag(in, l.showFindBar, s.showFindBar);
    ReadText(in, l.findText, s.findText, kFindTextSize);
    ReadText(in, l.replaceText, s.replaceText, kFindTextSize);
    ReadFlag(in, l.showStatusBar, s.showStatusBar);
    ReadFlag(in, l.showDialogFileNew, s.options.showDialogFileNew);
    ReadFlag(in, l.showDialogPageDelete, s.options.showDialogPageDelete);
    ReadFlag(in, l.showTrayIcon, s.showTrayIcon);
    ReadFlag(in, l.showAutoLoadWndPos, s.options.showAutoLoadWndPos);
    ReadFlag(in, l.showAutoSaveWndPos, s.options.showAutoSaveWndPos);
    ReadFlag(in, l.pageRing, s.options.pageRing);
    ReadFlag(in, l.watchClip, s.options.toolWatchClip);
    ReadFlag(in, l.autoImeOn, s.options.toolAutoImeOn);
    // Read as a plain int, not a flag, so values other than 0 and 1 survive; version 2 lacks it
    // and gets 1 from the defaults.
    ReadInt(in, l.autoCopyMode, s.options.autoCopyMode);
    ReadFlag(in, l.autoLoadCurPos, s.options.toolAutoLoadCurPos);
    ReadFlag(in, l.findCaseSensitive, s.options.findCaseSensitive);
    ReadFlag(in, l.findSearchByWord, s.options.findSearchByWord);
    ReadFlag(in, l.chOwnWatch, s.options.chOwnWatch);
    ReadFlag(in, l.chClipHist, s.options.chClipHist);
    ReadFlag(in, l.chDirectPaste, s.options.chDirectPaste);
    ReadFlag(in, l.chCrlfAfterPaste, s.options.chCrlfAfterPaste);
    NewPageDefaults& d = s.newPageDefaults;
    ReadText(in, l.namePrefix, d.namePrefix, kNamePrefixSize);
    ReadFlag(in, l.defaultTxtExtension, d.txtExtension);
    ReadInt(in, l.defaultTabWidth, d.tabWidth);
    ReadFlag(in, l.defaultWordWrap, d.wordWrap);
    ReadFlag(in, l.defaultUrlDetect, d.urlDetect);
    // In versions 2 to 4 the font is absent and stays the UI font copied in by
    // ApplyUpgradeDefaults.
    if (l.defaultPageFont != kNone) {
        in.Seek(static_cast<size_t>(l.defaultPageFont));
        ReadFont(in, d.pageFont);
    }
}

// One page entry from exactly entrySize bytes.
Page ReadPageEntry(ByteReader& in, size_t entrySize) {
    // Page's initializers supply every field that a shorter entry does not hold.
    Page page;
    page.pageNumber = in.U32();
    in.Text(page.pageName, kPageNameSize);
    // A 140-byte entry: 4 + 64 + 60 + 12 bytes, with the font directly after the name.
    if (entrySize == kEntrySizeShort) {
        // Versions 2 and 3 knew no shadow fields: the upgrade fills them
        // with copies of the number and the name.
        ReadFont(in, page.pageFont);
        page.shadowNumber = page.pageNumber;
        std::memcpy(page.shadowName, page.pageName, kPageNameSize);
    } else {
        page.shadowNumber = in.U32();
        in.Text(page.shadowName, kPageNameSize);
        ReadFont(in, page.pageFont);
    }
    page.tabWidth = in.I32();
    page.wordWrap = Flag(in.I32());
    page.txtExtension = Flag(in.I32());
    // Only 1,500-byte entries (versions 6 and 7) hold these four fields; 208-byte entries keep the
    // Page initializers for them.
    if (entrySize == kPageEntrySizeV7) {
        page.selStart = in.I32();
        page.selEnd = in.I32();
        page.scrollPos = in.I32();
        page.urlDetect = Flag(in.I32());
    }
    return page;
}

// Clears all width bytes, then copies at most width - 1 characters, so dest always ends in a NUL.
// For example, width 4 and "abcdef" give "abc" and a NUL. Width must be at least 1.
void CopyText(char* dest, size_t width, const char* source) {
    std::memset(dest, 0, width);
    size_t length = 0;
    while (length < width - 1 && source[length] != 0) ++length;
    std::memcpy(dest, source, length);
}

}  // namespace

// A linear search over the six rows; versions 0, 1, negative or above 7 find none.
const HeaderLayout* LayoutOfVersion(int version) {
    for (const HeaderLayout& layout : kLayouts)
        if (layout.version == version) return &layout;
    return nullptr;
}

// The thresholds cascade: a file of version v gets every block whose bound is at least v. Version
// 3 gets the ≤3 through ≤6 blocks but not the ≤2 one. Version 6 gets only the dialog flags.
void ApplyUpgradeDefaults(Settings& s, int fileVersion, const UpgradeSources& sources) {
    if (fileVersion <= 2) {
        s.options.showAutoLoadWndPos = 0;
        s.options.showAutoSaveWndPos = 0;
        s.options.autoCopyMode = 1;
    }
    if (fileVersion <= 3) {
        s.options.chClipHist = 1;
        s.options.chCrlfAfterPaste = 1;
    }
    if (fileVersion <= 4) {
        NewPageDefaults& d = s.newPageDefaults;
        // A null prefix is treated as empty.
        CopyText(d.namePrefix, kNamePrefixSize, sources.namePrefix ? sources.namePrefix : "");
        d.txtExtension = 1;
        d.tabWidth = 4;
        d.wordWrap = 0;
        d.pageFont = sources.uiFont;
        // Forces a NUL at the end of the face name in case the system font's name filled its
        // field.
        d.pageFont.faceName[kFaceNameSize - 1] = 0;
    }
    if (fileVersion <= 5) s.options.showTab = 1;
    if (fileVersion <= 6) {
        s.options.showDialogFileNew = 1;
        s.options.showDialogPageDelete = 1;
    }
}

DecodedSettings DecodeSettings(const void* data, size_t size, const UpgradeSources& sources) {
    DecodedSettings result;
    ByteReader file(data, size);
    char magic[3];
    // On a file shorter than 3 bytes, Bytes zero-fills magic and clears ok, which the check below
    // treats as NotSettings.
    file.Bytes(magic, sizeof magic);
    // Read as signed: a byte of 0x80 or above is negative, passes the > 7 test, finds no layout
    // and gives InvalidVersion.
    const int8_t version = file.I8();
    if (!file.ok() || std::memcmp(magic, "_JK", 3) != 0) {
        result.format = SettingsFormat::NotSettings;
        return result;
    }
    result.version = version;
    if (version > kSettingsVersion) {
        result.format = SettingsFormat::NewerVersion;
        return result;
    }
    Settings& s = result.settings;
    // Applied before any field is read, so the fields a version lacks keep these values;
    // InvalidVersion results also carry them.
    ApplyUpgradeDefaults(s, version, sources);
    if (version == 0) {
        result.format = SettingsFormat::FirstRun;
        return result;
    }
    const HeaderLayout* layout = LayoutOfVersion(version);
    if (layout == nullptr) {
        result.format = SettingsFormat::InvalidVersion;
        return result;
    }
    result.format = SettingsFormat::Read;

    // The header as the program of that version read it: cleared, then
    // filled with what the file holds.
    const size_t headerSize = static_cast<size_t>(layout->headerSize);
    // Zero-filled, so the bytes a short file lacks read as 0 rather than failing the reads.
    std::vector<uint8_t> header(headerSize, 0);
    const size_t present = file.Remaining() < headerSize ? file.Remaining() : headerSize;
    file.Bytes(header.data(), present);
    if (present < headerSize) {
        result.headerCut = true;
        // For example, a version-7 file of 1,000 bytes fills 996 of the 2,548 header bytes. The
        // seek leaves nothing remaining, so any page count above 0 stops the loop at once with
        // pageListCut.
        file.Seek(size);  // nothing follows a short header
    }

    // A second reader over the padded copy: every layout offset lies inside it.
    ByteReader in(header.data(), header.size());
    ReadHeader(in, *layout, s);
    // Start at 0, so a cut header that lacks these fields yields no pages.
    int32_t pageCount = 0, currentIndex = 0;
    ReadInt(in, layout->pageCount, pageCount);
    ReadInt(in, layout->currentPageIndex, currentIndex);

    const size_t entrySize = static_cast<size_t>(layout->pageEntrySize);
    if (pageCount < 0) {
        result.pageListCut = true;
        pageCount = 0;
    }
    // Room for the entries the file really holds (a damaged count may claim
    // more): each is 1.5 KB, and grown one by one a long list is copied
    // over and over.
    const size_t entriesHeld = entrySize > 0 ? file.Remaining() / entrySize : 0;
    // Reserves the smaller of the claimed count and what fits. For example, a count of 1,000,000
    // with 3,000 bytes left in version 7 reserves 2.
    s.pages.reserve(static_cast<size_t>(pageCount) < entriesHeld ? static_cast<size_t>(pageCount) : entriesHeld);
    int32_t keptCurrent = -1;
    for (int32_t i = 0; i < pageCount; ++i) {
        // Each iteration checks first, so a partial last entry is never read.
        if (file.Remaining() < entrySize) {
            result.pageListCut = true;
            break;
        }
        // The entry reader sees only entrySize bytes of the caller's data at the file's cursor;
        // the Skip then moves that cursor past the entry.
        ByteReader entry(static_cast<const uint8_t*>(data) + file.Position(), entrySize);
        file.Skip(entrySize);
        Page page = ReadPageEntry(entry, entrySize);
        // A rejected entry is dropped, but i still counts file entries, so later indexes are
        // unaffected.
        if (ValidatePageName(page.pageName, page.txtExtension) != PageNameCheck::Ok) {
            result.droppedPageEntries = true;
            continue;
        }
        // Maps the file index to the kept list. If entry 0 is dropped and CurrentPageIndex is 2,
        // the page is kept at index 1.
        if (i == currentIndex) keptCurrent = static_cast<int32_t>(s.pages.size());
        s.pages.push_back(page);
    }
    // An empty list selects nothing (-1). A stored index out of range or naming a dropped entry
    // falls back to the first page.
    if (s.pages.empty())
        s.currentPageIndex = -1;
    else
        s.currentPageIndex = keptCurrent >= 0 ? keptCurrent : 0;
    return result;
}

std::vector<uint8_t> EncodeSettings(const Settings& s) {
    // Prologue, header and entries. For example, three pages give 4 + 2548 + 3 × 1500 = 7052
    // bytes.
    const size_t size = kSettingsPrologueSize + kHeaderSizeV7 + kPageEntrySizeV7 * s.pages.size();
    // Zeroed up front, so the reserved bytes and any field not written stay 0.
    std::vector<uint8_t> bytes(size, 0);
    ByteWriter out(bytes.data(), bytes.size());
    out.Bytes("_JK", 3);
    out.I8(kSettingsVersion);

    // The header, field by field at its version-7 offset; reserved bytes
    // and the grep-bar field stay zero.
    const auto at = [&](int offset) { out.Seek(kSettingsPrologueSize + static_cast<size_t>(offset)); };
    // Seeks to the field's offset and writes it normalised to 0 or 1.
    const auto flag = [&](int offset, int32_t value) { at(offset); out.I32(Flag(value)); };
    const HeaderLayout& l = kV7;
    at(l.programVersion);
    out.I32(ProgramVersion);
    at(l.pageCount);
    // The count always equals the number of entries written below; currentPageIndex is written
    // unchecked.
    out.I32(static_cast<int32_t>(s.pages.size()));
    at(l.currentPageIndex);
    out.I32(s.currentPageIndex);
    at(l.windowPlacement);
    WritePlacement(out, s.windowPlacement);
    flag(l.showTopmost, s.showTopmost);
    flag(l.showWindowShade, s.options.showWindowShade);
    flag(l.showMenuBar, s.showMenuBar);
    flag(l.showToolBar, s.showToolBar);
    flag(l.showNewPageButton, s.showNewPageButton);
    flag(l.showTab, s.options.showTab);
    flag(l.showPageListButton, s.showPageListButton);
    // The grep-bar field has no Settings member and is always written as 0.
    flag(l.showGrepBar, 0);
    flag(l.showHistoryBar, s.showHistoryBar);
    flag(l.showFindBar, s.showFindBar);
    at(l.findText);
    out.Text(s.findText, kFindTextSize);
    at(l.replaceText);
    out.Text(s.replaceText, kFindTextSize);
    flag(l.showStatusBar, s.showStatusBar);
    flag(l.showDialogFileNew, s.options.showDialogFileNew);
    flag(l.showDialogPageDelete, s.options.showDialogPageDelete);
    flag(l.showTrayIcon, s.showTrayIcon);
    flag(l.showAutoLoadWndPos, s.options.showAutoLoadWndPos);
    flag(l.showAutoSaveWndPos, s.options.showAutoSaveWndPos);
    flag(l.pageRing, s.options.pageRing);
    flag(l.watchClip, s.options.toolWatchClip);
    flag(l.autoImeOn, s.options.toolAutoImeOn);
    at(l.autoCopyMode);
    // Written raw, as ReadInt reads it.
    out.I32(s.options.autoCopyMode);
    flag(l.autoLoadCurPos, s.options.toolAutoLoadCurPos);
    flag(l.findCaseSensitive, s.options.findCaseSensitive);
    flag(l.findSearchByWord, s.options.findSearchByWord);
    flag(l.chOwnWatch, s.options.chOwnWatch);
    flag(l.chClipHist, s.options.chClipHist);
    flag(l.chDirectPaste, s.options.chDirectPaste);
    flag(l.chCrlfAfterPaste, s.options.chCrlfAfterPaste);
    const NewPageDefaults& d = s.newPageDefaults;
    at(l.namePrefix);
    out.Text(d.namePrefix, kNamePrefixSize);
    flag(l.defaultTxtExtension, d.txtExtension);
    at(l.defaultTabWidth);
    out.I32(d.tabWidth);
    flag(l.defaultWordWrap, d.wordWrap);
    flag(l.defaultUrlDetect, d.urlDetect);
    at(l.defaultPageFont);
    WriteFont(out, d.pageFont);

    // The first entry starts at 4 + 2548 = 2552.
    size_t entryStart = kSettingsPrologueSize + kHeaderSizeV7;
    for (const Page& page : s.pages) {
        // Each entry's fields fill only 224 of its 1,500 bytes, so each iteration seeks to the
        // entry's start.
        out.Seek(entryStart);
        out.U32(page.pageNumber);
        out.Text(page.pageName, kPageNameSize);
        out.U32(page.shadowNumber);
        out.Text(page.shadowName, kPageNameSize);
        WriteFont(out, page.pageFont);
        out.I32(page.tabWidth);
        out.I32(Flag(page.wordWrap));
        out.I32(Flag(page.txtExtension));
        out.I32(page.selStart);
        out.I32(page.selEnd);
        out.I32(page.scrollPos);
        out.I32(Flag(page.urlDetect));
        // The reserved rest of the entry stays zero.
        entryStart += kPageEntrySizeV7;
    }
    if (!out.ok()) bytes.clear();  // cannot happen: the buffer was sized for it
    // An empty vector signals failure; WriteSettingsFile checks for it before saving.
    return bytes;
}
