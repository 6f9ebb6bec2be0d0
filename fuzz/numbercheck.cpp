/*
 * Checks number reading and formatting. An entry point cuts the fuzz bytes into arguments, calls
 * the function under test and returns an empty string when the result holds, or else a text naming
 * the call and what was wrong. Reading is compared with a second, plain parser. Formatting is
 * judged by its layout, by its sign and by reading the output back, so those checks lean on
 * ParseNumber too.
 */
#include "calccheck.h"
#include "fuzzcheck.h"

#include "common/utf8.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace marivo::fuzz {

namespace {

// ---- ParseNumber --------------------------------------------------------------------------

// The reading rule again, written for clarity rather than speed, with the value left to the C
// library's correctly rounded strtold.
struct Reading {
    // Stays false until the whole text has been consumed, so an early return means a rejected
    // text.
    bool syntaxOk = false;
    bool negative = false;
    std::string digits; // integer and fraction digits
    // Subtracted from the exponent later: "12,5" keeps digits "125" and a count of 1, which is
    // 125e-1.
    long long fractionDigits = 0;
    long long exponent = 0;
};

// Accepts spaces, a sign, digits, the separator with more digits, an exponent and spaces, in that
// order. Every part may be absent, but a digit or the separator must occur.
Reading ReadByRule(std::string_view text, std::string_view sep) {
    Reading r;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        r.negative = text[i++] == '-';
    bool taken = false;
    for (; i < n && IsDigit(text[i]); ++i, taken = true)
        r.digits += text[i];
    // The separator may take several bytes and is compared whole. It is tried before the exponent
    // letter, so with 'E' as separator "1E5" reads as 1.5.
    if (text.substr(i, sep.size()) == sep) {
        i += sep.size();
        // A separator without digits is a valid number; CheckParse turns the empty digits into
        // "0".
        taken = true;
        for (; i < n && IsDigit(text[i]); ++i, ++r.fractionDigits)
            r.digits += text[i];
    }
    if (!taken)
        return r;
    // An exponent letter without digits after it is accepted and means exponent 0.
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        // Stopping at 500 keeps the exponent from overflowing and sets the limit: "1E4999" is read
        // whole, while "1E5000" stops at 500 with a 0 left over and so fails the end test.
        for (; i < n && IsDigit(text[i]) && r.exponent < 500; ++i)
            r.exponent = r.exponent * 10 + (text[i] - '0');
        if (negative)
            r.exponent = -r.exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    r.syntaxOk = i == n;
    return r;
}

// Counts from the first to the last nonzero digit, inner zeros included: "001050" gives 3. Empty
// or all-zero digits give 0.
std::size_t SignificantDigits(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    return digits.find_last_not_of('0') - first + 1;
}

// A text that breaks the rule, or whose value is infinite, must raise a NumberError quoting that
// text. Anything else must give the expected value.
std::string CheckParse(std::string_view text, DecimalSeparator sep) {
    const std::string sepText = utf8::Encode(sep);
    const Reading rule = ReadByRule(text, sepText);
    std::optional<Extended> expected = Extended(0);
    if (rule.syntaxOk) {
        // The separator is dropped and the exponent shifted instead: "-12,5E3" becomes "-125e2".
        // Without a decimal point, strtold's result does not depend on the locale.
        const std::string c = (rule.negative ? "-" : "") +
                              (rule.digits.empty() ? "0" : rule.digits) + "e" +
                              std::to_string(rule.exponent - rule.fractionDigits);
        expected = NearestExtended(std::strtold(c.c_str(), nullptr));
    }
    // With no nearest value to compare against, the input counts as passed and ParseNumber is not
    // called.
    if (!expected)
        return {};
    const bool shouldRead = rule.syntaxOk && !IsInf(*expected);
    const std::string what = "ParseNumber(" + Quote(text) + ", " + CodePoint(sep) + ")";

    Extended value = 0;
    try {
        value = ParseNumber(text, sep).value();
    } catch (const NumberError& e) {
        if (e.message() != NumberErrorMessage(text))
            return what + ": NumberError with message " + Quote(e.message());
        if (shouldRead)
            return what + ": rejected, expected " + Hex(*expected);
        return {};
    } catch (const CalcFailure& e) {
        // Any other kind of failure is reported even for a malformed text.
        return what + ": " + FailureKindName(e.kind()) + " " + Quote(e.message());
    }

    if (!shouldRead)
        return what + ": read as " + Hex(value) + ", expected a NumberError";
    if (IsInf(value) || IsNan(value))
        return what + ": not finite";
    // The sign of a zero result is not checked.
    if (value != 0 && SignBit(value) != rule.negative)
        return what + ": sign of " + Hex(value);
    // Beyond 40 digits, and in the subnormal range, the value may be rounded twice.
    const bool normal = Abs(*expected) >= std::numeric_limits<Extended>::min();
    // Outside these cases only finiteness and sign are checked. A nonzero text that underflows to
    // zero is among them.
    const bool exact = SignificantDigits(rule.digits) <= 40 &&
                       (normal || (*expected == 0 && SignificantDigits(rule.digits) == 0));
    if (exact && value != *expected)
        return what + ": read as " + Hex(value) + ", expected " + Hex(*expected);
    return {};
}

// ---- FormatFixed / FormatOneDecimal -------------------------------------------------------

// The finite value of a 10-byte pattern; nothing for an infinity or NaN.
std::optional<Extended> ExtendedValue(std::string_view bytes) {
    // Short input is padded with zero bytes, so even an empty one yields a value, namely zero.
    unsigned char raw[10] = {};
    std::memcpy(raw, bytes.data(), std::min<std::size_t>(bytes.size(), 10));
    std::uint64_t mantissa = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&mantissa, raw, 8);
    std::memcpy(&signExponent, raw + 8, 2);
    const unsigned exponent = signExponent & 0x7FFFu;
    if (exponent == 0x7FFFu)
        return std::nullopt;
    constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    // The top mantissa bit is forced to agree with the exponent: set for a nonzero exponent,
    // cleared for exponent 0. Every finite pattern thus becomes a normal number, a subnormal or
    // zero.
    mantissa = exponent != 0 ? mantissa | kIntegerBit : mantissa & ~kIntegerBit;
    return FromBits({signExponent, mantissa});
}

