#include "charclass.h"

#include <algorithm>
#include <iterator>

#if MARIVO_CLI_QT
#include <QChar>
#endif

namespace marivo::cli {

namespace {

struct Run {
    char32_t first;
    CharClass cls;
};

using C = CharClass;
constexpr Run kRuns[] = {
#include "charclasstable.inc"
};

} // namespace

CharClass TableClassOf(char32_t cp) {
    if (cp > 0x10FFFF)
        return CharClass::Unprintable;
    const Run* next = std::upper_bound(std::begin(kRuns), std::end(kRuns), cp,
                                       [](char32_t c, const Run& r) { return c < r.first; });
    return std::prev(next)->cls;
}

#if MARIVO_CLI_QT
CharClass ClassOf(char32_t cp) {
    switch (QChar::category(cp)) {
    case QChar::Other_Control:
        return CharClass::Control;
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return CharClass::Unprintable;
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return CharClass::Blank;
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return CharClass::Mark;
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return CharClass::Digit;
    case QChar::Punctuation_Dash:
        return CharClass::Dash;
    default:
        return CharClass::Other;
    }
}
#else
CharClass ClassOf(char32_t cp) {
    return TableClassOf(cp);
}
#endif

bool IsPrint(char32_t cp) {
    const CharClass c = ClassOf(cp);
    return c != CharClass::Control && c != CharClass::Unprintable;
}

bool IsMark(char32_t cp) {
    return ClassOf(cp) == CharClass::Mark;
}

bool IsSpace(char32_t cp) {
    return cp == U' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0 ||
           ClassOf(cp) == CharClass::Blank;
}

} // namespace marivo::cli
