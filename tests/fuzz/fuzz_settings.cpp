// Feeds arbitrary bytes to the JK.ini decoder: it must never read outside
// the input, must keep its promises about what it returns, and what it
// returns must survive an encode and decode unchanged.
#include "pages/pagenames.h"
#include "settings/settingsfile.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

bool Terminated(const char* field, size_t width) { return std::memchr(field, 0, width) != nullptr; }

bool IsFlag(int32_t value) { return value == 0 || value == 1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Fixed upgrade sources keep the decode of each input reproducible.
    UpgradeSources sources;
    sources.namePrefix = "Memo";
    const DecodedSettings d = DecodeSettings(data, size, sources);
    const Settings& s = d.settings;
    // Every fixed-width text must keep a NUL within its width.
    Check(Terminated(s.findText, kFindTextSize) && Terminated(s.replaceText, kFindTextSize));
    Check(Terminated(s.newPageDefaults.namePrefix, kNamePrefixSize));
    Check(Terminated(s.newPageDefaults.pageFont.faceName, kFaceNameSize));
    Check(IsFlag(s.showTopmost) && IsFlag(s.options.showTab) && IsFlag(s.options.toolWatchClip) && IsFlag(s.options.chCrlfAfterPaste));
    // Each decoded page accounts for at least 140 input bytes, so the page count is bounded by the
    // input size.
    Check(s.pages.size() <= size / 140);
    // The current index is -1 exactly when there are no pages, and otherwise points at one of
    // them.
    if (s.pages.empty())
        Check(s.currentPageIndex == -1);
    else
        Check(s.currentPageIndex >= 0 && static_cast<size_t>(s.currentPageIndex) < s.pages.size());
    for (const Page& page : s.pages) {
        Check(Terminated(page.pageName, kPageNameSize) && Terminated(page.shadowName, kPageNameSize));
        // Every kept page name passes the same validation as a name entered in the program.
        Check(ValidatePageName(page.pageName, page.txtExtension) == PageNameCheck::Ok);
        Check(IsFlag(page.wordWrap) && IsFlag(page.txtExtension) && IsFlag(page.urlDetect));
    }
    // Pages survive only from the Read format; any other outcome yields settings without pages.
    if (d.format != SettingsFormat::Read) Check(s.pages.empty());

    // Round trip: decoding the encoding gives Read with nothing dropped or cut and the same page
    // count, and encoding again reproduces the bytes exactly.
    const std::vector<uint8_t> encoded = EncodeSettings(s);
    const DecodedSettings again = DecodeSettings(encoded.data(), encoded.size(), sources);
    Check(again.format == SettingsFormat::Read && !again.droppedPageEntries && !again.pageListCut);
    Check(again.settings.pages.size() == s.pages.size());
    Check(EncodeSettings(again.settings) == encoded);
    return 0;
}
