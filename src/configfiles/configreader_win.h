// Reading the text files of config\ into a buffer for the cursor operations.
#pragma once
#include "shell/handles_win.h"

// The whole file followed by one NUL, in a block of the process heap; empty
// (false) when the file cannot be opened or read.
UniqueHeapBlock ReadWholeFile(const char* path);

// ProgramFolder + "config\" + name, cut at 259 characters.
void ConfigFilePath(char (&path)[MAX_PATH], const char* name);
