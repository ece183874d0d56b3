// What the grammars of the menu, shortcut and toolbar files share: the id an
// unknown command name stands for, and how a reader tells its caller about
// names it does not know. Pure logic: no Windows headers.
#pragma once

// The id a line with a misspelt command name gets; no command handles it.
constexpr int kUnknownCommandId = 0xFFFF;

// Told about every name that is not in its table (a command name, a key
// name, a STD_ image name), in the order the file is read, while it is read.
using UnknownNameHandler = void (*)(void* context, const char* name);

struct NameReporter {
    UnknownNameHandler handler = nullptr;
    void* context = nullptr;
    void Report(const char* name) const {
        if (handler) handler(context, name);
    }
};
