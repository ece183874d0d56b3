/*
 * Builds the main window's toolbar from toolbar.txt and answers tooltip requests for its buttons.
 * LoadToolBar creates an empty toolbar, adds the standard small images, parses the file into
 * g_toolBar and adds one button per record through AddButton, which loads any user bitmap as it
 * goes. ToolTipText and AnswerToolTipRequest read the tooltips kept from the last LoadToolBar
 * call.
 */
#include "configfiles/toolbar_win.h"

#include "configfiles/configreader_win.h"
#include "configfiles/lookups_win.h"
#include "configfiles/toolbarfile.h"
#include "configfiles/unknownnames.h"
#include "common/windowids.h"
#include "common/shellstate_win.h"

namespace {

struct ToolBarState {
    ToolbarFile file;  // the buttons as read, and the tooltips
};

ToolBarState g_toolBar;

// A bitmap file of the user's becomes one more image; the grey shades take
// the system's 3-D colours. -1 (no image) when it cannot be loaded.
int AddBitmapFile(HWND toolBar, const std::string& name) {
    char path[MAX_PATH];
    ConfigFilePath(path, name.c_str());
    HANDLE bitmap = LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_LOADMAP3DCOLORS);
    if (!bitmap) return -1;
    // The count of 1 adds the whole file as one image, and TB_ADDBITMAP answers that image's
    // index, which becomes the button's iBitmap.
    TBADDBITMAP add = {nullptr, reinterpret_cast<UINT_PTR>(bitmap)};
    // The toolbar draws from this bitmap for the program's lifetime.
    return static_cast<int>(SendMessageA(toolBar, TB_ADDBITMAP, 1, reinterpret_cast<LPARAM>(&add)));
}

void AddButton(HWND toolBar, const ToolbarButtonRecord& record) {
    TBBUTTON button = {};
    button.idCommand = record.command;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = TBSTYLE_BUTTON;
    // Every button starts enabled as a plain button; a separator overrides the style, and a File
    // button whose bitmap fails to load gets image -1.
    switch (record.kind) {
    case ButtonImageKind::Separator:
        button.fsStyle = TBSTYLE_SEP;
        button.iBitmap = 0;
        break;
    case ButtonImageKind::Standard: button.iBitmap = record.image; break;
    case ButtonImageKind::File: button.iBitmap = AddBitmapFile(toolBar, record.file); break;
    }
    SendMessageA(toolBar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
}

}  // namespace

HWND LoadToolBar(HWND mainWindow) {
    static_assert(sizeof(TBBUTTON) == 20, "the toolbar expects 32-bit TBBUTTON records");
    HWND toolBar = CreateToolbarEx(mainWindow, WS_CHILD | WS_VISIBLE | WS_BORDER | TBSTYLE_TOOLTIPS, kToolBarId, 0,
                                   nullptr, 0, nullptr, 0, 16, 15, 16, 15, sizeof(TBBUTTON));
    // Reset before the null check, so a failed creation also leaves every tooltip empty.
    g_toolBar = ToolBarState();
    if (!toolBar) return nullptr;
    SetWindowLongA(toolBar, GWL_STYLE, GetWindowLongA(toolBar, GWL_STYLE) | TBSTYLE_FLAT);
    TBADDBITMAP standard = {HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
    // The standard small images go in first so they take indexes 0 to 14, and the file images come
    // after them.
    SendMessageA(toolBar, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&standard));

    char path[MAX_PATH];
    ConfigFilePath(path, "toolbar.txt");
    UniqueHeapBlock buffer = ReadWholeFile(path);
    // When no buffer comes back, the file is parsed as empty text: no buttons and no tooltips.
    const char* text = buffer ? static_cast<const char*>(buffer.get()) : "";
    UnknownNames unknown;
    g_toolBar.file = ParseToolbarFile(text, unknown.Reporter());
    WarnUndefinedNames("toolbar.txt", unknown);
    for (const ToolbarButtonRecord& record : g_toolBar.file.buttons) AddButton(toolBar, record);
    return toolBar;
}

const char* ToolTipText(int id) { return g_toolBar.file.ToolTipText(id); }

bool AnswerToolTipRequest(NMHDR* header) {
    if (!header || header->code != TTN_GETDISPINFOA) return false;
    NMTTDISPINFOA* info = reinterpret_cast<NMTTDISPINFOA*>(header);
    info->hinst = Shell().instance;
    // lstrcpynA cuts the tooltip to fit szText, NUL included.
    lstrcpynA(info->szText, ToolTipText(static_cast<int>(header->idFrom)), sizeof info->szText);
    // Whatever the sender put there, the text to show is the one just copied.
    info->lpszText = info->szText;
    return true;
}
