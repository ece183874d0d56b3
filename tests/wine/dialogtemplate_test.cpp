// Templates from the builder in the real dialog functions: the controls
// they create, with their classes, ids, texts, styles, places and font.
#include "common/dialogtemplate_win.h"
#include "shell/linklabel_win.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The module handle of the test program itself. The template's resources, such as icon 103 in the
// first test, and the link label class registered in SetUp are both looked up against it.
HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

// Answers TRUE only to WM_INITDIALOG, so the dialog manager sets the default focus itself. Every
// other message answers FALSE and is left to default dialog processing.
INT_PTR CALLBACK PlainDialogProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

// The system's icon-title font, which the tests use both to build the font block and to compare
// against. If SystemParametersInfoA fails, the structure stays all zero.
LOGFONTA IconTitleFont() {
    LOGFONTA lf = {};
    SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof lf, &lf, 0);
    return lf;
}

// A 200 by 120 dialog-unit popup at the origin. DS_SHELLFONT includes DS_SETFONT, so the template
// must carry a font block; it is built from lf.
DialogHeader TestHeader(const char* title, const LOGFONTA& lf) {
    DialogHeader h;
    h.title = title;
    h.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SHELLFONT;
    h.rect = {0, 0, 200, 120};
    h.font = DialogFontFromLogFont(lf, nullptr);
    return h;
}

std::string ClassOf(HWND hwnd) {
    // 64 characters are enough for the class names compared here, from "#32770" to "LinkLabel".
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

std::wstring WideText(HWND hwnd) {
    // Read as UTF-16, so the ANSI title and labels can be checked after conversion. Text past 511
    // characters would be cut.
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    return text;
}

// The children in creation (Z) order.
std::vector<HWND> Children(HWND dialog) {
    std::vector<HWND> children;
    // GW_CHILD gives the top of the Z order, and GW_HWNDNEXT walks down from it.
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
    return children;
}

// Registers the link label class before each test, because an item naming an unregistered class
// makes dialog creation fail.
class TemplateInDialogs : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(RegisterLinkLabelClass(Instance())); }
};