bool HasNonZeroDigit(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= '1' && c <= '9'; });
}

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit);
}

// What a text written with a full stop may look like for precision p and decimals d.
std::string CheckLayout(std::string_view s, int p, int d) {
    const std::string_view body = !s.empty() && s[0] == '-' ? s.substr(1) : s;
    if (s.size() != body.size() && !HasNonZeroDigit(body))
        return "a minus sign on zero";
    const std::size_t e = body.find('E');
    if (e != std::string_view::npos) {
        const std::string_view mantissa = body.substr(0, e);
        const std::string_view exp = body.substr(e + 1);
        // The exponent has no sign or leading zero and is at least p: for p = 3, "1.23E3" passes
        // and "1.23E2" does not. The length test must come before std::stoi, which would throw on
        // a number too large for int.
        if (!AllDigits(exp) || exp[0] == '0' || exp.size() > 5 || std::stoi(std::string(exp)) < p)
            return "exponent form with exponent " + Quote(exp);
        if (mantissa.empty() || mantissa[0] < '1' || mantissa[0] > '9')
            return "exponent form without a leading digit";
        if (mantissa.size() > 1) {
            const std::string_view fraction = mantissa.substr(1);
            // The fraction's size includes the point, which stands in for the leading digit, so
            // size <= p means at most p digits in all.
            if (fraction[0] != '.' || !AllDigits(fraction.substr(1)) || fraction.back() == '0' ||
                static_cast<int>(fraction.size()) > p)
                return "exponent form mantissa " + Quote(mantissa);
        }
        return {};
    }
    const std::size_t point = body.find('.');
    const std::string_view integer = body.substr(0, point);
    // A lone "0" is fine, "05" is not.
    if (!AllDigits(integer) || (integer.size() > 1 && integer[0] == '0') ||
        static_cast<int>(integer.size()) > p)
        return "integer part " + Quote(integer);
    if (d == 0 && point != std::string_view::npos)
        return "a separator with no decimals";
    std::string digits(integer);
    if (d > 0) {
        const std::string_view decimals =
            point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
        // A missing point leaves the decimals empty, which fails here too.
        if (!AllDigits(decimals) || static_cast<int>(decimals.size()) != d)
            return "decimals " + Quote(decimals);
        digits += decimals;
    }
    // Outer zeros do not count: for p = 3 and d = 2, "120.00" has two significant digits and
    // passes, while "12.34" has four and fails.
    if (static_cast<int>(SignificantDigits(digits)) > p)
        return "more than " + std::to_string(p) + " significant digits";
    return {};
}

std::string Unsigned(std::string s) {
    return !s.empty() && s[0] == '-' ? s.substr(1) : s;
}

// E of 0.d1 d2 ... x 10^E after rounding |x| to 18 significant digits.
int DecimalExponent(Extended x) {
    char buf[64];
    // One digit before the point and 17 after it make 18. For 12.5 the printed exponent is 1, so
    // the result is 2, as in 0.125 x 10^2.
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(ToWide(x)));
    return std::atoi(std::strchr(buf, 'e') + 1) + 1;
}

