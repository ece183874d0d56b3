#include "common/savetemp.h"

const char kSaveTemporarySuffix[] = ".Jotwick-save.tmp";

namespace {

// Used when the page's own name makes the path too long.
const char kShortName[] = "page";

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char a = text[text.size() - tail.size() + i];
        char b = tail[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

}  // namespace

std::string SaveTemporaryPath(const std::string& path, std::size_t maxPath) {
    const std::size_t slash = path.find_last_of('\\');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string full = path + kSaveTemporarySuffix;
    if (full.size() < maxPath) return full;
    std::string shortened = path.substr(0, nameStart) + kShortName + kSaveTemporarySuffix;
    if (shortened.size() < maxPath) return shortened;
    return std::string();
}

bool IsSaveTemporaryName(const std::string& fileName) {
    // Windows compares file names without regard to case, so the pattern
    // does too; the name must have something before the suffix.
    const std::string suffix = kSaveTemporarySuffix;
    return fileName.size() > suffix.size() && fileName.find('\\') == std::string::npos &&
           EndsWithNoCase(fileName, suffix);
}
