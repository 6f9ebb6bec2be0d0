/*
 * Turns a command's finished result into text and sends it out, either as one line of JSON or as
 * plain lines for a terminal. Print is the last step: it takes a filled Printout, has JsonLine
 * build the JSON where asked, picks the stream and derives the exit status from whether a failure
 * is set. Values travel as ready JSON text inside JsonField and are joined without further
 * escaping, so each must be built by one of the helpers here. Numbers take two routes: exact
 * hexadecimal floating-point text, or decimals that JSON readers accept as numbers.
 */
#include "report.h"

#include "common/utf8.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace marivo::cli {

namespace {

// The lowest `count` hex digits of `bits`, with or without the trailing zeros.
std::string HexDigits(std::uint64_t bits, int count, bool trimZeros) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = count - 1; i >= 0; --i)
        out += hex[(bits >> (4 * i)) & 0xF];
    // Zeros are cut from the right only, since they follow the hex point: 8000000000000 becomes 8.
    // All zeros leave an empty string, by which the callers know to drop the point too.
    while (trimZeros && !out.empty() && out.back() == '0')
        out.pop_back();
    return out;
}

std::string Exponent(long e) {
    return (e < 0 ? "p-" : "p+") + std::to_string(e < 0 ? -e : e);
}

#if MARIVO_EXTENDED_IN_SOFTWARE || MARIVO_OWN_DECIMAL_CONVERSIONS
// What std::to_chars(long double) writes on x86 with glibc: the fewest significant digits that
// read back as x, nearest to it, spelled fixed or scientific, whichever is shorter (fixed on a
// tie).
std::string ShortestText(SoftExtended x) {
    char buf[64];
    const bool negative = SignBit(x);
    std::string digits;
    long exponent = 0;
    // Needs a finite x, because the digits are taken up to the 'e'; JsonNumber turns NaN and
    // infinity away first. Precision 0 to 20 means 1 to 21 significant digits, and the first that
    // reads back wins.
    for (int precision = 0; precision <= 20; ++precision) {
        const char* end = SoftExtended::ToChars(buf, buf + sizeof buf, x, precision).ptr;
        const char* e = std::find(static_cast<const char*>(buf), end, 'e');
        digits.clear();
        for (const char* c = buf + (negative ? 1 : 0); c != e; ++c)
            if (*c != '.')
                digits += *c;
        // The digits without their point form a whole number, so the power of ten drops by the
        // precision: 364.7 gives 3647, exponent 2, precision 3, read back as 3647 x 10^-1.
        exponent = std::stol(std::string(e + 1, end));
        // Read back as from_chars would, but subnormals too.
        if (SoftExtended::FromDecimal(negative, digits, exponent - precision).value == x)
            break;
    }
    const long count = static_cast<long>(digits.size());
    std::string sci = negative ? "-" : "";
    sci += digits.substr(0, 1);
    if (count > 1)
        sci += "." + digits.substr(1);
    sci += (exponent < 0 ? "e-" : "e+") + std::string(std::abs(exponent) < 10 ? "0" : "") +
           std::to_string(std::abs(exponent));
    // The point goes before, after or inside the digits. 364.7 has more digits than the three
    // before its point and is split; 10000 is the digit 1 padded with four zeros.
    std::string fixed = negative ? "-" : "";
    if (exponent < 0)
        fixed += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    else if (exponent + 1 >= count)
        fixed += digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    else
        fixed += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                 digits.substr(static_cast<std::size_t>(exponent + 1));
    // 10000 ties with 1e+04 at five characters and stays fixed; 100000 is longer than 1e+05 and
    // goes scientific.
    return fixed.size() <= sci.size() ? fixed : sci;
}
#endif

} // namespace

// As glibc prints the x87 format: the leading hex digit holds the top four bits of the 64-bit
// significand, and subnormals keep the smallest normal exponent with leading zero digits.
std::string HexExtended(Extended x) {
    const ExtendedBits b = BitsOf(x);
    std::string out = (b.signExponent & 0x8000) != 0 ? "-" : "";
    const int biased = b.signExponent & 0x7FFF;
    const std::uint64_t bits = b.significand;
    // The format stores its leading 1 as an explicit bit, which infinity has set too; shifting it
    // out leaves only the fraction, zero for infinity alone.
    if (biased == 0x7FFF)
        return out + ((bits << 1) != 0 ? "nan" : "inf");
    if (bits == 0)
        return out + "0x0p+0";
    // The top hex digit stands for up to 15, not 1, hence the 3 less: 1.0 has biased exponent
    // 16383 and top digit 8, giving 0x8p-3. A biased exponent of 0 counts as 1, as subnormals
    // share that scale.
    const long exponent = (biased == 0 ? 1 : biased) - 16383 - 3; // x = bits x 2^(exponent - 60)
    out += "0x" + HexDigits(bits >> 60, 1, false);
    const std::string rest = HexDigits(bits & 0x0FFFFFFFFFFFFFFFull, 15, true);
    if (!rest.empty())
        out += "." + rest;
    return out + Exponent(exponent);
}

