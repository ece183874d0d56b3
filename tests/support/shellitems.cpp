/*
 * Shell item lists are passed as void* so test headers need not include <shlobj.h>; FreePidl
 * releases each one through ILFree.
 */
#include "shellitems.h"

#include <windows.h>
#include <shlobj.h>

void* PidlFromPath(const char* path) { return ILCreateFromPathA(path); }

void* PidlOfComputer() {
    LPITEMIDLIST item = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &item))) return nullptr;
    return item;
}

void FreePidl(void* item) { ILFree(static_cast<LPITEMIDLIST>(item)); }
