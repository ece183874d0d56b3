// The name tables that the configuration readers resolve names through:
// message keys, command names, key names and standard toolbar images.
// Pure logic: no Windows headers.
#pragma once
#include <cstdint>

// One row of a lookup table: a 32-byte name field and a 32-bit value.
struct NameRow {
    char name[32];
    int32_t value;
};
static_assert(sizeof(NameRow) == 36, "a table row is a 32-byte name and a 32-bit value");

struct NameTable {
    const NameRow* rows;
    int count;
};

extern const NameTable kMessageKeyTable;   // 79 IDS_ keys, in slot order
extern const NameTable kCommandTable;      // 83 IDM_ names for 81 numbers
extern const NameTable kKeyNameTable;      // 18 key names
extern const NameTable kStdImageTable;     // 15 STD_ image names

constexpr int kNotFound = -1;

// First row whose name equals name exactly (case-sensitive); kNotFound if none.
int FindExact(const NameTable& table, const char* name);
// First row whose name equals name without regard to ASCII case.
int FindNoCase(const NameTable& table, const char* name);

// Value lookups; kNotFound when the name is not in the table.
int FindMessageId(const char* name);
int FindCommandId(const char* name);
int FindKeyName(const char* name);
int FindStdImage(const char* name);

// The first name that the command table gives for an id, or nullptr.
const char* CommandName(int id);
