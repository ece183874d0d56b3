// The names and paths of a Kestrin folder, as the import reads it: a profile
// "Kestrin.ini" whose section [Kestrin] lists the memos as MemoFile0000,
// MemoTitle0000, MemoFile0001, ... and the memo files in its memo\ folder.
// Pure: no Windows headers.
#pragma once
#include <functional>
#include <string>

extern const char kKestrinSection[];   // "Kestrin"
extern const char kKestrinIniName[];   // "Kestrin.ini"

// "MemoFile%04d" and "MemoTitle%04d" of memo number k (from 0).
std::string MemoFileKey(int k);
std::string MemoTitleKey(int k);

// folder and name joined by one backslash (none added when the folder
// already ends in one, as a drive's root does).
std::string JoinPath(const std::string& folder, const std::string& name);

// The profile of a Kestrin folder, and the path of a memo given the
// MemoFile value (relative to the folder's memo\).
std::string KestrinIniPath(const std::string& folder);
std::string KestrinMemoPath(const std::string& folder, const std::string& memoFile);

// The folder that holds the program's folder, with its trailing backslash:
// "C:\Tools\" for "C:\Tools\Rer\". A program in a drive's root has no
// containing folder; the root itself is given then.
std::string ContainingFolder(const std::string& programFolder);

// Where the folder browser opens: "Kestrin" beside the program's folder when
// that is a folder, else "kn" beside it when that is, else the containing
// folder itself. isFolder answers for a path.
std::string PreselectedKestrinFolder(const std::string& programFolder,
                                     const std::function<bool(const std::string&)>& isFolder);
