/*
 * Walks the toolbar's buttons by index, asks ComputeCommandState for each command's state in the
 * snapshot, and writes it back to the button.
 */
#include "editor/toolbarstate_win.h"


#include <commctrl.h>

void RefreshToolBarStates(HWND toolBar, const AppStateSnapshot& state) {
    if (!toolBar) return;
    int count = static_cast<int>(SendMessageA(toolBar, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        TBBUTTON button = {};
        if (!SendMessageA(toolBar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button))) continue;
        CommandState command = ComputeCommandState(button.idCommand, state);
        if (command.kind == StateKind::None) continue;
        // TB_SETSTATE finds the button by its command id, not by its index.
        SendMessageA(toolBar, TB_SETSTATE, button.idCommand, MAKELPARAM(ToolbarButtonState(command), 0));
    }
}
