// The software extended type against the x87 unit, bit for bit. Built on x86 only, in every
// configuration. MARIVO_DIFFERENTIAL_SCALE=N runs N times as many operands (the long run).

#include "common/softextended.h"
// Where the start-up code leaves the x87 at 53 bits (Windows), the hardware side must be set to
// 64 bits like every program's that computes in Extended.
#include "common/x87control.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace marivo {
namespace {

static_assert(LDBL_MANT_DIG == 64);

long double Hw(SoftExtended x) {
    long double v = 0.0L;
    const std::uint64_t sig = x.Significand();
    const std::uint16_t se = x.SignExponent();
    std::memcpy(&v, &sig, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &se, 2);
    return v;
}

SoftExtended Soft(long double v) {
    std::uint64_t sig = 0;
    std::uint16_t se = 0;
    std::memcpy(&sig, &v, 8);
    std::memcpy(&se, reinterpret_cast<const unsigned char*>(&v) + 8, 2);
    return SoftExtended::FromBits(se, sig);
}

bool SameBits(long double h, SoftExtended s) {
    return Soft(h).SignExponent() == s.SignExponent() && Soft(h).Significand() == s.Significand();
}

std::string Show(long double v) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%La", v);
    return buf;
}

long Scale() {
    const char* s = std::getenv("MARIVO_DIFFERENTIAL_SCALE");
    const long n = s != nullptr ? std::atol(s) : 1;
    return n > 0 ? n : 1;
}

// Operands where rounding goes wrong first: every exponent region (subnormals, the smallest
// normals, around 1, the overflow edge), significands with long runs of zeros (exact halves
// after a shift) or ones (carries), signed zeros, and second operands built from the first
// (neighbours, near exponents: cancellation and alignment).
class Operands {
public:
    explicit Operands(std::uint64_t seed) : rng_(seed) {}

    SoftExtended One() {
        const std::uint64_t r = rng_() % 16;
        int biased = 0;
        if (r < 3)
            biased = static_cast<int>(rng_() % 0x7FFF);
        else if (r < 5)
            biased = static_cast<int>(rng_() % 72); // subnormals and the smallest normals
        else if (r < 7)
            biased = 0x7FFE - static_cast<int>(rng_() % 72); // the overflow edge
        else
            biased = 16383 - 80 + static_cast<int>(rng_() % 160);
        return Make(biased, Significand());
    }

    // A second operand: often near the first, so that both alignment and cancellation occur.
    SoftExtended Near(SoftExtended a) {
        const std::uint64_t r = rng_() % 8;
        const int ea = a.SignExponent() & 0x7FFF;
        if (r < 3)
            return One();
        if (r == 3) { // a neighbour of a
            std::uint64_t sig = a.Significand() + (rng_() % 5) - 2;
            return Make(ea, sig, SignBit(a) != (rng_() % 2 == 0));
        }
        if (r == 4) // a power of two: exact halves in quotients and products
            return Make(static_cast<int>(rng_() % 0x7FFF), std::uint64_t{1} << 63);
        const int e = ea + static_cast<int>(rng_() % 140) - 70;
        return Make(e < 0 ? 0 : e > 0x7FFE ? 0x7FFE : e, Significand());
    }

private:
    std::uint64_t Significand() {
        std::uint64_t sig = rng_();
        switch (rng_() % 6) {
        case 0: // few significant bits: products and sums land on exact halves
            sig &= ~((std::uint64_t{1} << (rng_() % 64)) - 1);
            break;
        case 1: // a run of ones: rounding carries
            sig |= (std::uint64_t{1} << (rng_() % 64)) - 1;
            break;
        case 2:
            sig = std::uint64_t{1} << (rng_() % 64);
            break;
        default:
            break;
        }
        return sig;
    }

    SoftExtended Make(int biased, std::uint64_t sig, bool negative) {
        if (rng_() % 64 == 0)
            return SoftExtended::FromBits(negative ? 0x8000 : 0, 0);
        if (biased == 0)
            sig &= ~(std::uint64_t{1} << 63);
        else
            sig |= std::uint64_t{1} << 63;
        return SoftExtended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased),
                                      sig);
    }
    SoftExtended Make(int biased, std::uint64_t sig) { return Make(biased, sig, rng_() % 2 == 0); }

    std::mt19937_64 rng_;
};

// Collects mismatches and reports the first few.
class Mismatches {
public:
    void Add(const std::string& what) {
        if (count_++ < 8)
            ADD_FAILURE() << what;
    }
    ~Mismatches() { EXPECT_EQ(count_, 0); }

private:
    long count_ = 0;
};

