// The message catalogue: 79 texts keyed by the IDS_ names, read from
// config\localize.txt. Pure logic: no Windows headers.
#pragma once
#include "configfiles/messageids.h"

#include <cstddef>

constexpr size_t kMessageTextSize = 256;  // 255 characters and the NUL

struct MessageCatalogue {
    char text[kMessageCount][kMessageTextSize] = {};
};

// Called for a line whose key is not in the table, with the key as read
// (blanks stripped). The line's text then lands in slot 0 (IDS_TEST).
using UnknownKeyHandler = void (*)(void* context, const char* key);

// Fills the catalogue from the text of localize.txt (NUL-terminated). Lines
// are "key = text"; the text runs to the first comma or the line end, loses
// its leading blanks and has each backslash-n turned into a line feed. A
// later line for a key replaces an earlier one; texts are cut at 255 bytes.
void ParseMessageCatalogue(const char* buffer, MessageCatalogue& catalogue,
                           UnknownKeyHandler onUnknownKey, void* context);

// The message-box type bits decide the kind text of a caption:
// information, then warning (both bits of 0x30), then error, else message.
MessageId CaptionKindForType(unsigned type);
