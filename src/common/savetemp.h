// Names of the temporary files a save writes before it replaces the real
// file. The name says whose the file is and which file it belongs to
// ("notes.txt.Jotwick-save.tmp" beside "notes.txt"), so a user who finds
// one after a crash knows what it is, and start-up can remove the ones a
// crash left behind without touching anything else. Standard C++ only.
#pragma once
#include <cstddef>
#include <string>

// What every such name ends in.
extern const char kSaveTemporarySuffix[];

// The temporary path for a save of path (folders separated by backslashes),
// in the same folder. When the full name would not fit in maxPath
// characters (with the terminating NUL), a short fixed name of the same
// pattern is used instead; empty when even that does not fit.
std::string SaveTemporaryPath(const std::string& path, std::size_t maxPath);

// True when a file name (no folder) is one of those temporary names.
bool IsSaveTemporaryName(const std::string& fileName);
