#include "common/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace marivo::utf8 {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// The boundaries of the well-formed sequences: each ill-formed case lies just past one.
TEST(Utf8, ValidityFollowsTheWellFormedSequences) {
    struct Case {
        const char* bytes;
        bool valid;
    };
    for (const Case& c : {
             Case{"", true},
             Case{"Auff\xC3\xBCllgas", true},
             Case{"\x7F", true},
             Case{"\xC2\x80", true},
             Case{"\xDF\xBF", true},
             Case{"\xE0\xA0\x80", true},
             Case{"\xED\x9F\xBF", true},      // U+D7FF, below the surrogates
             Case{"\xEE\x80\x80", true},      // U+E000, above them
             Case{"\xEF\xBF\xBF", true},      // U+FFFF
             Case{"\xF0\x90\x80\x80", true},  // U+10000
             Case{"\xF4\x8F\xBF\xBF", true},  // U+10FFFF
             Case{"\x80", false},             // continuation byte without a lead
             Case{"\xC0\xAC", false},         // overlong ','
             Case{"\xC1\xBF", false},         // overlong
             Case{"\xE0\x9F\xBF", false},     // overlong
             Case{"\xF0\x8F\xBF\xBF", false}, // overlong
             Case{"\xED\xA0\x80", false},     // U+D800, a surrogate
             Case{"\xF4\x90\x80\x80", false}, // above U+10FFFF
             Case{"\xF5\x80\x80\x80", false}, // no such lead byte
             Case{"\xFF", false},             //
             Case{"\xC3", false},             // cut short at the end
             Case{"\xE2\x82", false},         //
             Case{"\xE2\x82x", false},        // cut short by an ASCII byte
             Case{"\xC3\xBC\xBC", false},     // one continuation byte too many
         }) {
        EXPECT_EQ(IsValid(c.bytes), c.valid) << testing::PrintToString(std::string(c.bytes));
        EXPECT_EQ(ReplaceInvalid(c.bytes) == c.bytes, c.valid);
        EXPECT_TRUE(IsValid(ReplaceInvalid(c.bytes)));
    }
}

// One U+FFFD per maximal subpart: the example of the Unicode Standard, section 3.9
// (U+FFFD substitution of maximal subparts).
TEST(Utf8, ReplacesEachMaximalSubpartOnce) {
    const std::string r = kReplacement;
    EXPECT_EQ(ReplaceInvalid("\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64"),
              "a" + r + r + r + "b" + r + "c" + r + r + "d");
    EXPECT_EQ(ReplaceInvalid("'\xFF\x01'"), "'" + r + "\x01'");
    EXPECT_EQ(ReplaceInvalid("\xED\xA0\x80"), r + r + r); // a surrogate: no valid prefix
    EXPECT_EQ(ReplaceInvalid("\xF0\x9F\x98"), r);         // a cut four-byte sequence
}

// Counting and cutting step through a text the way Decode does, so that they agree on any
// bytes; on valid text a character is a code point.
TEST(Utf8, CountingCuttingAndDecodingAgree) {
    struct Case {
        const char* bytes;
        std::size_t length;
        char32_t first;
    };
    for (const Case& c : {
             Case{"F\xC3\xBCllgas", 7, U'F'},
             Case{"\xE2\x82\xAC", 1, U'\u20AC'},
             Case{"\xF0\x9D\x84\x9E!", 2, U'\U0001D11E'},
             Case{"\x80\x80\x80", 3, 0x80},
             Case{"\xC3\xBC\xBC", 2, U'\u00FC'},
             Case{"\xC3x", 2, 0x03},
             Case{"\xFF\xFE", 2, 0x07},
         }) {
        const std::string text = c.bytes;
        EXPECT_EQ(Length(text), c.length) << testing::PrintToString(text);
        EXPECT_EQ(PrefixBytes(text, c.length), text.size());
        std::size_t pos = 0;
        EXPECT_EQ(Decode(text, pos), c.first);
        EXPECT_EQ(pos, PrefixBytes(text, 1));
        std::size_t decoded = 0;
        for (pos = 0; pos < text.size(); ++decoded)
            Decode(text, pos);
        EXPECT_EQ(decoded, c.length);
    }
}

} // namespace
} // namespace marivo::utf8
