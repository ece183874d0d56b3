// Name lookups of the configuration readers, with the boxes that report an
// unknown name while a file is read.
#pragma once
#include "configfiles/grammarsupport.h"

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

constexpr int kUnknownCommand = kUnknownCommandId;

// The warning box for a command, key or image name that a configuration file
// names but the program does not know: one box per name, while the file is read.
void WarnUndefinedName(const char* name);
// Hands every unknown name a grammar reports to WarnUndefinedName.
NameReporter WarningBoxReporter();

struct UnknownNames;
// The warning for every name one file named but the program does not know,
// in one box (none when there were none): the first names in file order,
// then how many more there were.
void WarnUndefinedNames(const char* fileName, const UnknownNames& names);
