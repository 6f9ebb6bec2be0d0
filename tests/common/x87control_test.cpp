#include "common/extended.h"

#include <gtest/gtest.h>

namespace marivo {
namespace {

#if MARIVO_X87_CONTROL && !MARIVO_EXTENDED_IN_SOFTWARE

// Whatever the start-up code left, the x87 computes at 64 bits, rounds to nearest and reports
// no fault by a trap.
TEST(X87Control, SetBeforeMain) {
    EXPECT_EQ(X87ControlWord() & 0x0F3F, 0x033F);
#ifdef MARIVO_TEST_START_53_BITS
    // The test program started at 53 bits, so the check had something to set.
    EXPECT_EQ(kX87ControlAtStart & 0x0300, 0x0200);
#endif
    volatile long double one = 1;
    volatile long double three = 3;
    const ExtendedBits third = BitsOf(one / three);
    EXPECT_EQ(third.significand, 0xAAAAAAAAAAAAAAABull); // 53 bits would end in ...A800
    EXPECT_EQ(third.signExponent, 0x3FFD);
}

#endif

} // namespace
} // namespace marivo
