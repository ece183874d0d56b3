#include "settings/settingsio_win.h"

#include "configfiles/catalogue_win.h"
#include "common/fileio_win.h"
#include "common/records_win.h"
#include "common/shellstate_win.h"

namespace {
// Far more than any real file (a page entry is 1,500 bytes): a larger file
// is read this far and its page list ends at the last complete entry.
constexpr size_t kMaxSettingsFileSize = 64u << 20;
}  // namespace

UpgradeSources CurrentUpgradeSources() {
    UpgradeSources sources;
    sources.namePrefix = MessageText(IDS_NewFileNamePrefix);
    sources.uiFont = FromLogFontA(Shell().uiLogFont);
    return sources;
}

DecodedSettings ReadSettingsFile(const char* path, const UpgradeSources& sources) {
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, kMaxSettingsFileSize, bytes)) {
        DecodedSettings firstRun;
        firstRun.format = SettingsFormat::FirstRun;
        ApplyUpgradeDefaults(firstRun.settings, 0, sources);
        return firstRun;
    }
    return DecodeSettings(bytes.data(), bytes.size(), sources);
}

bool WriteSettingsFile(const char* path, const Settings& settings) {
    const std::vector<uint8_t> bytes = EncodeSettings(settings);
    if (bytes.empty()) return false;
    return SaveBytesAtomically(path, bytes.data(), bytes.size());
}
