// The web searches IDM_EDIT_WEBSEARCH1 to 5 on the editor's selection.
#pragma once
#include <windows.h>

#include "mainwindow/websearch.h"

// Builds the address from the template and the first line of the editor's
// selection (at most 255 characters of it). The selection is shortened for
// the reading and put back afterwards. False when the template is empty.
bool WebSearchUrlFromEditor(HWND editor, const char* templateText, WebSearchUrl& url);

// The whole command: the template is the command's argument text from the
// menu files; the address is opened by the shell in the program folder. A
// failed launch is not reported.
void RunWebSearch(HWND editor, int commandId);
