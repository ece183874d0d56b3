#include "pages/pagenames.h"

#include "pages/page.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

uint32_t NextPageNumber(const uint32_t* numbers, size_t count) {
    // Sorted, the k-th smallest number is k until the first gap. A number
    // carried twice or a 0 (both only from a damaged or hand-made JK.ini)
    // must not hide a gap or hand out a number in use, so those are
    // skipped rather than counted.
    std::vector<uint32_t> sorted(numbers, numbers + count);
    std::sort(sorted.begin(), sorted.end());
    uint32_t candidate = 1;
    for (uint32_t number : sorted) {
        if (number < candidate) continue;  // 0 or a repeat
        if (number != candidate) break;
        ++candidate;
    }
    return candidate;
}

std::string PageFilePath(const std::string& programFolder, const char* pageName, int txtExtension) {
    std::string path = programFolder;
    path += "memo\\";
    path += pageName;
    if (txtExtension == 1) path += ".txt";
    return path;
}

std::string MakeNewPageName(const std::string& programFolder, const char* prefix, int txtExtension,
                            const std::function<bool(const std::string& path)>& exists) {
    const std::string cutPrefix(prefix, strnlen(prefix, kNamePrefixSize - 1));
    std::string name;
    for (int n = 1; n < INT_MAX; ++n) {
        name = cutPrefix + "[" + std::to_string(n) + "]";
        if (!exists(PageFilePath(programFolder, name.c_str(), txtExtension))) break;
    }
    return name;
}

namespace {

bool EqualsNoCase(const char* a, size_t length, const char* b) {
    if (std::strlen(b) != length) return false;
    for (size_t i = 0; i < length; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

bool IsReservedFileName(const char* fileName) {
    if (std::strcmp(fileName, ".") == 0 || std::strcmp(fileName, "..") == 0) return true;
    // Windows resolves a device name before the first dot, with trailing
    // spaces ignored: "con", "NUL.txt" and "com1 .log" are all devices.
    size_t base = std::strcspn(fileName, ".");
    while (base > 0 && fileName[base - 1] == ' ') --base;
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL"};
    for (const char* device : kDevices)
        if (EqualsNoCase(fileName, base, device)) return true;
    if (base == 4 && fileName[3] >= '1' && fileName[3] <= '9')
        return EqualsNoCase(fileName, 3, "COM") || EqualsNoCase(fileName, 3, "LPT");
    return false;
}

PageNameCheck ValidatePageName(const char* candidate, int txtExtension) {
    if (candidate[0] == '\0') return PageNameCheck::Empty;
    // ".txt" adds no prohibited character, so the name alone is searched.
    if (std::strpbrk(candidate, "\\/:*?\"<>|") != nullptr) return PageNameCheck::ProhibitedCharacter;
    std::string fileName = candidate;
    if (txtExtension == 1) fileName += ".txt";
    if (IsReservedFileName(candidate) || IsReservedFileName(fileName.c_str()))
        return PageNameCheck::ReservedName;
    return PageNameCheck::Ok;
}

std::string TimeText(const char* label, const LocalTime& t) {
    char digits[64];
    std::snprintf(digits, sizeof digits, ":%02d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return std::string(label) + digits;
}