// glibc's %a: a leading 1, or for subnormals a leading 0 and the smallest normal exponent.
std::string HexDouble(double x) {
    // The sign bit is asked, not x < 0, so that negative zero keeps its sign.
    std::string out = std::signbit(x) ? "-" : "";
    if (std::isnan(x))
        return out + "nan";
    if (std::isinf(x))
        return out + "inf";
    if (x == 0.0)
        return out + "0x0p+0";
    const double a = std::fabs(x);
    std::uint64_t bits = 0;
    long exponent = -1022;
    if (a < DBL_MIN) {
        // Zero has already returned, so this is a true subnormal. Scaling by a power of two is
        // exact: the smallest one gives bits = 1 and prints as 0x0.0000000000001p-1022.
        bits = static_cast<std::uint64_t>(std::ldexp(a, 1074)); // a = bits x 2^-1074
        out += "0x0";
    } else {
        int e = 0;
        // For 1.5, frexp gives 0.75 and e = 1; the scaled value is 0x18000000000000, whose low 52
        // bits print as 8 after trimming: 0x1.8p+0. The mask below drops the leading 1 already
        // written.
        bits = static_cast<std::uint64_t>(std::ldexp(std::frexp(a, &e), 53)); // [0.5, 1)
        exponent = e - 1;
        out += "0x1";
    }
    const std::string rest = HexDigits(bits & 0xFFFFFFFFFFFFFull, 13, true);
    if (!rest.empty())
        out += "." + rest;
    return out + Exponent(exponent);
}

std::string JsonString(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const utf8::Sequence s = utf8::Scan(text, i);
        if (!s.valid) {
            out += "\xEF\xBF\xBD"; // U+FFFD
            i += s.bytes;
            continue;
        }
        std::size_t next = i;
        const char32_t cp = utf8::Decode(text, next);
        switch (cp) {
        case U'"':
            out += "\\\"";
            break;
        case U'\\':
            out += "\\\\";
            break;
        case U'\n':
            out += "\\n";
            break;
        case U'\t':
            out += "\\t";
            break;
        case U'\r':
            out += "\\r";
            break;
        default:
            // JSON needs the C0 controls escaped; DEL, the C1 controls and the line and
            // paragraph separators are escaped too, so that no reader or terminal trips on them.
            if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029) {
                out += "\\u";
                for (int shift = 12; shift >= 0; shift -= 4)
                    out += hex[(cp >> shift) & 0xF];
            } else {
                out.append(text.substr(i, s.bytes));
            }
        }
        i += s.bytes;
    }
    return out + "\"";
}

std::string JsonObject(const std::vector<JsonField>& members) {
    std::string out = "{";
    for (std::size_t i = 0; i < members.size(); ++i)
        out += (i ? ", " : "") + JsonString(members[i].name) + ": " + members[i].json;
    return out + "}";
}

std::string JsonArray(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? ", " : "") + items[i];
    return out + "]";
}

void WriteText(std::FILE* to, std::string_view text) {
    const std::string valid = utf8::ReplaceInvalid(text);
    std::fwrite(valid.data(), 1, valid.size(), to);
}

// The scan runs to the end instead of stopping at a match, so a later write replaces an earlier
// one, even with an empty text.
std::string Shown(const std::vector<ControlWrite>& shown, const std::string& control) {
    std::string text;
    for (const auto& w : shown)
        if (w.control == control)
            text = w.text;
    return text;
}

std::string AlignedLines(const std::vector<PlainLine>& lines) {
    std::size_t width = 0;
    std::size_t valueWidth = 0;
    for (const auto& l : lines) {
        // Widths count characters, not bytes, or a caption with a degree sign would be padded one
        // column short.
        width = std::max(width, utf8::Length(l.caption));
        valueWidth = std::max(valueWidth, utf8::Length(l.value));
    }
    std::string out;
    for (const auto& l : lines) {
        std::string line = l.caption + std::string(width - utf8::Length(l.caption) + 2, ' ') +
                           std::string(valueWidth - utf8::Length(l.value), ' ') + l.value;
        if (!l.unit.empty())
            line += " " + l.unit;
        // A line with neither value nor unit would otherwise end in padding.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + "\n";
    }
    return out;
}

