#include "cli/charclass.h"

#include <QChar>

#include <gtest/gtest.h>

namespace marivo::cli {
namespace {

// The WebAssembly build has no Qt and reads the generated table: for every code point it must
// give what Qt gives, or --sep would accept a separator there that it refuses here.
TEST(CharClass, TableAgreesWithQtForEveryCodePoint) {
    int differences = 0;
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if (TableClassOf(cp) != ClassOf(cp)) {
            if (++differences <= 10)
                ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(cp);
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(TableClassOf(0x110000), CharClass::Unprintable);
}

TEST(CharClass, PredicatesAnswerAsQChar) {
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        ASSERT_EQ(IsPrint(cp), QChar::isPrint(cp)) << std::hex << static_cast<unsigned>(cp);
        ASSERT_EQ(IsMark(cp), QChar::isMark(cp)) << std::hex << static_cast<unsigned>(cp);
        ASSERT_EQ(IsSpace(cp), QChar::isSpace(cp)) << std::hex << static_cast<unsigned>(cp);
    }
}

} // namespace
} // namespace marivo::cli
