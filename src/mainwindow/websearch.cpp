/*
 * Builds a search address by copying the template into a fixed buffer piece by piece: the text
 * before the placeholder, the selection's first line, then the rest. Every copy goes through
 * Append, which clips at the buffer's end, so an over-long address is cut rather than overrun.
 * SearchRange only trims the range's length and never moves its start.
 */
#include "mainwindow/websearch.h"

#include <cstring>

namespace {

constexpr char kPlaceholder[] = "$SELECT";
// Seven, because sizeof also counts the terminating NUL.
constexpr size_t kPlaceholderLength = sizeof kPlaceholder - 1;

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The first "$SELECT" in any case, or nullptr.
const char* FindPlaceholder(const char* text) {
    for (const char* p = text; *p; ++p) {
        size_t i = 0;
        while (i < kPlaceholderLength && p[i] && AsciiUpper(p[i]) == kPlaceholder[i]) ++i;
        if (i == kPlaceholderLength) return p;
    }
    return nullptr;
}

// Appends up to count bytes, never past the buffer's last byte, which stays
// for the NUL.
void Append(WebSearchUrl& url, size_t& used, const char* bytes, size_t count) {
    size_t room = kWebSearchUrlSize - 1 - used;
    if (count > room) count = room;
    std::memcpy(url.text + used, bytes, count);
    used += count;
    url.text[used] = '\0';
}

}  // namespace

CharRange SearchRange(CharRange selection) {
    // With start 10 and end 400 the length is 390, which is over 255, so the end becomes 265.
    unsigned long length = static_cast<unsigned long>(selection.end) - static_cast<unsigned long>(selection.start);
    if (length > static_cast<unsigned long>(kMaxSearchCharacters))
        selection.end = static_cast<long>(static_cast<unsigned long>(selection.start) +
                                          static_cast<unsigned long>(kMaxSearchCharacters));
    return selection;
}

bool BuildWebSearchUrl(WebSearchUrl& url, const char* templateText, const char* selection) {
    url.text[0] = '\0';
    if (!templateText || templateText[0] == '\0') return false;
    size_t used = 0;
    const char* marker = FindPlaceholder(templateText);
    if (!marker) {
        Append(url, used, templateText, std::strlen(templateText));
        return true;
    }
    Append(url, used, templateText, static_cast<size_t>(marker - templateText));
    if (selection) Append(url, used, selection, std::strcspn(selection, "\r\n"));
    const char* after = marker + kPlaceholderLength;
    Append(url, used, after, std::strlen(after));
    return true;
}
