// How long the tab control takes to take a thousand tabs, as a settings file
// with a thousand pages asks of it.
//   bench_tabinsert.exe [tabs]
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    int tabs = argc > 1 ? std::atoi(argv[1]) : 1000;
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 400, nullptr,
                                  nullptr, nullptr, nullptr);
    for (int redraw = 0; redraw < 3; ++redraw) {
        HWND strip = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE, 0, 0, 780, 30, parent, nullptr,
                                     nullptr, nullptr);
        SendMessageA(strip, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        LARGE_INTEGER f, t0, t1;
        QueryPerformanceFrequency(&f);
        QueryPerformanceCounter(&t0);
        if (!redraw) SendMessageA(strip, WM_SETREDRAW, FALSE, 0);
        LONG style = GetWindowLongA(strip, GWL_STYLE);
        if (redraw == 2) SetWindowLongA(strip, GWL_STYLE, style | TCS_FIXEDWIDTH);
        for (int i = 0; i < tabs; ++i) {
            char name[32];
            wsprintfA(name, "Page %d", i + 1);
            TCITEMA item = {};
            item.mask = TCIF_TEXT | TCIF_PARAM;
            item.pszText = name;
            SendMessageA(strip, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
        }
        if (!redraw) SendMessageA(strip, WM_SETREDRAW, TRUE, 0);
        if (redraw == 2) {
            SetWindowLongA(strip, GWL_STYLE, style);
            SendMessageA(strip, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
        }
        QueryPerformanceCounter(&t1);
        std::printf("%d tabs (%s): %.0f ms\n", tabs, redraw == 2 ? "fixed width while inserting" : redraw ? "drawing" : "no redraw",
                    1000.0 * (t1.QuadPart - t0.QuadPart) / f.QuadPart);
        std::fflush(stdout);
        DestroyWindow(strip);
    }
    return 0;
}
