/*
 * Keeps a capped history of clipboard texts and places the bar's controls. AppendHistoryEntry
 * measures the text with BoundedTextLength, copies it, inserts it last through the HistoryList
 * table and trims from the front; HistoryBarHeightUnits feeds ComputeHistoryBarPlaces.
 */
#include "editor/historybar.h"

#include <cstring>

size_t BoundedTextLength(const char* block, size_t blockSize) {
    if (!block) return 0;
    // memchr reads no further than blockSize, so an unterminated block yields its whole size.
    const void* zero = std::memchr(block, 0, blockSize);
    return zero ? static_cast<size_t>(static_cast<const char*>(zero) - block) : blockSize;
}

AppendResult AppendHistoryEntry(const HistoryList& list, const char* block, size_t blockSize, int capacity) {
    const size_t length = BoundedTextLength(block, blockSize);
    if (length == 0) return AppendResult::EmptyText;
    // A failed allocation skips this entry and nothing else: the list and
    // its older entries stay as they were.
    char* copy = length + 1 > length ? list.allocate(list.context, length + 1) : nullptr;
    // When length is SIZE_MAX, length + 1 wraps to 0 and the check above also ends here.
    if (!copy) return AppendResult::NoMemory;
    std::memcpy(copy, block, length);
    copy[length] = '\0';

    char shown[kHistoryShownBytes];
    // A 300-byte text shows its first 255 bytes; a 10-byte text shows whole.
    const size_t shownLength = length < sizeof shown - 1 ? length : sizeof shown - 1;
    std::memcpy(shown, copy, shownLength);
    shown[shownLength] = '\0';

    if (!list.insert(list.context, list.count(list.context), shown, copy)) {
        list.release(list.context, copy);
        return AppendResult::ListRefused;
    }
    // Index 0 is the oldest entry. copyAt runs before remove because the pointer leaves with the
    // item.
    while (list.count(list.context) > capacity) {
        char* oldest = list.copyAt(list.context, 0);
        list.remove(list.context, 0);
        if (oldest) list.release(list.context, oldest);
    }
    return AppendResult::Appended;
}

int HistoryBarHeightUnits(int heightPixels, int heightPixelsAsUnitsMapped) {
    if (heightPixels <= 0 || heightPixelsAsUnitsMapped <= 0) return 0;
    // If 300 units map to 600 pixels, a 300-pixel bar is 300 * 300 / 600 = 150 units.
    return static_cast<int>(static_cast<long long>(heightPixels) * heightPixels / heightPixelsAsUnitsMapped);
}

HistoryBarPlaces ComputeHistoryBarPlaces(int heightUnits) {
    const int H = heightUnits;
    return {{
        {kHistoryTitleId, 5, 3, 90, 14},
        {kHistoryCloseId, 100, 3, 15, 14},
        {kHistoryListId, 5, 20, 110, H - 40},
        {kHistoryPasteId, 5, H - 17, 110, 14},
    }};
}
