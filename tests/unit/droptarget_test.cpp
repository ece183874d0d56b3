// The drop target's arithmetic: the storage medium of each format and the
// effects that result from what a drag offers and the receiver allows.
#include "editor/droptarget.h"
#include "mainwindow/clipwatch.h"

#include <gtest/gtest.h>

namespace {

// The table expects a different medium only for formats 2, 3 and 14; 1, 13, 15 and the high value
// 0xC123 all expect HGlobal.
TEST(DropTarget, StorageMediumFollowsTheFormat) {
    const struct {
        uint32_t format, medium;
    } cases[] = {{1, kTymedHGlobal}, {15, kTymedHGlobal}, {2, kTymedGdi}, {3, kTymedMfPict},
                 {14, kTymedEnhMf},  {13, kTymedHGlobal}, {0xC123, kTymedHGlobal}};
    for (const auto& c : cases) EXPECT_EQ(StorageMediumOf(c.format), c.medium) << c.format;
}

// The effect is what is both offered and allowed, with copy dropped when move is also in it, and
// the allowed set loses copy only then: offered C|M and allowed C|M meet in C|M, so both become M.
TEST(DropTarget, EffectsMeetAndAMoveWinsOverACopy) {
    const uint32_t C = kDropEffectCopy, M = kDropEffectMove, L = 4;  // L: DROPEFFECT_LINK
    const struct {
        const char* what;
        uint32_t offered, allowed, effect, allowedAfter;
    } cases[] = {
        {"nothing allowed", C | M | L, 0, 0, 0},
        {"copy only", C | M, C, C, C},
        {"move only", C | M, M, M, M},
        {"both offered and allowed: move", C | M, C | M, M, M},
        {"both allowed, copy offered", C, C | M, C, C | M},
        {"link passes through", L | C | M, L | C | M, L | M, L | M},
        {"nothing offered", 0, C | M, 0, C | M},
    };
    for (const auto& c : cases) {
        const DropEffects r = ResolveDropEffect(c.offered, c.allowed);
        EXPECT_EQ(r.effect, c.effect) << c.what;
        EXPECT_EQ(r.allowed, c.allowedAfter) << c.what;
    }
}

// Forbidding needs a buffer of at least four bytes whose first four are all zero; bytes after them
// are ignored, and a short or null buffer never forbids.
TEST(ClipboardPrivacy, AZeroDwordInTheHistoryFlagForbidsKeepingTheText) {
    const unsigned char zero[] = {0, 0, 0, 0}, one[] = {1, 0, 0, 0}, high[] = {0, 0, 0, 1}, longer[] = {0, 0, 0, 0, 9};
    EXPECT_TRUE(HistoryFlagForbids(zero, 4));
    EXPECT_TRUE(HistoryFlagForbids(longer, 5));
    EXPECT_FALSE(HistoryFlagForbids(one, 4));
    EXPECT_FALSE(HistoryFlagForbids(high, 4));
    EXPECT_FALSE(HistoryFlagForbids(zero, 3)) << "too short to hold a DWORD";
    EXPECT_FALSE(HistoryFlagForbids(nullptr, 4));
}

}  // namespace
