#include "gas/cnstable.h"

#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace marivo {
namespace {

// Minutes at 0.60, 0.62, ... 2.00 bar.
constexpr Extended kMinutes[71] = {
    720, 690, 660, 630, 600, 570, 546, 522, 498, 474, 450, 432, 414,   396, 378,   360, 348,  336,
    324, 312, 300, 288, 276, 264, 252, 240, 234, 228, 222, 216, 210,   204, 198,   192, 186,  180,
    174, 168, 162, 156, 150, 144, 138, 132, 126, 120, 105, 90,  75,    60,  45,    40,  35,   30,
    25,  20,  20,  20,  20,  20,  10,  9,   8,   7,   6,   5,   4.5_x, 4,   3.5_x, 3,   2.5_x};

TEST(CnsLimit, EveryRowFromItsOwnPressureAndFromJustAbove) {
    for (int i = 0; i < 71; ++i) {
        // The extended value nearest to the row's pressure, as the window reads it.
        const Real row = Real(60 + 2 * i) / 100;
        EXPECT_EQ(CnsLimit(row), kMinutes[i]) << FormatFixed(row, 3, 2, U'.');
        // Up to 0.009 bar either side still rounds to the row.
        EXPECT_EQ(CnsLimit(row + 0.009_x), kMinutes[i]) << FormatFixed(row, 3, 2, U'.');
        EXPECT_EQ(CnsLimit(row - 0.009_x), kMinutes[i]) << FormatFixed(row, 3, 2, U'.');
    }
}

TEST(CnsLimit, OddHundredthsGoWhereTheirExtendedValueLies) {
    struct Case {
        Extended pO2;
        Extended minutes;
    };
    for (const Case c :
         {Case{1.588_x, 60}, Case{0.609_x, 720}, Case{0.611_x, 690}, Case{1.59_x, 45},
          Case{1.57_x, 60}, Case{0.59_x, 0}, Case{0.58_x, 0}, Case{0.5899_x, 0}}) {
        EXPECT_EQ(CnsLimit(c.pO2), c.minutes) << static_cast<double>(c.pO2);
    }
    // The window's 0,59 reads as the same value, just below 0.59.
    EXPECT_EQ(CnsLimit(ParseNumber("0,59", U',')), 0);
}

TEST(CnsLimit, OutsideTheTableWithoutFault) {
    for (Extended pO2 : {2.0_x, 2.005_x, 2.01_x, 2.5_x, 3.0_x, 1e9_x, 1e30_x, 1e4000_x,
                         std::numeric_limits<Extended>::max()})
        EXPECT_EQ(CnsLimit(pO2), 2.5_x) << static_cast<double>(pO2);
    for (Extended pO2 : {0.0_x, -0.0_x, -1e-4940_x, -0.001_x, -1.0_x, -1e30_x, -1e4000_x,
                         -std::numeric_limits<Extended>::max()})
        EXPECT_EQ(CnsLimit(pO2), 0) << static_cast<double>(pO2);
}

TEST(CnsLoad, BottomTimeAsPercentOfTheLimit) {
    struct Case {
        Extended pO2;
        Extended bottomTime;
        Extended load;
    };
    for (const Case c :
         {Case{1.6_x, 30, 30.0_x / 45 * 100}, Case{1.588_x, 30, 50}, Case{1.4_x, 30, 20},
          Case{1.92_x, 9, 200}, Case{2.5_x, 5, 200}, Case{1.4_x, -30, -20}, Case{1.4_x, 0, 0},
          Case{0.59_x, 1000, 0}, Case{-1e4000_x, 30, 0}}) {
        EXPECT_EQ(CnsLoad(c.pO2, c.bottomTime), c.load) << static_cast<double>(c.pO2);
    }
    EXPECT_EQ(FormatFixed(CnsLoad(1.6_x, 30), 18, 6, U'.'), "66.666667");
}

TEST(CnsLoad, OverflowFaults) {
    try {
        CnsLoad(1.6_x, std::numeric_limits<Extended>::max());
        ADD_FAILURE() << "no fault";
    } catch (const FloatFault& f) {
        EXPECT_EQ(f.fault(), FaultKind::Overflow);
    }
}

} // namespace
} // namespace marivo
