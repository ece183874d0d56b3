// What a damaged JK.ini calls for, so that no page is lost with it.
#pragma once
#include <windows.h>

#include "settings/settingsfile.h"

// After a damaged file has been applied (decoded.Damaged()): keeps a copy of
// it beside itself as "JK.ini.damaged" before the end of the run writes
// over it, takes back the page files that no page names, selects the first
// page when the file left none selected, and shows IDS_ERROR_InvalidINIFormat
// once.
void RecoverFromDamagedSettings(HWND owner, const DecodedSettings& decoded);
