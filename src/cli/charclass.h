#pragma once

namespace marivo::cli {

// What the --sep check needs of a character's Unicode general category.
enum class CharClass {
    Control,     // Cc
    Unprintable, // Cf, Cs, Co, Cn
    Blank,       // Zs, Zl, Zp
    Mark,        // Mn, Mc, Me
    Digit,       // Nd, Nl, No
    Dash,        // Pd
    Other,
};

// Qt's answer where marivo-calc links Qt, the table's otherwise; the two agree for every
// code point (tests/cli).
CharClass ClassOf(char32_t cp);
// From the generated table alone (charclasstable.inc).
CharClass TableClassOf(char32_t cp);

// As QChar::isPrint, isMark and isSpace answer.
bool IsPrint(char32_t cp);
bool IsMark(char32_t cp);
bool IsSpace(char32_t cp);

} // namespace marivo::cli
