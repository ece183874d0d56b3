// Reading the line number typed into the jump-to-line dialog. Pure: no
// Windows headers.
#pragma once

// An optional leading '-' and the decimal digits after it; reading stops at
// the first character that is not a digit. No blanks are skipped and no '+'
// is taken, so " 5" and "+5" read as 0, as does a text without digits. A run
// of digits beyond the range of int stays at the nearest end of the range
// rather than wrapping, so a huge number is simply out of range.
int ParseInt(const char* text);

// True when line (counted from 1) is a line of a text of lineCount lines.
bool IsLineInRange(int line, int lineCount);
