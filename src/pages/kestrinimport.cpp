/*
 * Builds the key names and paths of a Kestrin folder from plain strings, and picks where the
 * folder browser opens. JoinPath is the one joining rule that the other path helpers use.
 */
#include "pages/kestrinimport.h"

#include <cstdio>

const char kKestrinSection[] = "Kestrin";
const char kKestrinIniName[] = "Kestrin.ini";

namespace {

std::string NumberedKey(const char* prefix, int k) {
    char key[32];
    // %04d pads to four digits: k = 7 gives "MemoFile0007", while a k above 9999 gets more digits.
    std::snprintf(key, sizeof key, "%s%04d", prefix, k);
    return key;
}

bool IsDriveRoot(const std::string& folder) {
    return folder.size() == 3 && folder[1] == ':' && folder[2] == '\\';
}

}  // namespace

std::string MemoFileKey(int k) { return NumberedKey("MemoFile", k); }
std::string MemoTitleKey(int k) { return NumberedKey("MemoTitle", k); }

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '\\') return folder + name;
    return folder + "\\" + name;
}

std::string KestrinIniPath(const std::string& folder) { return JoinPath(folder, kKestrinIniName); }

std::string KestrinMemoPath(const std::string& folder, const std::string& memoFile) {
    return JoinPath(folder, "memo\\" + memoFile);
}

std::string ContainingFolder(const std::string& programFolder) {
    std::string folder = programFolder;
    while (!folder.empty() && folder.back() == '\\' && !IsDriveRoot(folder)) folder.pop_back();
    if (IsDriveRoot(folder)) return folder;
    const size_t slash = folder.rfind('\\');
    // A folder without any backslash, such as "Rer", comes back as "Rer\"; an empty one stays
    // empty.
    if (slash == std::string::npos) return JoinPath(folder, "");
    return folder.substr(0, slash + 1);
}

std::string PreselectedKestrinFolder(const std::string& programFolder,
                                     const std::function<bool(const std::string&)>& isFolder) {
    const std::string container = ContainingFolder(programFolder);
    // "Kestrin" is tried before "kn"; the first that is a folder wins.
    for (const char* name : {"Kestrin", "kn"}) {
        const std::string candidate = container + name;
        if (isFolder(candidate)) return candidate;
    }
    return container;
}
