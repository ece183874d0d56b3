// The import of a Kestrin folder: every memo it lists becomes a new page,
// and each page is offered its memo's title as its name. The Kestrin files
// are only read.
#pragma once
#include <windows.h>

// Offers the new page at pageIndex the proposed name in the page settings
// dialog (owned by owner); the dialog renames the page on OK.
using OfferPageName = INT_PTR (*)(HWND owner, int pageIndex, const char* proposedName);

// Asks the user for a folder, starting at preselected; true with the chosen
// folder's path in chosen. The system's folder browser lets OK through only
// for a folder that holds "Kestrin.ini".
using ChooseFolderFunction = bool (*)(HWND owner, const char* title, const char* preselected,
                                      char (&chosen)[MAX_PATH]);
// Tests put a function here that answers for the browser; nullptr puts the
// system's back.
void SetChooseFolderFunction(ChooseFolderFunction function);

// The browser's conversation: once it is ready, the preselected folder (the
// data) is selected; on every change of selection OK is enabled exactly when
// the folder holds a file (not a folder) "Kestrin.ini". A selection without
// a file-system path leaves OK as it is. Always 0.
int CALLBACK KestrinBrowseCallback(HWND browser, UINT msg, LPARAM lParam, LPARAM data);

// The system's folder browser as the import shows it.
bool BrowseForKestrinFolder(HWND owner, const char* title, const char* preselected, char (&chosen)[MAX_PATH]);

// The command. The page that is current is saved before the first new page
// appears; when that fails (the failure has been shown) nothing is
// imported. The import ends silently at the first listed memo whose file
// cannot be opened, and after a new page that cannot be saved. Returns how
// many pages were made.
int ImportKestrinFolder(HWND owner, OfferPageName offerName);
