// The in-memory dialog template, byte for byte: every expected template is
// written out here from the field tables of the format (header, font block,
// items on 4-byte boundaries), independently of the builder.
#include "common/dialogtemplate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Latin-1 as the test's "ANSI code page": one byte, one unit. Honours the
// capacity like the real conversion.
size_t Latin1ToUtf16(const char* ansi, uint16_t* out, size_t capacity) {
    size_t n = 0;
    for (; ansi[n] && n < capacity; ++n) out[n] = static_cast<unsigned char>(ansi[n]);
    return n;
}

// The expected bytes, little-endian, as the tables of the format list them.
struct Expected {
    std::vector<uint8_t> bytes;
    void U8(unsigned v) { bytes.push_back(static_cast<uint8_t>(v)); }
    void U16(unsigned v) { U8(v & 0xFF); U8((v >> 8) & 0xFF); }
    void U32(uint32_t v) { U16(v & 0xFFFF); U16(v >> 16); }
    void Str(const std::string& s) {
        for (unsigned char c : s) U16(c);
        U16(0);
    }
    void PadTo4() { while (bytes.size() % 4) U8(0); }
    size_t Size() const { return bytes.size(); }
};

void ExpectHeader(Expected& e, const DialogHeader& h, unsigned items) {
    e.U16(1);          // dlgVer
    e.U16(0xFFFF);     // signature
    e.U32(h.helpId);
    e.U32(h.exStyle);
    e.U32(h.style);
    e.U16(items);      // cDlgItems
    e.U16(static_cast<uint16_t>(h.rect.x));
    e.U16(static_cast<uint16_t>(h.rect.y));
    e.U16(static_cast<uint16_t>(h.rect.cx));
    e.U16(static_cast<uint16_t>(h.rect.cy));
    e.U16(0);          // menu
    e.U16(0);          // windowClass
    e.Str(h.title);
    e.U16(h.font.pointSize);
    e.U16(h.font.weight);
    e.U8(h.font.italic);
    e.U8(h.font.charset);
    e.Str(h.font.typeface);
    e.PadTo4();
}

void ExpectItem(Expected& e, const DialogItem& it) {
    ASSERT_EQ(e.Size() % 4, 0u);
    e.U32(it.helpId);
    e.U32(it.exStyle);
    e.U32(it.style);
    e.U16(static_cast<uint16_t>(it.rect.x));
    e.U16(static_cast<uint16_t>(it.rect.y));
    e.U16(static_cast<uint16_t>(it.rect.cx));
    e.U16(static_cast<uint16_t>(it.rect.cy));
    e.U32(static_cast<uint32_t>(it.id));
    e.Str(it.className);
    e.Str(it.title);
    e.U16(0);          // extraCount
    e.PadTo4();
}

// A 4-byte aligned buffer with a guard zone behind the part the builder is
// given, so a write past the bound would show.
struct Buffer {
    static constexpr uint32_t kGuard = 0xA5A5A5A5u;
    explicit Buffer(size_t capacity) : words((capacity + 3) / 4 + 16, kGuard), capacity(capacity) {}
    void* data() { return words.data(); }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(words.data()); }
    bool GuardIntact() const {
        const uint8_t* b = bytes();
        for (size_t i = capacity; i < words.size() * 4; ++i)
            if (b[i] != 0xA5) return false;
        return true;
    }
    std::vector<uint32_t> words;
    size_t capacity;
};

std::vector<uint8_t> Built(const DialogTemplateBuilder& b) {
    const uint8_t* p = static_cast<const uint8_t*>(b.Data());
    return std::vector<uint8_t>(p, p + b.Size());
}

DialogHeader Header(const char* title, const char* typeface) {
    DialogHeader h;
    h.title = title;
    h.style = 0x80C800C8;
    h.rect = {3, -4, 227, 89};
    h.font = {8, 400, 1, 204, typeface};
    h.exStyle = 0x00010000;
    h.helpId = 0x12345678;
    return h;
}

