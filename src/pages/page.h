// The record of one memo page and the value types it shares with the
// settings file. Pure: no Windows headers; settings/records_win.h converts
// the font and placement records to and from LOGFONTA and WINDOWPLACEMENT.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kPageNameSize = 64;      // 63 characters and the NUL
constexpr size_t kFaceNameSize = 32;      // LF_FACESIZE
constexpr size_t kNamePrefixSize = 32;    // NewPageNamePrefix
constexpr size_t kFindTextSize = 128;     // FindText, ReplaceText

// The bytes of a LOGFONTA, member by member.
struct LogFontRecord {
    int32_t height = 0;
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    char faceName[kFaceNameSize] = {};
};
static_assert(sizeof(LogFontRecord) == 60, "a LOGFONTA is 60 bytes");

// The members of a WINDOWPLACEMENT (its length field included).
struct PlacementRecord {
    uint32_t length = 0;
    uint32_t flags = 0;
    uint32_t showCmd = 0;
    int32_t minX = 0, minY = 0;
    int32_t maxX = 0, maxY = 0;
    int32_t normalLeft = 0, normalTop = 0, normalRight = 0, normalBottom = 0;
};
static_assert(sizeof(PlacementRecord) == 44, "a WINDOWPLACEMENT is 44 bytes");

// One page. The record is the same 1,500-byte block that a page entry of
// JK.ini holds: the fields fill the first 224 bytes and the rest is kept
// zero, room for fields to come.
struct Page {
    uint32_t pageNumber = 0;
    char pageName[kPageNameSize] = {};
    uint32_t shadowNumber = 0;   // set only by upgrading an old JK.ini
    char shadowName[kPageNameSize] = {};
    LogFontRecord pageFont;
    int32_t tabWidth = 0;
    int32_t wordWrap = 0;        // 0 or 1
    int32_t txtExtension = 0;    // 0 or 1: the file name ends in ".txt"
    int32_t selStart = 0;
    int32_t selEnd = 0;
    int32_t scrollPos = 0;
    int32_t urlDetect = 0;       // 0 or 1
    uint8_t reserved[1276] = {};
};
static_assert(sizeof(Page) == 1500, "a page record is 1,500 bytes");
