// How long a rich edit takes to let go of a large text under this system:
// emptying it in place against destroying the control.
//   bench_richclear.exe [lines]
#include "editor/richstream_win.h"

#include <windows.h>
#include <richedit.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// Converts two counter readings to milliseconds. For example, 30,000 ticks at 10,000,000 ticks a
// second give 3 ms.
double Ms(LARGE_INTEGER a, LARGE_INTEGER b) {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return 1000.0 * (b.QuadPart - a.QuadPart) / f.QuadPart;
}
// A new control is made for each way, so every clear acts on a control holding just the loaded
// text.
HWND MakeEditor(HWND parent) {
    return CreateWindowExA(WS_EX_CLIENTEDGE, "RichEdit20A", "",
                           WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL |
                               ES_WANTRETURN | ES_DISABLENOSCROLL,
                           0, 0, 600, 400, parent, nullptr, nullptr, nullptr);
}
}  // namespace

int main(int argc, char** argv) {
    int lines = argc > 1 ? std::atoi(argv[1]) : 10000;
    // Loading the library registers the RichEdit20A class before any control is created.
    LoadLibraryA("riched20.dll");
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                                  nullptr, nullptr, nullptr);
    std::string text;
    // Each line carries its own number, so the lines differ in length and content.
    for (int i = 0; i < lines; ++i) text += "The quick brown fox jumps over the lazy dog " + std::to_string(i) + "\r\n";
    LARGE_INTEGER t0, t1;
    struct Way { const char* name; int kind; } ways[] = {{"WM_SETTEXT empty", 0}, {"DestroyWindow", 1}, {"select all + clear", 2}, {"SETREDRAW off + WM_SETTEXT", 3}};
    for (auto& way : ways) {
        HWND edit = MakeEditor(parent);
        // Raises the limit to 0xFFFFFF characters. Without this, stream-in would stop at the
        // control's default limit.
        SendMessageA(edit, EM_EXLIMITTEXT, 0, 0xFFFFFF);
        QueryPerformanceCounter(&t0);
        StreamInFromMemory(edit, SF_TEXT, text.data(), text.size());
        QueryPerformanceCounter(&t1);
        double load = Ms(t0, t1);
        QueryPerformanceCounter(&t0);
        switch (way.kind) {
        case 0: SetWindowTextA(edit, ""); break;
        case 1: DestroyWindow(edit); break;
        case 2: SendMessageA(edit, EM_SETSEL, 0, -1); SendMessageA(edit, WM_CLEAR, 0, 0); break;
        // Redraw is off only around the clear, so emptying the control causes no repaint.
        case 3: SendMessageA(edit, WM_SETREDRAW, FALSE, 0); SetWindowTextA(edit, ""); SendMessageA(edit, WM_SETREDRAW, TRUE, 0); break;
        }
        QueryPerformanceCounter(&t1);
        std::printf("%d lines (%zu bytes): load %.0f ms, %s %.0f ms\n", lines, text.size(), load, way.name, Ms(t0, t1));
        // Flushed so each result line is already out if a later way hangs.
        std::fflush(stdout);
        // In case 1 the window is already gone.
        if (way.kind != 1) DestroyWindow(edit);
    }
    return 0;
}
