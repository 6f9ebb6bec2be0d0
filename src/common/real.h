#pragma once

#include "failure.h"

#include <cfloat>
#include <cmath>
#include <compare>

static_assert(LDBL_MANT_DIG == 64, "Marivo computes in the 80-bit extended format");

namespace marivo {

// An 80-bit extended value whose arithmetic faults the way the calculators require: a step
// that divides by zero, is invalid or overflows throws FloatFault before anything is
// assigned, so the target keeps its previous value. Underflow and inexact results pass.
//
// Operands are always finite (no step may produce an infinity or NaN), so a fault shows in
// the result of the step alone, and checking it costs one comparison.
class Real {
public:
    constexpr Real() = default;
    constexpr Real(long double value) : v_(value) {}

    constexpr long double value() const { return v_; }

    friend Real operator+(Real a, Real b) { return Checked(a.v_ + b.v_); }
    friend Real operator-(Real a, Real b) { return Checked(a.v_ - b.v_); }
    friend Real operator*(Real a, Real b) { return Checked(a.v_ * b.v_); }
    friend Real operator/(Real a, Real b) {
        if (b.v_ == 0)
            throw FloatFault(a.v_ == 0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
        return Checked(a.v_ / b.v_);
    }
    friend constexpr Real operator-(Real a) { return Real(-a.v_); }

    Real& operator+=(Real b) { return *this = *this + b; }
    Real& operator-=(Real b) { return *this = *this - b; }
    Real& operator*=(Real b) { return *this = *this * b; }
    Real& operator/=(Real b) { return *this = *this / b; }

    friend constexpr bool operator==(Real a, Real b) { return a.v_ == b.v_; }
    friend constexpr std::partial_ordering operator<=>(Real a, Real b) { return a.v_ <=> b.v_; }

private:
    static Real Checked(long double r) {
        if (std::isinf(r))
            throw FloatFault(FaultKind::Overflow);
        if (std::isnan(r))
            throw FloatFault(FaultKind::InvalidOperation);
        return Real(r);
    }

    long double v_ = 0.0L;
};

// Storing into a 64-bit double rounds to double precision and faults where the value
// exceeds the double range.
inline double StoreDouble(Real x) {
    const double d = static_cast<double>(x.value());
    if (std::isinf(d))
        throw FloatFault(FaultKind::Overflow);
    return d;
}

} // namespace marivo
