/*
 * Works out which files of a folder listing come back as pages. Every existing page's file name is
 * lowercased into a list, and the listing is sorted case-blind. Each file that is not already
 * named, is not a save's temporary file and is valid as a page name becomes a Page with the next
 * free number and the new-page defaults.
 */
#include "pages/pagetakeback.h"

#include "common/savetemp.h"
#include "pages/pagenames.h"

#include <algorithm>
#include <cstring>

namespace {

// Lowers ASCII letters only: bytes outside A to Z, including a code page's accented letters, stay
// as they are, so those compare case-sensitively.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerCase(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) c = Lower(c);
    return lower;
}

// The length must be strictly more than four, so a file called just ".txt" is not split into an
// empty page name, while "Notes.TXT" matches.
bool EndsWithTxt(const std::string& name) {
    return name.size() > 4 && LowerCase(name.substr(name.size() - 4)) == ".txt";
}

std::string FileNameOf(const Page& page) {
    // strnlen stops at the field size, so a field without a terminator still yields at most
    // kPageNameSize characters.
    std::string name(page.pageName, strnlen(page.pageName, kPageNameSize));
    if (page.txtExtension == 1) name += ".txt";
    return name;
}

}  // namespace

std::vector<Page> PagesToTakeBack(const std::vector<std::string>& fileNames, const std::vector<Page>& pages,
                                  const NewPageDefaults& defaults) {
    std::vector<std::string> named;
    std::vector<uint32_t> numbers;
    for (const Page& page : pages) {
        named.push_back(LowerCase(FileNameOf(page)));
        numbers.push_back(page.pageNumber);
    }

    std::vector<std::string> sorted = fileNames;
    std::sort(sorted.begin(), sorted.end(),
              [](const std::string& a, const std::string& b) { return LowerCase(a) < LowerCase(b); });

    std::vector<Page> taken;
    for (const std::string& file : sorted) {
        const std::string lower = LowerCase(file);
        if (std::find(named.begin(), named.end(), lower) != named.end()) continue;
        if (IsSaveTemporaryName(file)) continue;
        const int txtExtension = EndsWithTxt(file) ? 1 : 0;
        const std::string name = txtExtension ? file.substr(0, file.size() - 4) : file;
        // This check keeps the memcpy below inside the field: a name of kPageNameSize-1 characters
        // plus its terminator fits exactly, and an embedded null would make c_str() cut the name
        // short.
        if (name.size() >= kPageNameSize || name.find('\0') != std::string::npos) continue;
        if (ValidatePageName(name.c_str(), txtExtension) != PageNameCheck::Ok) continue;

        Page page;
        // numbers holds the existing numbers and each one handed out here, so two files taken in
        // one call never share a number.
        page.pageNumber = NextPageNumber(numbers.data(), numbers.size());
        numbers.push_back(page.pageNumber);
        std::memcpy(page.pageName, name.c_str(), name.size() + 1);
        page.txtExtension = txtExtension;
        page.tabWidth = defaults.tabWidth;
        page.wordWrap = defaults.wordWrap;
        page.urlDetect = defaults.urlDetect;
        page.pageFont = defaults.pageFont;
        named.push_back(lower);  // the same name twice in the listing comes back once
        taken.push_back(page);
    }
    return taken;
}
