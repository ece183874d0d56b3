// Where the text files of config\ are; ReadWholeFile (common/fileio_win)
// reads them into a buffer for the cursor operations.
#pragma once
#include "common/fileio_win.h"
#include "common/handles_win.h"

// ProgramFolder + "config\" + name, cut at 259 characters.
void ConfigFilePath(char (&path)[MAX_PATH], const char* name);
