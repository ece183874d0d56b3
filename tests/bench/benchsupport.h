// Shared pieces of the benchmarks: a clock, figures printed as minimum,
// median and maximum, a settings file with real page records, and a bare
// rich edit to compare the program's own loads and saves against.
// Benchmarks are run by hand; they print figures and judge nothing.
#pragma once
#include <windows.h>
#include <richedit.h>

#include "common/records_win.h"
#include "settings/settingsfile.h"
#include "testsupport.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

inline double NowMs() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Figures {
    std::vector<double> values;
    void Add(double v) { values.push_back(v); }
    double Median() const {
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
    double Min() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
    double Max() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
};

inline void PrintFigures(const char* what, const Figures& f, const char* unit = "ms") {
    std::printf("  %-58s min %9.1f  median %9.1f  max %9.1f %s\n", what, f.Min(), f.Median(), f.Max(), unit);
    std::fflush(stdout);
}

inline void PrintRatio(const char* what, const Figures& a, const Figures& b) {
    std::printf("  %-58s %.2fx (medians)\n", what, b.Median() > 0 ? a.Median() / b.Median() : 0.0);
    std::fflush(stdout);
}

// The system's icon-title font, as a new page gets it.
inline LogFontRecord UiFontRecord() {
    LOGFONTA font = {};
    SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof font, &font, 0);
    return FromLogFontA(font);
}

// Writes JK.ini with the given pages (files written by the caller) and the
// window placed at a fixed, normal size.
inline void WriteSettingsWithPages(const TempProgramFolder& folder, const std::vector<Page>& pages, int current) {
    Settings settings;
    settings.currentPageIndex = current;
    settings.showStatusBar = 1;
    settings.showMenuBar = 1;
    settings.options.showTab = 1;
    settings.windowPlacement.length = sizeof(WINDOWPLACEMENT);
    settings.windowPlacement.showCmd = SW_SHOWNORMAL;
    settings.windowPlacement.normalLeft = 40;
    settings.windowPlacement.normalTop = 40;
    settings.windowPlacement.normalRight = 840;
    settings.windowPlacement.normalBottom = 640;
    settings.newPageDefaults.tabWidth = 4;
    settings.newPageDefaults.txtExtension = 1;
    settings.newPageDefaults.pageFont = UiFontRecord();
    settings.pages = pages;
    std::vector<uint8_t> bytes = EncodeSettings(settings);
    folder.WriteFile("JK.ini", std::string(bytes.begin(), bytes.end()));
}

inline Page MakePageRecord(int number, const char* name) {
    Page page;
    page.pageNumber = static_cast<uint32_t>(number);
    std::snprintf(page.pageName, sizeof page.pageName, "%s", name);
    page.txtExtension = 1;
    page.tabWidth = 4;
    page.urlDetect = 1;
    page.pageFont = UiFontRecord();
    return page;
}

// Plain text of about the given size in lines of 64 bytes.
inline std::string LargeText(size_t bytes) {
    std::string line = "The quick brown fox jumps over the lazy dog, again and again.\r\n";
    std::string text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes) text += line;
    return text;
}

// The bare control the editor is measured against: a RichEdit20A with the
// editor's own style, limit and size.
inline HWND CreateBareRichEdit(HWND parent, int width, int height) {
    HWND edit = CreateWindowExA(0, "RichEdit20A", "",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_DISABLENOSCROLL, 0, 0, width,
                                height, parent, nullptr, nullptr, nullptr);
    SendMessageA(edit, EM_EXLIMITTEXT, 0, 0xFFFFFF);
    return edit;
}

namespace benchdetail {
inline DWORD CALLBACK ReadFileChunk(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* got) {
    DWORD read = 0;
    BOOL ok = ReadFile(reinterpret_cast<HANDLE>(cookie), buffer, static_cast<DWORD>(wanted), &read, nullptr);
    *got = static_cast<LONG>(read);
    return ok ? 0 : 1;
}
inline DWORD CALLBACK WriteFileChunk(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    DWORD written = 0;
    BOOL ok = WriteFile(reinterpret_cast<HANDLE>(cookie), buffer, static_cast<DWORD>(size), &written, nullptr);
    *done = static_cast<LONG>(written);
    return ok ? 0 : 1;
}
}  // namespace benchdetail

// EM_STREAMIN of a whole file, straight from the file handle.
inline bool BareStreamInFile(HWND edit, const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(file), 0, benchdetail::ReadFileChunk};
    SendMessageA(edit, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&stream));
    CloseHandle(file);
    return stream.dwError == 0;
}

// EM_STREAMOUT to a new file, flushed and closed.
inline bool BareStreamOutFile(HWND edit, const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(file), 0, benchdetail::WriteFileChunk};
    SendMessageA(edit, EM_STREAMOUT, SF_TEXT, reinterpret_cast<LPARAM>(&stream));
    FlushFileBuffers(file);
    CloseHandle(file);
    return stream.dwError == 0;
}

// Committed private memory of this process (heaps, the controls' text
// buffers), in megabytes: the regions VirtualQuery reports as committed
// and private. Wine leaves the private-bytes counter of
// K32GetProcessMemoryInfo at 0, so the address space is walked instead.
inline double PrivateMegabytes() {
    SIZE_T bytes = 0;
    MEMORY_BASIC_INFORMATION info;
    const char* address = nullptr;
    while (VirtualQuery(address, &info, sizeof info) == sizeof info) {
        if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE) bytes += info.RegionSize;
        const char* next = static_cast<const char*>(info.BaseAddress) + info.RegionSize;
        if (next <= address) break;
        address = next;
    }
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}