TEST(SoftExtendedDifferential, ArithmeticAndComparisons) {
    Operands ops(1);
    Mismatches bad;
    const long n = 1'000'000 * Scale();
    for (long i = 0; i < n; ++i) {
        const SoftExtended a = ops.One();
        const SoftExtended b = ops.Near(a);
        const long double x = Hw(a);
        const long double y = Hw(b);
        const auto check = [&](const char* op, long double want, SoftExtended got) {
            if (!SameBits(want, got))
                bad.Add(Show(x) + " " + op + " " + Show(y) + " = " + Show(want) + ", soft " +
                        Show(Hw(got)));
        };
        check("+", x + y, a + b);
        check("-", x - y, a - b);
        check("*", x * y, a * b);
        check("/", x / y, a / b);
        if ((x < y) != (a < b) || (x == y) != (a == b) || (x <= y) != (a <= b))
            bad.Add("comparing " + Show(x) + " with " + Show(y));
    }
}

TEST(SoftExtendedDifferential, ConversionsAndRounding) {
    Operands ops(2);
    std::mt19937_64 rng(3);
    Mismatches bad;
    const long n = 1'000'000 * Scale();
    for (long i = 0; i < n; ++i) {
        const SoftExtended a = ops.One();
        const long double x = Hw(a);
        const double d = static_cast<double>(x);
        const double sd = static_cast<double>(a);
        if (std::memcmp(&d, &sd, sizeof d) != 0)
            bad.Add("to double " + Show(x));
        if (!SameBits(std::trunc(x), Trunc(a)))
            bad.Add("trunc " + Show(x));
        if (!SameBits(std::nearbyint(x), NearbyInt(a)))
            bad.Add("nearbyint " + Show(x));
        const int shift = static_cast<int>(rng() % 200) - 100;
        if (!SameBits(std::ldexp(x, shift), Ldexp(a, shift)))
            bad.Add("ldexp " + Show(x) + " by " + std::to_string(shift));
        if (std::fabs(x) < 0x1p63L && static_cast<std::int64_t>(x) != static_cast<std::int64_t>(a))
            bad.Add("to int64 " + Show(x));

        const auto bits = rng();
        double from = 0;
        std::memcpy(&from, &bits, sizeof from);
        if (!std::isnan(from) && !SameBits(static_cast<long double>(from), SoftExtended(from)))
            bad.Add("from double " + Show(from));
        const auto k = static_cast<std::int64_t>(rng() >> (rng() % 64));
        for (std::int64_t v : {k, -k})
            if (!SameBits(static_cast<long double>(v), SoftExtended(v)))
                bad.Add("from int64 " + std::to_string(v));
    }
    // Double's range edges: the largest value, what rounds up past it, its subnormals.
    for (long double x :
         {0x1.fffffffffffffp1023L, 0x1.fffffffffffff7ffp1023L, 0x1.fffffffffffff8p1023L, 0x1p-1074L,
          0x1p-1075L, 0x1.0000000001p-1075L, 0x1.8p-1074L, 0x1p-1022L, 0x1.ffffffffffffffp-1023L,
          -0x1p-1080L, 1e-4940L})
        EXPECT_EQ(static_cast<double>(x), static_cast<double>(Soft(x))) << Show(x);
    EXPECT_EQ(static_cast<std::int64_t>(Soft(-0x1p63L)), INT64_MIN);
}

// A text of up to 41 significant digits and an exponent, as ParseNumber hands it on.
std::string DigitText(std::mt19937_64& rng) {
    const int count = 1 + static_cast<int>(rng() % 41);
    std::string t;
    for (int k = 0; k < count; ++k)
        t += static_cast<char>('0' + rng() % 10);
    long e = 0;
    switch (rng() % 5) {
    case 0:
        e = static_cast<long>(rng() % 10000) - 5000;
        break;
    case 1: // the subnormal range and the smallest normals
        e = -4930 - count - static_cast<long>(rng() % 25);
        break;
    case 2: // the overflow edge
        e = 4933 - count - static_cast<long>(rng() % 3);
        break;
    default:
        e = static_cast<long>(rng() % 60) - 40;
        break;
    }
    return t + "e" + std::to_string(e);
}

