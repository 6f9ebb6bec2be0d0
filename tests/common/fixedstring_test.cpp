#include "common/fixedstring.h"

#include <gtest/gtest.h>

namespace marivo {
namespace {

TEST(FixedString, AssignCutsToCapacity) {
    FixedString<11> s = "Nitrox12345678901"; // 17 characters
    EXPECT_EQ(s, "Nitrox12345");
    EXPECT_EQ(s.length(), 11u);
    s += "more";
    EXPECT_EQ(s, "Nitrox12345");
}

TEST(FixedString, AppendKeepsWhatFits) {
    FixedString<8> s = "Luft";
    s += "Sauerstoff";
    EXPECT_EQ(s, "LuftSaue");
    s = "";
    EXPECT_TRUE(s.empty());
}

TEST(FixedString, CountsCharactersNotBytes) {
    FixedString<4> s = "Füllgas";
    EXPECT_EQ(s, "Füll");
    EXPECT_EQ(s.length(), 4u);
    EXPECT_EQ(s.str().size(), 5u);
}

// Invalid UTF-8 is cut at the capacity as well: a stray continuation byte or a lead byte
// without its continuation bytes counts as one character, as utf8::Length counts it.
TEST(FixedString, InvalidBytesAreCutAtTheCapacity) {
    struct Case {
        const char* text;
        const char* kept;
        std::size_t length;
    };
    for (const Case& c : {
             Case{"\x80\x80\x80\x80\x80\x80\x80\x80", "\x80\x80", 2},
             Case{"a\x80\x80\x80\x80\x80\x80\x80", "a\x80", 2},
             Case{"\xC3\xBC\xBC\xBC\xBC", "\xC3\xBC\xBC", 2}, // "ü" and one stray byte
             Case{"\xE2\x82\xAC\xAC\xAC", "\xE2\x82\xAC\xAC", 2},
             Case{"\xC3xyz", "\xC3x", 2}, // a lead byte cut short
             Case{"\xFF\xFE\xFD", "\xFF\xFE", 2},
         }) {
        const FixedString<2> s = c.text;
        EXPECT_EQ(s.str(), c.kept) << c.text;
        EXPECT_EQ(s.length(), c.length) << c.text;
    }

    // Appending stays within the capacity whatever the bytes.
    FixedString<2> s = "\xC3";
    for (int i = 0; i < 8; ++i)
        s += "\xBC";
    EXPECT_EQ(s.str(), "\xC3\xBC\xBC");
    EXPECT_EQ(s.length(), 2u);
}

TEST(FixedString, EqualityIsExact) {
    EXPECT_EQ(FixedString<20>("Luft"), FixedString<20>("Luft"));
    EXPECT_FALSE(FixedString<20>("Luft") == FixedString<20>("luft"));
    EXPECT_FALSE(FixedString<20>("Luft") == FixedString<20>("Luft "));
    EXPECT_EQ(FixedString<40>(FixedString<4>("Heliair")), "Heli");
}

} // namespace
} // namespace marivo
