// The record of one memo page and the defaults new pages take. Pure: no
// Windows headers; the font record converts through common/records_win.h.
#pragma once
#include <cstddef>
#include <cstdint>

#include "common/records.h"

constexpr size_t kPageNameSize = 64;      // 63 characters and the NUL
constexpr size_t kNamePrefixSize = 32;    // NewPageNamePrefix
constexpr size_t kFindTextSize = 128;     // FindText, ReplaceText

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

// The defaults of a new page, edited by the default page settings dialog.
struct NewPageDefaults {
    char namePrefix[kNamePrefixSize] = {};
    int32_t txtExtension = 0;
    int32_t tabWidth = 0;
    int32_t wordWrap = 0;
    int32_t urlDetect = 0;
    LogFontRecord pageFont;
};
