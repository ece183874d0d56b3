/*
 * Builds paths of files in the config folder beside the program.
 */
#include "configfiles/configreader_win.h"

#include "common/shellstate_win.h"

#include <shlwapi.h>

void ConfigFilePath(char (&path)[MAX_PATH], const char* name) {
    wnsprintfA(path, MAX_PATH, "%s%s%s", Shell().programFolder, "config\\", name);
}
