/*
 * Turns the five-digit version number into text by splitting it into decimal digits and indexing
 * two ten-entry suffix tables; FormatVersion keeps the stored stamp's bytes, while VersionTag
 * spells the stage out in ASCII.
 */
#include "shell/version.h"

#include <cstdio>

namespace {
// Greek alpha and beta in the Shift-JIS code page, as the stored stamp was
// always written.
const char* const kStageSuffix[10] = {
    "\x83\xBF", "\x83\xC0", "\x83\xC0" "2", "\x83\xC0" "3", "\x83\xC0" "4",
    "RC1", "RC2", "RC3", "RC4", "",
};
const char* const kLetterSuffix[10] = {"", "a", "b", "c", "d", "e", "f", "g", "h", "i"};
}  // namespace

const char* FormatVersion(int number) {
    static char buffer[64];
    // For 11415: 11415 / 10000 is 1, the next two digits are 1 and 4, letter digit 1 gives "a" and
    // stage digit 5 gives "RC1", so the text is "1.14aRC1".
    std::snprintf(buffer, sizeof buffer, "%d.%d%d%s%s", number / 10000, (number / 1000) % 10,
                  (number / 100) % 10, kLetterSuffix[(number / 10) % 10], kStageSuffix[number % 10]);
    return buffer;
}

std::string VersionTag(int number) {
    static const char* const kStage[10] = {
        "-alpha", "-beta", "-beta2", "-beta3", "-beta4", "-rc1", "-rc2", "-rc3", "-rc4", "",
    };
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d.%d%d%s%s", number / 10000, (number / 1000) % 10, (number / 100) % 10,
                  kLetterSuffix[(number / 10) % 10], kStage[number % 10]);
    return buffer;
}
