/*
 * Collects the unknown names from the grammars and turns them into one report text of limited
 * length.
 */
#include "configfiles/unknownnames.h"

namespace {

// The reporter's plain function entry: the context is the UnknownNames that Reporter handed out.
void AddName(void* context, const char* name) { static_cast<UnknownNames*>(context)->Add(name); }

std::string Shown(const std::string& name) {
    if (name.size() <= kListedNameLength) return name;
    return name.substr(0, kListedNameLength) + "...";
}

}  // namespace

void UnknownNames::Add(const char* name) {
    // Only the first 20 are kept, but total counts every call, duplicates included.
    if (listed.size() < kListedUnknownNames) listed.push_back(name);
    ++total;
}

NameReporter UnknownNames::Reporter() { return NameReporter{AddName, this}; }

std::string UnknownNamesText(const UnknownNames& names, const std::string& head, const std::string& tail,
                             const std::string& separator, size_t maxLength) {
    // Room kept for the count line and the tail, whatever the names take.
    const std::string longestCount = separator + "... (+" + std::to_string(static_cast<size_t>(-1)) + ")";
    const size_t tailLength = tail.empty() ? 0 : separator.size() + tail.size();
    std::string text = head;
    size_t shown = 0;
    for (const std::string& name : names.listed) {
        const std::string line = separator + Shown(name);
        // The first name that does not fit ends the list, so later names are counted even when
        // they are shorter. Example: 25 names, 20 listed, 12 fit: the text ends in "... (+13)".
        if (text.size() + line.size() + longestCount.size() + tailLength > maxLength) break;
        text += line;
        ++shown;
    }
    if (shown < names.total) text += separator + "... (+" + std::to_string(names.total - shown) + ")";
    if (!tail.empty()) text += separator + tail;
    if (text.size() > maxLength) text.resize(maxLength);  // only when head and tail alone are too long
    return text;
}
