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
    Real x = 5.0L;
    EXPECT_EQ(FaultOf([&] { x = Real(1.0L) / 0.0L; }), FaultKind::DivisionByZero);
    EXPECT_EQ(FaultOf([&] { x = Real(-1.0L) / -0.0L; }), FaultKind::DivisionByZero);
    EXPECT_EQ(FaultOf([&] { x = Real(0.0L) / 0.0L; }), FaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([&] { x = Real(LDBL_MAX) * 2; }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([&] { x = Real(LDBL_MAX) + LDBL_MAX; }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([&] { x = Real(-LDBL_MAX) - LDBL_MAX; }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([&] { x /= 1e-4932L; }), FaultKind::Overflow);
    EXPECT_EQ(x.value(), 5.0L); // the faulting step assigned nothing
}

TEST(Real, UnderflowPasses) {
    const Real tiny = Real(LDBL_MIN) / 1e10L;
    EXPECT_GT(tiny.value(), 0.0L);
    EXPECT_EQ((Real(LDBL_MIN) * LDBL_MIN).value(), 0.0L);
}

TEST(Real, ExtendedPrecisionArithmetic) {
    // 1 + 2^-63 exists in 80 bits, not in 64.
    EXPECT_NE((Real(1.0L) + 0x1p-63L).value(), 1.0L);
    EXPECT_EQ((Real(0.21L) - 0.32L).value(), 0.21L - 0.32L);
}

TEST(StoreDouble, RoundsAndChecksTheDoubleRange) {
    EXPECT_EQ(StoreDouble(0.1L), 0.1);
    EXPECT_EQ(StoreDouble(1e-400L), 0.0);
    EXPECT_THROW(StoreDouble(1e309L), FloatFault);
    EXPECT_EQ(StoreDouble(static_cast<long double>(DBL_MAX)), DBL_MAX);
}

} // namespace
} // namespace marivo
