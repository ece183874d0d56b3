// The page store: the Page records live in the tab items (the tab strip is
// the page list); the current page is the selected tab and its text is what
// the editor shows. Every other page exists only as its file in memo\.
#pragma once
#include <windows.h>

#include <string>

#include "pages/page.h"
#include "settings/settingsfile.h"

struct PageStoreState {
    // Name prefix, extension, tab width, wrap, link detection and font of
    // new pages (from the settings; edited by the default page settings).
    NewPageDefaults newPageDefaults;
};

PageStoreState& PageStore();

int PageCount();
int CurrentPageIndex();
Page* PageAt(int index);     // nullptr outside the list
Page* CurrentPage();

// memo\ + the page's name (+ ".txt" when its extension is chosen).
std::string PageFilePathOf(int index);
std::string CurrentPageFilePath();
bool IsCurrentPageReadOnly();

// Appends a copy of the record as a tab at the end (the settings reader).
void AppendPageTab(const Page& page);

// A record with the new-page defaults named name, appended as the last tab,
// selected and loaded. The caller has saved the page that was current.
void AddPage(const char* name);
// AddPage with a generated name whose empty file has just been created.
void CreateNewPage();

// Reads the page's file into the current editor with the page's options.
void LoadPage(int index);
// True when the page's text is safe in its file: written now, or not
// modified. False after a reported failure; the editor keeps the text.
bool SavePage(int index);
void LoadCurrentPage();
bool SaveCurrentPage();

// Before the tab strip changes its selection: notes the tab activity and
// saves. True when the save failed: the change is to be refused.
bool LeaveCurrentPage();
// After the change: loads the newly selected page.
void EnterCurrentPage();

// Selects and loads page index without saving anything first: for start-up,
// when no page has been loaded into the editor yet.
void EnterPage(int index);

// Saves the current page, then selects and loads page index. When the save
// fails the program stays on the current page, so no unsaved text is
// replaced; false then (and for an index outside the list).
bool SelectPage(int index);

// Removes the page and its file: never the last page nor a read-only one;
// asks first when that option is on. True when the page was removed.
bool DeletePage(int index);

// Renames the page's file and the page together; false (after the error
// box) with nothing changed when the file cannot be renamed.
bool RenamePage(HWND owner, int index, const char* name, int txtExtension);

// The page list is not freed one by one at exit; tests that start the
// program again release it here.
void ReleaseAllPages();
