#include "report.h"

#include "common/utf8.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace marivo::cli {

namespace {

std::string HexDigits(std::uint64_t bits, int count) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = count - 1; i >= 0; --i)
        out += hex[(bits >> (4 * i)) & 0xF];
    while (!out.empty() && out.back() == '0')
        out.pop_back();
    return out;
}

std::string Exponent(long e) {
    return (e < 0 ? "p-" : "p+") + std::to_string(e < 0 ? -e : e);
}

} // namespace

// Like glibc: the leading hex digit holds the top four bits of the 64-bit significand, a
// subnormal's significand taken normalised.
std::string HexExtended(Extended x) {
    const ExtendedBits b = BitsOf(x);
    std::string out = (b.signExponent & 0x8000) != 0 ? "-" : "";
    std::uint64_t bits = b.significand;
    if (bits == 0)
        return out + "0x0p+0";
    const int biased = b.signExponent & 0x7FFF;
    const int lz = std::countl_zero(bits);
    bits <<= lz;
    const long e = (biased == 0 ? 1 : biased) - 16383 - lz; // x = bits x 2^(e - 63)
    out += "0x";
    out += HexDigits(bits >> 60, 1);
    const std::string rest = HexDigits(bits & 0x0FFFFFFFFFFFFFFFull, 15);
    if (!rest.empty())
        out += "." + rest;
    return out + Exponent(e - 3);
}

std::string HexDouble(double x) {
    std::string out = std::signbit(x) ? "-" : "";
    if (x == 0.0)
        return out + "0x0p+0";
    int e = 0;
    const double m = std::frexp(std::fabs(x), &e); // [0.5, 1)
    const auto bits = static_cast<std::uint64_t>(std::ldexp(m, 53));
    out += "0x1";
    const std::string rest = HexDigits(bits & 0xFFFFFFFFFFFFFull, 13);
    if (!rest.empty())
        out += "." + rest;
    return out + Exponent(e - 1);
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (c < 0x20) {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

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
        width = std::max(width, utf8::Length(l.caption));
        valueWidth = std::max(valueWidth, utf8::Length(l.value));
    }
    std::string out;
    for (const auto& l : lines) {
        std::string line = l.caption + std::string(width - utf8::Length(l.caption) + 2, ' ') +
                           std::string(valueWidth - utf8::Length(l.value), ' ') + l.value;
        if (!l.unit.empty())
            line += " " + l.unit;
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + "\n";
    }
    return out;
}

int PrintJson(const std::vector<ControlWrite>& shown, const std::vector<JsonField>* values,
              const std::optional<FailureInfo>& failure) {
    // "shown": each control once, in the order first written, holding its final text.
    std::vector<std::string> order;
    for (const auto& w : shown)
        if (std::find(order.begin(), order.end(), w.control) == order.end())
            order.push_back(w.control);
    std::string out = "{\"shown\": {";
    for (std::size_t i = 0; i < order.size(); ++i)
        out += (i ? ", " : "") + JsonString(order[i]) + ": " + JsonString(Shown(shown, order[i]));
    out += "}, \"values\": {";
    if (!failure && values)
        for (std::size_t i = 0; i < values->size(); ++i)
            out += (i ? ", " : "") + JsonString((*values)[i].name) + ": " + (*values)[i].json;
    out += "}, \"error\": ";
    if (failure)
        out += "{\"kind\": " + JsonString(FailureKindName(failure->kind)) +
               ", \"message\": " + JsonString(ErrorBoxText(failure->message)) + "}";
    else
        out += "null";
    out += "}\n";
    std::fputs(out.c_str(), stdout);
    return failure ? 1 : 0;
}

} // namespace marivo::cli
