// JK.ini, the binary settings file: its byte layout for the format versions
// 2 to 7, decoding any of them into one Settings value (older versions get
// the upgrade defaults) and encoding version 7. Decoding never trusts the
// file: counts, indexes, texts and page names are checked, see
// DecodeSettings. Pure logic: no Windows headers; reading and writing the
// file is settings/settingsio_win.
#pragma once
#include "pages/page.h"
#include "common/options.h"

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kSettingsVersion = 7;       // the version this program writes
constexpr size_t kSettingsPrologueSize = 4;  // "_JK" and the version byte
constexpr size_t kHeaderSizeV7 = 2548;
constexpr size_t kPageEntrySizeV7 = 1500;

// Everything JK.ini keeps. Options are named after the command that toggles
// them; flags hold 0 or 1 (any nonzero flag in a file reads as 1). The
// fields marked "visible" hold whether that window is shown.
struct Settings {
    int32_t currentPageIndex = -1;   // -1: no page selected
    PlacementRecord windowPlacement;
    int32_t showTopmost = 0;         // IDM_SHOW_TOPMOST
    // The options, named after the command that toggles (or sets) each one.
    Options options;
    int32_t showMenuBar = 0;         // IDM_SHOW_MB: the main window has its menu
    int32_t showToolBar = 0;         // IDM_SHOW_TB, visible
    int32_t showNewPageButton = 0;   // IDM_SHOW_CNPBUTTON, visible
    int32_t showPageListButton = 0;  // IDM_SHOW_PLB, visible
    // IDM_SHOW_GB has no window: always written as 0 and ignored on reading.
    int32_t showHistoryBar = 0;      // IDM_SHOW_HB, visible
    int32_t showFindBar = 0;         // IDM_SHOW_FB, visible
    char findText[kFindTextSize] = {};
    char replaceText[kFindTextSize] = {};
    int32_t showStatusBar = 0;       // IDM_SHOW_SB, visible
    int32_t showTrayIcon = 0;        // IDM_SHOW_TTI
    NewPageDefaults newPageDefaults;
    std::vector<Page> pages;         // in tab order
};

// What the upgrade defaults need from the running program.
struct UpgradeSources {
    const char* namePrefix = "";  // the catalogue text of IDS_NewFileNamePrefix
    LogFontRecord uiFont;         // the system's icon-title font
};

// Sets the defaults for a file of the given version: every row of the
// upgrade table whose version is not below it (version 0, the first run,
// gets them all; version 7 none).
void ApplyUpgradeDefaults(Settings& settings, int fileVersion, const UpgradeSources& sources);

enum class SettingsFormat {
    Read,            // a file of version 2 to 7 was read
    FirstRun,        // no file (the caller's case) or version 0: defaults only
    NotSettings,     // fewer than 4 bytes or not "_JK": nothing applied, no defaults
    InvalidVersion,  // version 1 or negative (0x80 and above): defaults, nothing read
    NewerVersion,    // above 7: the program is to end without touching the file
};

struct DecodedSettings {
    SettingsFormat format = SettingsFormat::NotSettings;
    int version = 0;  // the signed version byte (0 when there was none)
    // A page entry was left out because its name cannot be a file name in
    // memo\ (empty, a prohibited character, "." or "..", a device name):
    // IDS_ERROR_InvalidINIFormat is to be shown once after loading.
    bool droppedPageEntries = false;
    // PageCount was negative or promised more entries than the file holds;
    // reading stopped at the last complete entry.
    bool pageListCut = false;
    // The file ended inside the header: whatever the header did not hold,
    // the page count included, reads as 0.
    bool headerCut = false;
    Settings settings;

    // The file was there but is not whole: not a settings file at all, a
    // version no program wrote, a cut header or page list, or unsafe page
    // entries. Pages may be missing from the list, so the file is worth
    // keeping and the memo folder worth a look (see settings/settingsdamage_win).
    bool Damaged() const {
        return format == SettingsFormat::NotSettings || format == SettingsFormat::InvalidVersion ||
               droppedPageEntries || pageListCut || headerCut;
    }
};

// Decodes the whole content of JK.ini. Never reads outside data[0, size).
// A header shorter than its version's size reads its missing bytes as 0.
// The page list stops at the last complete entry; entries whose name is
// unsafe are left out; CurrentPageIndex follows the kept entries, and one
// out of range (or naming a dropped entry) selects the first page (-1 when
// no page is left). Texts without a NUL are cut at their field's width.
DecodedSettings DecodeSettings(const void* data, size_t size, const UpgradeSources& sources);

// The settings as a version-7 file: prologue, 2,548-byte header, one
// 1,500-byte entry per page. Flags are written as 0 or 1, texts cut to fit
// their field with a NUL, reserved bytes zero, ProgramVersion 11409 and the
// grep-bar field 0.
std::vector<uint8_t> EncodeSettings(const Settings& settings);

// The offsets of the header fields in one format version; -1 where the
// version lacks the field. Exposed for the tests and the fuzz target.
struct HeaderLayout {
    int version;
    int headerSize;
    int pageEntrySize;
    int programVersion, pageCount, currentPageIndex, windowPlacement;
    int showTopmost, showWindowShade, showMenuBar, showToolBar, showNewPageButton;
    int showTab, showPageListButton, showGrepBar, showHistoryBar, showFindBar;
    int findText, replaceText, showStatusBar, showDialogFileNew, showDialogPageDelete;
    int showTrayIcon, showAutoLoadWndPos, showAutoSaveWndPos, pageRing, watchClip;
    int autoImeOn, autoCopyMode, autoLoadCurPos, findCaseSensitive, findSearchByWord;
    int chOwnWatch, chClipHist, chDirectPaste, chCrlfAfterPaste;
    int namePrefix, defaultTxtExtension, defaultTabWidth, defaultWordWrap, defaultUrlDetect,
        defaultPageFont;
};

// The layout of a version from 2 to 7; nullptr for any other.
const HeaderLayout* LayoutOfVersion(int version);
