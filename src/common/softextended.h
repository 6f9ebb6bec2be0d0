#pragma once

#include <array>
#include <bit>
#include <charconv>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace marivo {

// std::bit_cast where the C++ library has it; emscripten's libc++ lacks it, its clang has the
// builtin that libraries implement it with.
template <class To, class From> constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

namespace soft {

__extension__ typedef unsigned __int128 UInt128;

inline constexpr int kBias = 16383;
inline constexpr int kMaxBiased = 0x7FFF; // infinities and NaNs
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

constexpr int CountLeadingZeros(UInt128 m) {
    const auto hi = static_cast<std::uint64_t>(m >> 64);
    return hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
}

// A non-negative integer of up to kLimbs x 64 bits: enough for every exact step of the decimal
// conversions (10^5100 and 2^16500 with room to spare).
class BigUInt {
public:
    static constexpr int kLimbs = 300;

    constexpr BigUInt() = default;
    constexpr explicit BigUInt(UInt128 v) {
        limbs_[0] = static_cast<std::uint64_t>(v);
        limbs_[1] = static_cast<std::uint64_t>(v >> 64);
        size_ = limbs_[1] != 0 ? 2 : limbs_[0] != 0 ? 1 : 0;
    }

    constexpr bool IsZero() const { return size_ == 0; }

    constexpr int BitLength() const {
        return size_ == 0 ? 0 : 64 * size_ - std::countl_zero(limbs_[size_ - 1]);
    }

    constexpr bool Bit(int n) const {
        const int limb = n / 64;
        return n >= 0 && limb < size_ && ((limbs_[limb] >> (n % 64)) & 1) != 0;
    }

    // Whether any of the bits below bit n is set.
    constexpr bool AnyBitBelow(int n) const {
        if (n <= 0)
            return false;
        const int whole = n / 64;
        for (int i = 0; i < whole && i < size_; ++i)
            if (limbs_[i] != 0)
                return true;
        const int part = n % 64;
        return part != 0 && whole < size_ &&
               (limbs_[whole] & ((std::uint64_t{1} << part) - 1)) != 0;
    }

    // The 128 bits from bit n upward.
    constexpr UInt128 Bits128From(int n) const {
        UInt128 r = 0;
        for (int k = 0; k < 128; k += 64) {
            const int pos = n + k;
            const int limb = pos / 64;
            const int off = pos % 64;
            std::uint64_t w = limb < size_ ? limbs_[limb] >> off : 0;
            if (off != 0 && limb + 1 < size_)
                w |= limbs_[limb + 1] << (64 - off);
            r |= static_cast<UInt128>(w) << k;
        }
        return r;
    }

    constexpr void MulSmall(std::uint64_t f) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const UInt128 p = static_cast<UInt128>(limbs_[i]) * f + carry;
            limbs_[i] = static_cast<std::uint64_t>(p);
            carry = static_cast<std::uint64_t>(p >> 64);
        }
        if (carry != 0)
            limbs_[size_++] = carry;
        if (f == 0)
            size_ = 0;
    }

    constexpr void AddSmall(std::uint64_t v) {
        for (int i = 0; v != 0; ++i) {
            if (i == size_) {
                limbs_[size_++] = v;
                return;
            }
            limbs_[i] += v;
            v = limbs_[i] < v ? 1 : 0;
        }
    }

    constexpr void MulPow10(int n) {
        constexpr std::uint64_t kTen19 = 10'000'000'000'000'000'000u;
        for (; n >= 19; n -= 19)
            MulSmall(kTen19);
        std::uint64_t rest = 1;
        for (; n > 0; --n)
            rest *= 10;
        MulSmall(rest);
    }

    constexpr void ShiftLeft(int n) {
        if (size_ == 0 || n == 0)
            return;
        const int whole = n / 64;
        const int part = n % 64;
        int top = size_ + whole;
        limbs_[top] = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            if (part != 0)
                limbs_[i + whole + 1] |= limbs_[i] >> (64 - part);
            limbs_[i + whole] = limbs_[i] << part;
        }
        for (int i = 0; i < whole; ++i)
            limbs_[i] = 0;
        size_ = top + 1;
        Trim();
    }

    constexpr void ShiftRightOne() {
        for (int i = 0; i < size_; ++i) {
            limbs_[i] >>= 1;
            if (i + 1 < size_)
                limbs_[i] |= limbs_[i + 1] << 63;
        }
        Trim();
    }

    friend constexpr int Compare(const BigUInt& a, const BigUInt& b) {
        if (a.size_ != b.size_)
            return a.size_ < b.size_ ? -1 : 1;
        for (int i = a.size_ - 1; i >= 0; --i)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

    // *this -= b, where b <= *this.
    constexpr void Subtract(const BigUInt& b) {
        std::uint64_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t bi = i < b.size_ ? b.limbs_[i] : 0;
            const std::uint64_t d = limbs_[i] - bi - borrow;
            borrow = (limbs_[i] < bi || (limbs_[i] == bi && borrow != 0)) ? 1 : 0;
            limbs_[i] = d;
        }
        Trim();
    }

    // The quotient of *this / den, known to be below 2^(topBit + 1); *this keeps the remainder.
    constexpr UInt128 DivideSmallQuotient(BigUInt den, int topBit) {
        den.ShiftLeft(topBit);
        UInt128 q = 0;
        for (int i = topBit; i >= 0; --i) {
            if (Compare(*this, den) >= 0) {
                Subtract(den);
                q |= static_cast<UInt128>(1) << i;
            }
            den.ShiftRightOne();
        }
        return q;
    }

