#include "bestmix/cnstable.h"

#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace marivo {
namespace {

// Minutes at 0.60, 0.62, ... 2.00 bar.
constexpr long double kMinutes[71] = {
    720, 690, 660, 630, 600, 570, 546, 522, 498, 474, 450, 432, 414,  396, 378,  360, 348, 336,
    324, 312, 300, 288, 276, 264, 252, 240, 234, 228, 222, 216, 210,  204, 198,  192, 186, 180,
    174, 168, 162, 156, 150, 144, 138, 132, 126, 120, 105, 90,  75,   60,  45,   40,  35,  30,
    25,  20,  20,  20,  20,  20,  10,  9,   8,   7,   6,   5,   4.5L, 4,   3.5L, 3,   2.5L};

TEST(CnsLimit, EveryRowFromItsOwnPressureAndFromJustAbove) {
    for (int i = 0; i < 71; ++i) {
        // The extended value nearest to the row's pressure, as the window reads it.
        const Real row = Real(60 + 2 * i) / 100;
        EXPECT_EQ(CnsLimit(row), kMinutes[i]) << FormatFixed(row, 3, 2, U'.');
        // Up to 0.009 bar either side still rounds to the row.
        EXPECT_EQ(CnsLimit(row + 0.009L), kMinutes[i]) << FormatFixed(row, 3, 2, U'.');
        EXPECT_EQ(CnsLimit(row - 0.009L), kMinutes[i]) << FormatFixed(row, 3, 2, U'.');
    }
}

TEST(CnsLimit, OddHundredthsGoWhereTheirExtendedValueLies) {
    struct Case {
        long double pO2;
        long double minutes;
    };
    for (const Case c : {Case{1.588L, 60}, Case{0.609L, 720}, Case{0.611L, 690}, Case{1.59L, 45},
                         Case{1.57L, 60}, Case{0.59L, 0}, Case{0.58L, 0}, Case{0.5899L, 0}}) {
        EXPECT_EQ(CnsLimit(c.pO2), c.minutes) << static_cast<double>(c.pO2);
    }
    // The window's 0,59 reads as the same value, just below 0.59.
    EXPECT_EQ(CnsLimit(ParseNumber("0,59", U',')), 0);
}

TEST(CnsLimit, OutsideTheTableWithoutFault) {
    for (long double pO2 : {2.0L, 2.005L, 2.01L, 2.5L, 3.0L, 1e9L, 1e30L, 1e4000L, LDBL_MAX})
        EXPECT_EQ(CnsLimit(pO2), 2.5L) << static_cast<double>(pO2);
    for (long double pO2 : {0.0L, -0.0L, -1e-4940L, -0.001L, -1.0L, -1e30L, -1e4000L, -LDBL_MAX})
        EXPECT_EQ(CnsLimit(pO2), 0) << static_cast<double>(pO2);
}

TEST(CnsLoad, BottomTimeAsPercentOfTheLimit) {
    struct Case {
        long double pO2;
        long double bottomTime;
        long double load;
    };
    for (const Case c : {Case{1.6L, 30, 30.0L / 45 * 100}, Case{1.588L, 30, 50}, Case{1.4L, 30, 20},
                         Case{1.92L, 9, 200}, Case{2.5L, 5, 200}, Case{1.4L, -30, -20},
                         Case{1.4L, 0, 0}, Case{0.59L, 1000, 0}, Case{-1e4000L, 30, 0}}) {
        EXPECT_EQ(CnsLoad(c.pO2, c.bottomTime), c.load) << static_cast<double>(c.pO2);
    }
    EXPECT_EQ(FormatFixed(CnsLoad(1.6L, 30), 18, 6, U'.'), "66.666667");
}

TEST(CnsLoad, OverflowFaults) {
    try {
        CnsLoad(1.6L, LDBL_MAX);
        ADD_FAILURE() << "no fault";
    } catch (const FloatFault& f) {
        EXPECT_EQ(f.fault(), FaultKind::Overflow);
    }
}

} // namespace
} // namespace marivo
