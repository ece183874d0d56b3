// The one place where the program opens a message box. Tests replace the
// box with a hook that records the call and gives the answer.
#pragma once
#include <windows.h>

using MessageBoxHook = int (*)(HWND owner, const char* text, const char* caption, UINT type);

// nullptr puts the real MessageBoxA back.
void SetMessageBoxHook(MessageBoxHook hook);

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);