private:
    constexpr void Trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0)
            --size_;
    }

    std::array<std::uint64_t, kLimbs + 1> limbs_{};
    int size_ = 0;
};

} // namespace soft

// The x87 80-bit extended format in software, for processors without it: a 64-bit significand
// with an explicit integer bit, a 15-bit exponent with subnormals, signed zeros, and +, -, x
// and / correctly rounded to nearest, ties to even, as the x87 unit computes them under the
// default control word (64-bit precision, faults masked). Infinities and NaNs arise exactly where
// the hardware gives them, so a caller detects faults the same way. Every result is canonical:
// no pseudo-denormals or unnormals.
class SoftExtended {
public:
    constexpr SoftExtended() = default;
    template <std::integral I> constexpr SoftExtended(I n) : SoftExtended(FromInteger(n)) {}
    constexpr SoftExtended(double d) : SoftExtended(FromDouble(d)) {}

    static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        SoftExtended x;
        x.se_ = signExponent;
        x.sig_ = significand;
        return x;
    }
    constexpr std::uint16_t SignExponent() const { return static_cast<std::uint16_t>(se_); }
    constexpr std::uint64_t Significand() const { return sig_; }

    static constexpr SoftExtended Infinity(bool negative) {
        return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | soft::kMaxBiased),
                        soft::kIntegerBit);
    }
    // The x87's default NaN ("real indefinite") that an invalid operation delivers.
    static constexpr SoftExtended Indefinite() {
        return FromBits(0xFFFF, soft::kIntegerBit | (soft::kIntegerBit >> 1));
    }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
        return Add(a, b, false);
    }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) {
        return Add(a, b, true);
    }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return Mul(a, b); }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return Div(a, b); }
    friend constexpr SoftExtended operator-(SoftExtended a) {
        return FromBits(static_cast<std::uint16_t>(a.se_ ^ 0x8000), a.sig_);
    }
    constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
        if (IsNan(a) || IsNan(b))
            return false;
        if (a.IsZero() && b.IsZero())
            return true;
        return a.se_ == b.se_ && a.sig_ == b.sig_;
    }
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
        if (IsNan(a) || IsNan(b))
            return std::partial_ordering::unordered;
        if (a.IsZero() && b.IsZero())
            return std::partial_ordering::equivalent;
        if (SignBit(a) != SignBit(b))
            return SignBit(a) ? std::partial_ordering::less : std::partial_ordering::greater;
        const auto magnitude = [](SoftExtended x) {
            return (static_cast<soft::UInt128>(x.se_ & 0x7FFF) << 64) | x.sig_;
        };
        const soft::UInt128 ma = magnitude(a);
        const soft::UInt128 mb = magnitude(b);
        if (ma == mb)
            return std::partial_ordering::equivalent;
        return (ma < mb) != SignBit(a) ? std::partial_ordering::less
                                       : std::partial_ordering::greater;
    }

    // Rounded to nearest, ties to even, with double's subnormals; an infinity beyond its range.
    constexpr explicit operator double() const;
    // Toward zero; outside the 64-bit range the hardware's "integer indefinite", INT64_MIN.
    constexpr explicit operator std::int64_t() const;

    friend constexpr bool SignBit(SoftExtended x) { return (x.se_ & 0x8000) != 0; }
    friend constexpr bool IsNan(SoftExtended x) {
        return x.Biased() == soft::kMaxBiased && (x.sig_ << 1) != 0;
    }
    friend constexpr bool IsInf(SoftExtended x) {
        return x.Biased() == soft::kMaxBiased && (x.sig_ << 1) == 0;
    }
    friend constexpr SoftExtended Abs(SoftExtended x) {
        return FromBits(static_cast<std::uint16_t>(x.se_ & 0x7FFF), x.sig_);
    }
    friend constexpr SoftExtended CopySign(SoftExtended x, SoftExtended sign) {
        return FromBits(static_cast<std::uint16_t>((x.se_ & 0x7FFF) | (sign.se_ & 0x8000)), x.sig_);
    }
    // Toward zero, keeping the sign of a zero result.
    friend constexpr SoftExtended Trunc(SoftExtended x) {
        const int biased = x.Biased();
        if (biased == soft::kMaxBiased)
            return x;
        const int e = biased - soft::kBias;
        if (e < 0)
            return Zero(SignBit(x));
        if (e >= 63)
            return x;
        return FromBits(static_cast<std::uint16_t>(x.se_),
                        x.sig_ & ~((std::uint64_t{1} << (63 - e)) - 1));
    }
    // The nearest integer, ties to even, keeping the sign of a zero result.
    friend constexpr SoftExtended NearbyInt(SoftExtended x);
    // x * 2^n, rounded where it leaves the range.
    friend constexpr SoftExtended Ldexp(SoftExtended x, int n);

    // The correctly rounded value of a C++ floating or integer literal's spelling (decimal or
    // hexadecimal, with digit separators); a spelling it cannot take ends constant evaluation.
    static constexpr SoftExtended FromLiteral(std::string_view text);

    // As std::from_chars reads a decimal number in the general format on x86-64 Linux: the
    // correctly rounded value, or result_out_of_range without touching `value` where the value
    // overflows or where, rounded to 64 bits with an unbounded exponent, it lies below the
    // smallest normal value. Texts of more than kMaxDigits significant digits are refused.
    static constexpr int kMaxDigits = 100;
    static constexpr std::from_chars_result FromChars(const char* first, const char* last,
                                                      SoftExtended& value);

    // As std::to_chars(first, last, value, std::chars_format::scientific, precision) writes it:
    // the exact value rounded to precision + 1 significant digits, ties to even. Precision 0..20.
    static constexpr std::to_chars_result ToChars(char* first, char* last, SoftExtended value,
                                                  int precision);

    // The value of digits x 10^exponent, correctly rounded, for the conversions above.
    struct DecimalValue;
    static constexpr DecimalValue FromDecimal(bool negative, std::string_view digits,
                                              long long exponent);

