// The command line and the paths beside the program file. Pure logic.
#pragma once
#include <cstddef>

constexpr size_t kPathSize = 260;

// The tail of a full command line: the program name (quoted or not) and the
// blanks and control characters after it skipped.
const char* CommandLineTail(const char* commandLine);

struct Switches {
    bool tray = false;    // "/tray"
    bool notray = false;  // "/notray"
    bool hide = false;    // "/hide"
};

// Each switch is set when its text occurs anywhere in the tail
// (case-sensitive substring: "/tray" inside a longer word counts).
Switches ParseSwitches(const char* tail);

struct PathParts {
    char drive[kPathSize] = {};  // "C:" or empty
    char dir[kPathSize] = {};    // up to and including the last backslash or slash
    char name[kPathSize] = {};
    char ext[kPathSize] = {};    // from the last dot of the name, dot included
};

PathParts SplitPath(const char* path);
