#include "mainwindow/notify_win.h"

#include "configfiles/toolbar_win.h"

LRESULT OnNotify(HWND, int, NMHDR* header) {
    AnswerToolTipRequest(header);
    // The tab strip (7001) and the editors (7005, 7006) have their handlers
    // with their subsystems; every other control gets 0.
    return 0;
}