private:
    constexpr int Biased() const { return se_ & 0x7FFF; }
    constexpr bool IsZero() const { return Biased() == 0 && sig_ == 0; }
    static constexpr SoftExtended Zero(bool negative) { return FromBits(negative ? 0x8000 : 0, 0); }

    // The exponent as the significand's scale: value = sig x 2^(Scale() - 63).
    constexpr int Scale() const {
        const int biased = Biased();
        return (biased == 0 ? 1 : biased) - soft::kBias;
    }

    template <std::integral I> static constexpr SoftExtended FromInteger(I n) {
        bool negative = false;
        std::uint64_t magnitude = 0;
        if constexpr (std::is_signed_v<I>) {
            negative = n < 0;
            magnitude =
                negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
        } else {
            magnitude = static_cast<std::uint64_t>(n);
        }
        if (magnitude == 0)
            return Zero(false);
        const int lz = std::countl_zero(magnitude);
        return FromBits(
            static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (soft::kBias + 63 - lz)),
            magnitude << lz);
    }

    static constexpr SoftExtended FromDouble(double d) {
        const auto bits = BitCast<std::uint64_t>(d);
        const bool negative = (bits >> 63) != 0;
        const int biased = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (biased == 0x7FF)
            return fraction == 0
                       ? Infinity(negative)
                       : FromBits(static_cast<std::uint16_t>(se(negative) | 0x7FFF),
                                  soft::kIntegerBit | (fraction << 11) | (soft::kIntegerBit >> 1));
        if (biased == 0)
            return Round(negative, -1074, fraction);
        return FromBits(static_cast<std::uint16_t>(se(negative) | (biased - 1023 + soft::kBias)),
                        (fraction << 11) | soft::kIntegerBit);
    }
    static constexpr std::uint16_t se(bool negative) { return negative ? 0x8000 : 0; }

    // m x 2^e rounded to the format, ties to even. The lowest bit of m may stand for a sticky
    // remainder as long as the rounding point lies at least two bits above it.
    static constexpr SoftExtended Round(bool negative, int e, soft::UInt128 m) {
        if (m == 0)
            return Zero(negative);
        const int lz = soft::CountLeadingZeros(m);
        m <<= lz;
        e -= lz;
        int biased = e + 127 + soft::kBias;
        int shift = 64;
        const bool subnormal = biased < 1;
        if (subnormal) {
            shift += 1 - biased;
            biased = 0;
        }
        std::uint64_t kept = 0;
        bool up = false;
        if (shift == 128) {
            up = m > (static_cast<soft::UInt128>(1) << 127);
        } else if (shift < 128) {
            kept = static_cast<std::uint64_t>(m >> shift);
            const soft::UInt128 rest = m & ((static_cast<soft::UInt128>(1) << shift) - 1);
            const soft::UInt128 half = static_cast<soft::UInt128>(1) << (shift - 1);
            up = rest > half || (rest == half && (kept & 1) != 0);
        }
        if (up && ++kept == 0) {
            kept = soft::kIntegerBit;
            ++biased;
        }
        if (subnormal && (kept & soft::kIntegerBit) != 0)
            biased = 1;
        if (biased >= soft::kMaxBiased)
            return Infinity(negative);
        return FromBits(static_cast<std::uint16_t>(se(negative) | biased), kept);
    }

    // Whether m x 2^e, rounded to 64 bits with an unbounded exponent, lies below the smallest
    // normal value.
    static constexpr bool TinyAfterRounding(int e, soft::UInt128 m) {
        const int lz = soft::CountLeadingZeros(m);
        m <<= lz;
        const int biased = e - lz + 127 + soft::kBias;
        const auto kept = static_cast<std::uint64_t>(m >> 64);
        const auto rest = static_cast<std::uint64_t>(m);
        const bool up = rest > soft::kIntegerBit || (rest == soft::kIntegerBit && (kept & 1) != 0);
        return biased + (up && kept == ~std::uint64_t{0} ? 1 : 0) < 1;
    }

    static constexpr SoftExtended Add(SoftExtended a, SoftExtended b, bool negateB) {
        if (negateB)
            b = -b;
        if (IsNan(a) || IsNan(b))
            return Indefinite();
        if (IsInf(a) || IsInf(b)) {
            if (IsInf(a) && IsInf(b) && SignBit(a) != SignBit(b))
                return Indefinite();
            return IsInf(a) ? a : b;
        }
        if (a.IsZero() && b.IsZero())
            return Zero(SignBit(a) && SignBit(b));
        if (a.IsZero())
            return b;
        if (b.IsZero())
            return a;
        if (Abs(a) < Abs(b)) {
            const SoftExtended t = a;
            a = b;
            b = t;
        }
        // 62 spare bits below each significand; b's bits shifted out leave a sticky low bit.
        const soft::UInt128 ma = static_cast<soft::UInt128>(a.sig_) << 62;
        soft::UInt128 mb = static_cast<soft::UInt128>(b.sig_) << 62;
        const int d = a.Scale() - b.Scale();
        if (d >= 128) {
            mb = 1;
        } else if (d > 0) {
            const bool lost = (mb & ((static_cast<soft::UInt128>(1) << d) - 1)) != 0;
            mb = (mb >> d) | (lost ? 1 : 0);
        }
        const soft::UInt128 m = SignBit(a) == SignBit(b) ? ma + mb : ma - mb;
        if (m == 0)
            return Zero(false);
        return Round(SignBit(a), a.Scale() - 63 - 62, m);
    }

    static constexpr SoftExtended Mul(SoftExtended a, SoftExtended b) {
        const bool negative = SignBit(a) != SignBit(b);
        if (IsNan(a) || IsNan(b))
            return Indefinite();
        if (IsInf(a) || IsInf(b)) {
            if (a.IsZero() || b.IsZero())
                return Indefinite();
            return Infinity(negative);
        }
        if (a.IsZero() || b.IsZero())
            return Zero(negative);
        return Round(negative, a.Scale() - 63 + b.Scale() - 63,
                     static_cast<soft::UInt128>(a.sig_) * b.sig_);
    }

    static constexpr SoftExtended Div(SoftExtended a, SoftExtended b) {
        const bool negative = SignBit(a) != SignBit(b);
        if (IsNan(a) || IsNan(b))
            return Indefinite();
        if (IsInf(a))
            return IsInf(b) ? Indefinite() : Infinity(negative);
        if (IsInf(b))
            return Zero(negative);
        if (b.IsZero())
            return a.IsZero() ? Indefinite() : Infinity(negative);
        if (a.IsZero())
            return Zero(negative);
        std::uint64_t ma = a.sig_;
        std::uint64_t mb = b.sig_;
        const int la = std::countl_zero(ma);
        const int lb = std::countl_zero(mb);
        ma <<= la;
        mb <<= lb;
        // ma / mb lies in (1/2, 2): 65 quotient bits, then a sticky bit. One division; the
        // 65th bit, where ma < mb leaves only 64, from the remainder.
        const soft::UInt128 n = static_cast<soft::UInt128>(ma) << 64;
        soft::UInt128 q = n / mb;
        soft::UInt128 r = n - q * mb;
        int extra = 0;
        if ((q >> 64) == 0) {
            q <<= 1;
            r <<= 1;
            if (r >= mb) {
                q |= 1;
                r -= mb;
            }
            extra = 1;
        }
        const soft::UInt128 m = (q << 1) | (r != 0 ? 1 : 0);
        return Round(negative, (a.Scale() - la) - (b.Scale() - lb) - 64 - 1 - extra, m);
    }

    std::uint64_t sig_ = 0;
    // The 16-bit sign and exponent in a full word: no padding bytes, so equal bits, equal bytes.
    std::uint64_t se_ = 0;
};

