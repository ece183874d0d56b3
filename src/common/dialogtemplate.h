// Dialog templates built in memory: the extended template format (a
// DLGTEMPLATEEX header with its font block, then one DLGITEMTEMPLATEEX record
// per control), byte for byte. Pure logic: the caller supplies the buffer and
// the ANSI -> UTF-16 conversion, so the same code runs natively in tests.
#pragma once
#include <cstddef>
#include <cstdint>

// Every template the program builds fits this many bytes with room to spare.
constexpr size_t kDialogTemplateSize = 16384;

// Room for one string in UTF-16 units, its terminating zero included; longer
// strings are cut to kDialogStringUnits - 1 units.
constexpr size_t kDialogStringUnits = 256;

// Converts the zero-terminated ANSI string ansi into out. Writes at most
// capacity UTF-16 units and never half a character, without a terminating
// zero; returns the number of units written (0 for an empty or unconvertible
// string).
using AnsiToUtf16 = size_t (*)(const char* ansi, uint16_t* out, size_t capacity);

// Position and size in dialog units.
struct DialogRect {
    int16_t x = 0;
    int16_t y = 0;
    int16_t cx = 0;
    int16_t cy = 0;
};

// The font block every template carries (its style always has DS_SETFONT).
struct DialogFont {
    uint16_t pointSize = 0;
    uint16_t weight = 0;
    uint8_t italic = 0;
    uint8_t charset = 0;
    const char* typeface = "";
};

// The dialog itself. Menu and window class are always the defaults (0).
struct DialogHeader {
    const char* title = "";
    uint32_t style = 0;
    DialogRect rect;
    DialogFont font;
    uint32_t exStyle = 0;
    uint32_t helpId = 0;
};

// One control. The class is always given by name, never by ordinal; id -1
// is for labels that are never addressed.
struct DialogItem {
    const char* className = "";
    const char* title = "";
    int32_t id = -1;
    uint32_t style = 0;
    DialogRect rect;
    uint32_t exStyle = 0;
    uint32_t helpId = 0;
};

// Writes one template into a caller-owned buffer. Calling order: BeginTemplate,
// then AddItem once per control in creation (tab and Z) order; the bytes from
// Data() are then ready for the dialog functions.
//
// The buffer's bound is enforced: a header or item that would not fit is not
// written at all, the template keeps what it had, and the builder stays
// failed (Ok() is false) so the caller refuses to create the dialog.
class DialogTemplateBuilder {
public:
    // buffer must be 4-byte aligned (the dialog functions want DWORD
    // alignment; the program's heap blocks are 8-byte aligned).
    DialogTemplateBuilder(void* buffer, size_t capacity, AnsiToUtf16 convert);

    // Zero-fills the whole buffer, writes the header and the font block and
    // sets the cursor to the 4-byte boundary after the typeface.
    bool BeginTemplate(const DialogHeader& header);

    // Writes one item record at the cursor, moves the cursor to the 4-byte
    // boundary after its extraCount word and counts the item.
    bool AddItem(const DialogItem& item);

    bool Ok() const { return ok_; }
    const void* Data() const { return buffer_; }
    size_t Size() const { return cursor_; }  // bytes in use, up to the cursor
    int ItemCount() const { return itemCount_; }

private:
    // Appends a string as UTF-16 with its terminating zero, cut to fit.
    void PutString(size_t& at, const char* ansi);
    void Put8(size_t& at, uint8_t value);
    void Put16(size_t& at, uint16_t value);
    void Put32(size_t& at, uint32_t value);
    // Gives back every byte from `from` on to the zero state and fails.
    void Refuse(size_t from);

    uint8_t* buffer_;
    size_t capacity_;
    AnsiToUtf16 convert_;
    size_t cursor_ = 0;
    int itemCount_ = 0;
    bool begun_ = false;
    bool ok_ = false;
    bool fits_ = true;  // no write of the current record has run past capacity_
};

// Offsets of the fields the builder updates after the header is written.
constexpr size_t kDialogItemCountOffset = 16;

// A LOGFONT height (negative: character height; positive: cell height) as a
// point size at the given vertical resolution, rounded like MulDiv.
int PointSizeFromLogHeight(int logHeight, int pixelsPerInch);
