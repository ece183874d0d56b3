/*
 * Connects the naming helpers to Win32. MakeNewPageFile asks the file system which generated names
 * are taken, then reserves the first free one by creating its empty file. ValidatePageName turns a
 * failed check into an error box, and TimeText formats a file time in local time.
 */
#include "pages/pagenames_win.h"

#include "configfiles/catalogue_win.h"
#include "pages/pagenames.h"
#include "common/handles_win.h"

std::string MakeNewPageFile(const char* programFolder, const NewPageDefaults& defaults) {
    const std::string name = MakeNewPageName(programFolder, defaults.namePrefix, defaults.txtExtension,
                                             [](const std::string& path) {
                                                 // Any path whose attributes can be read counts as
                                                 // taken, whether it is a file or a folder.
                                                 return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
                                             });
    const std::string path = PageFilePath(programFolder, name.c_str(), defaults.txtExtension);
    // CREATE_NEW fails if the file appeared after the check, so an existing file is never
    // overwritten.
    UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_ARCHIVE, nullptr));
    return name;
}

bool ValidatePageName(HWND owner, const char* candidate, int txtExtension) {
    switch (ValidatePageName(candidate, txtExtension)) {
        case PageNameCheck::Ok:
            return true;
        case PageNameCheck::Empty:
            ShowMessage(owner, MessageText(IDS_ERROR_NullPageName), MB_OK | MB_ICONERROR);
            return false;
        case PageNameCheck::ProhibitedCharacter:
        case PageNameCheck::ReservedName:
            ShowMessage(owner, MessageText(IDS_ERROR_InvalidFileName), MB_OK | MB_ICONERROR);
            return false;
    }
    // Reached only for a value outside the enum, which is refused like a bad name but without a
    // box.
    return false;
}

std::string TimeText(MessageId key, const FILETIME& fileTime) {
    FILETIME local;
    SYSTEMTIME time = {};
    // A failed conversion leaves every field zero, so the text reads "<label>:00/00/00 00:00:00".
    if (!FileTimeToLocalFileTime(&fileTime, &local) || !FileTimeToSystemTime(&local, &time)) time = SYSTEMTIME();
    LocalTime broken;
    broken.year = time.wYear;
    broken.month = time.wMonth;
    broken.day = time.wDay;
    broken.hour = time.wHour;
    broken.minute = time.wMinute;
    broken.second = time.wSecond;
    return TimeText(MessageText(key), broken);
}
