// The bytes of the Win32 font and placement structures as plain records,
// for the page records and the settings file. Pure: no Windows headers;
// common/records_win.h converts them to and from LOGFONTA and WINDOWPLACEMENT.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kFaceNameSize = 32;      // LF_FACESIZE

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
