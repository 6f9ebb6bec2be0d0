#pragma once

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// The calculators compute in the x87 80-bit extended format. Where `long double` is that
// format (x86-64 Linux, macOS on Intel, MinGW) the hardware computes it; elsewhere, or where
// MARIVO_SOFT_EXTENDED is defined, SoftExtended does, to the same bits.
#if defined(MARIVO_SOFT_EXTENDED) || LDBL_MANT_DIG != 64
#define MARIVO_EXTENDED_IN_SOFTWARE 1
#include "softextended.h"
#else
#define MARIVO_EXTENDED_IN_SOFTWARE 0
#include "x87control.h"
#if !defined(__GLIBC__)
#include "softextended.h"
#endif
#endif

namespace marivo {

// The sign bit with the biased 15-bit exponent, and the 64-bit significand with its explicit
// integer bit: the x87 memory layout.
struct ExtendedBits {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
};

#if MARIVO_EXTENDED_IN_SOFTWARE

using Extended = SoftExtended;

// 0.79_x is the extended value nearest to 0.79, as 0.79L is on x86-64: the spelling is
// converted at compile time by the correctly rounded conversion that reads numbers at run
// time. A `long double` literal cannot serve here: on 64-bit ARM it is a 113-bit quad (rounding
// that once more to 64 bits can land on the other neighbour) or a plain double.
consteval SoftExtended operator""_x(const char* literal) {
    return SoftExtended::FromLiteral(literal);
}

inline ExtendedBits BitsOf(Extended x) {
    return {x.SignExponent(), x.Significand()};
}
inline Extended FromBits(ExtendedBits b) {
    return SoftExtended::FromBits(b.signExponent, b.significand);
}

inline std::from_chars_result FromChars(const char* first, const char* last, Extended& value) {
    return SoftExtended::FromChars(first, last, value);
}
inline std::to_chars_result ToCharsScientific(char* first, char* last, Extended value,
                                              int precision) {
    return SoftExtended::ToChars(first, last, value, precision);
}

#else

using Extended = long double;

constexpr long double operator""_x(long double v) {
    return v;
}
constexpr long double operator""_x(unsigned long long v) {
    return static_cast<long double>(v);
}

inline bool SignBit(long double x) {
    return std::signbit(x);
}
inline bool IsNan(long double x) {
    return std::isnan(x);
}
inline bool IsInf(long double x) {
    return std::isinf(x);
}
inline long double Abs(long double x) {
    return std::fabs(x);
}
inline long double CopySign(long double x, long double sign) {
    return std::copysign(x, sign);
}
inline long double NearbyInt(long double x) {
    return std::nearbyint(x);
}
inline long double Ldexp(long double x, int n) {
    return std::ldexp(x, n);
}

inline ExtendedBits BitsOf(long double x) {
    ExtendedBits b;
    std::memcpy(&b.significand, &x, 8);
    std::memcpy(&b.signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
    return b;
}
inline long double FromBits(ExtendedBits b) {
    long double x = 0.0L;
    std::memcpy(&x, &b.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &b.signExponent, 2);
    return x;
}

#if defined(__GLIBC__)
#define MARIVO_OWN_DECIMAL_CONVERSIONS 0

inline std::from_chars_result FromChars(const char* first, const char* last, long double& value) {
    return std::from_chars(first, last, value);
}
inline std::to_chars_result ToCharsScientific(char* first, char* last, long double value,
                                              int precision) {
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}
#else
// Elsewhere the C++ library's long double conversions are not glibc's (MinGW's from_chars reads
// at a double's precision and fails beyond a double's range): the software type's, which are
// glibc's to the bit, serve on the same bits.
#define MARIVO_OWN_DECIMAL_CONVERSIONS 1

inline SoftExtended ToSoft(long double x) {
    const ExtendedBits b = BitsOf(x);
    return SoftExtended::FromBits(b.signExponent, b.significand);
}
inline long double FromSoft(SoftExtended x) {
    return FromBits({x.SignExponent(), x.Significand()});
}
inline std::from_chars_result FromChars(const char* first, const char* last, long double& value) {
    SoftExtended soft = ToSoft(value);
    const auto result = SoftExtended::FromChars(first, last, soft);
    value = FromSoft(soft);
    return result;
}
inline std::to_chars_result ToCharsScientific(char* first, char* last, long double value,
                                              int precision) {
    return SoftExtended::ToChars(first, last, ToSoft(value), precision);
}
#endif

#endif

#if LDBL_MANT_DIG == 64
// The hardware's value of the same bits, for comparing with it on x86.
inline long double ToX87(Extended x) {
    const ExtendedBits b = BitsOf(x);
    long double v = 0.0L;
    std::memcpy(&v, &b.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &b.signExponent, 2);
    return v;
}
inline Extended FromX87(long double v) {
    ExtendedBits b;
    std::memcpy(&b.significand, &v, 8);
    std::memcpy(&b.signExponent, reinterpret_cast<const unsigned char*>(&v) + 8, 2);
    return FromBits(b);
}
#endif

} // namespace marivo
