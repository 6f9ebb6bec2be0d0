#include "args.h"

#include "charclass.h"
#include "common/utf8.h"

#if MARIVO_CLI_WITH_QT
#include <QLocale>
#elif defined(__EMSCRIPTEN__)
// SystemDecimalSeparator comes from nodehost.cpp.
#elif defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

#include <algorithm>
#include <cstdio>

namespace marivo::cli {

namespace {

// Characters that read as a plus or minus sign besides the dashes.
constexpr char32_t kSigns[] = {U'+',      U'\u00B1', U'\u207A', U'\u207B', U'\u208A', U'\u208B',
                               U'\u2212', U'\u2213', U'\uFB29', U'\uFE62', U'\uFF0B'};

// Why `cp` cannot separate the decimals, or null. ParseNumber skips blanks around a number,
// reads a sign before it and before its exponent, and an E or e as the exponent; a separator
// like one of these makes texts ambiguous and results misread (with "--sep 5", 364,7 bar was
// printed as 36457). What cannot be seen, or joins the digit before it, misleads as much.
const char* Unfit(char32_t cp) {
    switch (ClassOf(cp)) {
    case CharClass::Control:
        return "a control character";
    case CharClass::NoPrint:
        return "no printable character";
    case CharClass::Blank:
        return "a blank";
    case CharClass::Mark:
        return "a combining mark";
    case CharClass::Digit:
        return "a digit";
    case CharClass::Dash:
        return "a sign";
    case CharClass::Other:
        break;
    }
    if (std::find(std::begin(kSigns), std::end(kSigns), cp) != std::end(kSigns))
        return "a sign";
    if (cp == U'e' || cp == U'E')
        return "an exponent letter";
    return nullptr;
}

// The option's text for the message: printable characters as they are, anything else as its
// code or its bytes, so that the message itself stays readable.
std::string Visible(std::string_view text) {
    std::string out;
    char buf[16];
    for (std::size_t i = 0; i < text.size();) {
        const utf8::Sequence s = utf8::Scan(text, i);
        if (!s.valid) {
            for (std::size_t k = 0; k < s.bytes; ++k) {
                std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(text[i + k]));
                out += buf;
            }
        } else {
            std::size_t next = i;
            const char32_t cp = utf8::Decode(text, next);
            const CharClass c = ClassOf(cp);
            if (!IsPrintable(c) || c == CharClass::Mark || (cp != U' ' && c == CharClass::Blank)) {
                std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
                out += buf;
            } else {
                out.append(text.substr(i, s.bytes));
            }
        }
        i += s.bytes;
    }
    return out;
}

} // namespace

DecimalSeparator SeparatorFromOption(std::string_view text) {
    const char* why = nullptr;
    char32_t cp = 0;
    if (text.empty()) {
        why = "empty";
    } else if (!utf8::IsValid(text)) {
        why = "no valid UTF-8";
    } else if (utf8::Length(text) != 1) {
        why = "more than one character";
    } else {
        std::size_t pos = 0;
        cp = utf8::Decode(text, pos);
        why = Unfit(cp);
    }
    if (why)
        throw UsageError("option '--sep' takes one printable character that is no digit, sign, "
                         "blank or exponent letter (e, E): '" +
                         Visible(text) + "' is " + why);
    return cp;
}

#if MARIVO_CLI_WITH_QT
// Qt reads LC_ALL, LC_NUMERIC and LANG in that order and knows every locale's separator
// without the C library's locales being installed: the same answer the program gets.
DecimalSeparator SystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    const auto ucs4 = point.toUcs4();
    return ucs4.isEmpty() ? U'.' : static_cast<DecimalSeparator>(ucs4.front());
}
#elif defined(__EMSCRIPTEN__)
#elif defined(_WIN32)
// The user's regional settings, where Qt on Windows reads them too.
DecimalSeparator SystemDecimalSeparator() {
    wchar_t point[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, 8) < 2)
        return U'.';
    if (point[0] >= 0xD800 && point[0] < 0xDC00 && point[1] >= 0xDC00 && point[1] < 0xE000)
        return 0x10000 + ((static_cast<char32_t>(point[0]) - 0xD800) << 10) +
               (static_cast<char32_t>(point[1]) - 0xDC00);
    return static_cast<DecimalSeparator>(point[0]);
}
#else
// Without Qt the C library's locale of LC_ALL, LC_NUMERIC and LANG answers, where it is
// installed; a point otherwise.
DecimalSeparator SystemDecimalSeparator() {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return U'.';
    const std::string point = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    std::size_t pos = 0;
    return utf8::IsValid(point) && utf8::Length(point) == 1 ? utf8::Decode(point, pos) : U'.';
}
#endif

} // namespace marivo::cli
