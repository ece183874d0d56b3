// The names a configuration file uses but the program does not know,
// gathered while the file is read so that they can be reported together,
// in one box per file, however many there are. Pure logic: no Windows
// headers.
#pragma once
#include "configfiles/grammarsupport.h"

#include <cstddef>
#include <string>
#include <vector>

// How many names one report lists by name; the rest are counted.
constexpr size_t kListedUnknownNames = 20;
// A listed name longer than this is shown cut, with "..." behind it.
constexpr size_t kListedNameLength = 60;

struct UnknownNames {
    std::vector<std::string> listed;  // the first names, in file order
    size_t total = 0;                 // every name reported, the listed ones included

    void Add(const char* name);
    bool empty() const { return total == 0; }
    // A reporter for the grammars that adds every name here.
    NameReporter Reporter();
};

// The text of the one report: head, then the listed names, then
// "... (+n)" for the names not listed, then tail (left out when empty),
// joined by separator. The whole text stays within maxLength characters:
// head and tail always come whole (each is at most one catalogue text), and
// a name that no longer fits counts among those not listed.
std::string UnknownNamesText(const UnknownNames& names, const std::string& head, const std::string& tail,
                             const std::string& separator, size_t maxLength);
