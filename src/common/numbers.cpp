#include "numbers.h"

#include "utf8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace marivo {

namespace {

// Significant digits kept while reading; further digits only mark the value as not exact.
// Texts of up to 19 digits without an exponent are therefore read exactly and rounded once.
constexpr std::size_t kKeptDigits = 40;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal digits and exponent of the text being read: value = digits x 10^exponent.
struct DecimalText {
    std::string digits;  // significant digits, no leading zeros
    bool sticky = false; // a non-zero digit was dropped beyond kKeptDigits
    long long exponent = 0;

    void AddIntegerDigit(char c) {
        if (digits.empty() && c == '0')
            return;
        if (digits.size() < kKeptDigits) {
            digits += c;
        } else {
            ++exponent;
            sticky = sticky || c != '0';
        }
    }
    void AddFractionDigit(char c) {
        if (digits.empty() && c == '0') {
            --exponent;
        } else if (digits.size() < kKeptDigits) {
            digits += c;
            --exponent;
        } else {
            sticky = sticky || c != '0';
        }
    }
};

// The correctly rounded extended value of `digits` x 10^exponent (sticky: one more non-zero
// digit follows); false where the value exceeds the extended range.
bool ToExtended(const DecimalText& d, long long exponent, Extended& out) {
    std::string text = d.digits;
    if (d.sticky) {
        text += '1';
        --exponent;
    }
    text += 'e';
    text += std::to_string(exponent);
    const auto res = FromChars(text.data(), text.data() + text.size(), out);
    if (res.ec == std::errc()) {
        return true;
    }
    // Out of range: either beyond the largest value or in the subnormal range.
    const long long magnitude = exponent + static_cast<long long>(text.find('e'));
    if (magnitude > 0)
        return false;
    Extended scaled = 0;
    std::string shifted = text.substr(0, text.find('e') + 1) + std::to_string(exponent + 400);
    const auto res2 = FromChars(shifted.data(), shifted.data() + shifted.size(), scaled);
    out = res2.ec == std::errc() ? scaled * 1e-400_x : Extended(0);
    return true;
}

} // namespace

Real ParseNumber(std::string_view text, DecimalSeparator sep) {
    const std::string sepText = utf8::Encode(sep);
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    DecimalText d;
    bool taken = false;
    for (; i < n && IsDigit(text[i]); ++i) {
        d.AddIntegerDigit(text[i]);
        taken = true;
    }
    if (text.substr(i, sepText.size()) == sepText) {
        i += sepText.size();
        taken = true;
        for (; i < n && IsDigit(text[i]); ++i)
            d.AddFractionDigit(text[i]);
    }
    if (!taken)
        throw NumberError(text);
    long long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negExp = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negExp = text[i] == '-';
            ++i;
        }
        for (; i < n && IsDigit(text[i]) && exponent < 500; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (negExp)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        throw NumberError(text);

    Extended value = 0;
    if (!d.digits.empty() && !ToExtended(d, d.exponent + exponent, value))
        throw NumberError(text);
    return negative ? -value : value;
}

std::string FormatFixed(Real x, int precision, int decimals, DecimalSeparator sep) {
    const int P = precision < 2 ? 2 : precision > 18 ? 18 : precision;
    const int D = decimals < 0 ? 0 : decimals > 18 ? 18 : decimals;
    const Extended v = x.value();

    // |x| as 0.d1 d2 ... d18 x 10^E.
    std::string digits;
    int E = 0;
    if (v != 0) {
        std::array<char, 64> buf{};
        const auto res = ToCharsScientific(buf.data(), buf.data() + buf.size(), Abs(v), 17);
        const std::string_view sci(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
        const std::size_t e = sci.find('e');
        digits += sci[0];
        digits += sci.substr(2, e - 2);
        int exp10 = 0;
        std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                        exp10);
        E = exp10 + 1;

        const int K = std::min(E + D, P);
        if (K < 0) {
            digits.clear();
        } else if (K < 18) {
            const bool up = digits[static_cast<std::size_t>(K)] >= '5';
            digits.resize(static_cast<std::size_t>(K));
            if (up) {
                int k = K - 1;
                while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') {
                    digits[static_cast<std::size_t>(k)] = '0';
                    --k;
                }
                if (k < 0) {
                    digits = "1";
                    ++E;
                } else {
                    ++digits[static_cast<std::size_t>(k)];
                }
            }
        }
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
    }

    const std::string sepText = utf8::Encode(sep);
    std::string out;
    if (digits.empty()) {
        out = "0";
        if (D > 0)
            out += sepText + std::string(static_cast<std::size_t>(D), '0');
        return out;
    }
    if (v < 0)
        out += '-';
    if (E > P) {
        out += digits[0];
        if (digits.size() > 1)
            out += sepText + digits.substr(1);
        out += 'E';
        out += std::to_string(E - 1);
        return out;
    }
    std::size_t next = 0; // next kept digit to write
    if (E <= 0) {
        out += '0';
    } else {
        for (int k = 0; k < E; ++k)
            out += next < digits.size() ? digits[next++] : '0';
    }
    if (D > 0) {
        out += sepText;
        int written = 0;
        for (; E < 0 && written < -E && written < D; ++written)
            out += '0';
        for (; written < D; ++written)
            out += next < digits.size() ? digits[next++] : '0';
    }
    return out;
}

std::string FormatOneDecimal(Real x, DecimalSeparator sep) {
    return FormatFixed(x, 18, 1, sep);
}

namespace {
// 2^63 is exact in the extended format; the signed 64-bit range is [-2^63, 2^63).
constexpr Extended kTwoPow63 = 9223372036854775808.0_x;

std::int64_t ToInt64(Extended integral) {
    if (!(integral >= -kTwoPow63 && integral < kTwoPow63))
        throw FloatFault(FaultKind::InvalidOperation);
    return static_cast<std::int64_t>(integral);
}
} // namespace

std::int64_t RoundToInteger(Real x) {
    return ToInt64(NearbyInt(x.value()));
}

std::int64_t TruncToInteger(Real x) {
    const Extended t = TruncExtended(x.value());
    // Through a double where that is exact: converting that costs no rounding-mode switch.
    if (Abs(t) < 0x1p53_x)
        return static_cast<std::int64_t>(static_cast<double>(t));
    return ToInt64(t);
}

std::string IntegerToText(std::int32_t n) {
    return std::to_string(n);
}

} // namespace marivo
