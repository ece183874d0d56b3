// The loaded message catalogue, the one message-box routine and the shared
// formatting buffer.
#pragma once
#include <windows.h>

#include "configfiles/messageids.h"

// Reads config\localize.txt into the catalogue. False when the file cannot be
// read; then the caller has already been told which path is missing.
bool LoadMessageCatalogue();

// Forgets every text (the catalogue is empty until it is loaded).
void ClearMessageCatalogue();

// The text of a slot; lives as long as the program.
const char* MessageText(MessageId id);

// Formats like wvsprintfA into one shared buffer of 1024 characters and
// returns it; the next call overwrites it.
const char* FormatMessageText(const char* format, ...);

// A message box whose caption is "Jotwick - " and the kind text chosen by
// the type's icon bits. Returns what MessageBoxA returns.
int ShowMessage(HWND owner, const char* text, UINT type);

// The error box for a localize.txt line whose key is not in the table.
void ReportUnknownMessageKey(const char* key);

// The longest text a message box shows (its buffer of 1024 with the NUL).
constexpr size_t kMessageBoxTextLength = 1023;

// The plain error box for what goes wrong before the catalogue exists.
void ShowStartupError(const char* format, const char* path);
