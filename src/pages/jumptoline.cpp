#include "pages/jumptoline.h"

#include <climits>

int ParseInt(const char* text) {
    if (text == nullptr) return 0;
    const bool negative = *text == '-';
    if (negative) ++text;
    // Gathered as a negative number: its range reaches INT_MIN, which the
    // positive side cannot hold.
    int value = 0;
    bool saturated = false;
    for (; *text >= '0' && *text <= '9'; ++text) {
        const int digit = *text - '0';
        if (saturated || value < (INT_MIN + digit) / 10) {
            saturated = true;
            continue;
        }
        value = value * 10 - digit;
    }
    if (saturated) return negative ? INT_MIN : INT_MAX;
    if (negative) return value;
    return value == INT_MIN ? INT_MAX : -value;
}

bool IsLineInRange(int line, int lineCount) { return line >= 1 && line <= lineCount; }
