// Shell item lists for tests, apart from the program's headers: <shlobj.h>
// declares a Shell class that clashes with the shell state's accessor.
#pragma once

// The item list of a file-system path (nullptr when it cannot be had), and
// of "My Computer", which has no path. Free both with FreePidl.
void* PidlFromPath(const char* path);
void* PidlOfComputer();
void FreePidl(void* item);
