#include "cli/charclass.h"

#include <QChar>

#include <gtest/gtest.h>

namespace marivo::cli {
namespace {

// The table stands in for Qt where marivo-calc is built without it: every code point must be
// classed as QChar classes it, for the separator check and the message's escapes alike.
TEST(CharClass, MatchesQtForEveryCodePoint) {
    int differences = 0;
    for (char32_t cp = 0; cp <= 0x110000 && differences < 10; ++cp) {
        const CharClass c = ClassOf(cp);
        CharClass qt = CharClass::Other;
        switch (QChar::category(cp)) {
        case QChar::Other_Control:
            qt = CharClass::Control;
            break;
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
            qt = CharClass::NoPrint;
            break;
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            qt = CharClass::Blank;
            break;
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            qt = CharClass::Mark;
            break;
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
            qt = CharClass::Digit;
            break;
        case QChar::Punctuation_Dash:
            qt = CharClass::Dash;
            break;
        default:
            break;
        }
        const bool same =
            c == qt && IsPrintable(c) == QChar::isPrint(cp) &&
            (c == CharClass::Mark) == QChar::isMark(cp) &&
            (c == CharClass::Blank || (cp >= 9 && cp <= 13) || cp == 0x85) == QChar::isSpace(cp);
        if (!same) {
            ++differences;
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(cp);
        }
    }
}

} // namespace
} // namespace marivo::cli