TEST(DialogTemplate, HeaderAndFontBlockPadToTheNextBoundary) {
    // Bytes up to the end of the typeface's zero: 30 + 2*(title+1) + 6 +
    // 2*(face+1). Titles and faces chosen so that end falls on a boundary or
    // 2 bytes past one.
    struct Case {
        const char* title;
        const char* face;
        size_t size;     // the whole header with its padding
        size_t padding;  // zero bytes after the typeface
    } cases[] = {
        {"", "", 40, 0},                           // strings end at 40
        {"", "A", 44, 2},                          // 42
        {"About", "Tahoma", 64, 2},                // 62
        {"Ab", "MS Shell Dlg", 68, 0},             // 68
        {"About Jotwick", "MS Sans Serif", 92, 0}, // 92
    };
    for (Case c : cases) {
        DialogHeader h = Header(c.title, c.face);
        Expected e;
        ExpectHeader(e, h, 0);
        size_t end = 30 + 2 * (std::strlen(c.title) + 1) + 6 + 2 * (std::strlen(c.face) + 1);
        ASSERT_EQ(e.Size(), c.size);
        ASSERT_EQ(e.Size() - end, c.padding);

        Buffer buf(kDialogTemplateSize);
        DialogTemplateBuilder b(buf.data(), buf.capacity, Latin1ToUtf16);
        ASSERT_TRUE(b.BeginTemplate(h)) << c.title;
        EXPECT_TRUE(b.Ok());
        EXPECT_EQ(b.ItemCount(), 0);
        EXPECT_EQ(Built(b), e.bytes) << c.title << " / " << c.face;
        EXPECT_EQ(b.Size(), c.size);
        EXPECT_TRUE(buf.GuardIntact());
    }
}

TEST(DialogTemplate, ItemsAreAlignedAndCarryTheirExtraCountWord) {
    // An item's strings end at 24 + 2*(class+1) + 2*(title+1) from its start:
    // on a boundary the extraCount word is followed by 2 bytes of padding,
    // 2 bytes past one it fills the gap exactly.
    DialogItem ok{"Button", "OK", 1, 0x50010001, {170, 65, 50, 14}};               // 24+14+6=44: +2+2
    DialogItem name{"Static", "Jotwick", 0, 0x50000000, {25, 10, 50, 8}};          // 24+14+16=54: +2
    DialogItem empty{"Static", "", 1000, 0x50000000, {70, 10, 40, 8}};             // 24+14+2=40: +2+2
    DialogItem link{"LinkLabel", "a|b", -1, 0x50000000, {50, 40, 70, 8}, 0x20, 7}; // 24+20+8=52: +2+2
    DialogItem icon{"Static", "#103", -1, 0x50000003, {-5, 5, 20, 20}};            // 24+14+10=48: +2+2
    DialogItem odd{"Edit", "x", 42, 0x50810080, {1, 2, 3, 4}};                     // 24+10+4=38: +2
    std::vector<DialogItem> items = {ok, name, empty, link, icon, odd};

    DialogHeader h = Header("About Jotwick", "Tahoma");
    Buffer buf(kDialogTemplateSize);
    DialogTemplateBuilder b(buf.data(), buf.capacity, Latin1ToUtf16);
    ASSERT_TRUE(b.BeginTemplate(h));
    Expected body;
    for (const DialogItem& it : items) {
        size_t before = b.Size();
        ASSERT_TRUE(b.AddItem(it)) << it.title;
        size_t stringsEnd = 24 + 2 * (std::strlen(it.className) + 1) + 2 * (std::strlen(it.title) + 1);
        EXPECT_EQ(b.Size() - before, stringsEnd % 4 == 0 ? stringsEnd + 4 : stringsEnd + 2) << it.title;
        ExpectItem(body, it);
    }
    Expected e;
    ExpectHeader(e, h, static_cast<unsigned>(items.size()));
    e.bytes.insert(e.bytes.end(), body.bytes.begin(), body.bytes.end());
    EXPECT_EQ(b.ItemCount(), 6);
    EXPECT_EQ(Built(b), e.bytes);
    // Everything after the cursor is still zero.
    for (size_t i = b.Size(); i < buf.capacity; ++i) ASSERT_EQ(buf.bytes()[i], 0) << i;
    EXPECT_TRUE(buf.GuardIntact());
}

