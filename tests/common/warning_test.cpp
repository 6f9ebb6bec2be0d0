#include "common/failure.h"
#include "common/warning.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace marivo {
namespace {

TEST(FillIn, ReplacesEachPlaceholderAndKeepsTheRest) {
    EXPECT_EQ(FillIn("{gas}: {rise} bar, {rise} again", {{"gas", "O2"}, {"rise", "-13,8"}}),
              "O2: -13,8 bar, -13,8 again");
    // Braces that name nothing given, or never close, stay as written.
    EXPECT_EQ(FillIn("{other} {gas} {open", {{"gas", "He"}}), "{other} He {open");
    EXPECT_EQ(FillIn("", {{"gas", "He"}}), "");
}

TEST(FormatEntered, AsTypedUpToSixDecimals) {
    struct Case {
        Extended x;
        char32_t sep;
        const char* text;
    };
    for (const Case& c :
         {Case{-5, U',', "-5"}, Case{100.01_x, U',', "100,01"}, Case{101, U'.', "101"},
          Case{-0.5_x, U'.', "-0.5"}, Case{0.1234567_x, U',', "0,123457"},
          Case{1e20_x, U',', "1E20"}, Case{2.5_x, U'·', "2·5"}}) {
        EXPECT_EQ(FormatEntered(c.x, c.sep), c.text) << static_cast<double>(c.x);
    }
}

TEST(Shown, BoundsAsOneDecimalShowsThem) {
    // -0.04 shows as 0,0 and 100.04 as 100,0: on the bound, not beyond it.
    EXPECT_FALSE(ShownBelow(-0.04_x, 0));
    EXPECT_TRUE(ShownBelow(-0.05_x, 0));
    EXPECT_TRUE(ShownBelow(-13.8_x, 0));
    EXPECT_FALSE(ShownBelow(0, 0));
    EXPECT_FALSE(ShownAbove(100.04_x, 100));
    EXPECT_TRUE(ShownAbove(100.05_x, 100));
    EXPECT_FALSE(ShownAbove(99, 100));
}

TEST(WarningKindName, DistinctForScripts) {
    std::set<std::string> names;
    for (int k = 0; k <= static_cast<int>(WarningKind::NotComputed); ++k) {
        const std::string name = WarningKindName(static_cast<WarningKind>(k));
        EXPECT_FALSE(name.empty()) << k;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(WarningKind::NotComputed) + 1);
    EXPECT_STREQ(WarningKindName(WarningKind::NegativeStep), "NegativeStep");
}

TEST(Warning, NumberByName) {
    const Warning w{WarningKind::BleedDown, {}, {{"bleedTo", 2.5_x}, {"bleedToExact", 2.58_x}}};
    EXPECT_EQ(w.Number("bleedToExact"), 2.58_x);
    EXPECT_EQ(w.Number("missing"), 0);
}

TEST(OutsideModel, IsAFailureOfItsOwnKind) {
    const OutsideModel f("Modell");
    EXPECT_EQ(f.kind(), FailureKind::OutsideModel);
    EXPECT_STREQ(FailureKindName(f.kind()), "OutsideModel");
    EXPECT_EQ(ErrorBoxText(f.message()), "Modell.");
}

} // namespace
} // namespace marivo
