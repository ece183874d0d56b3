/*
 * Pure arithmetic with no shared state. A wheel delta becomes page steps or scroll notches. The
 * scroll range divided by the line count gives a line unit, and both the wheel target and the
 * thumb snapping build on it. MulDivRounded does the rounding for point sizes and for tab stops in
 * twips. The status bar's edges are laid out from the right.
 */
#include "editor/editorcalc.h"

#include <climits>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kWheelDelta = 120;
constexpr int kLinesPerNotch = 3;
constexpr int kTemplateUnitsPerCharacter = 4;

// Widths of the three written parts, counted from the bar's right end.
constexpr int kCaretPartWidth = 160;
constexpr int kTimePartWidth = 240;

}  // namespace

// Truncates toward zero: 240 gives 2, 119 gives 0 and -240 gives -2.
int PageStepsFromWheel(int delta) { return delta / kWheelDelta; }

// The sign flips, so -240 (wheel toward the user) gives 2 notches down and 240 gives -2.
int ScrollStepsFromWheel(int delta) { return delta / -kWheelDelta; }

int LineScrollUnit(const VScrollInfo& info, int lines) {
    if (lines <= 0) return 0;
    // Integer division: a range of 0..1000 with 300 lines gives 3, and with 2000 lines gives 0.
    return (info.nMax - info.nMin) / lines;
}

bool WheelScrollTarget(const VScrollInfo& info, int lines, int delta, int* position) {
    int unit = LineScrollUnit(info, lines);
    if (unit == 0) return false;
    // 64 bits: a huge range times several notches must not wrap around.
    int64_t target = int64_t(info.nPos) + int64_t(ScrollStepsFromWheel(delta)) * unit * kLinesPerNotch;
    int64_t last = int64_t(info.nMax) - int64_t(info.nPage);
    // Example: nPos 100, delta -120 and unit 3 give 100 + 1*3*3 = 109; with nMax 1000 and nPage 50
    // the target stays below 950.
    if (target < 0) target = 0;
    if (target > last) target = last;
    if (target < 0) target = 0;  // a page taller than the whole range
    *position = static_cast<int>(target);
    return true;
}

unsigned SnapThumbPosition(const VScrollInfo& info, int lines, unsigned position) {
    int unit = LineScrollUnit(info, lines);
    if (unit <= 0) return position;
    // As unsigned numbers: a page taller than the range makes the limit huge,
    // and the position then snaps like any other.
    unsigned last = static_cast<unsigned>(info.nMax) - info.nPage;
    if (position >= last) return position;
    // Rounds down to a multiple of the unit: with unit 3, position 100 becomes 99.
    return position / static_cast<unsigned>(unit) * static_cast<unsigned>(unit);
}

RowCol RowColFromIndex(int lineIndex, int lineStart, int charIndex) {
    RowCol rc;
    rc.row = lineIndex + 1;
    rc.col = charIndex - lineStart + 1;
    return rc;
}

int MulDivRounded(int a, int b, int c) {
    if (c == 0) return -1;
    int64_t product = int64_t(a) * b;
    bool negative = (product < 0) != (c < 0);
    uint64_t magnitude = product < 0 ? uint64_t(-product) : uint64_t(product);
    uint64_t divisor = c < 0 ? uint64_t(-int64_t(c)) : uint64_t(c);
    // Adding half the divisor to the magnitude rounds halves away from zero: 7/2 gives 4, and -7/2
    // gives -4 once the sign is put back.
    uint64_t quotient = (magnitude + divisor / 2) / divisor;
    if (quotient > uint64_t(INT_MAX)) return -1;
    return negative ? -static_cast<int>(quotient) : static_cast<int>(quotient);
}

// Example: height -16 at 96 dpi gives MulDiv(-16, 72, 96) = -12, so 12 points.
int PointsFromLogHeightDpi(int lfHeight, int logPixelsY) { return -MulDivRounded(lfHeight, 72, logPixelsY); }

int TabStopUnits(int characters) { return characters * kTemplateUnitsPerCharacter; }

int TabStopTwips(int templateUnits, int dialogBaseUnitX, int logPixelsX) {
    int pixels = MulDivRounded(templateUnits, dialogBaseUnitX, kTemplateUnitsPerCharacter);
    // Example: 8 characters give 32 units; with a base unit of 8 that is 64 pixels, and 64 * 1440
    // / 96 gives 960 twips.
    return MulDivRounded(pixels, 1440, logPixelsX);
}

void StatusBarPartEdges(int clientWidth, int barHeight, int edges[kStatusBarParts]) {
    int right = clientWidth - barHeight;
    // Example: width 800 and bar height 20 give edges 140, 380, 620 and 780.
    edges[3] = right;
    edges[2] = right - kCaretPartWidth;
    edges[1] = edges[2] - kTimePartWidth;
    edges[0] = edges[1] - kTimePartWidth;
}

void FormatCaretPosition(char* buffer, std::size_t size, RowCol position, const char* rowText,
                         const char* colText) {
    if (size == 0) return;
    std::snprintf(buffer, size, "%d%s %d%s", position.row, rowText, position.col, colText);
}

bool UsesLegacyWheelMessage(unsigned long version) {
    // The top bit of GetVersion's result marks the 9x family; the low word is compared whole.
    bool nineX = (version & 0x80000000UL) != 0;
    unsigned versionWord = version & 0xFFFFU;
    return nineX ? versionWord == 4 : versionWord == 3;
}

bool AutoCopyApplies(int autoCopyMode, bool currentPageReadOnly) {
    if (autoCopyMode == 2) return true;
    if (autoCopyMode == 1) return currentPageReadOnly;
    return false;
}