void CompareReading(const std::string& t, Mismatches& bad) {
    long double h = 42;
    SoftExtended s = 42;
    const auto hr = std::from_chars(t.data(), t.data() + t.size(), h);
    const auto sr = SoftExtended::FromChars(t.data(), t.data() + t.size(), s);
    if (hr.ec != sr.ec || hr.ptr != sr.ptr || !SameBits(h, s))
        bad.Add(t + ": " + std::to_string(static_cast<int>(hr.ec)) + " " + Show(h) + ", soft " +
                std::to_string(static_cast<int>(sr.ec)) + " " + Show(Hw(s)));
}

// The exact decimal expansion of a non-negative value of at most 70 binary fraction digits,
// as digits x 10^exponent without leading or trailing zeros.
struct Decimal {
    std::string digits;
    long exponent = 0;
    std::string Text() const { return digits + "e" + std::to_string(exponent); }
};

std::string Fixed(long double v) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "%.70Lf", v); // exact: glibc prints every digit
    return buf;
}

// The exact sum of two non-negative values given by Fixed.
Decimal ExactSum(std::string a, std::string b) {
    while (a.size() < b.size())
        a.insert(0, "0");
    while (b.size() < a.size())
        b.insert(0, "0");
    std::string sum(a.size(), '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] == '.') {
            sum[i] = '.';
            continue;
        }
        const int d = (a[i] - '0') + (b[i] - '0') + carry;
        sum[i] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    if (carry != 0)
        sum.insert(0, "1");
    Decimal r;
    r.exponent = -static_cast<long>(sum.size() - sum.find('.') - 1);
    sum.erase(sum.find('.'), 1);
    r.digits = sum.substr(std::min(sum.find_first_not_of('0'), sum.size()));
    while (!r.digits.empty() && r.digits.back() == '0') {
        r.digits.pop_back();
        ++r.exponent;
    }
    return r;
}

// The C++ library's long double conversions are glibc's results only on glibc; elsewhere
// (MinGW's runtime) Extended reads and writes with the software type's instead (extended.h).
#if defined(__GLIBC__)
#define MARIVO_SKIP_UNLESS_GLIBC()
#else
#define MARIVO_SKIP_UNLESS_GLIBC()                                                                 \
    GTEST_SKIP() << "the C runtime's long double conversions are not glibc's here"
#endif

TEST(SoftExtendedDifferential, ReadingDecimalText) {
    MARIVO_SKIP_UNLESS_GLIBC();
    std::mt19937_64 rng(4);
    Mismatches bad;
    const long n = 30'000 * Scale();
    for (long i = 0; i < n; ++i)
        CompareReading(DigitText(rng), bad);
    // Exact halves between neighbours, and a hair above and below: ties go to the even one.
    for (long i = 0; i < n; ++i) {
        const std::uint64_t sig = rng() | (std::uint64_t{1} << 63);
        const int e = static_cast<int>(rng() % 70) - 30;
        const long double lo = std::ldexp(static_cast<long double>(sig), e);
        const Decimal half = ExactSum(Fixed(lo), Fixed(std::ldexp(1.0L, e - 1)));
        if (half.digits.size() > 40)
            continue;
        CompareReading(half.Text(), bad);
        CompareReading((half.digits + "1e") + std::to_string(half.exponent - 1), bad);
        std::string below = half.digits;
        --below.back();
        CompareReading((below + "9e") + std::to_string(half.exponent - 1), bad);
    }
    for (const char* t : {"16e-1",
                          "208e-1",
                          "5e-1",
                          "15e-2",
                          "1e2",
                          "15e-28",
                          "9223372036854775807e0",
                          "18446744073709551615e0",
                          "18446744073709551617e0",
                          "18446744073709551619e0",
                          "1e-4999",
                          "1e-4951",
                          "36e-4952",
                          "37e-4952",
                          "118e4930",
                          "1189731495357231765e4914",
                          "11897314953572317650212e4910",
                          "11897314953572317650213e4910",
                          "1e4933",
                          "33621031431120935063e-4951",
                          "33621031431120935062e-4951",
                          "3362103143112093506e-4950",
                          "0e0",
                          "0e-99999",
                          "0e99999"})
        CompareReading(t, bad);
}

