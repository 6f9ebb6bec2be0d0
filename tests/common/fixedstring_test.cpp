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

TEST(FixedString, EqualityIsExact) {
    EXPECT_EQ(FixedString<20>("Luft"), FixedString<20>("Luft"));
    EXPECT_FALSE(FixedString<20>("Luft") == FixedString<20>("luft"));
    EXPECT_FALSE(FixedString<20>("Luft") == FixedString<20>("Luft "));
    EXPECT_EQ(FixedString<40>(FixedString<4>("Heliair")), "Heli");
}

} // namespace
} // namespace marivo
