// A large page in this process, each figure against its reference in the
// same run, interleaved cycle by cycle:
//   - switching to the page  /  a bare RichEdit20A stream-in of its file;
//   - typing one character at its end until the status bar shows the new
//     column  /  the same on a one-line page;
//   - leaving it modified (save and switch away)  /  a bare stream-out to a
//     file, flush and destroy;
//   - private memory after each leave  /  after each bare destroy.
//   bench_pageswitch.exe [megabytes] [cycles]
#include "benchsupport.h"

#include "editor/editor_win.h"
#include "editor/richedit_win.h"
#include "mainwindow/mainwindow_win.h"
#include "pages/pagestore_win.h"
#include "mainwindow/program_win.h"

#include <commctrl.h>

#include <cstdlib>

namespace {

constexpr int kCaretPart = 3;

// The length in the control's own positions (a line break counts one;
// the window-text length counts it two).
LONG RichEditLength(HWND editor) {
    GETTEXTLENGTHEX query = {GTL_DEFAULT, CP_ACP};
    return static_cast<LONG>(SendMessageA(editor, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0));
}

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

std::string CaretText() {
    char text[256] = {};
    SendMessageA(MainWindow().statusBar, SB_GETTEXTA, kCaretPart, reinterpret_cast<LPARAM>(text));
    return text;
}

// Lets any pending work of the program run (timers included).
void Settle() {
    double until = NowMs() + 300;
    while (NowMs() < until) {
        Pump();
        Sleep(5);
    }
}

// One character typed at the end of the current page, until the status bar
// shows a new caret position (and, into *drawn, until the editor has drawn
// it too); the character is taken back afterwards, so the page's text (and
// its file, checked at the end) stays as it was.
double TypeAtEnd(double* drawn) {
    HWND editor = CurrentEditor();
    LONG end = RichEditLength(editor);
    RichEdit_SetSel(editor, end, end);
    Settle();
    std::string before = CaretText();
    double t0 = NowMs();
    SendMessageA(editor, WM_CHAR, 'x', 0);
    double t1 = 0;
    // Shown: the bar holds the new text and has nothing left to paint.
    HWND bar = MainWindow().statusBar;
    for (;;) {
        if (CaretText() != before && !GetUpdateRect(bar, nullptr, FALSE)) {
            t1 = NowMs();
            break;
        }
        if (NowMs() - t0 > 10000) return -1;
        Pump();
    }
    while (GetUpdateRect(editor, nullptr, FALSE) && NowMs() - t0 < 10000) Pump();
    *drawn = NowMs() - t0;
    // Taken back by replacing it: the rich edit ignores a backspace that
    // arrives as WM_CHAR (it acts on the key-down), so the page would keep
    // the character and its file would change.
    RichEdit_SetSel(editor, end, end + 1);
    SendMessageA(editor, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(""));
    Settle();
    return t1 - t0;
}

// Typing at the end of the bare control until it has drawn the character:
// the control's own cost of a keystroke there.
double BareTypeAtEnd(HWND edit) {
    LONG end = RichEditLength(edit);
    RichEdit_SetSel(edit, end, end);
    UpdateWindow(edit);
    double t0 = NowMs();
    SendMessageA(edit, WM_CHAR, 'x', 0);
    UpdateWindow(edit);
    return NowMs() - t0;
}

RECT EditorRect() {
    RECT rc;
    GetWindowRect(CurrentEditor(), &rc);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    int megabytes = argc > 1 ? std::atoi(argv[1]) : 10;
    int cycles = argc > 2 ? std::atoi(argv[2]) : 5;
    TempProgramFolder folder;
    ScriptedMessageBoxes boxes;
    std::vector<Page> pages = {MakePageRecord(1, "Small"), MakePageRecord(2, "Large")};
    folder.WriteFile("memo\\Small.txt", "some text");
    std::string text = LargeText(static_cast<size_t>(megabytes) * 1024 * 1024);
    folder.WriteFile("memo\\Large.txt", text);
    WriteSettingsWithPages(folder, pages, 0);
    if (!StartUp(GetModuleHandleA(nullptr), "", folder.ModulePath().c_str())) return 1;
    HWND main = MainWindow().hwnd;
    Settle();
    std::string largePath = folder.File("memo\\Large.txt");
    std::string scratch = folder.File("bare-out.txt");

    Figures enter, bareIn, bareType, typeLarge, typeSmall, drawnLarge, drawnSmall, leave, bareOut, memory, bareMemory, memoryInside;
    for (int i = 0; i < cycles; ++i) {
        RECT rc = EditorRect();
        int width = rc.right - rc.left, height = rc.bottom - rc.top;

        HWND bare = CreateBareRichEdit(main, width, height);
        double t0 = NowMs();
        BareStreamInFile(bare, largePath);
        bareIn.Add(NowMs() - t0);
        Pump();
        bareType.Add(BareTypeAtEnd(bare));
        t0 = NowMs();
        BareStreamOutFile(bare, scratch);
        DestroyWindow(bare);
        bareOut.Add(NowMs() - t0);
        bareMemory.Add(PrivateMegabytes());

        typeSmall.Add(TypeAtEnd(&drawnSmall.values.emplace_back()));

        t0 = NowMs();
        SelectPage(1);
        enter.Add(NowMs() - t0);
        Settle();

        typeLarge.Add(TypeAtEnd(&drawnLarge.values.emplace_back()));
        memoryInside.Add(PrivateMegabytes());

        RichEdit_SetModify(CurrentEditor(), true);
        t0 = NowMs();
        SelectPage(0);
        leave.Add(NowMs() - t0);
        Settle();
        memory.Add(PrivateMegabytes());
    }
    bool intact = folder.ReadFile("memo\\Large.txt") == text && folder.ReadFile("memo\\Small.txt") == "some text";
    std::printf("%d MB page, %d interleaved cycles:\n", megabytes, cycles);
    PrintFigures("switch to the page", enter);
    PrintFigures("bare stream-in of its file", bareIn);
    PrintRatio("switch / bare stream-in", enter, bareIn);
    PrintFigures("type at its end, until the new column shows", typeLarge);
    PrintFigures("the same on a one-line page", typeSmall);
    PrintFigures("type at its end, until the editor has drawn it", drawnLarge);
    PrintFigures("the same on a one-line page", drawnSmall);
    PrintFigures("a bare WM_CHAR at the end of the bare control, drawn", bareType);
    PrintRatio("large / one-line", typeLarge, typeSmall);
    PrintFigures("leave it modified (save, switch away)", leave);
    PrintFigures("bare stream-out to a file, flush, destroy", bareOut);
    PrintRatio("leave / bare", leave, bareOut);
    std::printf("  private MB after each leave:        ");
    for (double m : memory.values) std::printf(" %6.1f", m);
    std::printf("\n  private MB while on the page:       ");
    for (double m : memoryInside.values) std::printf(" %6.1f", m);
    std::printf("\n  private MB after each bare destroy: ");
    for (double m : bareMemory.values) std::printf(" %6.1f", m);
    std::printf("\n");
    PrintRatio("memory after the last leave / after the last bare destroy", Figures{{memory.values.back()}},
               Figures{{bareMemory.values.back()}});
    std::printf("  page files intact: %s; message boxes: %zu\n", intact ? "yes" : "NO", boxes.Boxes().size());
    SendMessageA(main, WM_COMMAND, 40007, 0);  // IDM_FILE_EXIT
    RunMessageLoop();
    FinishShutdown();
    return 0;
}
