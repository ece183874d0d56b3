// The page settings dialog and the default page settings dialog: one layout
// for both. The page settings edit one page (its name and file, tab width,
// wrap, link detection and font) and apply them to the editor at once; the
// default page settings edit what every new page starts with.
#pragma once
#include <windows.h>

// Runs the modal dialog owned by `owner`. pageIndex >= 0: the page settings
// of that page; pageIndex < 0: the default page settings. proposedName, when
// not null, stands in the name box instead of the page's own name (cut at 63
// characters) and is taken only when the user presses OK; an empty one
// proposes nothing, and the default page settings ignore it. Returns IDOK when the settings were taken,
// IDCANCEL otherwise.
INT_PTR ShowPageSettingsDialog(HWND owner, int pageIndex, const char* proposedName = nullptr);