TEST(DialogTemplate, BeginTemplateStartsAfreshOnAUsedBuffer) {
    Buffer buf(256);
    std::memset(buf.data(), 0x5A, buf.capacity);
    DialogTemplateBuilder b(buf.data(), buf.capacity, Latin1ToUtf16);
    ASSERT_TRUE(b.BeginTemplate(Header("T", "F")));
    for (size_t i = b.Size(); i < buf.capacity; ++i) ASSERT_EQ(buf.bytes()[i], 0) << i;
    Expected e;
    ExpectHeader(e, Header("T", "F"), 0);
    EXPECT_EQ(Built(b), e.bytes);
}

TEST(DialogTemplate, StringsAreCutAtTheConversionLimit) {
    const std::string at(255, 'x');    // 255 units and the zero: fits exactly
    const std::string past(300, 'y');  // cut to 255 units and the zero
    struct Case {
        std::string text;
        std::string stored;
    } cases[] = {{at, at}, {past, std::string(255, 'y')}, {std::string(256, 'z'), std::string(255, 'z')}};
    for (const Case& c : cases) {
        DialogHeader h = Header(c.text.c_str(), c.text.c_str());
        DialogItem it{c.text.c_str(), c.text.c_str(), 5, 0x50000000, {1, 1, 1, 1}};
        Buffer buf(kDialogTemplateSize);
        DialogTemplateBuilder b(buf.data(), buf.capacity, Latin1ToUtf16);
        ASSERT_TRUE(b.BeginTemplate(h));
        ASSERT_TRUE(b.AddItem(it));
        DialogHeader hs = Header(c.stored.c_str(), c.stored.c_str());
        DialogItem is{c.stored.c_str(), c.stored.c_str(), 5, 0x50000000, {1, 1, 1, 1}};
        Expected e;
        ExpectHeader(e, hs, 1);
        ExpectItem(e, is);
        EXPECT_EQ(Built(b), e.bytes) << c.text.size();
    }
}

// A conversion that reports more than it was given room for cannot push the
// builder past the limit either.
size_t OverreportingConversion(const char* ansi, uint16_t* out, size_t capacity) {
    size_t n = Latin1ToUtf16(ansi, out, capacity);
    return n == capacity ? capacity + 10 : n;
}

TEST(DialogTemplate, NullStringsAndAMisbehavingConversionStayWellFormed) {
    Buffer buf(kDialogTemplateSize);
    DialogTemplateBuilder b(buf.data(), buf.capacity, OverreportingConversion);
    const std::string longFace(400, 'q');
    const std::string cutFace(255, 'q');
    DialogHeader h = Header(nullptr, longFace.c_str());
    ASSERT_TRUE(b.BeginTemplate(h));
    DialogItem it{"Static", nullptr, 3, 0, {}};
    ASSERT_TRUE(b.AddItem(it));
    Expected e;
    ExpectHeader(e, Header("", cutFace.c_str()), 1);
    ExpectItem(e, DialogItem{"Static", "", 3, 0, {}});
    EXPECT_EQ(Built(b), e.bytes);
}

