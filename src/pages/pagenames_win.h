// The Win32 side of page naming: generated names checked against memo\,
// the name check with its message boxes, and file times as status texts.
#pragma once
#include <windows.h>

#include "configfiles/messageids.h"
#include "pages/page.h"

#include <string>

// A generated name "<prefix>[n]" whose file did not exist in
// programFolder\memo\; its empty file has been created (a failure to create
// it is not checked: the page's first load reports the missing file).
std::string MakeNewPageFile(const char* programFolder, const NewPageDefaults& defaults);

// The name check of the page dialogs: true when the name can be used;
// otherwise the error box (owned by `owner`) has been shown.
bool ValidatePageName(HWND owner, const char* candidate, int txtExtension);

// "<catalogue text of key>:yyyy/mm/dd hh:mm:ss" of a file time, in local time.
std::string TimeText(MessageId key, const FILETIME& fileTime);
