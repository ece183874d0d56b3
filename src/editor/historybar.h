// The history bar's pure logic: appending a captured text to a list capped
// at 100 entries that owns a private C-string copy of each text, and where
// the bar's controls go for a given height.
#pragma once
#include <cstddef>

constexpr int kHistoryCapacity = 100;
// The list shows the first 255 characters of an entry (a 256-byte buffer).
constexpr int kHistoryShownBytes = 256;
// The bar is 120 horizontal dialog units wide; its column 95.
constexpr int kHistoryBarWidthUnits = 120;
constexpr int kHistoryColumnUnits = 95;

// Control ids of the bar.
constexpr int kHistoryTitleId = 1000;
constexpr int kHistoryCloseId = 1001;
constexpr int kHistoryListId = 1002;
constexpr int kHistoryPasteId = 1003;

// The bytes of a text held in a block of blockSize bytes: up to its first
// zero byte, or the whole block when it has none. A clipboard block may be
// larger than its text, or (from a careless program) lack the terminator.
size_t BoundedTextLength(const char* block, size_t blockSize);

// The list the entries live in, as the appending algorithm sees it. The
// owner of each copy is the list: whatever it removes, it hands back through
// release. insert returns false when the list refused the item (the copy is
// then still the caller's).
struct HistoryList {
    void* context = nullptr;
    int (*count)(void* context) = nullptr;
    bool (*insert)(void* context, int index, const char* shown, char* copy) = nullptr;
    char* (*copyAt)(void* context, int index) = nullptr;
    void (*remove)(void* context, int index) = nullptr;
    char* (*allocate)(void* context, size_t bytes) = nullptr;  // null when out of memory
    void (*release)(void* context, char* copy) = nullptr;
};

enum class AppendResult {
    Appended,      // at the end; the oldest entries beyond the cap were dropped
    EmptyText,     // nothing to keep
    NoMemory,      // the copy could not be allocated: the list is unchanged
    ListRefused,   // the list would not take the item: the copy was freed
};

// Appends a private, always terminated copy of the text in the block (see
// BoundedTextLength) at the end of the list, shown cut to 255 characters,
// then drops (and frees) the oldest entries while there are more than the
// capacity. Equal texts are never merged.
AppendResult AppendHistoryEntry(const HistoryList& list, const char* block, size_t blockSize,
                                int capacity = kHistoryCapacity);

// The bar's client height in dialog units from pixels: h * h / (h taken as
// dialog units and converted to pixels), 0 when h or that conversion is 0.
int HistoryBarHeightUnits(int heightPixels, int heightPixelsAsUnitsMapped);

struct HistoryBarPlace {
    int id;
    int x, y, cx, cy;  // dialog units
};

// Where the title, the close button, the list and the paste button go for a
// bar that is heightUnits dialog units high: the list fills the room between
// the title row and the paste button, which stays 17 units above the bottom.
struct HistoryBarPlaces {
    HistoryBarPlace items[4];
};
HistoryBarPlaces ComputeHistoryBarPlaces(int heightUnits);
