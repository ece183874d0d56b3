// The page store: it owns the page list (pages/pagelist.h), keeps the tab
// strip showing it, and moves text between the editor and the page files.
// The current page's text is what the editor shows; every other page exists
// only as its file in memo\.
#pragma once
#include <windows.h>

#include <string>

#include "pages/page.h"
#include "pages/pagelist.h"

#include <vector>

// What the store needs of the window it works in, given when that window is
// created: the owner of its message boxes, the tab strip that shows the
// list, and what follows a loaded page (the editor's read-only state, then
// the check states of menus and toolbar).
struct PageStoreHost {
    HWND owner = nullptr;
    HWND tabStrip = nullptr;
    void (*readOnlyChanged)(bool readOnly) = nullptr;
    void (*statesChanged)() = nullptr;
};
#include "pages/textencoding.h"

struct PageStoreState {
    PageStoreHost host;
    PageList pages;
    // Name prefix, extension, tab width, wrap, link detection and font of
    // new pages (from the settings; edited by the default page settings).
    NewPageDefaults newPageDefaults;
    // How the current page's file was found (encoding and line ends), so
    // that a save writes it back in the same form.
    PageTextForm currentForm;
    // The current page's file holds more than the editor is made for: it is
    // shown whole but read-only.
    bool currentTooLarge = false;
};

PageStoreState& PageStore();
const PageList& Pages();

// Connects the store to a newly created main window; the list starts empty.
void AttachPageStore(const PageStoreHost& host);

int PageCount();
int CurrentPageIndex();
Page* PageAt(int index);     // nullptr outside the list
Page* CurrentPage();

// memo\ + the page's name (+ ".txt" when its extension is chosen).
std::string PageFilePathOf(int index);
std::string CurrentPageFilePath();
bool IsCurrentPageReadOnly();

// Appends copies of the records at the end (the settings reader); their
// tabs follow, those beyond the strip's width when the program is idle.
void AppendPages(const std::vector<Page>& pages);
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
// SaveCurrentPage without the warning box: for a save the user did not ask
// for, whose failure has already been shown once.
bool SaveCurrentPageSilently();

// Before the tab strip changes its selection: notes the tab activity and
// saves. True when the save failed: the change is to be refused.
bool LeaveCurrentPage();
// After the change: loads the newly selected page.
void EnterCurrentPage();
// The same after the tab strip (or the settings) chose page index.
void EnterPage(int index);

// Saves the current page, then selects and loads page index. When the save
// fails the program stays on the current page, so no unsaved text is
// replaced; false then (and for an index outside the list).
bool SelectPage(int index);

// Removes the page and its file: never the last page nor a read-only one;
// asks first when that option is on. True when the page was removed.
bool DeletePage(int index);

// The tab strip has moved the tab at from to the place to: the record
// follows, and the current page stays the same record.
void MovePageRecord(int from, int to);

// Renames the page's file and the page together; false (after the error
// box) with nothing changed when the file cannot be renamed.
bool RenamePage(HWND owner, int index, const char* name, int txtExtension);

// Empties the list and the tab strip (tests that start the program again).
void ReleaseAllPages();
