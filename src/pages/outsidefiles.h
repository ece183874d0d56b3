// The parts of Open and Save As that need no system: the filter list the
// file dialogs are given. Pure: no Windows headers.
#pragma once
#include <string>

// The extension a typed name without one gets.
constexpr char kOutsideFileExtension[] = "txt";

// The filter list of the file dialogs: text files first (the filter they
// open with), then every file, so that a file without ".txt" can be opened
// and saved too. Pairs of display text and pattern, each ending in a NUL,
// and one more NUL after the last pair (c_str() adds it). A display text
// that is empty (a catalogue without it) shows its pattern instead, since
// an empty text would end the list there.
std::string OutsideFileFilter(const std::string& textFilesLabel, const std::string& allFilesLabel);
