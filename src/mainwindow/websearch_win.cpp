#include "mainwindow/websearch_win.h"

#include "configfiles/menus_win.h"
#include "shell/shellopen_win.h"
#include "common/shellstate_win.h"

#include <richedit.h>

bool WebSearchUrlFromEditor(HWND editor, const char* templateText, WebSearchUrl& url) {
    CHARRANGE selection = {};
    SendMessageA(editor, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    CharRange range = SearchRange({selection.cpMin, selection.cpMax});
    CHARRANGE shortened = {range.start, range.end};
    SendMessageA(editor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&shortened));
    // 255 characters are up to 510 bytes in a double-byte code page.
    char text[2 * kMaxSearchCharacters + 2] = {};
    SendMessageA(editor, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text));
    text[sizeof text - 1] = '\0';
    SendMessageA(editor, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    return BuildWebSearchUrl(url, templateText, text);
}

void RunWebSearch(HWND editor, int commandId) {
    WebSearchUrl url;
    // A command without a template has nothing to open; an empty address
    // would open the program folder instead.
    if (!editor || !WebSearchUrlFromEditor(editor, CommandArgument(commandId), url)) return;
    ShellOpen(nullptr, "open", url.text, Shell().programFolder);
}
