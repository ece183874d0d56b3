#include "common/dialogtemplate.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr uint16_t kTemplateVersion = 1;
constexpr uint16_t kExtendedSignature = 0xFFFF;
constexpr int kMaxItems = 0xFFFF;    // cDlgItems is a 16-bit count

size_t RoundDown4(size_t n) { return n & ~static_cast<size_t>(3); }

}  // namespace

DialogTemplateBuilder::DialogTemplateBuilder(void* buffer, size_t capacity, AnsiToUtf16 convert)
    : buffer_(static_cast<uint8_t*>(buffer)), capacity_(buffer ? capacity : 0), convert_(convert) {}

void DialogTemplateBuilder::Put8(size_t& at, uint8_t value) {
    if (at + 1 > capacity_) {
        fits_ = false;
        return;
    }
    buffer_[at++] = value;
}

void DialogTemplateBuilder::Put16(size_t& at, uint16_t value) {
    Put8(at, static_cast<uint8_t>(value));
    Put8(at, static_cast<uint8_t>(value >> 8));
}

void DialogTemplateBuilder::Put32(size_t& at, uint32_t value) {
    Put16(at, static_cast<uint16_t>(value));
    Put16(at, static_cast<uint16_t>(value >> 16));
}

// The conversion gets room for 255 units; the zero is always ours, so an
// overlong label is cut instead of leaving a string without its end (which
// would shift every field after it).
void DialogTemplateBuilder::PutString(size_t& at, const char* ansi) {
    uint16_t units[kDialogStringUnits] = {};
    size_t count = 0;
    if (ansi && *ansi && convert_) count = convert_(ansi, units, kDialogStringUnits - 1);
    if (count > kDialogStringUnits - 1) count = kDialogStringUnits - 1;
    for (size_t i = 0; i < count; ++i) Put16(at, units[i]);
    Put16(at, 0);
}

void DialogTemplateBuilder::Refuse(size_t from) {
    if (from < capacity_) std::memset(buffer_ + from, 0, capacity_ - from);
    ok_ = false;
}

bool DialogTemplateBuilder::BeginTemplate(const DialogHeader& header) {
    if (capacity_ > 0) std::memset(buffer_, 0, capacity_);
    cursor_ = 0;
    itemCount_ = 0;
    begun_ = true;
    ok_ = true;
    fits_ = true;

    size_t at = 0;
    Put16(at, kTemplateVersion);
    Put16(at, kExtendedSignature);
    Put32(at, header.helpId);
    Put32(at, header.exStyle);
    Put32(at, header.style);
    Put16(at, 0);  // cDlgItems, counted by AddItem
    Put16(at, static_cast<uint16_t>(header.rect.x));
    Put16(at, static_cast<uint16_t>(header.rect.y));
    Put16(at, static_cast<uint16_t>(header.rect.cx));
    Put16(at, static_cast<uint16_t>(header.rect.cy));
    Put16(at, 0);  // no menu
    Put16(at, 0);  // the standard dialog class
    PutString(at, header.title);
    Put16(at, header.font.pointSize);
    Put16(at, header.font.weight);
    Put8(at, header.font.italic);
    Put8(at, header.font.charset);
    PutString(at, header.font.typeface);
    // The first item starts on the next 4-byte boundary; the zero-filled
    // buffer already holds the padding.
    size_t next = RoundDown4(at + 3);
    if (!fits_ || next > capacity_) {
        Refuse(0);
        return false;
    }
    cursor_ = next;
    return true;
}

bool DialogTemplateBuilder::AddItem(const DialogItem& item) {
    if (!begun_ || !ok_ || itemCount_ >= kMaxItems) {
        ok_ = false;
        return false;
    }
    fits_ = true;
    size_t at = cursor_;
    Put32(at, item.helpId);
    Put32(at, item.exStyle);
    Put32(at, item.style);
    Put16(at, static_cast<uint16_t>(item.rect.x));
    Put16(at, static_cast<uint16_t>(item.rect.y));
    Put16(at, static_cast<uint16_t>(item.rect.cx));
    Put16(at, static_cast<uint16_t>(item.rect.cy));
    Put32(at, static_cast<uint32_t>(item.id));
    PutString(at, item.className);
    PutString(at, item.title);
    // Room for the zero extraCount word (no creation data), then up to the
    // next 4-byte boundary.
    size_t next = RoundDown4(at + 4);
    if (!fits_ || next > capacity_) {
        Refuse(cursor_);
        return false;
    }
    cursor_ = next;
    ++itemCount_;
    size_t countAt = kDialogItemCountOffset;
    Put16(countAt, static_cast<uint16_t>(itemCount_));
    return true;
}

int PointSizeFromLogHeight(int logHeight, int pixelsPerInch) {
    if (pixelsPerInch <= 0) return 0;
    long long height = std::llabs(static_cast<long long>(logHeight));
    return static_cast<int>((height * 72 + pixelsPerInch / 2) / pixelsPerInch);
}
