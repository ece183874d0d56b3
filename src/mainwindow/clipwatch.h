// The clipboard watch's pure rules: the privacy marks of password managers,
// and how long a busy clipboard is waited for.
#pragma once
#include <cstddef>

// Formats whose mere presence asks clipboard histories to leave the text
// alone, and the one whose DWORD value 0 asks the same.
constexpr const char* kClipboardPrivacyFormats[] = {
    "ExcludeClipboardContentFromMonitorProcessing",
    "Clipboard Viewer Ignore",
};
constexpr const char kClipboardHistoryFlagFormat[] = "CanIncludeInClipboardHistory";

// True when the data of the history flag format forbids keeping the text:
// a DWORD (little-endian, at least 4 bytes) holding 0.
bool HistoryFlagForbids(const void* data, size_t size);

// A clipboard still held by the program that just wrote it is tried again
// a few times on a short timer, instead of losing the text.
constexpr unsigned kClipboardRetryDelayMs = 30;
constexpr int kClipboardRetryCount = 8;
