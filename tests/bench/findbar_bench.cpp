// Measures the find bar at the far end of a large page: find next and
// replace next of a word that stands only at the end, against one plain
// EM_FINDTEXTEX on a bare rich edit holding the same text.
//   bench_findbar.exe [megabytes] [runs]
#include "configfiles/commands.h"
#include "editor/editor_win.h"
#include "editor/findbar_win.h"
#include "editor/richedit_win.h"

#include <commdlg.h>  // FR_DOWN, FR_MATCHCASE, FR_WHOLEWORD
#include "mainwindow/mainwindow_win.h"
#include "pages/pagestore_win.h"
#include "mainwindow/program_win.h"
#include "shell/startup_win.h"
#include "testsupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Source {
    const std::string* text;
    size_t at;
};

// A chunk never ends on a CR that has more text after it: the control would
// read a split CR LF as two line breaks.
DWORD CALLBACK ReadChunk(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    Source* source = reinterpret_cast<Source*>(cookie);
    size_t left = source->text->size() - source->at;
    size_t n = std::min(left, static_cast<size_t>(size));
    if (n > 1 && n < left && (*source->text)[source->at + n - 1] == '\r') --n;
    CopyMemory(buffer, source->text->data() + source->at, n);
    source->at += n;
    *done = static_cast<LONG>(n);
    return 0;
}

// Characters as the control counts them (a line break is one).
LONG CharacterCount(HWND edit) {
    GETTEXTLENGTHEX how = {GTL_NUMCHARS | GTL_PRECISE, CP_ACP};
    return static_cast<LONG>(SendMessageA(edit, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&how), 0));
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int megabytes = argc > 1 ? std::atoi(argv[1]) : 10;
    int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const char* word = "zebracorn";
    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    if (!StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str())) return 1;
    HWND main = MainWindow().hwnd;
    SendMessageA(main, WM_COMMAND, IDM_PAGE_NEW, 0);
    std::string line = "The quick brown fox jumps over the lazy dog, again and again.\r\n";
    std::string text;
    while (text.size() < static_cast<size_t>(megabytes) * 1024 * 1024) text += line;
    text += word;
    folder.WriteFile("memo\\Memo[2].txt", text);
    LARGE_INTEGER frequency, t0, t1;
    QueryPerformanceFrequency(&frequency);
    auto ms = [&](LARGE_INTEGER a, LARGE_INTEGER b) { return 1000.0 * (b.QuadPart - a.QuadPart) / frequency.QuadPart; };

    std::vector<double> findTimes, replaceTimes, plainTimes;
    // The same text in a bare control, searched once per run. It goes first
    // and is destroyed before the page is loaded: two rich edits of 10 MB
    // each in one 32-bit process fail inside Wine's rich edit.
    HWND plain = CreateWindowExA(0, "RichEdit20A", "", WS_CHILD | WS_VSCROLL | ES_MULTILINE | ES_DISABLENOSCROLL, 0, 0,
                                 400, 300, main, nullptr, GetModuleHandleA(nullptr), nullptr);
    RichEdit_ExLimitText(plain, 0x7FFFFFFE);
    Source source = {&text, 0};
    EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(&source), 0, ReadChunk};
    RichEdit_StreamIn(plain, SF_TEXT, stream);
    bool plainFound = true;
    for (int i = 0; i < runs; ++i) {
        FINDTEXTEXA find = {};
        find.chrg = {0, -1};
        find.lpstrText = word;
        QueryPerformanceCounter(&t0);
        LONG at = RichEdit_FindTextEx(plain, FR_DOWN, find);
        QueryPerformanceCounter(&t1);
        plainTimes.push_back(ms(t0, t1));
        plainFound = plainFound && at == CharacterCount(plain) - 9;
    }
    DestroyWindow(plain);

    SelectPage(0);
    SelectPage(1);
    HWND editor = CurrentEditor();
    const LONG length = CharacterCount(editor);

    SendMessageA(main, WM_COMMAND, IDM_SHOW_FB, 0);
    HWND bar = MainWindow().findBar;
    SetDlgItemTextA(bar, kFindFieldId, word);
    SetDlgItemTextA(bar, kReplaceFieldId, "unicorn");

    bool found = true, replaced = true;
    for (int i = 0; i < runs; ++i) {
        RichEdit_SetSel(editor, 0, 0);
        QueryPerformanceCounter(&t0);
        SendMessageA(bar, WM_COMMAND, kFindNextId, 0);
        QueryPerformanceCounter(&t1);
        findTimes.push_back(ms(t0, t1));
        CHARRANGE sel = RichEdit_GetSel(editor);
        found = found && sel.cpMax - sel.cpMin == 9 && sel.cpMax == length;

        // From the start of the text: the collapse, the whole search, the
        // replacement; then undone for the next run.
        RichEdit_SetSel(editor, 0, 0);
        QueryPerformanceCounter(&t0);
        SendMessageA(bar, WM_COMMAND, kReplaceNextId, 0);
        QueryPerformanceCounter(&t1);
        replaceTimes.push_back(ms(t0, t1));
        replaced = replaced && CharacterCount(editor) == length - 2;
        SendMessageA(editor, EM_UNDO, 0, 0);
    }


    std::printf("%d MB page, word at the end (%ld characters): find next median %.1f ms (min %.1f, max %.1f), "
                "found: %s; replace next from the start median %.1f ms (min %.1f, max %.1f), replaced: %s; "
                "plain EM_FINDTEXTEX on a bare rich edit median %.1f ms (min %.1f, max %.1f), found: %s; boxes: %zu\n",
                megabytes, static_cast<long>(length), Median(findTimes),
                *std::min_element(findTimes.begin(), findTimes.end()),
                *std::max_element(findTimes.begin(), findTimes.end()), found ? "yes" : "NO", Median(replaceTimes),
                *std::min_element(replaceTimes.begin(), replaceTimes.end()),
                *std::max_element(replaceTimes.begin(), replaceTimes.end()), replaced ? "yes" : "NO",
                Median(plainTimes), *std::min_element(plainTimes.begin(), plainTimes.end()),
                *std::max_element(plainTimes.begin(), plainTimes.end()), plainFound ? "yes" : "NO",
                boxes.Boxes().size());
    RichEdit_SetModify(editor, false);
    SendMessageA(main, WM_COMMAND, IDM_FILE_EXIT, 0);
    RunMessageLoop();
    FinishShutdown();
    return 0;
}
