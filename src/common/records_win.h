// Conversions between the pure font and placement records of the settings
// and page records and their Win32 structures, member by member.
#pragma once
#include <windows.h>

#include "common/records.h"

#include <cstring>

// These checks only catch a size mismatch; the conversions below copy member by member, so field
// order need not match between record and structure.
static_assert(sizeof(LOGFONTA) == sizeof(LogFontRecord), "LOGFONTA and its record differ");
static_assert(sizeof(WINDOWPLACEMENT) == sizeof(PlacementRecord), "WINDOWPLACEMENT and its record differ");

inline LOGFONTA ToLogFontA(const LogFontRecord& r) {
    LOGFONTA f = {};
    f.lfHeight = r.height;
    f.lfWidth = r.width;
    f.lfEscapement = r.escapement;
    f.lfOrientation = r.orientation;
    f.lfWeight = r.weight;
    f.lfItalic = r.italic;
    f.lfUnderline = r.underline;
    f.lfStrikeOut = r.strikeOut;
    f.lfCharSet = r.charSet;
    f.lfOutPrecision = r.outPrecision;
    f.lfClipPrecision = r.clipPrecision;
    f.lfQuality = r.quality;
    f.lfPitchAndFamily = r.pitchAndFamily;
    // The face name is copied as all 32 bytes and its last byte forced to NUL, so a record read
    // from a file without a terminator still gives a terminated LOGFONTA name.
    std::memcpy(f.lfFaceName, r.faceName, LF_FACESIZE);
    f.lfFaceName[LF_FACESIZE - 1] = 0;
    return f;
}

inline LogFontRecord FromLogFontA(const LOGFONTA& f) {
    LogFontRecord r;
    r.height = f.lfHeight;
    r.width = f.lfWidth;
    r.escapement = f.lfEscapement;
    r.orientation = f.lfOrientation;
    r.weight = f.lfWeight;
    r.italic = f.lfItalic;
    r.underline = f.lfUnderline;
    r.strikeOut = f.lfStrikeOut;
    r.charSet = f.lfCharSet;
    r.outPrecision = f.lfOutPrecision;
    r.clipPrecision = f.lfClipPrecision;
    r.quality = f.lfQuality;
    r.pitchAndFamily = f.lfPitchAndFamily;
    std::memcpy(r.faceName, f.lfFaceName, LF_FACESIZE);
    // The same forced terminator in this direction, so a stored name is always NUL-terminated even
    // when the LOGFONTA's was not.
    r.faceName[LF_FACESIZE - 1] = 0;
    return r;
}

inline WINDOWPLACEMENT ToWindowPlacement(const PlacementRecord& r) {
    WINDOWPLACEMENT p = {};
    // The length field is carried over as stored rather than set to sizeof(WINDOWPLACEMENT), so a
    // record keeps whatever length it held.
    p.length = r.length;
    p.flags = r.flags;
    p.showCmd = r.showCmd;
    p.ptMinPosition = {r.minX, r.minY};
    p.ptMaxPosition = {r.maxX, r.maxY};
    p.rcNormalPosition = {r.normalLeft, r.normalTop, r.normalRight, r.normalBottom};
    return p;
}

inline PlacementRecord FromWindowPlacement(const WINDOWPLACEMENT& p) {
    PlacementRecord r;
    r.length = p.length;
    r.flags = p.flags;
    r.showCmd = p.showCmd;
    r.minX = p.ptMinPosition.x;
    r.minY = p.ptMinPosition.y;
    r.maxX = p.ptMaxPosition.x;
    r.maxY = p.ptMaxPosition.y;
    r.normalLeft = p.rcNormalPosition.left;
    r.normalTop = p.rcNormalPosition.top;
    r.normalRight = p.rcNormalPosition.right;
    r.normalBottom = p.rcNormalPosition.bottom;
    return r;
}
