// In-memory dialog templates for the dialog functions: the builder's bytes in
// a block of the process heap, strings from the ANSI code page, the fonts of
// the user interface.
#pragma once
#include <windows.h>

#include "common/dialogtemplate.h"
#include "common/handles_win.h"

// Styles the program's modal dialogs share.
constexpr uint32_t kModalDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SHELLFONT;
constexpr uint32_t kDialogChildStyle = WS_CHILD | WS_VISIBLE;
constexpr uint32_t kDialogDefaultButtonStyle = kDialogChildStyle | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr uint32_t kDialogButtonStyle = kDialogChildStyle | WS_TABSTOP | BS_PUSHBUTTON;
constexpr uint32_t kDialogGroupBoxStyle = kDialogChildStyle | BS_GROUPBOX;

// One template from BeginTemplate to FreeTemplate (the destructor). Build it,
// hand it to RunModal or CreateModeless, and let it go: Windows keeps no
// reference to a template once the dialog exists.
class DialogTemplate {
public:
    // BeginTemplate: takes the 16,384-byte block from the process heap and
    // writes the header and the font block.
    explicit DialogTemplate(const DialogHeader& header);
    DialogTemplate(const DialogTemplate&) = delete;
    DialogTemplate& operator=(const DialogTemplate&) = delete;

    bool AddItem(const DialogItem& item);

    // False when the heap had no block or a record did not fit; the dialog
    // functions below then refuse to run.
    bool Ok() const { return block_ && builder_.Ok(); }
    const DLGTEMPLATE* Get() const;
    size_t Size() const { return builder_.Size(); }
    int ItemCount() const { return builder_.ItemCount(); }

    // DialogBoxIndirectParamA; -1, as for any failure to create the box,
    // when the template is not usable.
    INT_PTR RunModal(HINSTANCE instance, HWND owner, DLGPROC proc, LPARAM param) const;
    // CreateDialogIndirectParamA; nullptr when the template is not usable.
    HWND CreateModeless(HINSTANCE instance, HWND owner, DLGPROC proc, LPARAM param) const;

private:
    UniqueHeapBlock block_;
    DialogTemplateBuilder builder_;
};

// The conversion every template uses: MultiByteToWideChar from the ANSI code
// page, cut to capacity units.
size_t AnsiToUtf16ByCodePage(const char* ansi, uint16_t* out, size_t capacity);

// The font block for a LOGFONT; the point size comes from its height at the
// vertical resolution of the window's screen. The typeface points into font.
DialogFont DialogFontFromLogFont(const LOGFONTA& font, HWND window);

// The font block of every dialog the program builds: the system's icon-title
// font (UiFont) at the main window's resolution.
DialogFont UiDialogFont();
