/*
 * Resolves command, key, image and message names from configuration files through the name tables,
 * and reports a name the tables lack. The command, key and image lookups share LookupOrWarn: an
 * empty name quietly gives 0, a known name its value, and an unknown one a warning box and a
 * fallback value.
 */
#include "configfiles/lookups_win.h"

#include "configfiles/catalogue_win.h"
#include "configfiles/nametables.h"
#include "configfiles/unknownnames.h"

namespace {

// Fits WarnUndefinedName to the NameReporter callback shape; the context pointer is ignored.
void ReportUndefinedName(void*, const char* name) { WarnUndefinedName(name); }

int LookupOrWarn(int found, const char* name, int unknownResult) {
    // The empty check comes first, so LookupKeyName("") gives 0 with no box.
    if (name[0] == '\0') return 0;
    if (found != kNotFound) return found;
    WarnUndefinedName(name);
    return unknownResult;
}

}  // namespace

void WarnUndefinedName(const char* name) {
    ShowMessage(nullptr,
                FormatMessageText("%s\r\n%s\r\n%s", MessageText(IDS_WARNING_UndefinedKey), name,
                                  MessageText(IDS_ConfigWasIgnored)),
                MB_OK | MB_ICONWARNING);
}

void WarnUndefinedNames(const char* fileName, const UnknownNames& names) {
    if (names.empty()) return;
    const std::string head = std::string(MessageText(IDS_WARNING_UndefinedKey)) + "\r\n" + fileName + ":";
    const std::string text =
        UnknownNamesText(names, head, MessageText(IDS_ConfigWasIgnored), "\r\n", kMessageBoxTextLength);
    ShowMessage(nullptr, text.c_str(), MB_OK | MB_ICONWARNING);
}

NameReporter WarningBoxReporter() { return NameReporter{ReportUndefinedName, nullptr}; }

// Here an empty name gets no special case, and an unknown key goes to ReportUnknownMessageKey
// instead of a box.
int LookupMessageId(const char* name) {
    int id = FindMessageId(name);
    if (id != kNotFound) return id;
    ReportUnknownMessageKey(name);
    return 0;
}

int LookupCommandId(const char* name) { return LookupOrWarn(FindCommandId(name), name, kUnknownCommand); }
int LookupKeyName(const char* name) { return LookupOrWarn(FindKeyName(name), name, 0); }
int LookupStdImage(const char* name) { return LookupOrWarn(FindStdImage(name), name, 0); }
