/*
 * Checks number reading, number formatting and four gas calculators against properties that must
 * hold for arbitrary input, and returns an empty string or a text describing the first property
 * that broke. The number checks decode raw bytes into a value, limits and a separator, then
 * compare with a second reading rule and the C library's long double. The calculator checks split
 * the input into a header and lines, lay the lines over the default entries, run the calculation
 * and pass its outcome through shared judges of failures and written controls, together with rules
 * of their own. Three of them also run the calculation with additions off and require the same
 * specified writes, values and failure. Nothing is kept here between calls.
 */
#include "fuzzcheck.h"

#include "bestmix/bestmixcalc.h"
#include "bestmix/bestmixdensity.h"
#include "bestmix/bestmixtexts.h"
#include "bestmix/bestmixwarnings.h"
#include "common/numbers.h"
#include "common/utf8.h"
#include "correction/correctioncalc.h"
#include "correction/correctionwarnings.h"
#include "fillplan/chosenfillplan.h"
#include "fillplan/fillplancalc.h"
#include "fillplan/fillplantexts.h"
#include "fillplan/fillplanwarnings.h"
#include "gas/gerg2008.h"
#include "mixcheck/mixcheckcalc.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace marivo::fuzz {

namespace {

// Every problem names what was tried, so a report can be read without the reproducer.
std::string Quote(std::string_view text) {
    std::string out = "\"";
    // The bytes must be unsigned: a negative char would be widened with its sign and print as
    // FFFFFFC3 instead of C3. Escaping goes byte by byte, not by character, so broken UTF-8 stays
    // visible; a valid "ü" comes out as \xC3\xBC.
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out + "\"";
}

// Pads to at least four hex digits, so a comma is U+002C; higher planes simply take more digits.
std::string CodePoint(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

// The C library reads and prints every extended value exactly through a long double as wide
// as the x87 format (x86) or wider (the 113-bit quad of 64-bit ARM Linux).
static_assert(LDBL_MANT_DIG >= 64 && LDBL_MAX_EXP >= 16384,
              "the checks compare with the C library's long double");

long double ToWide(Extended x) {
#if LDBL_MANT_DIG == 64
    return ToX87(x);
#else
    // A wider long double is rebuilt from the bits, which loses nothing because 113 bits of
    // precision hold the 64-bit significand.
    const ExtendedBits b = BitsOf(x);
    const int biased = b.signExponent & 0x7FFF;
    // The significand is an integer with its leading bit at position 63, hence the further -63
    // beside the bias 16383. For 1.0 the exponent field is 0x3FFF and the significand 2^63, giving
    // 2^63 * 2^-63 = 1. A field of zero marks subnormals, which share the scale of field 1.
    const long double magnitude = std::ldexp(static_cast<long double>(b.significand),
                                             (biased == 0 ? 1 : biased) - 16383 - 63);
    return (b.signExponent & 0x8000) != 0 ? -magnitude : magnitude;
#endif
}

// The C library's value rounded to the extended format; nothing where its own rounding may
// have moved it across an extended rounding boundary, or where it is no normal number there.
std::optional<Extended> NearestExtended(long double w) {
#if LDBL_MANT_DIG == 64
    return FromX87(w);
#else
    // Zero and infinity are settled before frexp, which gives no useful exponent for an infinity.
    // The sign of an infinity is dropped; CheckParse only asks whether the expected value is
    // infinite.
    if (w == 0 || std::isinf(w))
        return w == 0 ? Extended(std::signbit(w) ? -0.0 : 0.0)
                      : std::numeric_limits<Extended>::infinity();
    int e = 0;
    const long double m = std::frexp(std::fabs(w), &e); // [0.5, 1)
    // With a mantissa in [0.5, 1) the smallest normal extended value, 2^-16382, has e = -16381.
    // Anything below has fewer than 64 bits there, so the rounding that follows would cut at the
    // wrong place.
    if (e < -16381)
        return std::nullopt;
    // Scaling by 2^64 puts the value in [2^63, 2^64): the integer part is exactly the 64-bit
    // significand and fits a uint64_t, and the rest is what rounding has to decide on.
    const long double scaled = std::ldexp(m, 64);
    const long double whole = std::trunc(scaled);
    const long double rest = scaled - whole;
    // An apparent tie cannot be decided: w was itself rounded from a decimal text, so the true
    // value may lie just above or just below the half.
    if (rest == 0.5L)
        return std::nullopt;
    Extended r = static_cast<std::uint64_t>(whole);
    // The step up is done in Extended, not in uint64_t, because a significand of all ones carries
    // to 2^64, which would wrap to zero as an integer.
    if (rest > 0.5L)
        r = r + 1;
    r = Ldexp(r, e - 64);
    return std::signbit(w) ? -r : r;
#endif
}

// Prints the sign and exponent field, then the significand, so two values that differ in the last
// bit look different. 1.0 is 3FFF:8000000000000000.
std::string Hex(Extended x) {
    char buf[64];
    const ExtendedBits b = BitsOf(x);
    std::snprintf(buf, sizeof buf, "%04X:%016llX", static_cast<unsigned>(b.signExponent),
                  static_cast<unsigned long long>(b.significand));
    return buf;
}

// Falls back to a comma when the input ends before pos, which lets callers pass a fixed offset
// such as 12 without first checking the length.
char32_t TakeSeparator(std::string_view input, std::size_t& pos) {
    return pos < input.size() ? utf8::Decode(input, pos) : U',';
}

// CheckParse compares this byte for byte with the thrown message, so a change of wording in the
// parser has to be made here too. The offending text is repeated unescaped and untrimmed.
std::string NumberErrorMessage(std::string_view text) {
    return "'" + std::string(text) + "' ist kein gültiger Gleitkommawert";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only a NumberError counts as a rejection; any other exception passes through to the caller.
bool Rejects(std::string_view text, DecimalSeparator sep) {
    try {
        ParseNumber(text, sep);
        return false;
    } catch (const NumberError&) {
        return true;
    }
}

// ---- ParseNumber --------------------------------------------------------------------------

// The reading rule again, written for clarity rather than speed, with the value left to the C
// library's correctly rounded strtold.
struct Reading {
    // Stays false until the whole text has been consumed, so every early return means a rejection.
    bool syntaxOk = false;
    bool negative = false;
    std::string digits; // integer and fraction digits
    // The value is digits * 10^(exponent - fractionDigits). "1,25E3" gives digits 125, two
    // fraction digits and exponent 3, so 125 * 10^1 = 1250.
    long long fractionDigits = 0;
    long long exponent = 0;
};

Reading ReadByRule(std::string_view text, std::string_view sep) {
    Reading r;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        r.negative = text[i++] == '-';
    // Set by a digit or by the separator. A lone separator is therefore enough to pass as a number
    // and reads as zero, while a lone sign, blanks or an empty text are rejected.
    bool taken = false;
    for (; i < n && IsDigit(text[i]); ++i, taken = true)
        r.digits += text[i];
    // The separator is compared as a UTF-8 string, since it may take several bytes. Digits are
    // consumed first, so a digit used as the separator is swallowed by the integer part and never
    // splits the number.
    if (text.substr(i, sep.size()) == sep) {
        i += sep.size();
        taken = true;
        for (; i < n && IsDigit(text[i]); ++i, ++r.fractionDigits)
            r.digits += text[i];
    }
    if (!taken)
        return r;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        // No digit is taken once the exponent has reached 500, which also keeps it from
        // overflowing. "1E4999" goes 4, 49, 499, 4999 and is complete; "1E5000" stops at 500 and
        // leaves a zero behind, which makes the syntax check below fail. An E without digits is
        // accepted with exponent 0.
        for (; i < n && IsDigit(text[i]) && r.exponent < 500; ++i)
            r.exponent = r.exponent * 10 + (text[i] - '0');
        if (negative)
            r.exponent = -r.exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    // Whatever is left after the trailing blanks, be it a second separator, a letter or surplus
    // exponent digits, makes the text unreadable.
    r.syntaxOk = i == n;
    return r;
}

// Counts from the first to the last nonzero digit, inner zeros included: "0010200" gives 3. An
// empty or all-zero string gives 0, which CheckParse uses to recognise a true zero.
std::size_t SignificantDigits(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    return digits.find_last_not_of('0') - first + 1;
}

std::string CheckParse(std::string_view text, DecimalSeparator sep) {
    const std::string sepText = utf8::Encode(sep);
    const Reading rule = ReadByRule(text, sepText);
    // The starting zero only serves texts with bad syntax: it keeps them from being mistaken for
    // the undecidable case, which is the empty optional.
    std::optional<Extended> expected = Extended(0);
    if (rule.syntaxOk) {
        // The text for strtold carries no decimal point, so the C locale setting cannot affect it.
        // "-,5" becomes "-5e-1", and a lone separator becomes "0e0".
        const std::string c = (rule.negative ? "-" : "") +
                              (rule.digits.empty() ? "0" : rule.digits) + "e" +
                              std::to_string(rule.exponent - rule.fractionDigits);
        expected = NearestExtended(std::strtold(c.c_str(), nullptr));
    }
    // No correct value can be named here, so neither a result nor a rejection could be judged.
    if (!expected)
        return {};
    // A well-formed text whose value rounds to infinity has to be rejected just like bad syntax.
    const bool shouldRead = rule.syntaxOk && !IsInf(*expected);
    const std::string what = "ParseNumber(" + Quote(text) + ", " + CodePoint(sep) + ")";

    Extended value = 0;
    try {
        value = ParseNumber(text, sep).value();
    } catch (const NumberError& e) {
        // The message is compared first, so a rejection with the wrong wording is reported even
        // where rejecting was right.
        if (e.message() != NumberErrorMessage(text))
            return what + ": NumberError with message " + Quote(e.message());
        if (shouldRead)
            return what + ": rejected, expected " + Hex(*expected);
        return {};
    } catch (const CalcFailure& e) {
        return what + ": " + FailureKindName(e.kind()) + " " + Quote(e.message());
    }

    if (!shouldRead)
        return what + ": read as " + Hex(value) + ", expected a NumberError";
    if (IsInf(value) || IsNan(value))
        return what + ": not finite";
    // Tested apart from the exact comparison because the sign must also be right for the long and
    // subnormal texts which that comparison leaves out. A zero is exempt, whichever sign it
    // carries.
    if (value != 0 && SignBit(value) != rule.negative)
        return what + ": sign of " + Hex(value);
    // Beyond 40 digits, and in the subnormal range, the value may be rounded twice.
    const bool normal = Abs(*expected) >= std::numeric_limits<Extended>::min();
    // An expected zero is compared only if the digits themselves are all zero. "1E-4999" also
    // expects 0, but by underflow, so its value is not compared.
    const bool exact = SignificantDigits(rule.digits) <= 40 &&
                       (normal || (*expected == 0 && SignificantDigits(rule.digits) == 0));
    if (exact && value != *expected)
        return what + ": read as " + Hex(value) + ", expected " + Hex(*expected);
    return {};
}

// ---- FormatFixed / FormatOneDecimal -------------------------------------------------------

// The finite value of a 10-byte pattern; nothing for an infinity or NaN.
std::optional<Extended> ExtendedValue(std::string_view bytes) {
    // Input shorter than ten bytes is filled up with zeros, so an empty input stands for the value
    // zero.
    unsigned char raw[10] = {};
    std::memcpy(raw, bytes.data(), std::min<std::size_t>(bytes.size(), 10));
    std::uint64_t mantissa = 0;
    std::uint16_t signExponent = 0;
    // The bytes are taken in the x87 memory layout, significand first and then sign and exponent,
    // each in the byte order of the host.
    std::memcpy(&mantissa, raw, 8);
    std::memcpy(&signExponent, raw + 8, 2);
    const unsigned exponent = signExponent & 0x7FFFu;
    if (exponent == 0x7FFFu)
        return std::nullopt;
    constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    // The extended format stores its integer bit explicitly, so arbitrary bytes could contradict
    // the exponent. Forcing the bit to match yields only proper normals, subnormals and zeros:
    // field 0x3FFF with an empty significand becomes 1.0.
    mantissa = exponent != 0 ? mantissa | kIntegerBit : mantissa & ~kIntegerBit;
    return FromBits({signExponent, mantissa});
}

bool HasNonZeroDigit(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// An empty string is not all digits. CheckLayout relies on this to catch a missing integer part,
// missing decimals and an E with nothing after it.
bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit);
}

// What a text written with a full stop may look like for precision p and decimals d.
std::string CheckLayout(std::string_view s, int p, int d) {
    const std::string_view body = !s.empty() && s[0] == '-' ? s.substr(1) : s;
    // A small negative value that rounds to zero must lose its sign, so "-0.0" is a problem while
    // "-0.1" is not.
    if (s.size() != body.size() && !HasNonZeroDigit(body))
        return "a minus sign on zero";
    const std::size_t e = body.find('E');
    if (e != std::string_view::npos) {
        const std::string_view mantissa = body.substr(0, e);
        const std::string_view exp = body.substr(e + 1);
        // The exponent form is due only when p digits cannot hold the integer part: 10^p has p + 1
        // digits, so with p = 18 "1E18" is right and "1E17" is not. Neither a plus sign nor a
        // leading zero may appear. The length test stands before std::stoi so that the conversion
        // stays in range.
        if (!AllDigits(exp) || exp[0] == '0' || exp.size() > 5 || std::stoi(std::string(exp)) < p)
            return "exponent form with exponent " + Quote(exp);
        if (mantissa.empty() || mantissa[0] < '1' || mantissa[0] > '9')
            return "exponent form without a leading digit";
        if (mantissa.size() > 1) {
            const std::string_view fraction = mantissa.substr(1);
            // The fraction still includes its point, which takes the place of the leading digit in
            // the count: "1.25" has the fraction ".25", size 3, and three significant digits.
            // Trailing zeros are not allowed in this form.
            if (fraction[0] != '.' || !AllDigits(fraction.substr(1)) || fraction.back() == '0' ||
                static_cast<int>(fraction.size()) > p)
                return "exponent form mantissa " + Quote(mantissa);
        }
        return {};
    }
    const std::size_t point = body.find('.');
    const std::string_view integer = body.substr(0, point);
    // Only a plain "0" may begin with a zero. More than p integer digits would have called for the
    // exponent form.
    if (!AllDigits(integer) || (integer.size() > 1 && integer[0] == '0') ||
        static_cast<int>(integer.size()) > p)
        return "integer part " + Quote(integer);
    if (d == 0 && point != std::string_view::npos)
        return "a separator with no decimals";
    std::string digits(integer);
    if (d > 0) {
        // A missing point yields empty decimals, which fail the digit test below, so with d > 0
        // all d places must be written out even for a whole number.
        const std::string_view decimals =
            point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
        if (!AllDigits(decimals) || static_cast<int>(decimals.size()) != d)
            return "decimals " + Quote(decimals);
        digits += decimals;
    }
    // Zeros that merely fill up places do not count: with p = 3 and d = 2, "123.00" passes and
    // "123.40" does not.
    if (static_cast<int>(SignificantDigits(digits)) > p)
        return "more than " + std::to_string(p) + " significant digits";
    return {};
}

std::string Unsigned(std::string s) {
    return !s.empty() && s[0] == '-' ? s.substr(1) : s;
}

// E of 0.d1 d2 ... x 10^E after rounding |x| to 18 significant digits.
int DecimalExponent(Extended x) {
    // %.17Le prints one digit before the point and 17 after it, 18 in all, so a carry from the
    // rounding is already in the exponent. The added 1 moves from d.ddd to 0.ddd: 123 prints as
    // 1.23...e+02 and gives 3. A zero has no meaningful exponent; CheckFormatted returns before
    // asking for one.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(ToWide(x)));
    return std::atoi(std::strchr(buf, 'e') + 1) + 1;
}

// Everything that holds for out = FormatFixed(x, precision, decimals, sep).
std::string CheckFormatted(Extended x, int precision, int decimals, DecimalSeparator sep,
                           const std::string& out) {
    // The expectations work with limits clamped to 2..18 and 0..18, as the arguments may be
    // negative or far too large, while the report below keeps the raw ones.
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
    // Judged only if a nonzero digit is left; for a value rounded to zero the layout check has
    // already ruled out a minus sign.
    if (HasNonZeroDigit(dotted) && (dotted[0] == '-') != (x < 0))
        return what + ": wrong sign";
    // Rounding must depend on the magnitude alone, so x and -x may differ in nothing but the sign.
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
    if (x == 0)
        return y == 0 ? std::string() : what + ": zero reads back as " + Hex(y);
    // Half a unit of the last kept digit, plus the rounding to 18 digits and the reading.
    const int e = DecimalExponent(x);
    // The last kept place is 10^-d or, if the precision runs out first, 10^(e-p). For 1234.5 with
    // p = 18 and d = 1, e is 4 and half a unit is 0.05; with p = 2 it is 50. The 10^(e-18) term
    // covers a prior rounding to 18 digits, the factor covers the error of pow itself, and 2^-62
    // of the value covers reading back.
    const long double tolerance =
        (0.5L * std::pow(10.0L, std::max(-d, e - p)) + 0.5L * std::pow(10.0L, e - 18)) *
            (1 + 1e-12L) +
        std::fabs(ToWide(x)) * 0x1p-62L;
    // Written as a negated comparison so that a NaN on either side counts as a problem.
    if (!(std::fabs(ToWide(y) - ToWide(x)) <= tolerance))
        return what + ": reads back as " + Hex(y) + ", off by more than " +
               std::to_string(static_cast<double>(tolerance));
    return {};
}

// ---- Calculate ----------------------------------------------------------------------------

struct CalcInput {
    Twin twin = Twin::German;
    // Each check gives the switches its own meaning. The first picks trimix mode, HeliAIrChB,
    // Heliair mode or a cleared O2narkChB; the second reaches a calculation only in CheckFillPlan.
    bool switch1 = false;
    bool switch2 = false;
    DecimalSeparator sep = U',';
    std::vector<std::string> lines;
};

CalcInput SplitCalcInput(std::string_view input) {
    CalcInput in;
    // Without a newline find returns npos, and the clamp makes the whole input the header.
    const std::size_t headerEnd = std::min(input.find('\n'), input.size());
    const std::string_view header = input.substr(0, headerEnd);
    if (!header.empty()) {
        // Bit 0 is the twin, bits 1 and 2 are the switches, and higher bits are ignored. A
        // printable header works too: '3' is 0x33, which means English with the first switch on
        // and the second off. The separator follows in the next bytes, and the remainder of the
        // header has no effect.
        const auto switches = static_cast<unsigned char>(header[0]);
        in.twin = switches & 1u ? Twin::English : Twin::German;
        in.switch1 = (switches & 2u) != 0;
        in.switch2 = (switches & 4u) != 0;
        std::size_t pos = 1;
        in.sep = TakeSeparator(header, pos);
    }
    // If there was no newline this lies one past the end, so the loop does not run and all entries
    // keep their defaults.
    std::size_t pos = headerEnd + 1;
    while (pos <= input.size()) {
        const std::size_t end = std::min(input.find('\n', pos), input.size());
        if (end == input.size() && pos == end)
            break; // a final newline starts no further line
        // An empty line in the middle is kept as an empty entry, which is different from a missing
        // line: "a\n\nb" gives three lines, the second of them empty.
        in.lines.emplace_back(input.substr(pos, end - pos));
        pos = end + 1;
    }
    return in;
}

// Overrides the entries in order with the lines given.
void Assign(const std::vector<std::string>& lines, std::initializer_list<std::string*> entries) {
    std::size_t i = 0;
    for (std::string* entry : entries) {
        // Entries beyond the last line keep their defaults, and surplus lines are ignored.
        if (i < lines.size())
            *entry = lines[i];
        ++i;
    }
}

// One entry as the Calculate step reads it.
struct Entry {
    // Points into the caller's texts without copying them, so those must outlive the check.
    const std::string* text;
    bool skipEmpty = false;      // an empty text is not read
    bool storedAsDouble = false; // read into a double: a value beyond its range faults at once
};

std::string Describe(const std::vector<ControlWrite>& shown) {
    std::string s;
    for (const auto& w : shown)
        s += " " + w.control + "=" + Quote(w.text);
    return s;
}

// What holds for every Calculate step: entries read in order before any computing, a failure
// from the known set, only the window's own controls written, and a line in both twins for
// each warning.
template <class Result, class WarningText>
std::string CheckOutcome(const CalcOutcome<Result>& out, const std::vector<Entry>& readOrder,
                         DecimalSeparator sep, const std::set<std::string_view>& controls,
                         bool canFindNoSolution, WarningText&& warningText,
                         const char* modelMessage = nullptr) {
    // Exactly one of the two must be set. Later code relies on this when it reads the values after
    // finding no failure.
    if (out.values.has_value() == out.failure.has_value())
        return "values and failure both set or both missing";
    // Both languages are tried whichever one the run used, so a missing translation shows up at
    // once.
    for (const Warning& w : out.warnings)
        for (Twin twin : {Twin::German, Twin::English})
            if (warningText(w, twin, sep).empty())
                return std::string("no line for the warning ") + WarningKindName(w.kind) + " " +
                       Quote(w.subject);
    for (const auto& w : out.shown)
        if (!controls.contains(w.control))
            return "wrote " + w.control + ", which the window does not have";

    // Replays the reading in the order given and stops at the first entry that cannot be used.
    // That entry alone decides which failure the step has to report, so a wrong order in the list
    // would raise false problems.
    std::optional<FailureInfo> readFailure;
    for (const Entry& e : readOrder) {
        if (e.skipEmpty && e.text->empty())
            continue;
        try {
            const Real v = ParseNumber(*e.text, sep);
            // "1E400" is a fine extended value but exceeds the double range of about 1.8E308, so
            // the step must stop with an overflow before it looks at the next entry.
            if (e.storedAsDouble && std::isinf(static_cast<double>(v.value()))) {
                readFailure = {FailureKind::FloatFault, FloatFault(FaultKind::Overflow).message()};
                break;
            }
        } catch (const NumberError& error) {
            readFailure = {FailureKind::NumberError, error.message()};
            break;
        }
    }
    // A reading failure settles the verdict, because nothing may have been computed. A result,
    // another kind of failure or the message of a later entry are all problems.
    if (readFailure) {
        if (!out.failure || out.failure->kind != readFailure->kind ||
            out.failure->message != readFailure->message)
            return "expected " + Quote(readFailure->message) + " while reading, got " +
                   (out.failure ? Quote(out.failure->message) : std::string("a result"));
        return {};
    }
    if (!out.failure)
        return {};
    switch (out.failure->kind) {
    // All entries were read above without error, so this failure cannot come from any of them.
    case FailureKind::NumberError:
        return "NumberError " + Quote(out.failure->message) + " though every entry reads";
    case FailureKind::FloatFault:
        // The accepted texts are built by FloatFault itself, so rewording a message there needs no
        // change here.
        for (FaultKind f :
             {FaultKind::DivisionByZero, FaultKind::InvalidOperation, FaultKind::Overflow})
            if (out.failure->message == FloatFault(f).message())
                return {};
        return "unknown FloatFault message " + Quote(out.failure->message);
    case FailureKind::NoSolution:
        if (!canFindNoSolution)
            return "NoSolution from a step without adjustment loops";
        if (out.failure->message != NoSolution().message())
            return "unknown NoSolution message " + Quote(out.failure->message);
        return {};
    // CheckMixCheck has such a model; it handles this kind itself and replaces the text returned
    // here.
    case FailureKind::OutOfRange:
        return "OutOfRange from a calculator without a range-limited model";
    case FailureKind::OutsideModel:
        if (!modelMessage)
            return "OutsideModel from a calculation without a model limit";
        // Only the start of the message is compared; the part after the prefix is left open.
        if (!out.failure->message.starts_with(modelMessage))
            return "unknown OutsideModel message " + Quote(out.failure->message);
        return {};
    }
    return "unknown failure kind";
}

// A number written into an entry or result field is one the user can Calculate with again
// (emptying a field writes no number).
std::string CheckReadable(const std::vector<ControlWrite>& shown,
                          const std::set<std::string_view>& numberFields, DecimalSeparator sep) {
    for (const auto& w : shown) {
        // Cleared fields are passed over because an empty text is no number, as are controls that
        // hold words.
        if (!numberFields.contains(w.control) || w.text.empty())
            continue;
        // A value rounded past the largest extended value cannot be read back, and a digit as
        // the separator joins the digits around it.
        const bool topOfRange = w.text.ends_with("E4932");
        const bool digitSeparator = sep >= U'0' && sep <= U'9';
        if (!topOfRange && !digitSeparator && Rejects(w.text, sep))
            return w.control + " shows " + Quote(w.text) + ", which does not read";
    }
    return {};
}

// Compares the stored bits, not the values, so 0 and -0 count as different and a NaN equals an
// identical NaN.
bool SameBits(Real a, Real b) {
    const ExtendedBits x = BitsOf(a.value()), y = BitsOf(b.value());
    return x.signExponent == y.signExponent && x.significand == y.significand;
}

// The fields are listed by hand, so one added to the result must be added here as well, or a
// difference in it goes unnoticed.
bool SameValues(const BestMixResult& a, const BestMixResult& b) {
    return SameBits(a.o2Percent, b.o2Percent) && SameBits(a.n2Percent, b.n2Percent) &&
           SameBits(a.hePercent, b.hePercent) && SameBits(a.pO2max, b.pO2max) &&
           a.pO2maxChanged == b.pO2maxChanged && SameBits(a.maxN2Depth, b.maxN2Depth) &&
           a.maxN2DepthChanged == b.maxN2DepthChanged && SameBits(a.maxCns, b.maxCns) &&
           a.maxCnsChanged == b.maxCnsChanged && SameBits(a.minDepth, b.minDepth) &&
           a.minDepthChanged == b.minDepthChanged && SameBits(a.pO2min, b.pO2min) &&
           a.pO2minChanged == b.pO2minChanged && SameBits(a.n2o2Depth, b.n2o2Depth) &&
           a.passes.main == b.passes.main && a.passes.heliAir == b.passes.heliAir;
}

// The adjustment loops skip runs of like passes. Under a cap low enough for stepping every pass
// to be quick, skipping ends exactly as stepping does: the same values and pass counts, or the
// same failure.
std::string CheckSkippingAsStepping(const BestMixTexts& t, DecimalSeparator sep) {
    BestMixInput in;
    // The values are filled in by position, so this order has to follow the members of
    // BestMixInput.
    try {
        in = {ParseNumber(t.T_max_edit, sep),
              ParseNumber(t.GZ_Edit, sep),
              ParseNumber(t.pO2max_CB, sep),
              ParseNumber(t.maxN2Tiefe_CB, sep),
              ParseNumber(t.Cns_maxCB, sep),
              ParseNumber(t.pO2min_CB, sep),
              ParseNumber(t.T_min_CB, sep),
              ParseNumber(t.p_baro_CB, sep),
              t.HeliAIrChB};
    } catch (const NumberError&) {
        // There is nothing to compare without numbers; which entry should have failed is for
        // CheckOutcome to decide.
        return {};
    }
    constexpr std::int32_t kCap = 3000;
    // Returns the result, or nothing with the failure named in the string. The string stays empty
    // on success, so comparing both strings is right in either case.
    const auto run = [&](bool skipRuns, std::string& failure) -> std::optional<BestMixResult> {
        try {
            return ComputeBestMix(in, {skipRuns, kCap});
        } catch (const FloatFault& f) {
            failure = "fault " + std::to_string(static_cast<int>(f.fault()));
        } catch (const NoSolution&) {
            failure = "no solution";
        }
        return std::nullopt;
    };
    std::string skippingFailure;
    std::string steppingFailure;
    const auto skipping = run(true, skippingFailure);
    const auto stepping = run(false, steppingFailure);
    // Whether there is a result and which failure occurred are compared first, so both results are
    // known to exist when their values are compared bit by bit.
    if (skipping.has_value() != stepping.has_value() || skippingFailure != steppingFailure ||
        (skipping && !SameValues(*skipping, *stepping)))
        return "skipping runs of passes ends otherwise than stepping every pass (" +
               (skipping ? std::string("a result") : skippingFailure) + " against " +
               (stepping ? std::string("a result") : steppingFailure) + ")";
    return {};
}

bool SameValues(const GasCorrectionResult& a, const GasCorrectionResult& b) {
    return SameBits(a.Reduction, b.Reduction) &&
           SameBits(a.ResultingPressure, b.ResultingPressure) && a.ToppingGas == b.ToppingGas;
}

bool SameValues(const FillPlanCalculation& a, const FillPlanCalculation& b) {
    const FillPlanResult &p = a.Plan, &q = b.Plan;
    const bool plan =
        p.TargetOk == q.TargetOk && p.ResidualOk == q.ResidualOk && SameBits(p.O2Add, q.O2Add) &&
        SameBits(p.HeliumAdd, q.HeliumAdd) && SameBits(p.NitroxAdd, q.NitroxAdd) &&
        SameBits(p.O2FillTo, q.O2FillTo) && SameBits(p.HeliumFillTo, q.HeliumFillTo) &&
        SameBits(p.NitroxFillTo, q.NitroxFillTo) && SameBits(p.O2Litres, q.O2Litres) &&
        SameBits(p.HeliumLitres, q.HeliumLitres) && SameBits(p.NitroxLitres, q.NitroxLitres) &&
        p.NitroxIsAir == q.NitroxIsAir && SameBits(p.NitroxO2, q.NitroxO2);
    // Heliair must be present in both or in neither; otherwise the comparison below would read an
    // empty optional.
    if (!plan || a.Heliair.has_value() != b.Heliair.has_value())
        return false;
    return !a.Heliair || (SameBits(a.Heliair->TargetO2, b.Heliair->TargetO2) &&
                          SameBits(a.Heliair->TargetN2, b.Heliair->TargetN2) &&
                          SameBits(a.Heliair->TargetHe, b.Heliair->TargetHe) &&
                          a.Heliair->Source == b.Heliair->Source);
}

// The rule every addition keeps: the outcome as a front end gets it, with everything added,
// holds exactly the reference's writes to the specified controls in their order, its values
// and its failure (kind, message and field), from which marivo-calc's exit status follows.
template <class Result>
std::string CheckSpecifiedKept(const CalcOutcome<Result>& full,
                               const CalcOutcome<Result>& reference,
                               const std::set<std::string_view>& specified) {
    // Only the full run is filtered. The reference is taken as it stands, so a write outside the
    // specified set in a run without additions is reported too.
    std::vector<ControlWrite> writes;
    for (const ControlWrite& w : full.shown)
        if (specified.contains(w.control))
            writes.push_back(w);
    const auto same = [](const ControlWrite& a, const ControlWrite& b) {
        return a.control == b.control && a.text == b.text;
    };
    // Comparing two full ranges covers the length as well: a missing, extra, repeated or reordered
    // write fails just like a changed text.
    if (!std::equal(writes.begin(), writes.end(), reference.shown.begin(), reference.shown.end(),
                    same))
        return "the specified writes differ from those without additions:" + Describe(writes) +
               " against" + Describe(reference.shown);
    if (full.failure.has_value() != reference.failure.has_value())
        return full.failure ? "an addition failed the result: " + Quote(full.failure->message)
                            : "an addition hid the failure " + Quote(reference.failure->message);
    if (full.failure && (full.failure->kind != reference.failure->kind ||
                         full.failure->message != reference.failure->message ||
                         full.failure->field != reference.failure->field))
        return "the failure differs from the one without additions: " +
               Quote(full.failure->message) + " against " + Quote(reference.failure->message);
    // SameValues is chosen by the result type, so each calculator that uses this template needs an
    // overload for its own result.
    if (full.values.has_value() != reference.values.has_value() ||
        (full.values && !SameValues(*full.values, *reference.values)))
        return "the values differ from those without additions";
    return {};
}

std::string WithInput(const std::string& problem, Twin twin, bool sw1, bool sw2,
                      DecimalSeparator sep, const std::vector<ControlWrite>& shown) {
    // An empty problem means that all is well and must stay empty, because the context alone would
    // look like a failure.
    if (problem.empty())
        return problem;
    return problem + " [twin " + (twin == Twin::German ? "German" : "English") + ", switches " +
           std::to_string(sw1) + std::to_string(sw2) + ", " + CodePoint(sep) +
           "; shown:" + Describe(shown) + "]";
}

} // namespace

// The first character is the separator and everything after it is the text to read. An empty input
// thus checks an empty text with a comma.
std::string CheckParseNumber(std::string_view input) {
    std::size_t pos = 0;
    const DecimalSeparator sep = TakeSeparator(input, pos);
    return CheckParse(input.substr(pos), sep);
}

std::string CheckFormatFixed(std::string_view input) {
    const std::optional<Extended> x = ExtendedValue(input);
    if (!x)
        return {};
    // Bytes 0 to 9 hold the value, byte 10 the precision, byte 11 the decimals, and the separator
    // starts at byte 12. Reading the limits as signed gives -128 to 127, so values on both sides
    // of the clamped ranges occur. Short inputs get 18 and 1.
    const int precision = input.size() > 10 ? static_cast<signed char>(input[10]) : 18;
    const int decimals = input.size() > 11 ? static_cast<signed char>(input[11]) : 1;
    std::size_t pos = 12;
    const DecimalSeparator sep = TakeSeparator(input, pos);
    return CheckFormatted(*x, precision, decimals, sep, FormatFixed(*x, precision, decimals, sep));
}

std::string CheckFormatOneDecimal(std::string_view input) {
    const std::optional<Extended> x = ExtendedValue(input);
    if (!x)
        return {};
    std::size_t pos = 10;
    const DecimalSeparator sep = TakeSeparator(input, pos);
    // FormatOneDecimal has to agree with FormatFixed at 18 digits and one decimal, so the same
    // judge serves with those limits.
    return CheckFormatted(*x, 18, 1, sep, FormatOneDecimal(*x, sep));
}

std::string CheckCorrection(std::string_view input) {
    const CalcInput in = SplitCalcInput(input);
    CorrectionTexts t = CorrectionDefaults(in.twin);
    Assign(in.lines, {&t.Edit1, &t.Edit2, &t.Edit3, &t.Edit4});
    t.mode = in.switch1 ? GasCorrectionMode::ModeTrimix : GasCorrectionMode::ModeNitrox;
    const auto out = CalculateCorrection(t, in.twin, in.sep);

    // The checks sit in a lambda that is called on the spot, so each of them can simply return its
    // problem and WithInput adds the input to whichever one comes out.
    const auto problem = [&]() -> std::string {
        if (std::string rule =
                CheckSpecifiedKept(out, CalculateCorrection(t, in.twin, in.sep, Additions::Off),
                                   {"Edit5", "Edit6", "Edit7"});
            !rule.empty())
            return rule;
        // Edit2 is marked as stored in a double: a number too large for that must stop the step
        // before Edit3 is read.
        std::string p =
            CheckOutcome(out, {{&t.Edit1}, {&t.Edit2, false, true}, {&t.Edit3}, {&t.Edit4}}, in.sep,
                         {"Edit5", "Edit6", "Edit7"}, false, CorrectionWarningText);
        if (!p.empty())
            return p;
        if (out.failure)
            return out.shown.empty() ? std::string() : "a failure after writing";
        // Also guards the access to the third write below.
        if (out.shown.size() != 3)
            return "expected Edit5, Edit6 and Edit7";
        if (out.values->Reduction < 0)
            return "a negative reduction";
        const std::string& gas = out.shown[2].text;
        // A nitrox name may carry up to five characters after the six of "Nitrox", digits or minus
        // signs only, so "Nitrox32" passes. The search starts at index 6 to skip the word itself.
        // An empty name is accepted as well.
        const bool knownGas = gas.empty() || gas == "Luft" || gas == "Sauerstoff" ||
                              gas == "Helium" ||
                              (gas.starts_with("Nitrox") && gas.size() <= 11 &&
                               gas.find_first_not_of("-0123456789", 6) == std::string::npos);
        if (!knownGas)
            return "topping gas " + Quote(gas);
        return CheckReadable(out.shown, {"Edit5", "Edit6"}, in.sep);
    }();
    return WithInput(problem, in.twin, in.switch1, in.switch2, in.sep, out.shown);
}

std::string CheckBestMix(std::string_view input) {
    const CalcInput in = SplitCalcInput(input);
    BestMixTexts t = BestMixDefaults(in.twin);
    // The ninth line of the input; it belongs to the density line and is not part of BestMixTexts.
    std::string temperature = kGasTemperatureDefault;
    Assign(in.lines, {&t.T_max_edit, &t.GZ_Edit, &t.pO2max_CB, &t.maxN2Tiefe_CB, &t.Cns_maxCB,
                      &t.pO2min_CB, &t.T_min_CB, &t.p_baro_CB, &temperature});
    t.HeliAIrChB = in.switch1;
    // As the windows and marivo-calc run it, with the density line after the mix.
    const GasChoiceCalculation calc = CalculateGasChoice(t, temperature, in.twin, in.sep);
    const CalcOutcome<BestMixResult>& out = calc.mix;
    const std::set<std::string_view> specified = {"AenderL",    "Aendert1L",  "endO2_Edit",
                                                  "endN2_Edit", "endHe_Edit", "Label16"};

    const auto problem = [&]() -> std::string {
        if (std::string rule = CheckSpecifiedKept(
                out, CalculateBestMix(t, in.twin, in.sep, Additions::Off), specified);
            !rule.empty())
            return rule;
        if (std::string skipping = CheckSkippingAsStepping(t, in.sep); !skipping.empty())
            return skipping;
        // Equal flags are the error here: a density line must be there exactly when the mix has no
        // failure.
        if (calc.density.has_value() == out.failure.has_value())
            return "a density line beside a failure, or none beside a result";
        std::set<std::string_view> controls = specified;
        // The density line may be written but is left out of the specified set, so the comparison
        // with the run without additions passes over it.
        controls.insert(kDensityLine);
        // The temperature is deliberately absent from this reading order: an unreadable one must
        // not make the mix fail, and if it did, CheckOutcome would report a NumberError though
        // every entry reads.
        std::string p = CheckOutcome(out,
                                     {{&t.T_max_edit},
                                      {&t.GZ_Edit},
                                      {&t.pO2max_CB},
                                      {&t.maxN2Tiefe_CB},
                                      {&t.Cns_maxCB},
                                      {&t.pO2min_CB},
                                      {&t.T_min_CB},
                                      {&t.p_baro_CB}},
                                     in.sep, controls, true, BestMixWarningText);
        if (!p.empty())
            return p;
        // A failure in the computation leaves the report cleared and nothing else written.
        if (out.failure) {
            for (const auto& w : out.shown)
                if (!w.text.empty())
                    return "a failure after writing " + w.control;
            return {};
        }
        const BestMixResult& r = *out.values;
        // The main loop runs at least once even if nothing needs adjusting, and the second count
        // must stay 0 when HeliAIrChB is off.
        if (r.passes.main < 1 || r.passes.main > kBestMixPassCap || r.passes.heliAir < 0 ||
            r.passes.heliAir > kBestMixPassCap || (!t.HeliAIrChB && r.passes.heliAir != 0))
            return "passes " + std::to_string(r.passes.main) + "/" +
                   std::to_string(r.passes.heliAir);
        for (const auto& w : out.shown)
            if (w.control == "Aendert1L" && utf8::Length(w.text) > 100)
                return "a report longer than 100 characters";
        return CheckReadable(out.shown, {"endO2_Edit", "endN2_Edit", "endHe_Edit"}, in.sep);
    }();
    return WithInput(problem, in.twin, in.switch1, in.switch2, in.sep, out.shown);
}

std::string CheckFillPlan(std::string_view input) {
    const CalcInput in = SplitCalcInput(input);
    FillPlanTexts t = FillPlanDefaults(in.twin);
    // This is the order of the input lines, not of reading: Edit10 is fourth here but is read
    // first in the list further down.
    Assign(in.lines, {&t.Edit1, &t.Edit2, &t.Edit3, &t.Edit10, &t.Edit4, &t.Edit5, &t.Edit6,
                      &t.ComboBox1, &t.ComboBox4, &t.ComboBox3});
    t.mode = in.switch1 ? FillMode::Heliair : FillMode::NitroxTrimix;
    t.CheckBox1 = in.switch2;
    // As the windows and the page run it, with the accurate plan's note line emptied.
    const CalcOutcome<FillPlanCalculation> out = [&] {
        auto chosen = CalculateChosenFillPlan(t, std::nullopt, in.twin, in.sep);
        CalcOutcome<FillPlanCalculation> o;
        o.shown = std::move(chosen.shown);
        o.failure = std::move(chosen.failure);
        o.warnings = std::move(chosen.warnings);
        if (chosen.values)
            o.values = std::move(chosen.values->classic);
        return o;
    }();
    const FillPlanWindowTexts& words = FillPlanWindowTextsOf(in.twin);

    const auto problem = [&]() -> std::string {
        std::set<std::string_view> controls = {"Label33", "Label34", "Label28", "Label29",
                                               "Label30", "Edit11",  "Edit12",  "Edit13",
                                               "Edit14",  "Edit7",   "Edit9",   "Edit8"};
        // Heliair mode completes the target mix and writes it back into its own entries, so these
        // three count as outputs in that mode only.
        if (t.mode == FillMode::Heliair)
            controls.insert({"Edit1", "Edit2", "Edit3"});
        if (std::string rule = CheckSpecifiedKept(
                out, CalculateFillPlan(t, in.twin, in.sep, Additions::Off), controls);
            !rule.empty())
            return rule;
        std::set<std::string_view> window = controls;
        // The note line is allowed in the window but not specified, so it is added to a copy after
        // the comparison with the run without additions.
        window.insert(kAccurateNoteLine);
        // Edit10 is read before the target mix, whose three entries may be left empty. The prefix
        // of the model message follows the language of the run.
        std::string p =
            CheckOutcome(out,
                         {{&t.Edit10},
                          {&t.Edit1, true},
                          {&t.Edit2, true},
                          {&t.Edit3, true},
                          {&t.Edit4},
                          {&t.Edit5},
                          {&t.Edit6},
                          {&t.ComboBox1},
                          {&t.ComboBox4},
                          {&t.ComboBox3}},
                         in.sep, window, false, FillPlanWarningText,
                         in.twin == Twin::German ? "Helium-Realgaskorrektur: "
                                                 : "Helium real-gas correction: ");
        if (!p.empty())
            return p;
        // Placed before the failure branch so that target values already written when the
        // computation fails must be readable too.
        if (std::string r = CheckReadable(out.shown,
                                          {"Edit1", "Edit2", "Edit3", "Edit7", "Edit8", "Edit9",
                                           "Edit11", "Edit12", "Edit13", "Edit14"},
                                          in.sep);
            !r.empty())
            return r;
        // Before a failure only the emptied message lines and the completed target are shown.
        if (out.failure) {
            for (const auto& w : out.shown)
                if (!w.control.starts_with("Edit") && !w.text.empty())
                    return "a failure after writing " + w.control;
            return {};
        }
        const FillPlanResult& r = out.values->Plan;
        std::string message;
        bool schedule = false;
        for (const auto& w : out.shown) {
            if (w.control == "Label33")
                message = w.text;
            // A write to Edit8 stands for the whole schedule.
            schedule = schedule || w.control == "Edit8";
        }
        // The residual mix comes first: if both mixes fail to add up, only its message is
        // expected. When both are fine Label33 must be empty or not written at all.
        const std::string_view expected = !r.ResidualOk ? words.ResidualMessage
                                          : !r.TargetOk ? words.TargetMessage
                                                        : "";
        if (message != expected)
            return "Label33 says " + Quote(message);
        if (schedule != (r.TargetOk && r.ResidualOk))
            return "schedule shown without both mixes adding up, or missing";
        return {};
    }();
    return WithInput(problem, in.twin, in.switch1, in.switch2, in.sep, out.shown);
}

namespace {

// A depth limit rounded the safe way: at most a tenth from the exact value, on the given side
// of it (the rounding forgives a decimal entry's binary error below a billionth).
std::string CheckRounded(const char* what, const CheckedDepth& d, bool down) {
    if (!d.exists)
        return {};
    const long double exact = ToWide(d.exact.value());
    const long double shown = ToWide(d.shown.value());
    if (!std::isfinite(exact) || !std::isfinite(shown))
        return std::string(what) + " is no finite depth";
    if (!down && exact < 0 && shown == 0)
        return {}; // an equivalent depth above the surface is shown as the surface
    // The slack grows with the depth but never drops below 2e-9, so depths near zero keep some
    // tolerance.
    const long double slack = 2e-9L * std::max(1.0L, std::fabs(exact));
    // Positive when the rounding went to the safe side. A limit of 33.78 shown as 33.7 gives 0.08
    // with down set, and a minimum of 3.11 shown as 3.2 gives 0.09 without it. Accepted values run
    // from just under 0 to just over 0.1.
    const long double towardSafety = down ? exact - shown : shown - exact;
    if (towardSafety < -slack)
        return std::string(what) + " rounded toward danger: " + Hex(d.exact.value()) +
               " shown as " + Hex(d.shown.value());
    if (towardSafety > 0.1L + slack)
        return std::string(what) + " rounded by more than a tenth";
    return {};
}

} // namespace

std::string CheckMixCheck(std::string_view input) {
    const CalcInput in = SplitCalcInput(input);
    MixCheckTexts t = MixCheckDefaults(in.twin);
    Assign(in.lines, {&t.O2_Edit, &t.He_Edit, &t.pO2max_CB, &t.pO2min_CB, &t.p_baro_CB,
                      &t.Gastemp_Edit, &t.Fuelldruck_Edit});
    // The switch is inverted, so an input with a plain zero bit runs with the box ticked.
    t.O2narkChB = !in.switch1;
    const auto out = CalculateMixCheck(t, in.twin, in.sep);

    const auto problem = [&]() -> std::string {
        std::set<std::string_view> controls(std::begin(kMixCheckResultFields),
                                            std::end(kMixCheckResultFields));
        controls.insert("N2_Edit");
        // A failure: the first entry that does not read, or the temperature outside the
        // density engine; never a partial result.
        // A fill pressure of blanks is none, and is not read.
        const bool fillGiven = t.Fuelldruck_Edit.find_first_not_of(' ') != std::string::npos;
        const std::string noFill;
        std::string p = CheckOutcome(out,
                                     {{&t.O2_Edit},
                                      {&t.He_Edit},
                                      {&t.pO2max_CB},
                                      {&t.pO2min_CB},
                                      {&t.p_baro_CB},
                                      {&t.Gastemp_Edit, false, true},
                                      {fillGiven ? &t.Fuelldruck_Edit : &noFill, true}},
                                     in.sep, controls, false, MixCheckWarningText);
        // CheckOutcome turns down every OutOfRange, so p is already set here and this branch has
        // to come before p is returned. The failure is accepted only if it names Gastemp_Edit and
        // the temperature really lies outside the limits, which themselves still count as inside.
        if (out.failure && out.failure->kind == FailureKind::OutOfRange) {
            const double celsius = StoreDouble(ParseNumber(t.Gastemp_Edit, in.sep));
            if (out.failure->field != "Gastemp_Edit" ||
                (celsius >= gas::kMinCelsius && celsius <= gas::kMaxCelsius))
                return "OutOfRange for a temperature inside the engine's range";
            return out.shown.empty() ? std::string() : "a failure after writing";
        }
        // An empty p at this point means an accepted failure, and then nothing may have been
        // written. Otherwise the problem found by CheckOutcome is passed on.
        if (!p.empty() || out.failure)
            return p.empty() && !out.shown.empty() ? "a failure after writing" : p;
        if (out.shown.size() != controls.size())
            return "expected N2 and every result field written once";
        const MixCheckResult& r = out.values->check;
        // An impossible mix has no depths or densities to judge, so the checks end once the fields
        // have been counted.
        if (!r.mixValid)
            return {};
        const std::pair<const char*, const DensityDepth*> densityDepths[] = {
            {"the 5,2 g/l depth", &r.recommendedDensityDepth},
            {"the 6,2 g/l depth", &r.maximumDensityDepth}};
        for (const auto& [what, d] : densityDepths)
            if (d->kind == DensityDepthKind::Depth)
                if (std::string q = CheckRounded(what, d->depth, true); !q.empty())
                    return q;
        // The flag gives the safe direction. Depths that must not be exceeded round down; the
        // minimum depth and the equivalent depths round up, so that the shown figure never
        // flatters the mix.
        for (const auto& [what, d, down] :
             {std::tuple{"the maximum operating depth", &r.mod, true},
              std::tuple{"the minimum depth", &r.minDepth, false},
              std::tuple{"the narcotic depth", &r.endAtMod, false},
              std::tuple{"the depth as air at 30 m", &r.asAirAt30, true},
              std::tuple{"the depth as air at 40 m", &r.asAirAt40, true},
              std::tuple{"the equivalent air depth", &r.eadAtMod, false}})
            if (std::string q = CheckRounded(what, *d, down); !q.empty())
                return q;
        if (r.densityComputed) {
            // The shown density may exceed the exact one by up to a tenth but must not fall below
            // it. The negated form also catches a NaN.
            if (!(r.densityAtModShown >= r.densityAtMod &&
                  r.densityAtModShown - r.densityAtMod <= 0.1 + 1e-9))
                return "density not rounded up to the tenth";
            // Judging the rounded figure instead could lift a density just under a threshold into
            // the next level.
            if (r.densityLevel != gas::ClassifyDensity(r.densityAtMod))
                return "density level not judged on the exact value";
        }
        // The load per minute may only be rounded up and the remaining times only down. How far
        // they are rounded is not tested.
        if (r.cnsInTable &&
            !(r.cnsPerMinuteShown >= r.cnsPerMinute && r.minutesTo80Shown <= r.minutesTo80 &&
              r.minutesTo100Shown <= r.minutesTo100))
            return "a CNS figure rounded toward danger";
        return {};
    }();
    return WithInput(problem, in.twin, in.switch1, false, in.sep, out.shown);
}

} // namespace marivo::fuzz
