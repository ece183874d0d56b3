#include "settings/settingsdamage_win.h"

#include "configfiles/catalogue_win.h"
#include "pages/pagestore_win.h"
#include "pages/pagetakeback_win.h"
#include "common/shellstate_win.h"

#include <shlwapi.h>

void RecoverFromDamagedSettings(HWND owner, const DecodedSettings& decoded) {
    // The file is only read at start and written over at the end, so a copy
    // made now is the file exactly as it was found. An older copy gives way
    // to this one: its pages were taken back on the run that made it.
    char kept[MAX_PATH];
    wnsprintfA(kept, MAX_PATH, "%s%s", Shell().settingsPath, ".damaged");
    CopyFileA(Shell().settingsPath, kept, FALSE);

    if (TakeBackUnlistedPages() > 0 && decoded.settings.currentPageIndex < 0) {
        // The file named no current page, so none is in the editor yet.
        EnterPage(0);
    }
    ShowMessage(owner, MessageText(IDS_ERROR_InvalidINIFormat), MB_OK | MB_ICONERROR);
}
