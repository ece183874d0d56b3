/*
 * Holds four fixed tables of name and value pairs, and finds a row by a linear search that is
 * either exact or ignores ASCII case. Message keys and command names are matched exactly; key
 * names and toolbar image names match in any case. A search gives a row index, and ValueOf turns
 * that index into the stored value while passing kNotFound through unchanged. The static_asserts
 * pin each table's row count to a fixed number, so adding or dropping a row without changing that
 * number stops the build. CommandName searches the other way, from value to name.
 */
#include "configfiles/nametables.h"

#include "configfiles/commands.h"
#include "configfiles/messageids.h"

#include <cstring>

namespace {

// Lookups return the value stored in a row, not the row's index, so a row's position does not
// change what FindMessageId gives. Only the number of rows is checked, against kMessageCount.
const NameRow kMessageKeys[] = {
    {"IDS_TEST", IDS_TEST},
    {"IDS_MTMESSAGE", IDS_MTMESSAGE},
    {"IDS_MTQUESTION", IDS_MTQUESTION},
    {"IDS_MTINFORMATION", IDS_MTINFORMATION},
    {"IDS_MTWARNING", IDS_MTWARNING},
    {"IDS_MTERROR", IDS_MTERROR},
    {"IDS_OK", IDS_OK},
    {"IDS_CANCEL", IDS_CANCEL},
    {"IDS_ON", IDS_ON},
    {"IDS_OFF", IDS_OFF},
    {"IDS_Font", IDS_Font},
    {"IDS_Change", IDS_Change},
    {"IDS_ListOfTab", IDS_ListOfTab},
    {"IDS_PreviewOfMemo", IDS_PreviewOfMemo},
    {"IDS_MoveCommand", IDS_MoveCommand},
    {"IDS_MoveFirst", IDS_MoveFirst},
    {"IDS_MoveUp", IDS_MoveUp},
    {"IDS_MoveDown", IDS_MoveDown},
    {"IDS_MoveLast", IDS_MoveLast},
    {"IDS_SortCommand", IDS_SortCommand},
    {"IDS_Sort50", IDS_Sort50},
    {"IDS_SortFromNew", IDS_SortFromNew},
    {"IDS_SortReverse", IDS_SortReverse},
    {"IDS_LineNumber", IDS_LineNumber},
    {"IDS_CNPLabel", IDS_CNPLabel},
    {"IDS_PageListButtonLabel", IDS_PageListButtonLabel},
    {"IDS_NewFileNamePrefix", IDS_NewFileNamePrefix},
    {"IDS_MemoDirNotFound", IDS_MemoDirNotFound},
    {"IDS_MemoDirRequired", IDS_MemoDirRequired},
    {"IDS_ProhibitedCharsAtFileName", IDS_ProhibitedCharsAtFileName},
    {"IDS_TabWidth", IDS_TabWidth},
    {"IDS_WordWrap", IDS_WordWrap},
    {"IDS_URLDetect", IDS_URLDetect},
    {"IDS_PleaseSaveAs", IDS_PleaseSaveAs},
    {"IDS_Find", IDS_Find},
    {"IDS_FindNext", IDS_FindNext},
    {"IDS_FindPrev", IDS_FindPrev},
    {"IDS_Replace", IDS_Replace},
    {"IDS_PageName", IDS_PageName},
    {"IDS_FileName", IDS_FileName},
    {"IDS_CreateTime", IDS_CreateTime},
    {"IDS_LastWriteTime", IDS_LastWriteTime},
    {"IDS_ConfigWasIgnored", IDS_ConfigWasIgnored},
    {"IDS_SelectKestrinFolder", IDS_SelectKestrinFolder},
    {"IDS_Row", IDS_Row},
    {"IDS_Col", IDS_Col},
    {"IDS_HistBar", IDS_HistBar},
    {"IDS_Paste", IDS_Paste},
    {"IDS_GrepBar", IDS_GrepBar},
    {"IDS_Jump", IDS_Jump},
    {"IDS_TITLE_ConfigPageDlg", IDS_TITLE_ConfigPageDlg},
    {"IDS_TITLE_ConfigDefaultDlg", IDS_TITLE_ConfigDefaultDlg},
    {"IDS_TITLE_SetTabPositionDlg", IDS_TITLE_SetTabPositionDlg},
    {"IDS_TITLE_SpecifyLineDlg", IDS_TITLE_SpecifyLineDlg},
    {"IDS_TITLE_AboutDlg", IDS_TITLE_AboutDlg},
    {"IDS_QUES_WndPosOverWrite", IDS_QUES_WndPosOverWrite},
    {"IDS_WARNING_OldINIVersion", IDS_WARNING_OldINIVersion},
    {"IDS_WARNING_NewINIVersion", IDS_WARNING_NewINIVersion},
    {"IDS_WARNING_ClearMemo", IDS_WARNING_ClearMemo},
    {"IDS_WARNING_DeletePage", IDS_WARNING_DeletePage},
    {"IDS_WARNING_OutOfRange", IDS_WARNING_OutOfRange},
    {"IDS_WARNING_UndefinedKey", IDS_WARNING_UndefinedKey},
    {"IDS_WARNING_HideOnly", IDS_WARNING_HideOnly},
    {"IDS_ERROR_CantCreateMemoDir", IDS_ERROR_CantCreateMemoDir},
    {"IDS_ERROR_OnSubClass", IDS_ERROR_OnSubClass},
    {"IDS_ERROR_CantOpenFile", IDS_ERROR_CantOpenFile},
    {"IDS_ERROR_FileNotFound", IDS_ERROR_FileNotFound},
    {"IDS_ERROR_UnexpectedFileAttr", IDS_ERROR_UnexpectedFileAttr},
    {"IDS_ERROR_NullPageName", IDS_ERROR_NullPageName},
    {"IDS_ERROR_InvalidFileName", IDS_ERROR_InvalidFileName},
    {"IDS_ERROR_OnRenameFile", IDS_ERROR_OnRenameFile},
    {"IDS_ERROR_OnProcessingMessage", IDS_ERROR_OnProcessingMessage},
    {"IDS_ERROR_InvalidTabPosition", IDS_ERROR_InvalidTabPosition},
    {"IDS_ERROR_InvalidINIFormat", IDS_ERROR_InvalidINIFormat},
    {"IDS_ERROR_CantLaunchBrowser", IDS_ERROR_CantLaunchBrowser},
    {"IDS_WARNING_PageTooLarge", IDS_WARNING_PageTooLarge},
    {"IDS_NotSaved", IDS_NotSaved},
    {"IDS_TextFileFilter", IDS_TextFileFilter},
    {"IDS_AllFileFilter", IDS_AllFileFilter},
};

// IDM_SHOW_CNPBUTTON/IDM_SHOW_CNPB and IDM_TOOL_WATCHCLIP/IDM_TOOL_AUTOCLIP
// are two names for one number each.
const NameRow kCommands[] = {
    {"IDM_NULL", IDM_NULL},
    {"IDM_FILE_NEW", IDM_FILE_NEW},
    {"IDM_FILE_OPEN", IDM_FILE_OPEN},
    {"IDM_FILE_SAVE", IDM_FILE_SAVE},
    {"IDM_FILE_SAVEAS", IDM_FILE_SAVEAS},
    {"IDM_FILE_RELOAD", IDM_FILE_RELOAD},
    {"IDM_FILE_CLOSE", IDM_FILE_CLOSE},
    {"IDM_FILE_EXIT", IDM_FILE_EXIT},
    {"IDM_EDIT_UNDO", IDM_EDIT_UNDO},
    {"IDM_EDIT_REDO", IDM_EDIT_REDO},
    {"IDM_EDIT_CUT", IDM_EDIT_CUT},
    {"IDM_EDIT_COPY", IDM_EDIT_COPY},
    {"IDM_EDIT_PASTE", IDM_EDIT_PASTE},
    {"IDM_EDIT_DELETE", IDM_EDIT_DELETE},
    {"IDM_EDIT_FIND", IDM_EDIT_FIND},
    {"IDM_EDIT_FINDNEXT", IDM_EDIT_FINDNEXT},
    {"IDM_EDIT_REPLACE", IDM_EDIT_REPLACE},
    {"IDM_EDIT_JUMPTOLINE", IDM_EDIT_JUMPTOLINE},
    {"IDM_EDIT_WEBSEARCH1", IDM_EDIT_WEBSEARCH1},
    {"IDM_EDIT_WEBSEARCH2", IDM_EDIT_WEBSEARCH2},
    {"IDM_EDIT_WEBSEARCH3", IDM_EDIT_WEBSEARCH3},
    {"IDM_EDIT_WEBSEARCH4", IDM_EDIT_WEBSEARCH4},
    {"IDM_EDIT_WEBSEARCH5", IDM_EDIT_WEBSEARCH5},
    {"IDM_EDIT_SELECTALL", IDM_EDIT_SELECTALL},
    {"IDM_EDIT_DATEANDTIME", IDM_EDIT_DATEANDTIME},
    {"IDM_EDIT_IMEON", IDM_EDIT_IMEON},
    {"IDM_EDIT_RECONVERT", IDM_EDIT_RECONVERT},
    {"IDM_FORMAT_WRAP", IDM_FORMAT_WRAP},
    {"IDM_FORMAT_FONT", IDM_FORMAT_FONT},
    {"IDM_SHOW_TOPMOST", IDM_SHOW_TOPMOST},
    {"IDM_SHOW_WINDOWSHADE", IDM_SHOW_WINDOWSHADE},
    {"IDM_SHOW_MB", IDM_SHOW_MB},
    {"IDM_SHOW_MB_SYS", IDM_SHOW_MB_SYS},
    {"IDM_SHOW_TB", IDM_SHOW_TB},
    {"IDM_SHOW_CNPBUTTON", IDM_SHOW_CNPBUTTON},
    {"IDM_SHOW_CNPB", IDM_SHOW_CNPB},
    {"IDM_SHOW_TAB", IDM_SHOW_TAB},
    {"IDM_SHOW_PLB", IDM_SHOW_PLB},
    {"IDM_SHOW_GB", IDM_SHOW_GB},
    {"IDM_SHOW_HB", IDM_SHOW_HB},
    {"IDM_SHOW_FB", IDM_SHOW_FB},
    {"IDM_SHOW_SB", IDM_SHOW_SB},
    {"IDM_SHOW_DIALOG_FILE_NEW", IDM_SHOW_DIALOG_FILE_NEW},
    {"IDM_SHOW_DIALOG_PAGE_DELETE", IDM_SHOW_DIALOG_PAGE_DELETE},
    {"IDM_SHOW_TTI", IDM_SHOW_TTI},
    {"IDM_SHOW_SAVEPOS", IDM_SHOW_SAVEPOS},
    {"IDM_SHOW_TMPSAVEWNDPOS", IDM_SHOW_TMPSAVEWNDPOS},
    {"IDM_SHOW_AUTOLOADWNDPOS", IDM_SHOW_AUTOLOADWNDPOS},
    {"IDM_SHOW_AUTOSAVEWNDPOS", IDM_SHOW_AUTOSAVEWNDPOS},
    {"IDM_PAGE_NEW", IDM_PAGE_NEW},
    {"IDM_PAGE_PREV", IDM_PAGE_PREV},
    {"IDM_PAGE_PREV_R", IDM_PAGE_PREV_R},
    {"IDM_PAGE_PREV_NR", IDM_PAGE_PREV_NR},
    {"IDM_PAGE_NEXT", IDM_PAGE_NEXT},
    {"IDM_PAGE_NEXT_R", IDM_PAGE_NEXT_R},
    {"IDM_PAGE_NEXT_NR", IDM_PAGE_NEXT_NR},
    {"IDM_PAGE_SELECT", IDM_PAGE_SELECT},
    {"IDM_PAGE_RING", IDM_PAGE_RING},
    {"IDM_PAGE_READONLY", IDM_PAGE_READONLY},
    {"IDM_PAGE_CONFIG", IDM_PAGE_CONFIG},
    {"IDM_PAGE_SORT", IDM_PAGE_SORT},
    {"IDM_PAGE_CONFIGDEFAULT", IDM_PAGE_CONFIGDEFAULT},
    {"IDM_PAGE_DELETE", IDM_PAGE_DELETE},
    {"IDM_TOOL_WATCHCLIP", IDM_TOOL_WATCHCLIP},
    {"IDM_TOOL_AUTOCLIP", IDM_TOOL_AUTOCLIP},
    {"IDM_TOOL_AUTOIMEON", IDM_TOOL_AUTOIMEON},
    {"IDM_TOOL_AC_OFF", IDM_TOOL_AC_OFF},
    {"IDM_TOOL_AC_READONLY", IDM_TOOL_AC_READONLY},
    {"IDM_TOOL_AC_ALWAYS", IDM_TOOL_AC_ALWAYS},
    {"IDM_TOOL_AUTOLOADCURPOS", IDM_TOOL_AUTOLOADCURPOS},
    {"IDM_TOOL_IMPORT_KN", IDM_TOOL_IMPORT_KN},
    {"IDM_HELP_INDEX", IDM_HELP_INDEX},
    {"IDM_HELP_VERSIONINFO", IDM_HELP_VERSIONINFO},
    {"IDM_TASK_SHOWHIDE", IDM_TASK_SHOWHIDE},
    {"IDM_TASK_SHOW", IDM_TASK_SHOW},
    {"IDM_TASK_HIDE", IDM_TASK_HIDE},
    {"IDM_TASK_EXIT", IDM_TASK_EXIT},
    {"IDM_FIND_CASESENSITIVE", IDM_FIND_CASESENSITIVE},
    {"IDM_FIND_SEARCHBYWORD", IDM_FIND_SEARCHBYWORD},
    {"IDM_CH_CLIPHIST", IDM_CH_CLIPHIST},
    {"IDM_CH_DIRECTPASTE", IDM_CH_DIRECTPASTE},
    {"IDM_CH_CRLFAFTERPASTE", IDM_CH_CRLFAFTERPASTE},
    {"IDM_CH_OWNWATCH", IDM_CH_OWNWATCH},
};

// Names are stored in lower case and found through FindNoCase, so "F1" and "f1" reach the same
// row. The stored value is what LookupKeyName hands back.
const NameRow kKeyNames[] = {
    {"f1", 112}, {"f2", 113}, {"f3", 114}, {"f4", 115}, {"f5", 116}, {"f6", 117},
    {"f7", 118}, {"f8", 119}, {"f9", 120}, {"f10", 121}, {"f11", 122}, {"f12", 123},
    {"up", 38}, {"left", 37}, {"down", 40}, {"right", 39}, {"esc", 27}, {"tab", 9},
};

// The indexes of the standard small toolbar bitmap of the common controls.
const NameRow kStdImages[] = {
    {"STD_CUT", 0},      {"STD_COPY", 1},     {"STD_PASTE", 2},      {"STD_UNDO", 3},
    {"STD_REDOW", 4},    {"STD_DELETE", 5},   {"STD_FILENEW", 6},    {"STD_FILEOPEN", 7},
    {"STD_FILESAVE", 8}, {"STD_PRINTPRE", 9}, {"STD_PROPERTIES", 10}, {"STD_HELP", 11},
    {"STD_FIND", 12},    {"STD_REPLACE", 13}, {"STD_PRINT", 14},
};

// Taking the array by reference lets N be its real length. A pointer would lose the count, and a
// wrong count would let the search read past the end.
template <size_t N>
constexpr NameTable TableOf(const NameRow (&rows)[N]) { return {rows, static_cast<int>(N)}; }

// Each row count is fixed here. Changing a table without changing its number is a compile error,
// which keeps the counts the header states true.
static_assert(sizeof(kMessageKeys) / sizeof(NameRow) == kMessageCount);
// Eighty-three names are checked, not distinct numbers: rows that share a value each count once.
static_assert(sizeof(kCommands) / sizeof(NameRow) == 83);
static_assert(sizeof(kKeyNames) / sizeof(NameRow) == 18);
static_assert(sizeof(kStdImages) / sizeof(NameRow) == 15);

// Only 'A' to 'Z' change. Every other byte, including bytes above 127 from multibyte text, passes
// through untouched, and no locale is consulted.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Walks both strings together and fails at the first pair of characters that differ apart from
// case.
bool EqualNoCase(const char* a, const char* b) {
    // The loop stops at the first NUL in either string, so the shorter string decides where the
    // comparison ends.
    for (; *a && *b; ++a, ++b)
        if (AsciiLower(*a) != AsciiLower(*b)) return false;
    // The strings are equal only if both ended together. For "f1" against "f10", the loop stops
    // with '0' left in b, so '\0' != '0' gives false.
    return *a == *b;
}

// kNotFound passes straight through, so the Find functions give one sentinel for "no such name".
// Any other row index is taken as lying inside the table.
int ValueOf(const NameTable& table, int row) { return row == kNotFound ? kNotFound : table.rows[row].value; }

}  // namespace

