/*
 * Forward-only cursor helpers over a NUL-terminated file buffer: line skipping, token copying with
 * truncation, and in-place blank and escape editing. Readers test AtEnd and IsCommentOrEmptyLine,
 * take fields with the NextToken variants, then call SkipLine, because the token functions stop
 * before a line end.
 */
#include "configfiles/configreader.h"

#include <cstring>

bool AtEnd(const char* cursor) { return *cursor == '\0'; }

bool IsCommentOrEmptyLine(const char* cursor) {
    return *cursor == '#' || *cursor == '\r' || *cursor == '\n';
}

bool SkipLine(const char*& cursor) {
    while (*cursor != '\r' && *cursor != '\n' && *cursor != '\0') ++cursor;
    if (*cursor == '\0') return false;
    // CR and LF are each taken at most once, so CR LF is one line end, while CR CR is two.
    if (*cursor == '\r') ++cursor;
    if (*cursor == '\n') ++cursor;
    return true;
}

static bool IsDelimiter(char c, const char* delimiters) {
    // NUL is excluded explicitly because strchr also finds the terminator of delimiters.
    return c != '\0' && std::strchr(delimiters, c) != nullptr;
}

bool NextToken(char* dest, size_t destSize, const char*& cursor, const char* delimiters) {
    if (destSize == 0) return false;
    dest[0] = '\0';
    if (*cursor == '\0') return false;
    size_t n = 0;
    while (*cursor != '\0' && !IsDelimiter(*cursor, delimiters)) {
        // An overlong token is cut at the field's width; the cursor still
        // passes the whole token so the next field starts in the right place.
        if (n + 1 < destSize) dest[n++] = *cursor;
        ++cursor;
    }
    dest[n] = '\0';
    // A delimiter other than CR or LF is consumed: for "a=b" with "=", the cursor ends on b; at a
    // line end it stays for SkipLine.
    if (*cursor != '\0' && *cursor != '\r' && *cursor != '\n') ++cursor;
    return true;
}

bool NextTokenWithoutBlanks(char* dest, size_t destSize, const char*& cursor, const char* delimiters) {
    if (destSize == 0) return false;
    dest[0] = '\0';
    if (*cursor == '\0') return false;
    size_t n = 0;
    while (*cursor != '\0' && !IsDelimiter(*cursor, delimiters)) {
        // Blanks are dropped before the width check, so a key behind many spaces still fits in
        // dest.
        if (!IsBlank(*cursor) && n + 1 < destSize) dest[n++] = *cursor;
        ++cursor;
    }
    dest[n] = '\0';
    if (*cursor != '\0' && *cursor != '\r' && *cursor != '\n') ++cursor;
    return true;
}

bool NextField(char* dest, size_t destSize, const char*& cursor) {
    return NextToken(dest, destSize, cursor, ",\r\n");
}

int CountTabs(const char* text) {
    int n = 0;
    while (text[n] == '\t') ++n;
    return n;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void StripBlanks(char* text) {
    char* out = text;
    for (const char* in = text; *in; ++in)
        if (!IsBlank(*in)) *out++ = *in;
    *out = '\0';
}

void TrimLeading(char* text) {
    const char* in = text;
    while (IsBlank(*in)) ++in;
    if (in != text) std::memmove(text, in, std::strlen(in) + 1);
}

char* UnescapeNewlines(char* text) {
    char* out = text;
    for (const char* in = text; *in; ++in) {
        // A trailing lone backslash is kept, since in[1] is then the NUL.
        if (in[0] == '\\' && in[1] == 'n') {
            *out++ = '\n';
            ++in;
        } else {
            *out++ = *in;
        }
    }
    *out = '\0';
    return text;
}
