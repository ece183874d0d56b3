// How the tab control's insertion grows with the number of tabs: N and 3N
// tabs, interleaved, each way of inserting (drawing on; drawing off; drawing
// off with fixed widths, as the program inserts its stored pages).
//   bench_tabinsert.exe [tabs] [runs]
#include "benchsupport.h"

#include <commctrl.h>

#include <cstdlib>

namespace {

// The three ways of inserting that the benchmark compares; each row in main is timed with one of
// them.
enum class Way { Drawing, NoRedraw, NoRedrawFixedWidth };

// Builds a new tab strip under parent and times only the insertion of `tabs` items, in
// milliseconds from NowMs. Turning redraw off and back on and switching the style are inside the
// timed span. The strip is destroyed afterwards, so every call starts from an empty control.
double InsertTabs(HWND parent, int tabs, Way way) {
    HWND strip = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE, 0, 0, 780, 30, parent, nullptr,
                                 nullptr, nullptr);
    SendMessageA(strip, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    // The style is read before timing so the fixed-width way can put back exactly the style the
    // strip was created with.
    LONG style = GetWindowLongA(strip, GWL_STYLE);
    double t0 = NowMs();
    if (way != Way::Drawing) SendMessageA(strip, WM_SETREDRAW, FALSE, 0);
    if (way == Way::NoRedrawFixedWidth) SetWindowLongA(strip, GWL_STYLE, style | TCS_FIXEDWIDTH);
    for (int i = 0; i < tabs; ++i) {
        char name[32];
        wsprintfA(name, "Page %d", i + 1);
        TCITEMA item = {};
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = name;
        // Inserting at index i appends each tab, since i always equals the current item count.
        SendMessageA(strip, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
    }
    if (way == Way::NoRedrawFixedWidth) {
        SetWindowLongA(strip, GWL_STYLE, style);
        // After the style is restored, the strip is sent its own font again so it applies that
        // font under the original style; FALSE asks for no redraw.
        SendMessageA(strip, WM_SETFONT, SendMessageA(strip, WM_GETFONT, 0, 0), FALSE);
    }
    if (way != Way::Drawing) SendMessageA(strip, WM_SETREDRAW, TRUE, 0);
    // DestroyWindow comes after this point, so tearing the strip down is not counted.
    double elapsed = NowMs() - t0;
    DestroyWindow(strip);
    return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
    // atoi yields 0 on text that is not a number, which would insert no tabs.
    int tabs = argc > 1 ? std::atoi(argv[1]) : 1000;
    int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    // The tab classes are registered before any WC_TABCONTROLA window is created.
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 400, nullptr,
                                  nullptr, nullptr, nullptr);
    struct Row {
        const char* name;
        Way way;
        Figures n, n3;
    } rows[] = {{"drawing", Way::Drawing, {}, {}},
                {"no redraw", Way::NoRedraw, {}, {}},
                {"no redraw, fixed width", Way::NoRedrawFixedWidth, {}, {}}};
    // Runs are interleaved: each run times every way at N and then at 3N, so a slow spell of the
    // machine falls on all rows instead of one.
    for (int r = 0; r < runs; ++r)
        for (Row& row : rows) {
            row.n.Add(InsertTabs(parent, tabs, row.way));
            row.n3.Add(InsertTabs(parent, 3 * tabs, row.way));
        }
    std::printf("Inserting %d and %d tabs, %d interleaved runs:\n", tabs, 3 * tabs, runs);
    for (Row& row : rows) {
        PrintFigures((std::to_string(tabs) + " tabs, " + row.name).c_str(), row.n);
        PrintFigures((std::to_string(3 * tabs) + " tabs, " + row.name).c_str(), row.n3);
        // Compares the 3N figures with the N figures: a ratio near 3 means insertion cost grows
        // linearly with the tab count, and one near 9 means it grows with its square.
        PrintRatio((std::string("3x the tabs, ") + row.name).c_str(), row.n3, row.n);
    }
    return 0;
}