TEST_F(TemplateInDialogs, ItemsBecomeTheControlsInOrder) {
    const LOGFONTA lf = IconTitleFont();
    const std::string longText(300, 'L');
    // "Café déjà vu" in code page 1252, the ANSI code page of the tests.
    DialogTemplate dialog(TestHeader("Caf\xE9 d\xE9j\xE0 vu", lf));
    // One item of each kind: a default button, a static text holding an ANSI sharp s, an edit with
    // an extended style, a link label whose text holds two bars, an icon static named "#103", and
    // a hidden static 300 characters long.
    const DialogItem items[] = {
        {"Button", "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, {140, 100, 50, 14}},
        {"Static", "Stra\xDF" "e", -1, WS_CHILD | WS_VISIBLE, {5, 5, 60, 8}},
        {"Edit", "typed", 101, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, {5, 20, 100, 12}, WS_EX_CLIENTEDGE},
        {"LinkLabel", "name|target|more", 102, WS_CHILD | WS_VISIBLE, {5, 40, 70, 8}},
        {"Static", "#103", 103, WS_CHILD | WS_VISIBLE | SS_ICON, {170, 5, 20, 20}},
        {"Static", longText.c_str(), 104, WS_CHILD, {5, 60, 180, 8}},
    };
    // The assert stops at the first item the builder refuses, so later checks never run on a
    // partial template.
    for (const DialogItem& item : items) ASSERT_TRUE(dialog.AddItem(item));
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(dialog.ItemCount(), 6);
    // Windows requires a dialog template to start on a DWORD boundary.
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(dialog.Get()) % 4, 0u);

    // Modeless, so the test can inspect the windows without entering a modal loop.
    HWND hwnd = dialog.CreateModeless(Instance(), nullptr, PlainDialogProc, 0);
    ASSERT_NE(hwnd, nullptr);
    // "#32770" is the system dialog class that CreateDialogIndirect uses.
    EXPECT_EQ(ClassOf(hwnd), "#32770");
    EXPECT_EQ(WideText(hwnd), L"Caf\u00E9 d\u00E9j\u00E0 vu");
    EXPECT_EQ(GetWindowLongA(hwnd, GWL_STYLE) & (WS_CAPTION | WS_SYSMENU | WS_POPUP),
              WS_CAPTION | WS_SYSMENU | WS_POPUP);

    RECT client;
    GetClientRect(hwnd, &client);
    // A dialog template's size is its client size. Mapped with this dialog's own font, 200 by 120
    // units must equal the client area in pixels.
    RECT size = {0, 0, 200, 120};
    MapDialogRect(hwnd, &size);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);

    LOGFONTA used = {};
    // WM_GETFONT returns the font the dialog made from the template's font block, and GetObjectA
    // reads its LOGFONT back.
    ASSERT_TRUE(GetObjectA(reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)), sizeof used, &used));
    EXPECT_STREQ(used.lfFaceName, lf.lfFaceName);
    // The font block stores whole points, so turning them back into a height may differ by one
    // pixel from the original lfHeight.
    EXPECT_NEAR(std::abs(used.lfHeight), std::abs(lf.lfHeight), 1);

    std::vector<HWND> children = Children(hwnd);
    ASSERT_EQ(children.size(), 6u);
    for (size_t i = 0; i < children.size(); ++i) {
        const DialogItem& item = items[i];
        HWND c = children[i];
        EXPECT_EQ(ClassOf(c), item.className) << i;
        EXPECT_EQ(GetDlgCtrlID(c), item.id) << i;
        // Masking with the item's style requires every template bit to be set while allowing bits
        // the control adds.
        EXPECT_EQ(static_cast<uint32_t>(GetWindowLongA(c, GWL_STYLE)) & item.style, item.style) << i;
        EXPECT_EQ(static_cast<uint32_t>(GetWindowLongA(c, GWL_EXSTYLE)) & item.exStyle, item.exStyle) << i;
        // Position and size are converted each on its own, as the dialog does.
        RECT units = {item.rect.x, item.rect.y, item.rect.cx, item.rect.cy};
        MapDialogRect(hwnd, &units);
        // MapDialogRect turned x, y and cx, cy into pixels separately, so right and bottom are
        // built as left plus width and top plus height.
        RECT expected = {units.left, units.top, units.left + units.right, units.top + units.bottom};
        RECT actual;
        GetWindowRect(c, &actual);
        // GetWindowRect gives screen coordinates. Mapping both corners as two points brings them
        // into the dialog's client coordinates.
        MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&actual), 2);
        EXPECT_EQ(actual.left, expected.left) << i;
        EXPECT_EQ(actual.top, expected.top) << i;
        // SS_TYPEMASK isolates the static type, so an icon static is told apart from a static with
        // other style bits.
        bool icon = std::string(item.className) == "Static" && (item.style & SS_TYPEMASK) == SS_ICON;
        if (icon) continue;  // an icon label takes the size of its icon, as on Windows
        EXPECT_EQ(actual.right, expected.right) << i;
        EXPECT_EQ(actual.bottom, expected.bottom) << i;
    }
    EXPECT_EQ(WindowText(children[0]), "OK");
    EXPECT_EQ(WideText(children[1]), L"Stra\u00DFe");
    EXPECT_EQ(WindowText(children[2]), "typed");
    // The window keeps the full text, while the label splits it at the first bar only: "name" is
    // shown and "target|more" is the target.
    EXPECT_EQ(WindowText(children[3]), "name|target|more");
    EXPECT_STREQ(LinkLabelDisplayText(children[3]), "name");
    EXPECT_STREQ(LinkLabelTarget(children[3]), "target|more");
    EXPECT_NE(SendMessageA(children[4], STM_GETICON, 0, 0), 0) << "icon resource 103 by number";
    EXPECT_EQ(WindowText(children[5]), std::string(255, 'L')) << "cut at the conversion limit";
    // The edit was created with id 101 and is found by that id.
    EXPECT_EQ(GetDlgItem(hwnd, 101), children[2]);
    DestroyWindow(hwnd);
}

