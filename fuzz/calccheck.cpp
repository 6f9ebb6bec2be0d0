#include "calccheck.h"

#include "common/utf8.h"

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace marivo::fuzz {

std::string Quote(std::string_view text) {
    std::string out = "\"";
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
    const ExtendedBits b = BitsOf(x);
    const int biased = b.signExponent & 0x7FFF;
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
    if (w == 0 || std::isinf(w))
        return w == 0 ? Extended(std::signbit(w) ? -0.0 : 0.0)
                      : std::numeric_limits<Extended>::infinity();
    int e = 0;
    const long double m = std::frexp(std::fabs(w), &e); // [0.5, 1)
    if (e < -16381)
        return std::nullopt;
    const long double scaled = std::ldexp(m, 64);
    const long double whole = std::trunc(scaled);
    const long double rest = scaled - whole;
    if (rest == 0.5L)
        return std::nullopt;
    Extended r = static_cast<std::uint64_t>(whole);
    if (rest > 0.5L)
        r = r + 1;
    r = Ldexp(r, e - 64);
    return std::signbit(w) ? -r : r;
#endif
}

std::string Hex(Extended x) {
    char buf[64];
    const ExtendedBits b = BitsOf(x);
    std::snprintf(buf, sizeof buf, "%04X:%016llX", static_cast<unsigned>(b.signExponent),
                  static_cast<unsigned long long>(b.significand));
    return buf;
}

char32_t TakeSeparator(std::string_view input, std::size_t& pos) {
    return pos < input.size() ? utf8::Decode(input, pos) : U',';
}

std::string NumberErrorMessage(std::string_view text) {
    return "'" + std::string(text) + "' ist kein gültiger Gleitkommawert";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool Rejects(std::string_view text, DecimalSeparator sep) {
    try {
        ParseNumber(text, sep);
        return false;
    } catch (const NumberError&) {
        return true;
    }
}

CalcInput SplitCalcInput(std::string_view input) {
    CalcInput in;
    const std::size_t headerEnd = std::min(input.find('\n'), input.size());
    const std::string_view header = input.substr(0, headerEnd);
    if (!header.empty()) {
        const auto switches = static_cast<unsigned char>(header[0]);
        in.twin = switches & 1u ? Twin::English : Twin::German;
        in.switch1 = (switches & 2u) != 0;
        in.switch2 = (switches & 4u) != 0;
        std::size_t pos = 1;
        in.sep = TakeSeparator(header, pos);
    }
    std::size_t pos = headerEnd + 1;
    while (pos <= input.size()) {
        const std::size_t end = std::min(input.find('\n', pos), input.size());
        if (end == input.size() && pos == end)
            break; // a final newline starts no further line
        in.lines.emplace_back(input.substr(pos, end - pos));
        pos = end + 1;
    }
    return in;
}

void Assign(const std::vector<std::string>& lines, std::initializer_list<std::string*> entries) {
    std::size_t i = 0;
    for (std::string* entry : entries) {
        if (i < lines.size())
            *entry = lines[i];
        ++i;
    }
}

std::string Describe(const std::vector<ControlWrite>& shown) {
    std::string s;
    for (const auto& w : shown)
        s += " " + w.control + "=" + Quote(w.text);
    return s;
}

std::string CheckReadable(const std::vector<ControlWrite>& shown,
                          const std::set<std::string_view>& numberFields, DecimalSeparator sep) {
    for (const auto& w : shown) {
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

bool SameBits(Real a, Real b) {
    const ExtendedBits x = BitsOf(a.value()), y = BitsOf(b.value());
    return x.signExponent == y.signExponent && x.significand == y.significand;
}

std::string WithInput(const std::string& problem, Twin twin, bool sw1, bool sw2,
                      DecimalSeparator sep, const std::vector<ControlWrite>& shown) {
    if (problem.empty())
        return problem;
    return problem + " [twin " + (twin == Twin::German ? "German" : "English") + ", switches " +
           std::to_string(sw1) + std::to_string(sw2) + ", " + CodePoint(sep) +
           "; shown:" + Describe(shown) + "]";
}

} // namespace marivo::fuzz
