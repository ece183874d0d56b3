#include "editor/editorcalc.h"
#include "common/streamchunk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace {

TEST(Wheel, PageStepsAndScrollSteps) {
    struct { int delta; int page; int scroll; } cases[] = {
        {120, 1, -1}, {-120, -1, 1}, {240, 2, -2}, {-360, -3, 3},
        {60, 0, 0}, {-119, 0, 0}, {239, 1, -1}, {-241, -2, 2}, {0, 0, 0},
        {32767, 273, -273}, {-32768, -273, 273},
    };
    for (auto& c : cases) {
        EXPECT_EQ(PageStepsFromWheel(c.delta), c.page) << c.delta;
        EXPECT_EQ(ScrollStepsFromWheel(c.delta), c.scroll) << c.delta;
    }
}

VScrollInfo Info(int nMin, int nMax, unsigned nPage, int nPos) {
    VScrollInfo info;
    info.nMin = nMin;
    info.nMax = nMax;
    info.nPage = nPage;
    info.nPos = nPos;
    return info;
}

TEST(Wheel, TargetIsThreeLinesANotchClampedToTheRange) {
    // 100 lines over a range of 1600: 16 units a line, 48 a notch.
    struct { int nPos; int delta; int target; } cases[] = {
        {0, -120, 48},      // toward the user: down three lines
        {100, -120, 148},
        {100, 120, 52},     // away: up
        {30, 120, 0},       // past the top stops at 0
        {0, 120, 0},
        {1380, -240, 1400},  // past the bottom stops at nMax - nPage
        {1400, -120, 1400},
        {500, -60, 500},     // half a notch moves nothing
        {500, 60, 500},
        {500, -360, 644},
    };
    for (auto& c : cases) {
        int position = -1;
        ASSERT_TRUE(WheelScrollTarget(Info(0, 1600, 200, c.nPos), 100, c.delta, &position));
        EXPECT_EQ(position, c.target) << c.nPos << " " << c.delta;
    }
}

TEST(Wheel, LeftToTheControlWithoutALineUnit) {
    int position = 7;
    EXPECT_FALSE(WheelScrollTarget(Info(0, 1600, 200, 0), 0, -120, &position));
    EXPECT_FALSE(WheelScrollTarget(Info(0, 50, 20, 0), 100, -120, &position)) << "range smaller than the lines";
    EXPECT_EQ(position, 7);
    EXPECT_EQ(LineScrollUnit(Info(10, 170, 0, 0), 10), 16);
    EXPECT_EQ(LineScrollUnit(Info(0, 170, 0, 0), 0), 0);
}

TEST(Wheel, PageTallerThanTheTextStaysAtTheTop) {
    int position = -1;
    ASSERT_TRUE(WheelScrollTarget(Info(0, 100, 300, 0), 5, -120, &position));
    EXPECT_EQ(position, 0);
}

TEST(Wheel, HugeRangesDoNotWrapAround) {
    int position = -1;
    ASSERT_TRUE(WheelScrollTarget(Info(0, INT_MAX, 100, INT_MAX - 200), 2, -32760, &position));
    EXPECT_EQ(position, INT_MAX - 100);
}

TEST(Thumb, SnapsToWholeLinesExceptAtTheEnd) {
    VScrollInfo info = Info(0, 1600, 200, 0);  // 16 units a line, end at 1400
    struct { unsigned position; unsigned snapped; } cases[] = {
        {0, 0}, {15, 0}, {16, 16}, {17, 16}, {1399, 1392}, {1400, 1400}, {1405, 1405}, {65535, 65535},
    };
    for (auto& c : cases) EXPECT_EQ(SnapThumbPosition(info, 100, c.position), c.snapped) << c.position;
    EXPECT_EQ(SnapThumbPosition(info, 0, 17), 17u) << "no lines";
    EXPECT_EQ(SnapThumbPosition(Info(0, 50, 10, 0), 100, 17), 17u) << "no line unit";
    // A page taller than the range: the limit is huge as an unsigned number.
    EXPECT_EQ(SnapThumbPosition(Info(0, 100, 300, 0), 5, 37), 20u);
}

TEST(Caret, RowAndColumnAreOneBased) {
    struct { int line; int lineStart; int index; int row; int col; } cases[] = {
        {0, 0, 0, 1, 1}, {0, 0, 5, 1, 6}, {2, 10, 10, 3, 1}, {2, 10, 14, 3, 5},
    };
    for (auto& c : cases) {
        RowCol rc = RowColFromIndex(c.line, c.lineStart, c.index);
        EXPECT_EQ(rc.row, c.row);
        EXPECT_EQ(rc.col, c.col);
    }
    char text[64];
    FormatCaretPosition(text, sizeof text, RowColFromIndex(0, 0, 0), ":Ln", ":Col");
    EXPECT_STREQ(text, "1:Ln 1:Col");
    FormatCaretPosition(text, 6, RowColFromIndex(11, 0, 2), ":Ln", ":Col");
    EXPECT_STREQ(text, "12:Ln");
}

TEST(Points, FromLogHeightLikeMulDiv) {
    struct { int a, b, c, result; } mulDiv[] = {
        {-16, 72, 96, -12}, {-13, 72, 96, -10}, {-15, 72, 96, -11}, {15, 72, 96, 11},
        {10, 1, 4, 3}, {-10, 1, 4, -3}, {10, 1, -4, -3}, {5, 5, 0, -1}, {INT_MAX, 4, 2, -1},
    };
    for (auto& m : mulDiv) EXPECT_EQ(MulDivRounded(m.a, m.b, m.c), m.result) << m.a << "*" << m.b << "/" << m.c;
    struct { int height, dpi, points; } cases[] = {
        {-16, 96, 12}, {-13, 96, 10}, {-11, 96, 8}, {-20, 120, 12}, {-12, 72, 12}, {16, 96, -12},
    };
    for (auto& c : cases) EXPECT_EQ(PointsFromLogHeightDpi(c.height, c.dpi), c.points) << c.height;
}

