// JK.ini on disk: read once at start, written once at the end, through the
// codec of settings/settingsfile.h. Showing the boxes the results call for
// and applying the settings to the windows is the caller's part.
#pragma once
#include "settings/settingsfile.h"

// The upgrade defaults' sources from the running program: the catalogue
// text of IDS_NewFileNamePrefix and the icon-title font. The prefix points
// into the catalogue, which lives as long as the program.
UpgradeSources CurrentUpgradeSources();

// Reads and decodes the file. A file that cannot be opened is the first
// run: format FirstRun with every upgrade default applied.
DecodedSettings ReadSettingsFile(const char* path, const UpgradeSources& sources);

// Writes the settings as a version-7 file, replacing the old file only when
// the new one is complete. False, with the old file untouched, when the old
// file is read-only or anything fails.
bool WriteSettingsFile(const char* path, const Settings& settings);
