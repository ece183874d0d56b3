// Page files that no page names: after a damaged JK.ini the page list may
// have lost entries whose files are still in memo\. Deciding which files
// come back as pages, and as what, is pure logic (no Windows headers); the
// folder listing and the tabs are pages/pagetakeback_win.
#pragma once
#include "pages/page.h"

#include <string>
#include <vector>

// The pages to append for the files in memo\ (plain file names, folders and
// hidden or system files already left out) that none of `pages` names.
// A file is named by a page when its name equals the page's file name in
// any letter case (Windows file names are case-blind). A name ending in
// ".txt" becomes a page of the name before it with the extension set; any
// other name becomes a page of the whole name without it. Files whose page
// name would not fit the 63 characters of the field or could not be typed
// as a page name, and the temporary files of saves, stay as they are. The new pages come
// in name order (case-blind), with the defaults for new pages and the next
// free page numbers.
std::vector<Page> PagesToTakeBack(const std::vector<std::string>& fileNames, const std::vector<Page>& pages,
                                  const NewPageDefaults& defaults);
