/*
 * Splits a link label's text at its first vertical bar and copies each part into a caller's block,
 * cut to fit.
 */
#include "shell/linktext.h"

#include <cstring>

namespace {

void CopyCut(char* dest, size_t size, const char* from, size_t length) {
    if (size == 0) return;
    // Size 0 writes nothing, not even the zero; otherwise a 300-byte part in a 256-byte block
    // keeps 255 bytes and the zero.
    if (length > size - 1) length = size - 1;
    std::memcpy(dest, from, length);
    dest[length] = '\0';
}

}  // namespace

void SplitLinkText(const char* text, char* display, char* target, size_t size) {
    if (!text) text = "";
    const char* bar = std::strchr(text, '|');
    if (bar) {
        CopyCut(display, size, text, static_cast<size_t>(bar - text));
        CopyCut(target, size, bar + 1, std::strlen(bar + 1));
    } else {
        CopyCut(display, size, text, std::strlen(text));
        CopyCut(target, size, text, std::strlen(text));
    }
}
