#include "pages/pagetabs_win.h"

#include "editor/tabstrip_win.h"

#include <commctrl.h>

#include <vector>

namespace {

// Idle-time insertion runs on a timer of the strip with its own procedure,
// so the strip's window procedure never sees it.
constexpr UINT_PTR kTabFillTimerId = 8001;
// Each idle step inserts tabs for about this long, then lets the messages
// that came meanwhile through; at least twice as long as the step's closing
// measurement of all the tabs took last time, so that the measuring stays a
// small part of the work however long the strip grows.
constexpr double kStepMilliseconds = 12.0;
// Tabs are inserted in groups of this many between looks at the time and
// at the strip's width.
constexpr int kGroup = 8;

struct PageTabsState {
    HWND strip = nullptr;
    const PageList* pages = nullptr;
    bool timerSet = false;
    double lastMeasureMs = 0;
};

PageTabsState g_tabs;

double NowMs() {
    static const double perMs = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / perMs;
}

int Shown() { return g_tabs.strip ? Tab_GetCount(g_tabs.strip) : 0; }

int Wanted() { return g_tabs.pages ? g_tabs.pages->Count() : 0; }

// Appends the tabs of pages [Shown(), Shown() + count).
void AppendGroup(int count) {
    int first = Shown();
    std::vector<const char*> names;
    for (int i = first; i < first + count && i < Wanted(); ++i) names.push_back(g_tabs.pages->At(i)->pageName);
    if (!names.empty()) InsertTabs(g_tabs.strip, first, names.data(), static_cast<int>(names.size()));
}

// The last tab ends beyond the strip's right edge: more would not be seen.
// A strip not yet laid out (no width) shows none.
bool StripFull() {
    int count = Shown();
    if (count == 0) return false;
    RECT item = {}, strip = {};
    SendMessageA(g_tabs.strip, TCM_GETITEMRECT, count - 1, reinterpret_cast<LPARAM>(&item));
    GetClientRect(g_tabs.strip, &strip);
    return strip.right <= 0 || item.right >= strip.right;
}

void StopTimer() {
    if (g_tabs.timerSet && g_tabs.strip) KillTimer(g_tabs.strip, kTabFillTimerId);
    g_tabs.timerSet = false;
}

void CALLBACK FillStep(HWND, UINT, UINT_PTR, DWORD) {
    if (!g_tabs.strip || !g_tabs.pages) return StopTimer();
    // The tabs of a group are measured together, so one step inserts one
    // group for all the tabs it takes in its time.
    double budget = 2 * g_tabs.lastMeasureMs > kStepMilliseconds ? 2 * g_tabs.lastMeasureMs : kStepMilliseconds;
    double until = NowMs() + budget;
    int first = Shown();
    std::vector<const char*> names;
    LONG style = GetWindowLongA(g_tabs.strip, GWL_STYLE);
    SendMessageA(g_tabs.strip, WM_SETREDRAW, FALSE, 0);
    SetWindowLongA(g_tabs.strip, GWL_STYLE, style | TCS_FIXEDWIDTH);
    int index = first;
    while (index < Wanted() && (index == first || NowMs() < until)) {
        Tab_InsertItem(g_tabs.strip, index, g_tabs.pages->At(index)->pageName);
        ++index;
    }
    double measureStart = NowMs();
    SetWindowLongA(g_tabs.strip, GWL_STYLE, style);
    SendMessageA(g_tabs.strip, WM_SETFONT, SendMessageA(g_tabs.strip, WM_GETFONT, 0, 0), FALSE);
    g_tabs.lastMeasureMs = NowMs() - measureStart;
    SendMessageA(g_tabs.strip, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(g_tabs.strip, nullptr, TRUE);
    if (Shown() >= Wanted()) StopTimer();
}

}  // namespace

void AttachPageTabs(HWND strip, const PageList* pages) {
    StopTimer();
    g_tabs = PageTabsState();
    g_tabs.strip = strip;
    g_tabs.pages = pages;
}

void ShowPageTabsThrough(int index) {
    if (!g_tabs.strip || !g_tabs.pages) return;
    if (Shown() <= index) AppendGroup(index + 1 - Shown());
    while (Shown() < Wanted() && !StripFull()) AppendGroup(kGroup);
    if (Shown() < Wanted() && !g_tabs.timerSet)
        g_tabs.timerSet = SetTimer(g_tabs.strip, kTabFillTimerId, 0, FillStep) != 0;
    // Without a timer the tabs go in now rather than never.
    if (!g_tabs.timerSet) CompletePageTabs();
}

void CompletePageTabs() {
    StopTimer();
    if (!g_tabs.strip || !g_tabs.pages) return;
    if (Shown() < Wanted()) AppendGroup(Wanted() - Shown());
}

void ForgetPageTabs() { StopTimer(); }

int PageTabsShown() { return Shown(); }
