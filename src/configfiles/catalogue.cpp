#include "configfiles/catalogue.h"

#include "configfiles/configreader.h"
#include "configfiles/nametables.h"

#include <cstring>

void ParseMessageCatalogue(const char* buffer, MessageCatalogue& catalogue,
                           UnknownKeyHandler onUnknownKey, void* context) {
    const char* cursor = buffer;
    while (!AtEnd(cursor)) {
        if (IsCommentOrEmptyLine(cursor)) {
            SkipLine(cursor);
            continue;
        }
        char key[kFieldSize];
        char text[kFieldSize];
        // Blanks go before the cut, not after it: a key indented by more
        // blanks than the field holds is still the key.
        NextTokenWithoutBlanks(key, cursor, "=\r\n");
        NextField(text, cursor);
        TrimLeading(text);
        UnescapeNewlines(text);

        int slot = FindMessageId(key);
        if (slot == kNotFound) {
            if (onUnknownKey) onUnknownKey(context, key);
            slot = IDS_TEST;
        }
        // The field buffer already holds at most 255 characters.
        std::memcpy(catalogue.text[slot], text, std::strlen(text) + 1);
        SkipLine(cursor);
    }
}

MessageId CaptionKindForType(unsigned type) {
    if (type & 0x40u) return IDS_MTINFORMATION;
    if ((type & 0x30u) == 0x30u) return IDS_MTWARNING;
    if (type & 0x10u) return IDS_MTERROR;
    return IDS_MTMESSAGE;
}
