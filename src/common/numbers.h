#pragma once

#include "real.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace marivo {

// The decimal separator is one character of the user's regional settings, handed in
// explicitly: nothing here reads a process-wide locale.
using DecimalSeparator = char32_t;

// Reads a number the way every entry field does; throws NumberError for anything else.
// Linear in the text's length.
Real ParseNumber(std::string_view text, DecimalSeparator sep);

// x with P significant digits (2..18) and D decimals (0..18); exponent form where the
// integer part needs more than P digits.
std::string FormatFixed(Real x, int precision, int decimals, DecimalSeparator sep);

// The one-decimal display of every result field.
std::string FormatOneDecimal(Real x, DecimalSeparator sep);

#if MARIVO_EXTENDED_IN_SOFTWARE
// v without its fraction, toward zero, keeping the sign of a zero.
inline Extended TruncExtended(Extended v) {
    return Trunc(v);
}
#else
// v without its fraction, toward zero: std::trunc without its library call or rounding-mode
// switch, which took half the time of a best-mix pass in the sanitizer builds. Below 2^63,
// adding and taking away 2^63 rounds to an integer exactly (nearest, 64-bit mantissa); one step
// back where that went up. From 2^63 on every extended value is an integer.
inline long double TruncExtended(long double v) {
    const long double a = std::fabs(v);
    if (!(a < 0x1p63L))
        return v;
    long double r = (a + 0x1p63L) - 0x1p63L;
    if (r > a)
        r -= 1;
    return std::copysign(r, v);
}
#endif

// x without its fraction, toward zero; no range limit. Inline, as RoundToTenth: the best-mix
// loops call both up to millions of times a calculation.
inline Real IntPart(Real x) {
    return TruncExtended(x.value());
}

// Nearest integer, ties to even; FloatFault (invalid operation) outside the 64-bit range.
std::int64_t RoundToInteger(Real x);

// Toward zero; FloatFault (invalid operation) outside the 64-bit range.
std::int64_t TruncToInteger(Real x);

// IntPart(x * 10 + 0.5) / 10, each step in checked extended arithmetic.
inline Real RoundToTenth(Real x) {
    return IntPart(x * 10 + 0.5_x) / 10;
}

std::string IntegerToText(std::int32_t n);

} // namespace marivo