TEST_F(TemplateInDialogs, ATemplateWithoutItemsMakesAnEmptyDialog) {
    DialogTemplate dialog(TestHeader("", IconTitleFont()));
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(dialog.ItemCount(), 0);
    HWND hwnd = dialog.CreateModeless(Instance(), nullptr, PlainDialogProc, 0);
    ASSERT_NE(hwnd, nullptr);
    // No items, so the dialog has no child at all.
    EXPECT_EQ(GetWindow(hwnd, GW_CHILD), nullptr);
    EXPECT_EQ(WindowText(hwnd), "");
    DestroyWindow(hwnd);
}

TEST_F(TemplateInDialogs, AnOverfullTemplateIsNeverHandedToWindows) {
    DialogTemplate dialog(TestHeader("Full", IconTitleFont()));
    // Every item carries a 255-character title, the longest the conversion keeps, so each item is
    // as large as possible and the buffer fills quickly.
    const std::string title(255, 'f');
    int added = 0;
    while (dialog.AddItem({"Static", title.c_str(), -1, WS_CHILD, {0, 0, 5, 5}})) ++added;
    EXPECT_GT(added, 20);
    // Even after a refused item, the recorded size never passes the fixed buffer size.
    EXPECT_LE(dialog.Size(), kDialogTemplateSize);
    // A refused item marks the template as not ok. Get then returns null, and both create paths
    // return failure without using the template: null for CreateModeless and -1 for RunModal.
    EXPECT_FALSE(dialog.Ok());
    EXPECT_EQ(dialog.Get(), nullptr);
    EXPECT_EQ(dialog.CreateModeless(Instance(), nullptr, PlainDialogProc, 0), nullptr);
    EXPECT_EQ(dialog.RunModal(Instance(), nullptr, PlainDialogProc, 0), -1);
}

// The conversion takes the system's ANSI code page and never hands back a
// string the template cannot hold.
TEST(AnsiConversion, ConvertsFromTheAnsiCodePageAndCuts) {
    uint16_t out[8] = {};
    // Three bytes give three UTF-16 units. The first is a byte that is not Latin-1 but maps to a
    // character outside that range.
    EXPECT_EQ(AnsiToUtf16ByCodePage("\x80\xE9z", out, 8), 3u);
    EXPECT_EQ(out[0], 0x20AC);  // the euro sign in code page 1252
    EXPECT_EQ(out[1], 0x00E9);
    EXPECT_EQ(out[2], 'z');
    // The capacity counts UTF-16 units and all four are filled with text, "abcd", leaving no slot
    // for a terminator.
    EXPECT_EQ(AnsiToUtf16ByCodePage("abcdefghij", out, 4), 4u);
    EXPECT_EQ(out[3], 'd');
    EXPECT_EQ(AnsiToUtf16ByCodePage("", out, 4), 0u);
}

TEST(DialogFontBlock, PointSizeFollowsTheScreenResolution) {
    LOGFONTA lf = IconTitleFont();
    HDC dc = GetDC(nullptr);
    // The vertical resolution of the screen, against which the point size was computed.
    int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    DialogFont font = DialogFontFromLogFont(lf, nullptr);
    // The point size is minus the height times 72 over dpi, rounded by MulDiv. For example,
    // lfHeight -12 at 96 dpi gives MulDiv(-12, 72, 96) = -9, so 9 points.
    EXPECT_EQ(font.pointSize, -MulDiv(lf.lfHeight, 72, dpi));
    EXPECT_EQ(font.weight, lf.lfWeight);
    EXPECT_EQ(font.italic, lf.lfItalic);
    EXPECT_EQ(font.charset, lf.lfCharSet);
    EXPECT_STREQ(font.typeface, lf.lfFaceName);
}

}  // namespace