struct SoftExtended::DecimalValue {
    SoftExtended value;
    bool overflow = false;
    bool tiny = false; // below the smallest normal value even rounded to 64 bits
};

constexpr SoftExtended::operator double() const {
    const bool negative = SignBit(*this);
    const std::uint64_t sign = negative ? std::uint64_t{1} << 63 : 0;
    if (IsNan(*this))
        return BitCast<double>(sign | 0x7FF8000000000000u | ((sig_ << 1) >> 12));
    if (IsInf(*this))
        return BitCast<double>(sign | 0x7FF0000000000000u);
    if (IsZero())
        return BitCast<double>(sign);
    std::uint64_t m = sig_;
    const int lz = std::countl_zero(m);
    m <<= lz;
    int biased = Scale() - lz + 1023;
    int shift = 11;
    const bool subnormal = biased < 1;
    if (subnormal) {
        shift += 1 - biased;
        biased = 0;
    }
    std::uint64_t kept = 0;
    bool up = false;
    if (shift == 64) {
        up = m > soft::kIntegerBit;
    } else if (shift < 64) {
        kept = m >> shift;
        const std::uint64_t rest = m & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        up = rest > half || (rest == half && (kept & 1) != 0);
    }
    constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;
    if (up && ++kept == 2 * kHidden) {
        kept = kHidden;
        ++biased;
    }
    if (subnormal && (kept & kHidden) != 0)
        biased = 1;
    if (biased >= 0x7FF)
        return BitCast<double>(sign | 0x7FF0000000000000u);
    return BitCast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) |
                           (kept & (kHidden - 1)));
}

