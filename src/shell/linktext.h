// The text of a link label: what it shows and what it opens. Pure logic.
#pragma once
#include <cstddef>

// Each part is kept in a zero-filled block of this many bytes.
constexpr size_t kLinkTextSize = 256;

// "name|target": the display text is everything before the first vertical
// bar and the target everything after it (later bars included). Without a
// bar both are the whole text. Each part is cut to size - 1 bytes and always
// ends in a zero.
void SplitLinkText(const char* text, char* display, char* target, size_t size);