TEST(DialogTemplate, OverflowIsRefusedAndNothingIsWrittenPastTheBuffer) {
    // Items of 24 + 2*7 + 2*256 + 2 = 552 bytes: the 16,384 bytes hold the
    // header and 29 of them; the 30th is refused.
    const std::string title(255, 'w');
    Buffer buf(kDialogTemplateSize);
    DialogTemplateBuilder b(buf.data(), buf.capacity, Latin1ToUtf16);
    DialogHeader h = Header("Big", "Tahoma");
    ASSERT_TRUE(b.BeginTemplate(h));
    DialogItem it{"Static", title.c_str(), -1, 0x50000000, {0, 0, 10, 10}};
    int added = 0;
    while (b.AddItem(it)) ++added;
    Expected e;
    ExpectHeader(e, h, 0);
    size_t header = e.Size();
    EXPECT_EQ(added, static_cast<int>((kDialogTemplateSize - header) / 552));
    EXPECT_FALSE(b.Ok());
    EXPECT_EQ(b.ItemCount(), added);
    EXPECT_EQ(b.Size(), header + 552 * static_cast<size_t>(added));
    EXPECT_LE(b.Size(), kDialogTemplateSize);

    // The refused item left no trace: the bytes are those of the items that
    // fit, the count says so, and the rest is zero.
    for (int i = 0; i < added; ++i) ExpectItem(e, it);
    e.bytes[16] = static_cast<uint8_t>(added);
    EXPECT_EQ(Built(b), e.bytes);
    for (size_t i = b.Size(); i < buf.capacity; ++i) ASSERT_EQ(buf.bytes()[i], 0) << i;
    EXPECT_TRUE(buf.GuardIntact());

    // Once failed, it stays failed, even for an item that would fit.
    DialogItem small{"Static", "", -1, 0, {}};
    EXPECT_FALSE(b.AddItem(small));
    EXPECT_EQ(b.ItemCount(), added);
}

TEST(DialogTemplate, AHeaderThatDoesNotFitIsRefused) {
    for (size_t capacity : {0u, 4u, 30u, 41u}) {
        Buffer buf(capacity);
        DialogTemplateBuilder b(capacity ? buf.data() : nullptr, capacity, Latin1ToUtf16);
        EXPECT_FALSE(b.BeginTemplate(Header("Title", "Face"))) << capacity;
        EXPECT_FALSE(b.Ok());
        EXPECT_EQ(b.Size(), 0u);
        EXPECT_FALSE(b.AddItem(DialogItem{"Static", "", -1, 0, {}}));
        EXPECT_TRUE(buf.GuardIntact()) << capacity;
    }
    // Exactly enough room for the padded header is enough.
    Expected e;
    ExpectHeader(e, Header("Title", "Face"), 0);
    Buffer buf(e.Size());
    DialogTemplateBuilder b(buf.data(), buf.capacity, Latin1ToUtf16);
    EXPECT_TRUE(b.BeginTemplate(Header("Title", "Face")));
    EXPECT_EQ(Built(b), e.bytes);
    EXPECT_FALSE(b.AddItem(DialogItem{"Static", "", -1, 0, {}}));
    EXPECT_TRUE(buf.GuardIntact());
}

TEST(DialogTemplate, AddItemBeforeBeginTemplateFails) {
    Buffer buf(kDialogTemplateSize);
    DialogTemplateBuilder b(buf.data(), buf.capacity, Latin1ToUtf16);
    EXPECT_FALSE(b.AddItem(DialogItem{"Static", "", -1, 0, {}}));
    EXPECT_FALSE(b.Ok());
    EXPECT_TRUE(buf.GuardIntact());
}

TEST(DialogTemplate, PointSizeFromLogHeightRoundsLikeMulDiv) {
    struct { int height, dpi, points; } cases[] = {
        {-11, 96, 8}, {-12, 96, 9}, {-13, 96, 10}, {-16, 96, 12}, {-15, 120, 9},
        {-20, 144, 10}, {-9, 72, 9}, {-1, 144, 1}, {11, 96, 8}, {0, 96, 0}, {-11, 0, 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(PointSizeFromLogHeight(c.height, c.dpi), c.points) << c.height << " at " << c.dpi;
}

}  // namespace