constexpr SoftExtended::operator std::int64_t() const {
    constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
    if (Biased() == soft::kMaxBiased)
        return kIndefinite;
    const int e = Biased() - soft::kBias;
    if (e < 0)
        return 0;
    if (e >= 63)
        return kIndefinite; // INT64_MIN itself included
    const std::uint64_t magnitude = sig_ >> (63 - e);
    return SignBit(*this) ? static_cast<std::int64_t>(0 - magnitude)
                          : static_cast<std::int64_t>(magnitude);
}

constexpr SoftExtended NearbyInt(SoftExtended x) {
    const int biased = x.Biased();
    if (biased == soft::kMaxBiased)
        return x;
    const int e = biased - soft::kBias;
    if (e >= 63)
        return x;
    if (e < -1 || x.IsZero())
        return SoftExtended::Zero(SignBit(x));
    const int fractionBits = 63 - e; // 1 .. 64
    const soft::UInt128 m = x.sig_;
    std::uint64_t integer = static_cast<std::uint64_t>(m >> fractionBits);
    const soft::UInt128 rest = m & ((static_cast<soft::UInt128>(1) << fractionBits) - 1);
    const soft::UInt128 half = static_cast<soft::UInt128>(1) << (fractionBits - 1);
    if (rest > half || (rest == half && (integer & 1) != 0))
        ++integer;
    if (integer == 0)
        return SoftExtended::Zero(SignBit(x));
    const SoftExtended r(integer);
    return SignBit(x) ? -r : r;
}

