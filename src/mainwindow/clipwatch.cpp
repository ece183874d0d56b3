/*
 * Reads the history flag's bytes as a little-endian DWORD; fewer than four bytes forbid nothing.
 */
#include "mainwindow/clipwatch.h"

#include <cstdint>

bool HistoryFlagForbids(const void* data, size_t size) {
    if (!data || size < 4) return false;
    const unsigned char* b = static_cast<const unsigned char*>(data);
    const uint32_t value = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return value == 0;
}
