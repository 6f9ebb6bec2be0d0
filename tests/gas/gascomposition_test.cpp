#include "gas/gascomposition.h"

#include "common/failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace marivo::gas {
namespace {

TEST(GasComposition, SharesAreScaledToFractions) {
    const GasComposition trimix = GasComposition::FromShares(18, 37, 45);
    EXPECT_DOUBLE_EQ(trimix.O2(), 0.18);
    EXPECT_DOUBLE_EQ(trimix.N2(), 0.37);
    EXPECT_DOUBLE_EQ(trimix.He(), 0.45);
    EXPECT_EQ(trimix.Ar(), 0);

    // One-decimal shares that miss 100 a little, as a window shows them.
    const GasComposition shown = GasComposition::FromShares(21.0, 35.1, 44.0);
    EXPECT_DOUBLE_EQ(shown.O2() + shown.N2() + shown.He(), 1);
    EXPECT_DOUBLE_EQ(shown.O2(), 21.0 / 100.1);

    EXPECT_EQ(GasComposition::FromFractions(0, 0, 1), GasComposition::Helium());
    EXPECT_EQ(GasComposition::FromShares(0, 0, 0, 3), GasComposition::Argon());
}

TEST(GasComposition, RejectsWhatIsNoGas) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double o2, n2, he, ar;
    };
    for (const Case c : {Case{-1, 101, 0, 0}, Case{0, 0, 0, 0}, Case{nan, 50, 50, 0},
                         Case{inf, 0, 0, 0}, Case{21, 79, 0, -0.001}}) {
        SCOPED_TRACE(testing::Message() << c.o2 << "/" << c.n2 << "/" << c.he << "/" << c.ar);
        EXPECT_THROW(GasComposition::FromShares(c.o2, c.n2, c.he, c.ar), OutOfRange);
    }
    // Fractions must already add up to 1.
    EXPECT_THROW(GasComposition::FromFractions(0.21, 0.78, 0), OutOfRange);
    EXPECT_THROW(GasComposition::FromFractions(1.1, -0.1, 0), OutOfRange);
    EXPECT_THROW(GasComposition::FromFractions(21, 79, 0), OutOfRange);
    EXPECT_NO_THROW(GasComposition::FromFractions(0.21, 0.79, 0));
}

} // namespace
} // namespace marivo::gas
