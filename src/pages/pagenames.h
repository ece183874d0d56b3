// Page numbers, generated page names, page file paths, name checks and the
// file-time text of the status bar. Pure logic: no Windows headers; the
// file-system side is passed in (see MakeNewPageName).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The number for a page about to be created: the smallest positive integer
// that none of the given pages carries (1, 2, 4 give 3; 2, 3 give 1; none
// gives 1).
uint32_t NextPageNumber(const uint32_t* numbers, size_t count);

// The path of a page's file: programFolder (ending in a backslash), "memo\"
// and the page name, followed by ".txt" when txtExtension is set.
std::string PageFilePath(const std::string& programFolder, const char* pageName, int txtExtension);

// A generated page name "<prefix>[n]" for the first n = 1, 2, ... whose file
// does not exist. Only the file system is consulted, through `exists`
// (called with the full path), never the names of the pages in the list.
// The prefix counts with at most 31 characters, as in its settings field.
std::string MakeNewPageName(const std::string& programFolder, const char* prefix, int txtExtension,
                            const std::function<bool(const std::string& path)>& exists);

enum class PageNameCheck {
    Ok,
    Empty,                // IDS_ERROR_NullPageName
    ProhibitedCharacter,  // one of \ / : * ? " < > |  -> IDS_ERROR_InvalidFileName
    ReservedName,         // "." / ".." or a device name -> IDS_ERROR_InvalidFileName
};

// Whether a name can name a page: not empty, none of the nine prohibited
// characters in its file name, and a file name that Windows does not take
// for the folder itself, its parent or a device (CON, PRN, AUX, NUL,
// COM1..COM9, LPT1..LPT9, with any extension and in any letter case), where
// a page's text would be lost.
PageNameCheck ValidatePageName(const char* candidate, int txtExtension);

// True for "." and "..", and for a device name with or without extension.
bool IsReservedFileName(const char* fileName);

// A point in local time, broken down as SYSTEMTIME gives it.
struct LocalTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

// "<label>:yyyy/mm/dd hh:mm:ss", the year with all its digits.
std::string TimeText(const char* label, const LocalTime& time);
