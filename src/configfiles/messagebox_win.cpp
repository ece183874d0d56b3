/*
 * Sends a message box through a replaceable hook: when a hook is set, it answers instead of
 * MessageBoxA.
 */
#include "configfiles/messagebox_win.h"

static MessageBoxHook g_messageBoxHook = nullptr;

void SetMessageBoxHook(MessageBoxHook hook) { g_messageBoxHook = hook; }

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    if (g_messageBoxHook) return g_messageBoxHook(owner, text, caption, type);
    return MessageBoxA(owner, text, caption, type);
}
