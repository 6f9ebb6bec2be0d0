#pragma once

#include "extended.h"
#include "failure.h"

#include <cmath>
#include <compare>
#include <concepts>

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
    // Only an Extended itself: a double would reach it through the long double's standard
    // conversion and bypass the explicit constructor below.
    template <class E>
        requires std::same_as<E, Extended>
    constexpr Real(E value) : v_(value) {}
    // Integers up to 64 bits and doubles are exact in the extended format.
    template <std::integral I> constexpr Real(I n) : v_(static_cast<Extended>(n)) {}
    // Explicit: `Real x = 0.1` would silently take the double's value, not the decimal's.
    explicit constexpr Real(double value) : v_(value) {}

    constexpr Extended value() const { return v_; }

#if MARIVO_EXTENDED_IN_SOFTWARE
    // Spelled out so that `x = a / b` assigns a finished temporary. With the implicit one,
    // GCC 12 (-O1 and up) takes `x = call()` as overwriting x even where the call throws, and
    // drops the earlier store to x as dead: a faulting step then leaves x garbage.
    constexpr Real(const Real&) = default;
    constexpr Real& operator=(const Real& other) {
        v_ = other.v_;
        return *this;
    }
#endif

    friend Real operator+(Real a, Real b) {
        return Checked(a.v_ + b.v_);
    }
    friend Real operator-(Real a, Real b) {
        return Checked(a.v_ - b.v_);
    }
    friend Real operator*(Real a, Real b) {
        return Checked(a.v_ * b.v_);
    }
    friend Real operator/(Real a, Real b) {
        if (b.v_ == 0)
            throw FloatFault(a.v_ == 0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
        return Checked(a.v_ / b.v_);
    }
    friend constexpr Real operator-(Real a) {
        return Real(-a.v_);
    }

    Real& operator+=(Real b) {
        return *this = *this + b;
    }
    Real& operator-=(Real b) {
        return *this = *this - b;
    }
    Real& operator*=(Real b) {
        return *this = *this * b;
    }
    Real& operator/=(Real b) {
        return *this = *this / b;
    }

    friend constexpr bool operator==(Real a, Real b) {
        return a.v_ == b.v_;
    }
    friend constexpr std::partial_ordering operator<=>(Real a, Real b) {
        return a.v_ <=> b.v_;
    }

private:
    static Real Checked(Extended r) {
        if (IsInf(r))
            throw FloatFault(FaultKind::Overflow);
        if (IsNan(r))
            throw FloatFault(FaultKind::InvalidOperation);
        return Real(r);
    }

    Extended v_ = 0;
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
