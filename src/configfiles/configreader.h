// The cursor operations shared by every reader of the text files in config\.
// A buffer is the whole file followed by one NUL; the cursor only moves
// forward. Pure logic: no Windows headers.
#pragma once
#include <cstddef>

// Every field a reader copies out of a line fits 255 characters and the NUL.
constexpr size_t kFieldSize = 256;

bool AtEnd(const char* cursor);

// True when the line at the cursor is skipped by every reader: it starts with
// "#" (in the very first column only), CR or LF.
bool IsCommentOrEmptyLine(const char* cursor);

// Steps past the line end (CR LF, lone LF or lone CR). False when the text
// ended before a line end.
bool SkipLine(const char*& cursor);

// Copies bytes up to NUL or one of the delimiters into dest (at most
// destSize - 1 of them; the rest of an overlong token is passed over).
// Steps over a delimiter that is not CR or LF; a line end is never consumed.
// False, with an empty dest, when the cursor was already at the end.
bool NextToken(char* dest, size_t destSize, const char*& cursor, const char* delimiters);

// NextToken that leaves out every space and TAB of the token as it copies:
// the cut at the field's width then falls on what is left, so a name
// behind hundreds of blanks still arrives whole.
bool NextTokenWithoutBlanks(char* dest, size_t destSize, const char*& cursor, const char* delimiters);

// NextToken with the delimiters comma, CR and LF.
bool NextField(char* dest, size_t destSize, const char*& cursor);

template <size_t N>
bool NextToken(char (&dest)[N], const char*& cursor, const char* delimiters) {
    return NextToken(dest, N, cursor, delimiters);
}
template <size_t N>
bool NextTokenWithoutBlanks(char (&dest)[N], const char*& cursor, const char* delimiters) {
    return NextTokenWithoutBlanks(dest, N, cursor, delimiters);
}
template <size_t N>
bool NextField(char (&dest)[N], const char*& cursor) {
    return NextField(dest, N, cursor);
}

// Number of TAB bytes at the start of text (spaces do not count).
int CountTabs(const char* text);

// Blanks are space, TAB, CR and LF.
bool IsBlank(char c);
// Removes every blank, wherever it stands.
void StripBlanks(char* text);
// Removes the blanks before the first other byte; trailing blanks stay.
void TrimLeading(char* text);
// Replaces each backslash-n pair by one LF, left to right; returns text.
char* UnescapeNewlines(char* text);
