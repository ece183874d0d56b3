// Name lookups of the configuration readers, with the boxes that report an
// unknown name while a file is read.
#pragma once

// Slot of an IDS_ key; an unknown key is reported and gives slot 0.
int LookupMessageId(const char* name);
// Number of an IDM_ name: 0 for an empty name, 65535 (after a warning) for
// an unknown one.
int LookupCommandId(const char* name);
// Virtual key of a key name (any case): 0 for an empty or (after a warning)
// unknown name.
int LookupKeyName(const char* name);
// Index of a STD_ image name (any case): 0 for an empty or (after a warning)
// unknown name.
int LookupStdImage(const char* name);

constexpr int kUnknownCommand = 0xFFFF;