constexpr SoftExtended Ldexp(SoftExtended x, int n) {
    if (x.Biased() == soft::kMaxBiased || x.IsZero())
        return x;
    n = n < -100000 ? -100000 : n > 100000 ? 100000 : n;
    return SoftExtended::Round(SignBit(x), x.Scale() - 63 + n, x.sig_);
}

namespace soft {

// The digits of a decimal significand, the point and exponent taken out: value = digits x
// 10^exponent. Digit separators (') are skipped where a literal may have them.
struct DecimalSpelling {
    const char* end = nullptr; // first character not read; nullptr where no digit was read
    bool negative = false;
    std::array<char, SoftExtended::kMaxDigits> digits{};
    int count = 0;        // significant digits, no leading or trailing zeros
    bool tooLong = false; // more than kMaxDigits significant digits
    long long exponent = 0;
};

constexpr bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr DecimalSpelling ReadDecimal(const char* first, const char* last, bool separators) {
    DecimalSpelling r;
    const char* p = first;
    if (p != last && *p == '-') {
        r.negative = true;
        ++p;
    }
    // First pass: where the significant digits start and end.
    const char* begin = p;
    long long index = 0; // of the next digit, the point not counted
    long long integerDigits = -1;
    long long firstNonZero = -1;
    long long lastNonZero = -1;
    bool any = false;
    for (; p != last; ++p) {
        if (IsDecimalDigit(*p)) {
            any = true;
            if (*p != '0') {
                if (firstNonZero < 0)
                    firstNonZero = index;
                lastNonZero = index;
            }
            ++index;
        } else if (*p == '.' && integerDigits < 0) {
            integerDigits = index;
        } else if (!(separators && *p == '\'')) {
            break;
        }
    }
    if (!any)
        return r;
    if (integerDigits < 0)
        integerDigits = index;
    const char* mantissaEnd = p;
    long long exponent = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool negativeExponent = false;
        if (q != last && (*q == '+' || *q == '-'))
            negativeExponent = *q++ == '-';
        if (q != last && IsDecimalDigit(*q)) {
            for (; q != last && (IsDecimalDigit(*q) || (separators && *q == '\'')); ++q)
                if (*q != '\'' && exponent < 1'000'000'000)
                    exponent = exponent * 10 + (*q - '0');
            p = q;
            if (negativeExponent)
                exponent = -exponent;
        }
    }
    r.end = p;
    if (firstNonZero < 0)
        return r;
    if (lastNonZero - firstNonZero + 1 > SoftExtended::kMaxDigits) {
        r.tooLong = true;
        return r;
    }
    index = 0;
    for (const char* c = begin; c != mantissaEnd; ++c) {
        if (!IsDecimalDigit(*c))
            continue;
        if (index >= firstNonZero && index <= lastNonZero)
            r.digits[static_cast<std::size_t>(r.count++)] = *c;
        ++index;
    }
    r.exponent = exponent + integerDigits - 1 - lastNonZero;
    return r;
}

constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace soft

constexpr SoftExtended::DecimalValue
SoftExtended::FromDecimal(bool negative, std::string_view digits, long long exponent) {
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    if (digits.empty())
        return {Zero(negative)};
    const auto count = static_cast<long long>(digits.size());
    // Beyond 10^4934 every value overflows; below 10^-4953 every one rounds to zero.
    if (count + exponent > 4934)
        return {Infinity(negative), true, false};
    if (count + exponent < -4953)
        return {Zero(negative), false, true};

    soft::BigUInt d;
    for (const char c : digits) {
        d.MulSmall(10);
        d.AddSmall(static_cast<std::uint64_t>(c - '0'));
    }

    int e = 0;
    soft::UInt128 m = 0;
    if (exponent >= 0) {
        d.MulPow10(static_cast<int>(exponent));
        const int len = d.BitLength();
        const int low = len > 128 ? len - 128 : 0;
        m = d.Bits128From(low) | (d.AnyBitBelow(low) ? 1 : 0);
        e = low;
    } else {
        soft::BigUInt den(1);
        den.MulPow10(static_cast<int>(-exponent));
        // Scaled so that the quotient has 67 or 68 bits: rounding sees every bit it needs.
        const int k = 67 - d.BitLength() + den.BitLength();
        if (k >= 0)
            d.ShiftLeft(k);
        else
            den.ShiftLeft(-k);
        const soft::UInt128 q = d.DivideSmallQuotient(den, 67);
        m = (q << 1) | (d.IsZero() ? 0 : 1);
        e = -k - 1;
    }
    const SoftExtended value = Round(negative, e, m);
    return {value, IsInf(value), TinyAfterRounding(e, m)};
}

constexpr std::from_chars_result SoftExtended::FromChars(const char* first, const char* last,
                                                         SoftExtended& value) {
    const soft::DecimalSpelling s = soft::ReadDecimal(first, last, false);
    if (s.end == nullptr || s.tooLong)
        return {first, std::errc::invalid_argument};
    const DecimalValue r = FromDecimal(
        s.negative, std::string_view(s.digits.data(), static_cast<std::size_t>(s.count)),
        s.exponent);
    if (r.overflow || r.tiny)
        return {s.end, std::errc::result_out_of_range};
    value = r.value;
    return {s.end, std::errc()};
}

constexpr SoftExtended SoftExtended::FromLiteral(std::string_view text) {
    const char* p = text.data();
    const char* last = p + text.size();
    if (text.size() > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        soft::UInt128 m = 0;
        long long e = 0;
        bool point = false;
        for (p += 2; p != last && *p != 'p' && *p != 'P'; ++p) {
            if (*p == '\'')
                continue;
            if (*p == '.') {
                point = true;
                continue;
            }
            const int v = soft::HexDigitValue(*p);
            if (v < 0 || (m >> 124) != 0)
                throw "hexadecimal literal with more than 32 significant digits";
            m = (m << 4) | static_cast<unsigned>(v);
            if (point)
                e -= 4;
        }
        if (p != last) {
            ++p;
            const bool minus = p != last && *p == '-';
            if (p != last && (*p == '+' || *p == '-'))
                ++p;
            long long v = 0;
            for (; p != last; ++p)
                if (*p != '\'' && v < 1'000'000)
                    v = v * 10 + (*p - '0');
            e += minus ? -v : v;
        }
        const SoftExtended r = Round(false, static_cast<int>(e), m);
        if (IsInf(r))
            throw "literal beyond the extended range";
        return r;
    }
    bool floating = false;
    for (const char c : text)
        floating = floating || c == '.' || c == 'e' || c == 'E';
    if (!floating && text.size() > 1 && text[0] == '0')
        throw "octal or binary literal";
    const soft::DecimalSpelling s = soft::ReadDecimal(p, last, true);
    if (s.end != last || s.tooLong)
        throw "not a decimal literal of at most kMaxDigits significant digits";
    const DecimalValue r = FromDecimal(
        false, std::string_view(s.digits.data(), static_cast<std::size_t>(s.count)), s.exponent);
    if (r.overflow)
        throw "literal beyond the extended range";
    return r.value;
}

constexpr std::to_chars_result SoftExtended::ToChars(char* first, char* last, SoftExtended v,
                                                     int precision) {
    std::array<char, 48> buf{};
    int n = 0;
    if (IsNan(v)) {
        for (const char c : std::string_view(SignBit(v) ? "-nan" : "nan"))
            buf[static_cast<std::size_t>(n++)] = c;
    } else if (IsInf(v)) {
        for (const char c : std::string_view(SignBit(v) ? "-inf" : "inf"))
            buf[static_cast<std::size_t>(n++)] = c;
    } else {
        precision = precision < 0 ? 0 : precision > 20 ? 20 : precision;
        std::array<soft::UInt128, 24> pow10{};
        pow10[0] = 1;
        for (std::size_t i = 1; i < pow10.size(); ++i)
            pow10[i] = pow10[i - 1] * 10;
        soft::UInt128 q = 0; // value = q x 10^(k - precision), q with precision + 1 digits
        long long k = 0;
        if (!v.IsZero()) {
            std::uint64_t sig = v.sig_;
            const int lz = std::countl_zero(sig);
            sig <<= lz;
            const int x = v.Scale() - lz; // v lies in [2^x, 2^(x+1))
            const int twos = x - 63;      // v = sig x 2^twos
            // floor(x log10 2), or one or two below or one above it.
            k = (static_cast<long long>(x) * 1262611) >> 22;
            for (;;) {
                const long long s = precision - k;
                soft::BigUInt num(sig);
                soft::BigUInt den(1);
                if (twos > 0)
                    num.ShiftLeft(twos);
                if (s >= 0)
                    num.MulPow10(static_cast<int>(s));
                else
                    den.MulPow10(static_cast<int>(-s));
                int half = 0; // the remainder against half a unit: -1 below, 0 equal, 1 above
                bool exact = false;
                if (s >= 0) {
                    const int low = twos < 0 ? -twos : 0;
                    q = num.Bits128From(low);
                    const bool roundBit = num.Bit(low - 1);
                    const bool sticky = num.AnyBitBelow(low - 1);
                    half = roundBit ? (sticky ? 1 : 0) : -1;
                    exact = !roundBit && !sticky;
                } else {
                    if (twos < 0)
                        den.ShiftLeft(-twos);
                    q = num.DivideSmallQuotient(den, 80);
                    exact = num.IsZero();
                    num.ShiftLeft(1);
                    half = Compare(num, den);
                }
                if (q < pow10[static_cast<std::size_t>(precision)]) {
                    --k;
                    continue;
                }
                if (q >= pow10[static_cast<std::size_t>(precision + 2)]) {
                    ++k;
                    continue;
                }
                if (q >= pow10[static_cast<std::size_t>(precision + 1)]) {
                    const auto digit = static_cast<int>(q % 10);
                    q /= 10;
                    ++k;
                    half = digit > 5 ? 1 : digit < 5 ? -1 : exact ? 0 : 1;
                    exact = exact && digit == 0;
                }
                if (half > 0 || (half == 0 && (q & 1) != 0)) {
                    if (++q == pow10[static_cast<std::size_t>(precision + 1)]) {
                        q = pow10[static_cast<std::size_t>(precision)];
                        ++k;
                    }
                }
                break;
            }
        }
        if (SignBit(v))
            buf[static_cast<std::size_t>(n++)] = '-';
        std::array<char, 21> digits{};
        for (int i = precision; i >= 0; --i) {
            digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + static_cast<int>(q % 10));
            q /= 10;
        }
        buf[static_cast<std::size_t>(n++)] = digits[0];
        if (precision > 0) {
            buf[static_cast<std::size_t>(n++)] = '.';
            for (int i = 1; i <= precision; ++i)
                buf[static_cast<std::size_t>(n++)] = digits[static_cast<std::size_t>(i)];
        }
        buf[static_cast<std::size_t>(n++)] = 'e';
        buf[static_cast<std::size_t>(n++)] = k < 0 ? '-' : '+';
        const long long a = k < 0 ? -k : k;
        std::array<char, 8> exp{};
        int en = 0;
        for (long long t = a; t != 0 || en < 2; t /= 10)
            exp[static_cast<std::size_t>(en++)] = static_cast<char>('0' + t % 10);
        while (en > 0)
            buf[static_cast<std::size_t>(n++)] = exp[static_cast<std::size_t>(--en)];
    }
    if (last - first < n)
        return {last, std::errc::value_too_large};
    for (int i = 0; i < n; ++i)
        first[i] = buf[static_cast<std::size_t>(i)];
    return {first + n, std::errc()};
}

} // namespace marivo

template <> class std::numeric_limits<marivo::SoftExtended> {
    using T = marivo::SoftExtended;

public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = false;
    static constexpr std::float_denorm_style has_denorm = std::denorm_present;
    static constexpr bool has_denorm_loss = false;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int radix = 2;
    static constexpr int min_exponent = -16381;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent = 16384;
    static constexpr int max_exponent10 = 4932;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;

    static constexpr T min() noexcept { return T::FromBits(1, marivo::soft::kIntegerBit); }
    static constexpr T max() noexcept { return T::FromBits(0x7FFE, ~std::uint64_t{0}); }
    static constexpr T lowest() noexcept { return -max(); }
    static constexpr T epsilon() noexcept {
        return T::FromBits(marivo::soft::kBias - 63, marivo::soft::kIntegerBit);
    }
    static constexpr T round_error() noexcept { return T(0.5); }
    static constexpr T infinity() noexcept { return T::Infinity(false); }
    static constexpr T quiet_NaN() noexcept { return -T::Indefinite(); }
    static constexpr T signaling_NaN() noexcept { return quiet_NaN(); }
    static constexpr T denorm_min() noexcept { return T::FromBits(0, 1); }
};