TEST(SoftExtendedDifferential, WritingDecimalText) {
    MARIVO_SKIP_UNLESS_GLIBC();
    Operands ops(5);
    std::mt19937_64 rng(6);
    Mismatches bad;
    const auto compare = [&](long double x, int precision) {
        char h[64];
        char s[64];
        const auto hr = std::to_chars(h, h + sizeof h, x, std::chars_format::scientific, precision);
        const auto sr = SoftExtended::ToChars(s, s + sizeof s, Soft(x), precision);
        if (std::string(h, hr.ptr) != std::string(s, sr.ptr))
            bad.Add(Show(x) + " to " + std::to_string(precision) +
                    " digits: " + std::string(h, hr.ptr) + ", soft " + std::string(s, sr.ptr));
    };
    const long n = 30'000 * Scale();
    for (long i = 0; i < n; ++i)
        compare(Hw(ops.One()), static_cast<int>(rng() % 18));
    // Values whose 19th significant digit is an exact 5: the display's ties.
    for (long i = 0; i < n; ++i) {
        const std::uint64_t k = rng() % 900'000'000'000'000'000u + 100'000'000'000'000'000u;
        compare(static_cast<long double>(k * 10 + 5) * (rng() % 2 ? 1 : -1), 17);
        compare(std::ldexp(1.0L, -static_cast<int>(rng() % 16445)), 17);
    }
    // The display's own examples.
    for (long double x :
         {2.25L, -2.25L, 0.05L, -0.04L, 0.96L, 1234.56L, 0.15L, 36.545454545454545L, 1e17L, 1e18L,
          1e-30L, 999.6L, 12345.6L, 0.005L, 0x1p-16445L, 0x1.fffffffffffffffep16383L, 0.0L, -0.0L})
        compare(x, 17);
}

// Every decimal literal of the calculators and their examples, read at compile time as the
// compiler reads long double literals.
TEST(SoftExtendedDifferential, Literals) {
    struct Case {
        SoftExtended soft;
        long double hw;
    };
#define MARIVO_LITERAL(x)                                                                          \
    Case {                                                                                         \
        SoftExtended::FromLiteral(#x), x##L                                                        \
    }
    static constexpr std::array kCompileTime = {
        SoftExtended::FromLiteral("0.79"), SoftExtended::FromLiteral("0.21"),
        SoftExtended::FromLiteral("1e-400"), SoftExtended::FromLiteral("0x1p63")};
    EXPECT_TRUE(SameBits(0.79L, kCompileTime[0]));
    EXPECT_TRUE(SameBits(0.21L, kCompileTime[1]));
    EXPECT_TRUE(SameBits(1e-400L, kCompileTime[2]));
    EXPECT_TRUE(SameBits(0x1p63L, kCompileTime[3]));
    for (const Case& c : {MARIVO_LITERAL(0.79),
                          MARIVO_LITERAL(0.21),
                          MARIVO_LITERAL(0.1),
                          MARIVO_LITERAL(0.01),
                          MARIVO_LITERAL(0.5),
                          MARIVO_LITERAL(4.5),
                          MARIVO_LITERAL(3.5),
                          MARIVO_LITERAL(2.5),
                          MARIVO_LITERAL(20.8),
                          MARIVO_LITERAL(79.2),
                          MARIVO_LITERAL(0.208),
                          MARIVO_LITERAL(0.792),
                          MARIVO_LITERAL(208.75),
                          MARIVO_LITERAL(0.006),
                          MARIVO_LITERAL(0.001),
                          MARIVO_LITERAL(99.99),
                          MARIVO_LITERAL(100.01),
                          MARIVO_LITERAL(1e-400),
                          MARIVO_LITERAL(9223372036854775808.0),
                          MARIVO_LITERAL(0x1p53),
                          MARIVO_LITERAL(1.6),
                          MARIVO_LITERAL(0.16),
                          MARIVO_LITERAL(1.013),
                          MARIVO_LITERAL(0.975),
                          MARIVO_LITERAL(12658.35),
                          MARIVO_LITERAL(0.60999),
                          MARIVO_LITERAL(1.00001e-8),
                          MARIVO_LITERAL(0x8.072f89d0b639ab2p+3),
                          MARIVO_LITERAL(0xf.db06d3a06d3a06dp+6),
                          MARIVO_LITERAL(123456789.0123456789),
                          MARIVO_LITERAL(0.77777777777777777778),
                          MARIVO_LITERAL(1.18e4932),
                          MARIVO_LITERAL(1e-4940),
                          MARIVO_LITERAL(0x1p-16445),
                          MARIVO_LITERAL(1'000.5),
                          MARIVO_LITERAL(720),
                          MARIVO_LITERAL(1e4932)})
        EXPECT_TRUE(SameBits(c.hw, c.soft)) << Show(c.hw) << ", soft " << Show(Hw(c.soft));
#undef MARIVO_LITERAL
}

} // namespace
} // namespace marivo