// Everything that holds for out = FormatFixed(x, precision, decimals, sep).
std::string CheckFormatted(Extended x, int precision, int decimals, DecimalSeparator sep,
                           const std::string& out) {
    // Arguments outside these ranges must act like the nearest limit, so the layout is judged by
    // the clamped values.
    const int p = std::clamp(precision, 2, 18);
    const int d = std::clamp(decimals, 0, 18);
    const std::string what = "FormatFixed(" + Hex(x) + ", " + std::to_string(precision) + ", " +
                             std::to_string(decimals) + ", " + CodePoint(sep) + ") = " + Quote(out);

    // The separator is the only thing it changes.
    const std::string dotted = FormatFixed(x, precision, decimals, U'.');
    std::string expected = dotted;
    if (const std::size_t point = dotted.find('.'); point != std::string::npos)
        expected.replace(point, 1, utf8::Encode(sep));
    if (out != expected)
        return what + ": with a full stop " + Quote(dotted);

    if (std::string problem = CheckLayout(dotted, p, d); !problem.empty())
        return what + ": " + problem;
    // A small negative value may round to zero and then has no minus sign, so the sign is compared
    // only when a nonzero digit is left.
    if (HasNonZeroDigit(dotted) && (dotted[0] == '-') != (x < 0))
        return what + ": wrong sign";
    if (Unsigned(FormatFixed(-x, precision, decimals, sep)) != Unsigned(out))
        return what + ": differs from the negated value's";

    // Read back. Only rounding up at the top of the range leaves it.
    const bool mayOverflow = std::fabs(ToWide(x)) > ToWide(std::numeric_limits<Extended>::max()) /
                                                        (1 + std::pow(10.0L, 1 - p));
    Extended y = 0;
    try {
        y = ParseNumber(dotted, U'.').value();
        // A digit, or an exponent letter after a lone leading digit, reads differently.
        const bool ambiguous = (sep >= U'0' && sep <= U'9') || sep == U'E' || sep == U'e';
        if (!ambiguous && ParseNumber(out, sep).value() != y)
            return what + ": reads back unlike " + Quote(dotted);
    } catch (const NumberError&) {
        if (mayOverflow)
            return {};
        return what + ": ParseNumber rejects it";
    }
    // Zero has no decimal exponent to build a tolerance from, so it must read back exactly.
    if (x == 0)
        return y == 0 ? std::string() : what + ": zero reads back as " + Hex(y);
    // Half a unit of the last kept digit, plus the rounding to 18 digits and the reading.
    const int e = DecimalExponent(x);
    // The coarser of the two limits, decimals or precision, decides. For x = 12345, p = 3 and d =
    // 1, e is 5 and the main term is 0.5 x 10^2 = 50; "1.23E4" is off by 45 and passes.
    const long double tolerance =
        (0.5L * std::pow(10.0L, std::max(-d, e - p)) + 0.5L * std::pow(10.0L, e - 18)) *
            (1 + 1e-12L) +
        std::fabs(ToWide(x)) * 0x1p-62L;
    // Written as a negated <= so that a NaN difference also counts as an error.
    if (!(std::fabs(ToWide(y) - ToWide(x)) <= tolerance))
        return what + ": reads back as " + Hex(y) + ", off by more than " +
               std::to_string(static_cast<double>(tolerance));
    return {};
}

} // namespace

// The separator is taken from the front of the input and the rest is the text to read.
std::string CheckParseNumber(std::string_view input) {
    std::size_t pos = 0;
    const DecimalSeparator sep = TakeSeparator(input, pos);
    return CheckParse(input.substr(pos), sep);
}

// Bytes 0 to 9 hold the value, byte 10 the precision, byte 11 the decimals, and the separator
// follows. The two counts are read as signed so that negative arguments are tried as well.
std::string CheckFormatFixed(std::string_view input) {
    const std::optional<Extended> x = ExtendedValue(input);
    if (!x)
        return {};
    const int precision = input.size() > 10 ? static_cast<signed char>(input[10]) : 18;
    const int decimals = input.size() > 11 ? static_cast<signed char>(input[11]) : 1;
    std::size_t pos = 12;
    const DecimalSeparator sep = TakeSeparator(input, pos);
    return CheckFormatted(*x, precision, decimals, sep, FormatFixed(*x, precision, decimals, sep));
}

// Passing 18 and 1 makes CheckFormatted compare the output with FormatFixed, so the two functions
// must agree exactly.
std::string CheckFormatOneDecimal(std::string_view input) {
    const std::optional<Extended> x = ExtendedValue(input);
    if (!x)
        return {};
    std::size_t pos = 10;
    const DecimalSeparator sep = TakeSeparator(input, pos);
    return CheckFormatted(*x, 18, 1, sep, FormatOneDecimal(*x, sep));
}

} // namespace marivo::fuzz
