#include "bestmix/sharesteps.h"

#include <gtest/gtest.h>

#include <random>

namespace marivo {
namespace {

bool SameBits(Real a, Real b) {
    const ExtendedBits x = BitsOf(a.value());
    const ExtendedBits y = BitsOf(b.value());
    return x.signExponent == y.signExponent && x.significand == y.significand;
}

Real Step(Real x, Extended c, bool up) {
    return up ? x + c : x - c;
}

// After(k) against stepping k times, for every k the steps give (up to a bound).
void ExpectStepsExact(Real x, Extended c, bool up) {
    const auto steps = ShareSteps::From(x, c, up);
    if (!steps)
        return;
    ASSERT_GE(steps->Count(), 0);
    Real stepped = x;
    const std::int64_t checked = std::min<std::int64_t>(steps->Count(), 3000);
    for (std::int64_t k = 0; k <= checked; ++k) {
        ASSERT_TRUE(SameBits(steps->After(k), stepped))
            << static_cast<double>(x.value()) << (up ? " up, step " : " down, step ") << k;
        stepped = Step(stepped, c, up);
    }
}

Real Value(std::uint16_t signExponent, std::uint64_t significand) {
    return Real(FromBits({signExponent, significand}));
}

// The units of the last place one step moves a value of the binade with that sign and exponent,
// measured in its middle.
std::uint64_t UnitsMoved(std::uint16_t signExponent, Extended c, bool up) {
    const std::uint64_t middle = std::uint64_t{3} << 62;
    const std::uint64_t moved =
        BitsOf(Step(Value(signExponent, middle), c, up).value()).significand;
    return moved > middle ? moved - middle : middle - moved;
}

TEST(ShareSteps, AfterIsSteppingEveryTime) {
    // Every binade a share can step in, from where the step leaves it at once to where it moves
    // a share by a single unit; both signs, both directions, the loops' two steps, and
    // significands anywhere in the binade and at its edges, where a whole number of steps from
    // the edge lands on it (the exact result may then fall just below it).
    std::mt19937_64 gen(20261217);
    const Extended stepSizes[] = {0.1_x, 0.01_x};
    constexpr std::uint64_t kBottom = std::uint64_t{1} << 63;
    constexpr std::uint64_t kTop = ~std::uint64_t{0};
    for (int exponent = 16383 - 12; exponent <= 16383 + 66; ++exponent)
        for (Extended c : stepSizes)
            for (std::uint16_t sign : {0, 0x8000})
                for (bool up : {false, true}) {
                    const auto signExponent = static_cast<std::uint16_t>(sign | exponent);
                    const std::uint64_t units = UnitsMoved(signExponent, c, up);
                    const bool larger = (sign == 0) == up;
                    for (int i = 0; i < 12; ++i) {
                        const std::uint64_t near = gen() & 0xFFFF;
                        const std::uint64_t significands[] = {
                            kBottom,
                            kTop,
                            kBottom + near,
                            kTop - near,
                            larger ? kTop - units * (1 + near % 5)
                                   : kBottom + units * (1 + near % 5),
                        };
                        ExpectStepsExact(
                            Value(signExponent, i < 5 ? significands[i] : gen() | kBottom), c, up);
                    }
                }
}

TEST(ShareSteps, NoStepsWhereTheyAreNotAlike) {
    // In [1/32, 1/16), 0.01 is a whole number of last places and a half: x - 0.01 is a tie,
    // which moves x by one unit more or less as the last bit of x is.
    const Real x = 0.04_x;
    EXPECT_FALSE(ShareSteps::From(x, 0.01_x, false));
    const ExtendedBits even = BitsOf(x.value());
    const Real odd = Value(even.signExponent, even.significand | 1);
    const Real evenX = Value(even.signExponent, even.significand & ~std::uint64_t{1});
    EXPECT_NE(BitsOf((evenX - 0.01_x).value()).significand - BitsOf(evenX.value()).significand,
              BitsOf((odd - 0.01_x).value()).significand - BitsOf(odd.value()).significand);

    // A step of less than half a unit moves nothing; a step of a whole binade or more leaves it.
    EXPECT_FALSE(ShareSteps::From(1e18_x, 0.01_x, true));
    EXPECT_FALSE(ShareSteps::From(0.05_x, 0.1_x, false));
    EXPECT_FALSE(ShareSteps::From(0, 0.1_x, true));
    EXPECT_FALSE(ShareSteps::From(Value(0, 12345), 0.1_x, true)); // subnormal
}

TEST(ShareSteps, StayInTheBinade) {
    // From 26.6 down the binade [16, 32) holds 106 steps of 0.1; the last, to 16 at its edge,
    // is left to the margin.
    const auto down = ShareSteps::From(26.6_x, 0.1_x, false);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->Count(), 105);
    EXPECT_NEAR(static_cast<double>(down->After(105).value()), 16.1, 1e-12);
    // Negative shares: -26.6 + 0.1 moves towards zero the same way.
    const auto negative = ShareSteps::From(-26.6_x, 0.1_x, true);
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->Count(), 105);
    const auto up = ShareSteps::From(26.6_x, 0.1_x, true);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->Count(), 53); // to 31.9; 32 is the next binade's
}

} // namespace
} // namespace marivo
