#include "configfiles/configreader_win.h"

#include "shell/startup_win.h"

#include <shlwapi.h>

UniqueHeapBlock ReadWholeFile(const char* path) {
    UniqueFileHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_SEQUENTIAL_SCAN | FILE_ATTRIBUTE_ARCHIVE, nullptr));
    if (!file) return UniqueHeapBlock();
    DWORD size = GetFileSize(file.get(), nullptr);
    if (size == INVALID_FILE_SIZE || size == MAXDWORD) return UniqueHeapBlock();
    UniqueHeapBlock buffer(HeapAlloc(GetProcessHeap(), 0, size + 1));
    if (!buffer) return UniqueHeapBlock();
    DWORD read = 0;
    if (!ReadFile(file.get(), buffer.get(), size, &read, nullptr)) return UniqueHeapBlock();
    static_cast<char*>(buffer.get())[read] = '\0';
    return buffer;
}

void ConfigFilePath(char (&path)[MAX_PATH], const char* name) {
    wnsprintfA(path, MAX_PATH, "%s%s%s", Shell().programFolder, "config\\", name);
}