std::string ShownJson(const std::vector<ControlWrite>& shown) {
    std::vector<JsonField> controls;
    // The first write fixes the place, Shown supplies the last text: a=1, b=2, a=3 gives a "3",
    // then b "2".
    for (const auto& w : shown)
        if (std::none_of(controls.begin(), controls.end(),
                         [&](const JsonField& c) { return c.name == w.control; }))
            controls.push_back(TextField(w.control, Shown(shown, w.control)));
    return JsonObject(controls);
}

// to_chars writes as the C locale does, never with the user's decimal comma.
std::string JsonNumber(Extended x) {
    // JSON has no spelling for NaN or infinity.
    if (IsNan(x) || IsInf(x))
        return "null";
#if MARIVO_EXTENDED_IN_SOFTWARE
    return ShortestText(x);
#elif MARIVO_OWN_DECIMAL_CONVERSIONS
    return ShortestText(ToSoft(x));
#else
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, x).ptr;
    return std::string(buf, end);
#endif
}

std::string JsonDouble(double x) {
    if (!std::isfinite(x))
        return "null";
    char buf[64];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    // 17 significant digits identify any double, at the price of longer text: 0.1 prints as
    // 0.10000000000000001.
    const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 17).ptr;
    return std::string(buf, end);
#else
    // A C++ library without floating-point to_chars (emscripten's): the same text, as the
    // program never leaves the C locale.
    const int n = std::snprintf(buf, sizeof buf, "%.17g", x);
    return std::string(buf, static_cast<std::size_t>(n));
#endif
}

// A CalcFailure from the conversion costs only this member its value; the rest of the record is
// still printed.
JsonField ConvertedField(std::string name, Quantity q, UnitSystem units, Real metric) {
    try {
        return ExtendedField(std::move(name), FromMetric(q, units, metric));
    } catch (const CalcFailure&) {
        return {std::move(name), "null"};
    }
}

std::string JsonLine(const Printout& p, const CommonOptions& opts) {
    std::string error = "null";
    if (p.failure) {
        std::vector<JsonField> members{TextField("kind", FailureKindName(p.failure->kind)),
                                       TextField("message", ErrorBoxText(p.failure->message))};
        if (!p.failure->field.empty())
            members.push_back(TextField("field", p.failure->field));
        error = JsonObject(members);
    }
    std::vector<std::string> warnings;
    for (const Warning& w : p.warnings) {
        // An empty warningText must not be called, as an empty std::function throws; the message
        // is then an empty string.
        std::vector<JsonField> members{
            TextField("kind", WarningKindName(w.kind)),
            TextField("message", p.warningText ? p.warningText(w) : std::string()),
            TextField("subject", w.subject)};
        for (const WarningNumber& n : w.numbers)
            members.push_back({n.name, JsonNumber(n.value)});
        warnings.push_back(JsonObject(members));
    }
    std::vector<JsonField> members{{"shown", ShownJson(p.shown)}};
    // On a failure "values" stays as an empty object, even if p.values was filled, whereas
    // top-level members are left out altogether.
    if (!p.valuesAtTop)
        members.push_back({"values", JsonObject(p.failure ? std::vector<JsonField>{} : p.values)});
    else if (!p.failure)
        members.insert(members.end(), p.values.begin(), p.values.end());
    members.push_back({"extra", JsonObject(p.extra)});
    members.push_back({"error", error});
    members.push_back({"warnings", JsonArray(warnings)});
    members.push_back(
        {"units", JsonString(opts.units == UnitSystem::Metric ? "metric" : "imperial")});
    return JsonObject(members);
}

int Print(const CommonOptions& opts, const Printout& p) {
    if (opts.json) {
        // A failure goes to stdout too in this form, inside "error"; only the status differs.
        WriteText(stdout, JsonLine(p, opts) + "\n");
        return p.failure ? 1 : 0;
    }
    std::string warnings;
    for (const Warning& w : p.warnings)
        warnings += "warning: " + (p.warningText ? p.warningText(w) : std::string()) + "\n";
    if (p.failure) {
        WriteText(stderr, ErrorBoxText(p.failure->message) + "\n" + warnings);
        return 1;
    }
    // The warnings follow directly, so p.plain must end with a line break, as the text from
    // AlignedLines does.
    WriteText(stdout, p.plain + warnings);
    return 0;
}

} // namespace marivo::cli
