/*
 * Ties the template builder to Windows: a zero-filled block from the process heap holds the bytes,
 * MultiByteToWideChar converts the strings, and the dialog functions run only on a usable
 * template. The constructor allocates the block and begins the template, and AddItem appends
 * controls. RunModal or CreateModeless then uses the result. DialogFontFromLogFont turns a LOGFONT
 * into the font block from the screen's vertical resolution.
 */
#include "common/dialogtemplate_win.h"

#include "common/shellstate_win.h"

#include <vector>

DialogTemplate::DialogTemplate(const DialogHeader& header)
    : block_(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, kDialogTemplateSize)),
      builder_(block_.get(), block_ ? kDialogTemplateSize : 0, AnsiToUtf16ByCodePage) {
    if (block_) builder_.BeginTemplate(header);
}

bool DialogTemplate::AddItem(const DialogItem& item) { return block_ && builder_.AddItem(item); }

const DLGTEMPLATE* DialogTemplate::Get() const {
    return Ok() ? static_cast<const DLGTEMPLATE*>(block_.get()) : nullptr;
}

INT_PTR DialogTemplate::RunModal(HINSTANCE instance, HWND owner, DLGPROC proc, LPARAM param) const {
    if (!Ok()) return -1;
    return DialogBoxIndirectParamA(instance, Get(), owner, proc, param);
}

HWND DialogTemplate::CreateModeless(HINSTANCE instance, HWND owner, DLGPROC proc, LPARAM param) const {
    if (!Ok()) return nullptr;
    return CreateDialogIndirectParamA(instance, Get(), owner, proc, param);
}

// MultiByteToWideChar fails outright, writing nothing usable, when the room
// is too small; so an overlong string is converted whole and then cut. The
// cut never splits a surrogate pair.
size_t AnsiToUtf16ByCodePage(const char* ansi, uint16_t* out, size_t capacity) {
    static_assert(sizeof(WCHAR) == sizeof(uint16_t), "UTF-16 units");
    int needed = MultiByteToWideChar(CP_ACP, 0, ansi, -1, nullptr, 0);  // with the zero
    if (needed <= 1) return 0;
    std::vector<WCHAR> wide(static_cast<size_t>(needed));
    int written = MultiByteToWideChar(CP_ACP, 0, ansi, -1, wide.data(), needed);
    if (written <= 1) return 0;
    size_t count = static_cast<size_t>(written - 1);
    if (count > capacity) {
        count = capacity;
        // A high surrogate left at the cut loses its pair: for units A, B, high, low with capacity
        // 3, only A and B are kept.
        if (count > 0 && IS_HIGH_SURROGATE(wide[count - 1])) --count;
    }
    CopyMemory(out, wide.data(), count * sizeof(WCHAR));
    return count;
}

DialogFont DialogFontFromLogFont(const LOGFONTA& font, HWND window) {
    HDC dc = GetDC(window);
    // Falls back to 96 pixels per inch without a device context; a height of -12 then gives (12 *
    // 72 + 48) / 96 = 9 points.
    int pixelsPerInch = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
    if (dc) ReleaseDC(window, dc);
    DialogFont result;
    result.pointSize = static_cast<uint16_t>(PointSizeFromLogHeight(font.lfHeight, pixelsPerInch));
    result.weight = static_cast<uint16_t>(font.lfWeight);
    result.italic = font.lfItalic;
    result.charset = font.lfCharSet;
    // Points into the caller's LOGFONT, so the result is only good while font lives.
    result.typeface = font.lfFaceName;
    return result;
}

// The screen's resolution: every window of the program shares it.
DialogFont UiDialogFont() { return DialogFontFromLogFont(Shell().uiLogFont, nullptr); }
