/*
 * Tests how system-menu command ids are sorted into forwarding, a menu bar toggle, a restore and
 * the system's default handling.
 */
#include "mainwindow/syscommand.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SysCommand, ForwardedRangesAndSpecialIds) {
    // Within 40001..40080 every id is forwarded, except 40032, which toggles the menu bar, and
    // these six, which are left to the default.
    const std::set<unsigned long> untouched = {40006, 40037, 40044, 40060, 40062, 40068};
    for (unsigned long id = 40001; id <= 40080; ++id) {
        SysCommandAction expected = id == 40032            ? SysCommandAction::ToggleMenuBar
                                    : untouched.count(id) ? SysCommandAction::Default
                                                          : SysCommandAction::Forward;
        EXPECT_EQ(ClassifySysCommand(id), expected) << id;
    }
}

TEST(SysCommand, EverythingElseIsTheSystemsOwn) {
    EXPECT_EQ(ClassifySysCommand(0xF120), SysCommandAction::Restore);
    // 0x10000 + 40003 must not match 40003, so the whole value is compared and not just its low 16
    // bits.
    for (unsigned long id : {0ul, 40000ul, 40081ul, 40999ul, 0xF060ul, 0xF020ul, 0xF030ul, 0xF122ul, 0x10000ul + 40003})
        EXPECT_EQ(ClassifySysCommand(id), SysCommandAction::Default) << id;
}

}  // namespace
