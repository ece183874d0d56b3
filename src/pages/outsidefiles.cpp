/*
 * Builds the list of NUL-separated label and pattern pairs for the file dialogs, with text files
 * first.
 */
#include "pages/outsidefiles.h"

namespace {

void AddFilter(std::string& list, const std::string& label, const char* pattern) {
    list += label.empty() ? std::string(pattern) : label;
    list += '\0';
    list += pattern;
    list += '\0';
}

}  // namespace

std::string OutsideFileFilter(const std::string& textFilesLabel, const std::string& allFilesLabel) {
    std::string list;
    AddFilter(list, textFilesLabel, "*.txt");
    AddFilter(list, allFilesLabel, "*.*");
    return list;
}
