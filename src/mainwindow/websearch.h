// Web searches on the selected text: which part of the selection is used and
// how the address is built from a command's template. Pure logic: no Windows
// headers.
#pragma once
#include <cstddef>

// At most this many characters of a selection go into a search.
constexpr long kMaxSearchCharacters = 255;

struct CharRange {
    long start = 0;
    long end = 0;
};

// The range to search for: the selection, shortened to its first 255
// characters. The length is compared unsigned, as the editor reports it, so
// an end before the start is shortened too.
CharRange SearchRange(CharRange selection);

// Room for a template of 255 characters and 255 double-byte characters of
// selection, and the NUL.
constexpr size_t kWebSearchUrlSize = 255 + 2 * 255 + 1;

struct WebSearchUrl {
    char text[kWebSearchUrlSize] = {};
};

// Builds the address: the template with its first "$SELECT" (found in any
// case) replaced by the selection's first line (the bytes before the first
// CR or LF), unchanged and unescaped. A template without "$SELECT" is opened
// as it is, like a bookmark. False, with an empty address, when the template
// is empty: there is nothing to open. The address is cut to fit its buffer.
bool BuildWebSearchUrl(WebSearchUrl& url, const char* templateText, const char* selection);