// Built by the constexpr TableOf from static arrays, so these tables are constant-initialized.
// They hold pointers into the arrays above and last for the whole program.
const NameTable kMessageKeyTable = TableOf(kMessageKeys);
const NameTable kCommandTable = TableOf(kCommands);
const NameTable kKeyNameTable = TableOf(kKeyNames);
const NameTable kStdImageTable = TableOf(kStdImages);

// Returns a row index, not a value; the value-returning lookups below pass it through ValueOf.
int FindExact(const NameTable& table, const char* name) {
    // A linear scan from the top: when two rows carry the same name, the first one wins.
    for (int i = 0; i < table.count; ++i)
        if (std::strcmp(table.rows[i].name, name) == 0) return i;
    // An unknown name, for instance "idm_file_new" in lower case, ends here.
    return kNotFound;
}

// Same scan as FindExact, but "STD_CUT", "std_cut" and "Std_Cut" all give row 0 of the image
// table.
int FindNoCase(const NameTable& table, const char* name) {
    for (int i = 0; i < table.count; ++i)
        if (EqualNoCase(table.rows[i].name, name)) return i;
    // Only a name whose letters differ from every row, beyond case, reaches this line.
    return kNotFound;
}

// Case matters for message keys: a key written in lower case gives kNotFound.
int FindMessageId(const char* name) { return ValueOf(kMessageKeyTable, FindExact(kMessageKeyTable, name)); }
// Case matters for command names too. Either of two names that share a number gives that same
// number.
int FindCommandId(const char* name) { return ValueOf(kCommandTable, FindExact(kCommandTable, name)); }
// Key names ignore case: "ESC" finds the "esc" row.
int FindKeyName(const char* name) { return ValueOf(kKeyNameTable, FindNoCase(kKeyNameTable, name)); }
// Image names ignore case as well: "std_find" gives the value of the STD_FIND row.
int FindStdImage(const char* name) { return ValueOf(kStdImageTable, FindNoCase(kStdImageTable, name)); }

// Searches by value from the top of the command table, so when two rows share a number, the
// earlier row's name is returned.
const char* CommandName(int id) {
    for (int i = 0; i < kCommandTable.count; ++i)
        if (kCommandTable.rows[i].value == id) return kCommandTable.rows[i].name;
    // An id that no row carries gives nullptr, so a caller must check the result before using it
    // as text.
    return nullptr;
}
