/*
 * Loads config\localize.txt into one static catalogue and shows message boxes captioned from it.
 * LoadMessageCatalogue reads and parses the file, collecting unknown keys and reporting them in
 * one box afterwards; MessageText then serves texts for the program's lifetime. Before loading,
 * every text is empty, so ShowMessage would show a caption without its kind text, and start-up
 * failures use ShowStartupError with a fixed caption.
 */
#include "configfiles/catalogue_win.h"

#include "configfiles/catalogue.h"
#include "configfiles/configreader_win.h"
#include "configfiles/messagebox_win.h"
#include "configfiles/unknownnames.h"

#include <shlwapi.h>

#include <cstdarg>

namespace {

constexpr int kFormatBufferSize = 1024 + 1;
constexpr char kProductName[] = "Jotwick";

MessageCatalogue g_catalogue;

void CollectUnknownKey(void* context, const char* key) { static_cast<UnknownNames*>(context)->Add(key); }

// A broken localize.txt may hold thousands of unknown keys: they are told in
// one box once the file is read, not one box each.
void ReportUnknownMessageKeys(const UnknownNames& keys) {
    if (keys.empty()) return;
    const std::string text = UnknownNamesText(keys, "Unknown localize message ID.", "", "\n", kMessageBoxTextLength);
    ShowMessage(nullptr, text.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

bool LoadMessageCatalogue() {
    char path[MAX_PATH];
    ConfigFilePath(path, "localize.txt");
    // An unreadable file stops loading before any parse, and the box names the exact path tried.
    UniqueHeapBlock buffer = ReadWholeFile(path);
    if (!buffer) {
        ShowStartupError("Jotwick cannot start: this file is missing or cannot be read.\n\n%s", path);
        return false;
    }
    UnknownNames unknownKeys;
    // The buffer stays alive until return, long enough for the parse to copy each text out of it.
    ParseMessageCatalogue(static_cast<const char*>(buffer.get()), g_catalogue, CollectUnknownKey, &unknownKeys);
    ReportUnknownMessageKeys(unknownKeys);
    return true;
}

void ClearMessageCatalogue() { g_catalogue = MessageCatalogue(); }

const char* MessageText(MessageId id) {
    if (id < 0 || id >= kMessageCount) return "";
    return g_catalogue.text[id];
}

const char* FormatMessageText(const char* format, ...) {
    // One static buffer shared by all callers: the returned pointer holds only until the next
    // call, and longer output is cut at 1024 characters.
    static char buffer[kFormatBufferSize];
    va_list args;
    va_start(args, format);
    // wvnsprintfA never writes past the given size, NUL included.
    wvnsprintfA(buffer, kFormatBufferSize, format, args);
    va_end(args);
    return buffer;
}

int ShowMessage(HWND owner, const char* text, UINT type) {
    char caption[kFormatBufferSize];
    char body[kFormatBufferSize];
    wnsprintfA(caption, kFormatBufferSize, "%s - %s", kProductName, MessageText(CaptionKindForType(type)));
    wnsprintfA(body, kFormatBufferSize, "%s", text);
    return ShowMessageBox(owner, body, caption, type);
}

void ReportUnknownMessageKey(const char* key) {
    ShowMessage(nullptr, FormatMessageText("Unknown localize message ID.\n%s", key), MB_OK | MB_ICONERROR);
}

void ShowStartupError(const char* format, const char* path) {
    char body[kFormatBufferSize];
    wnsprintfA(body, kFormatBufferSize, format, path);
    ShowMessageBox(nullptr, body, kProductName, MB_OK | MB_ICONERROR);
}
