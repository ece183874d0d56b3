/*
 * Finds what follows the program name on a command line, detects switches in it, and cuts a path
 * into fixed-size drive, folder, name and extension fields. ParseSwitches takes CommandLineTail's
 * result, and SplitPath copies each part through CopyPart.
 */
#include "common/cmdline.h"

#include <cstring>

const char* CommandLineTail(const char* commandLine) {
    // Read as unsigned so that bytes above 127 count as name characters, not as blanks or
    // controls.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(commandLine);
    if (*p == '"') {
        ++p;
        while (*p && *p != '"') ++p;
        if (*p == '"') ++p;
    } else {
        while (*p > ' ') ++p;
    }
    while (*p >= 1 && *p <= ' ') ++p;
    return reinterpret_cast<const char*>(p);
}

Switches ParseSwitches(const char* tail) {
    Switches s;
    s.tray = std::strstr(tail, "/tray") != nullptr;
    s.notray = std::strstr(tail, "/notray") != nullptr;
    s.hide = std::strstr(tail, "/hide") != nullptr;
    return s;
}

static void CopyPart(char* dest, const char* begin, const char* end) {
    size_t n = static_cast<size_t>(end - begin);
    // Cuts each part to kPathSize - 1 bytes so the zero still fits.
    if (n >= kPathSize) n = kPathSize - 1;
    std::memcpy(dest, begin, n);
    dest[n] = '\0';
}

PathParts SplitPath(const char* path) {
    PathParts parts;
    const char* end = path + std::strlen(path);
    const char* p = path;
    if (path[0] != '\0' && path[1] == ':') {
        CopyPart(parts.drive, path, path + 2);
        p = path + 2;
    }
    const char* lastSep = nullptr;
    for (const char* q = p; q < end; ++q)
        if (*q == '\\' || *q == '/') lastSep = q;
    const char* nameStart = lastSep ? lastSep + 1 : p;
    CopyPart(parts.dir, p, nameStart);
    // Searched from nameStart, so a dot in a folder name is never taken: C:\a.b\file has an empty
    // extension.
    const char* dot = std::strrchr(nameStart, '.');
    const char* nameEnd = dot ? dot : end;
    CopyPart(parts.name, nameStart, nameEnd);
    CopyPart(parts.ext, nameEnd, end);
    return parts;
}
