// Feeds arbitrary bytes to the localize.txt parser and the cursor operations.
#include "configfiles/catalogue.h"
#include "configfiles/configreader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // Static: one catalogue serves every input, so each parse lands on what earlier inputs left
    // and the slot check covers all of it.
    static MessageCatalogue catalogue;
    // Parsed from c_str(), since the parser takes no length; any key the callback receives must
    // fit a field with its terminator.
    ParseMessageCatalogue(text.c_str(), catalogue, [](void*, const char* key) {
        if (std::strlen(key) >= kFieldSize) __builtin_trap();
    }, nullptr);
    // Each fixed-width text slot must keep a NUL within its width, however long the input's texts
    // are.
    for (const auto& slot : catalogue.text)
        if (std::memchr(slot, '\0', sizeof slot) == nullptr) __builtin_trap();

    // Every reader's shape: depth, fields, blanks stripped and trimmed.
    const char* cursor = text.c_str();
    while (!AtEnd(cursor)) {
        if (IsCommentOrEmptyLine(cursor)) { SkipLine(cursor); continue; }
        char field[kFieldSize];
        CountTabs(cursor);
        // Four fields per line, each passed through both cleaners, whatever the field holds.
        for (int i = 0; i < 4; ++i) {
            NextField(field, cursor);
            StripBlanks(field);
            TrimLeading(field);
        }
        const char* before = cursor;
        SkipLine(cursor);
        // SkipLine must never move the cursor backwards.
        if (cursor < before) __builtin_trap();
    }
    return 0;
}
