#include "common/real.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace marivo {
namespace {

FaultKind FaultOf(auto&& step) {
    try {
        step();
    } catch (const FloatFault& f) {
        return f.fault();
    }
    ADD_FAILURE() << "no fault";
    return FaultKind::Overflow;
}

TEST(Real, FaultsInsteadOfInfinityOrNaN) {
    Real x = 5.0_x;
    EXPECT_EQ(FaultOf([&] { x = Real(1.0_x) / 0.0_x; }), FaultKind::DivisionByZero);
    EXPECT_EQ(FaultOf([&] { x = Real(-1.0_x) / -0.0_x; }), FaultKind::DivisionByZero);
    EXPECT_EQ(FaultOf([&] { x = Real(0.0_x) / 0.0_x; }), FaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([&] { x = Real(std::numeric_limits<Extended>::max()) * 2; }),
              FaultKind::Overflow);
    EXPECT_EQ(FaultOf([&] {
                  x = Real(std::numeric_limits<Extended>::max()) +
                      std::numeric_limits<Extended>::max();
              }),
              FaultKind::Overflow);
    EXPECT_EQ(FaultOf([&] {
                  x = Real(-std::numeric_limits<Extended>::max()) -
                      std::numeric_limits<Extended>::max();
              }),
              FaultKind::Overflow);
    EXPECT_EQ(FaultOf([&] { x /= 1e-4932_x; }), FaultKind::Overflow);
    EXPECT_EQ(x.value(), 5.0_x); // the faulting step assigned nothing
}

TEST(Real, UnderflowPasses) {
    const Real tiny = Real(std::numeric_limits<Extended>::min()) / 1e10_x;
    EXPECT_GT(tiny.value(), 0.0_x);
    EXPECT_EQ(
        (Real(std::numeric_limits<Extended>::min()) * std::numeric_limits<Extended>::min()).value(),
        0.0_x);
}

TEST(Real, ExtendedPrecisionArithmetic) {
    // 1 + 2^-63 exists in 80 bits, not in 64.
    EXPECT_NE((Real(1.0_x) + 0x1p-63_x).value(), 1.0_x);
    EXPECT_EQ((Real(0.21_x) - 0.32_x).value(), 0.21_x - 0.32_x);
}

TEST(StoreDouble, RoundsAndChecksTheDoubleRange) {
    EXPECT_EQ(StoreDouble(0.1_x), 0.1);
    EXPECT_EQ(StoreDouble(1e-400_x), 0.0);
    EXPECT_THROW(StoreDouble(1e309_x), FloatFault);
    EXPECT_EQ(StoreDouble(static_cast<Extended>(DBL_MAX)), DBL_MAX);
}

} // namespace
} // namespace marivo