TEST(TabStops, TemplateUnitsAndTwips) {
    EXPECT_EQ(TabStopUnits(4), 16);
    EXPECT_EQ(TabStopUnits(8), 32);
    // 16 units with a base unit of 8 pixels: 32 pixels, 480 twips at 96 dpi.
    EXPECT_EQ(TabStopTwips(16, 8, 96), 480);
    EXPECT_EQ(TabStopTwips(32, 7, 96), 840);
}

TEST(StatusBar, PartEdges) {
    struct { int width, height; int edges[4]; } cases[] = {
        {1000, 20, {340, 580, 820, 980}},
        {1000, 0, {360, 600, 840, 1000}},
        {300, 22, {-362, -122, 118, 278}},
    };
    for (auto& c : cases) {
        int edges[kStatusBarParts];
        StatusBarPartEdges(c.width, c.height, edges);
        for (int i = 0; i < kStatusBarParts; ++i) EXPECT_EQ(edges[i], c.edges[i]) << c.width << " part " << i;
    }
}


TEST(LegacyWheel, OnlyWindows95AndNt3) {
    struct { unsigned long version; bool legacy; } cases[] = {
        {0xC0000004UL, true},   // Windows 95: 9x family, 4.0
        {0xC0000A04UL, false},  // Windows 98: 4.10
        {0x00000003UL, true},   // NT 3.0
        {0x00000004UL, false},  // NT 4
        {0x0A280105UL, false},  // XP
        {0x1DB10106UL, false},
    };
    for (auto& c : cases) EXPECT_EQ(UsesLegacyWheelMessage(c.version), c.legacy) << std::hex << c.version;
}

TEST(StreamChunk, MemoryChunksNeverEndOnCrBeforeMoreData) {
    const char text[] = "ab\r\ncd\r";
    size_t len = std::strlen(text);
    struct { size_t offset; size_t requested; size_t n; } cases[] = {
        {0, 3, 2},   // "ab\r" would split the pair
        {0, 4, 4},
        {0, 100, 7},
        {5, 2, 2},   // "d\r" is the very end: nothing follows
        {2, 1, 1},   // a lone CR cannot be held back from a one-byte chunk
        {7, 10, 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(CrSafeChunkLength(text + c.offset, len - c.offset, c.requested), c.n) << c.offset << "/" << c.requested;
}

TEST(StreamChunk, Utf16ChunksKeepUnitsPairsAndCrLfWhole) {
    // "a" CR LF "b" U+1F600 (a surrogate pair) "c", as UTF-16 LE bytes.
    const char text[] = "a\0\r\0\n\0b\0\x3D\xD8\x00\xDE" "c\0";
    const size_t len = sizeof text - 1;  // 14 bytes
    struct { size_t offset; size_t requested; size_t n; } cases[] = {
        {0, 14, 14},
        {0, 100, 14},
        {0, 3, 2},    // never half a code unit
        {0, 4, 2},    // "a" CR would split the CR LF pair
        {0, 6, 6},
        {0, 10, 8},   // would end on the high surrogate: the pair stays whole
        {0, 11, 8},
        {0, 12, 12},
        {2, 2, 2},    // a lone CR cannot be held back from a one-unit chunk
        {8, 2, 2},    // nor a lone high surrogate
        {12, 4, 2},   // "c" at the very end
        {14, 4, 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(Utf16CrSafeChunkLength(text + c.offset, len - c.offset, c.requested), c.n)
            << c.offset << "/" << c.requested;
}

struct SplitSource {
    std::string data;
    size_t pos = 0;
    size_t step;  // hands out at most this much per call
    bool fail = false;
};

size_t ReadSplit(void* context, char* buf, size_t capacity) {
    SplitSource* s = static_cast<SplitSource*>(context);
    if (s->fail) return kChunkSourceError;
    size_t n = std::min({capacity, s->step, s->data.size() - s->pos});
    std::memcpy(buf, s->data.data() + s->pos, n);
    s->pos += n;
    return n;
}

TEST(StreamChunk, ChunkerHoldsTheCrBackAndLosesNothing) {
    const std::string text = "one\r\ntwo\r\n\r\nthree\r";
    for (size_t step = 1; step <= text.size() + 1; ++step) {
        for (size_t capacity : {size_t(2), size_t(3), size_t(4), size_t(64)}) {
            SplitSource source{text, 0, step};
            CrSafeChunker chunker(ReadSplit, &source);
            std::string out;
            char buf[64];
            for (int guard = 0; guard < 1000; ++guard) {
                size_t n = chunker.Next(buf, capacity);
                ASSERT_NE(n, kChunkSourceError);
                if (n == 0) break;
                ASSERT_LE(n, capacity);
                std::string chunk(buf, n);
                out += chunk;
                if (out.size() < text.size()) EXPECT_NE(chunk.back(), '\r') << "step " << step << " cap " << capacity;
            }
            EXPECT_EQ(out, text) << "step " << step << " cap " << capacity;
        }
    }
}

TEST(StreamChunk, SourceErrorIsPassedOn) {
    SplitSource source{"abc", 0, 10, true};
    CrSafeChunker chunker(ReadSplit, &source);
    char buf[8];
    EXPECT_EQ(chunker.Next(buf, sizeof buf), kChunkSourceError);
}

}  // namespace
