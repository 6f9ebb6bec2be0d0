#pragma once

namespace marivo::cli {

// What marivo-calc needs to know of a character's Unicode general category.
enum class CharClass : unsigned char {
    Other,   // letters, symbols, punctuation but dashes
    Control, // Cc
    NoPrint, // Cf, Cs, Co, Cn: format, surrogate, private use, unassigned
    Blank,   // Zs, Zl, Zp
    Mark,    // Mn, Mc, Me
    Digit,   // Nd, Nl, No
    Dash,    // Pd
};

// The class of `cp` after Unicode 14.0, as Qt 6.4's QChar::category gives it (a test compares
// every code point), for builds of marivo-calc without Qt; beyond U+10FFFF NoPrint.
CharClass ClassOf(char32_t cp);

inline bool IsPrintable(CharClass c) {
    return c != CharClass::Control && c != CharClass::NoPrint;
}

} // namespace marivo::cli
