#include "bestmix/bestmixwarnings.h"

#include "bestmix/bestmixcalc.h"

#include <gtest/gtest.h>

namespace marivo {
namespace {

using Lines = std::vector<std::string>;

BestMixTexts With(void (*change)(BestMixTexts&)) {
    BestMixTexts t = BestMixDefaults(Twin::German);
    change(t);
    return t;
}

Lines WarningLines(const std::vector<Warning>& warnings, Twin twin) {
    Lines lines;
    for (const Warning& w : warnings)
        lines.push_back(BestMixWarningText(w, twin, U','));
    return lines;
}

TEST(BestMixWarnings, LinesInBothTwins) {
    struct Case {
        const char* name;
        BestMixTexts texts;
        Lines german;
        Lines english;
    };
    const Case cases[] = {
        {"Defaults", BestMixDefaults(Twin::German), {}, {}},
        // A maximum N2 depth above the surface asks for negative nitrogen; -0.04 % shows as
        // 0,0 and is none.
        {"NitrogenShownAsZero", With([](BestMixTexts& t) { t.maxN2Tiefe_CB = "-10,03"; }), {}, {}},
        {"NitrogenShownNegative",
         With([](BestMixTexts& t) { t.maxN2Tiefe_CB = "-10,05"; }),
         {"Das empfohlene Gemisch hätte -0,1 % N2 – ein Anteil außerhalb von 0 bis 100 % lässt "
          "sich nicht mischen."},
         {"The recommended mix would have -0,1 % N2 – a share outside 0 to 100 % cannot be "
          "blended."}},
        {"HeliumAbove100",
         With([](BestMixTexts& t) { t.maxN2Tiefe_CB = "-50"; }),
         {"Das empfohlene Gemisch hätte -52,7 % N2 – ein Anteil außerhalb von 0 bis 100 % lässt "
          "sich nicht mischen.",
          "Das empfohlene Gemisch hätte 126,1 % He – ein Anteil außerhalb von 0 bis 100 % lässt "
          "sich nicht mischen."},
         {"The recommended mix would have -52,7 % N2 – a share outside 0 to 100 % cannot be "
          "blended.",
          "The recommended mix would have 126,1 % He – a share outside 0 to 100 % cannot be "
          "blended."}},
        // 5 m with 1.6 bar: pure oxygen, its N2 share 0.03 %; 100 % is no share beyond 100.
        {"PureOxygen", With([](BestMixTexts& t) { t.T_max_edit = "5"; }), {}, {}},
        {"NegativeOxygen",
         With([](BestMixTexts& t) { t.pO2max_CB = "-0,5"; }),
         {"Das empfohlene Gemisch hätte -8,3 % O2 – ein Anteil außerhalb von 0 bis 100 % lässt "
          "sich nicht mischen.",
          "Das Gemisch gibt selbst in der max. Tiefe nur -0,50 bar O2, weniger als min. pO2 = "
          "0,16 bar."},
         {"The recommended mix would have -8,3 % O2 – a share outside 0 to 100 % cannot be "
          "blended.",
          "Even at the max. depth the mix gives only -0,50 bar O2, less than min. pO2 = 0,16 "
          "bar."}},
        // A CNS limit of 0 lowers the oxygen to 0.586 bar at 50 m.
        {"CnsLimitBelowMinimumPO2",
         With([](BestMixTexts& t) {
             t.Cns_maxCB = "0";
             t.pO2min_CB = "0,6";
         }),
         {"Das Gemisch gibt selbst in der max. Tiefe nur 0,59 bar O2, weniger als min. pO2 = "
          "0,60 bar."},
         {"Even at the max. depth the mix gives only 0,59 bar O2, less than min. pO2 = 0,60 "
          "bar."}},
        // 0.586 against 0.587: both shown as 0,59.
        {"ShortfallNotShown",
         With([](BestMixTexts& t) {
             t.Cns_maxCB = "0";
             t.pO2min_CB = "0,587";
         }),
         {},
         {}},
        {"MinimumMet",
         With([](BestMixTexts& t) {
             t.Cns_maxCB = "0";
             t.pO2min_CB = "0,58";
         }),
         {},
         {}},
    };
    for (const Case& c : cases) {
        const auto out = CalculateBestMix(c.texts, Twin::German, U',');
        ASSERT_TRUE(out.values) << c.name;
        EXPECT_EQ(WarningLines(out.warnings, Twin::German), c.german) << c.name;
        EXPECT_EQ(WarningLines(out.warnings, Twin::English), c.english) << c.name;
    }
}

TEST(BestMixWarnings, NumbersForScriptsBesideTheUnchangedResult) {
    BestMixTexts t = BestMixDefaults(Twin::English);
    t.maxN2Tiefe_CB = "-50";
    const auto out = CalculateBestMix(t, Twin::English, U',');
    Lines shown;
    for (const auto& w : out.shown)
        shown.push_back(w.control + "=" + w.text);
    EXPECT_EQ(shown, (Lines{"AenderL=", "Aendert1L=", "endO2_Edit=", "endN2_Edit=", "endHe_Edit=",
                            "Label16=max. (N2+O2)-depth = -26m;   ",
                            "AenderL=The following values have changed:",
                            "Aendert1L=pO2max=1,59bar;   pO2min=0,26bar;   ", "endO2_Edit=26,5",
                            "endN2_Edit=-52,7", "endHe_Edit=126,1"}));
    const BestMixResult& r = *out.values;
    EXPECT_EQ(out.warnings,
              (std::vector<Warning>{
                  {WarningKind::MixShareOutOfRange, "N2", {{"share", r.n2Percent.value()}}},
                  {WarningKind::MixShareOutOfRange, "He", {{"share", r.hePercent.value()}}}}));

    t = BestMixDefaults(Twin::English);
    t.Cns_maxCB = "0";
    t.pO2min_CB = "0,6";
    const auto low = CalculateBestMix(t, Twin::English, U',');
    ASSERT_EQ(low.warnings.size(), 1u);
    EXPECT_EQ(low.warnings[0].kind, WarningKind::MinPO2NotReached);
    EXPECT_EQ(low.warnings[0].Number("pO2"), low.values->pO2max.value());
    EXPECT_EQ(low.warnings[0].Number("pO2min"), 0.6_x);
}

TEST(BestMixWarnings, NoneBesideAFailure) {
    BestMixTexts t = BestMixDefaults(Twin::German);
    t.pO2max_CB = "0"; // an O2 share of 0: division by zero
    const auto out = CalculateBestMix(t, Twin::German, U',');
    ASSERT_TRUE(out.failure);
    EXPECT_TRUE(out.warnings.empty());
}

} // namespace
} // namespace marivo
