// Taking back the page files in memo\ that no page names (after a damaged
// JK.ini), as tabs at the end of the tab row.
#pragma once

// Appends a page for every file in memo\ that no tab names (see
// PagesToTakeBack), with the defaults for new pages; hidden and system
// files and folders stay as they are. Selects nothing. The number of pages
// appended.
int TakeBackUnlistedPages();
