#include "mixcheck/mixcheckcalc.h"

#include <gtest/gtest.h>

#include <map>

namespace marivo {
namespace {

std::map<std::string, std::string> Shown(const std::vector<ControlWrite>& shown) {
    std::map<std::string, std::string> m;
    for (const ControlWrite& w : shown)
        m[w.control] = w.text;
    return m;
}

TEST(CalculateMixCheck, WritesEveryResultWithItsUnit) {
    // EAN32 at 1,4 over 1,013 bar (the window's defaults): MOD 33,62 m down to 33,6; END with
    // O2 narcotic is the MOD, up to 33,7; EAD 27,53 up to 27,6; 150 min at 1,4 bar.
    const auto out = CalculateMixCheck(MixCheckDefaults(Twin::German), Twin::German, U',');
    ASSERT_FALSE(out.failure);
    auto m = Shown(out.shown);
    EXPECT_EQ(m["N2_Edit"], "68,0");
    EXPECT_EQ(m["Name_Edit"], "EAN32");
    EXPECT_EQ(m["MOD_Edit"], "33,6 m");
    EXPECT_EQ(m["MinTiefe_Edit"], "keine, an der Oberfläche atembar");
    EXPECT_EQ(m["END_Edit"], "33,7 m");
    EXPECT_EQ(m["Luft30_Edit"], "30,0 m");
    EXPECT_EQ(m["Luft40_Edit"], "40,0 m");
    EXPECT_EQ(m["EAD_Edit"], "27,6 m");
    EXPECT_EQ(m["CNS_Edit"], "0,67 %/min");
    EXPECT_EQ(m["CNS80_Edit"], "120 min");
    EXPECT_EQ(m["CNS100_Edit"], "150 min");
    EXPECT_TRUE(out.warnings.empty());
    for (const char* field : kMixCheckResultFields)
        EXPECT_FALSE(m[field].empty()) << field;

    // Trimix 10/70, English, with a point: hypoxic, 5,87 m up to 5.9.
    MixCheckTexts texts = MixCheckDefaults(Twin::English);
    texts.O2_Edit = "10";
    texts.He_Edit = "70";
    texts.p_baro_CB = "1.013";
    texts.pO2max_CB = "1.4";
    texts.pO2min_CB = "0.16";
    const auto tx = CalculateMixCheck(texts, Twin::English, U'.');
    ASSERT_FALSE(tx.failure);
    m = Shown(tx.shown);
    EXPECT_EQ(m["Name_Edit"], "Trimix 10/70");
    EXPECT_EQ(m["MinTiefe_Edit"], "5.9 m");
    EXPECT_EQ(m["MOD_Edit"], "129.8 m");
    EXPECT_EQ(m["EAD_Edit"], "– (nitrox only)");
}

TEST(CalculateMixCheck, DensityLineLevels) {
    // Air at 1,4 bar: 56,5 m, about 8,4 g/l in 4 °C water, red; EAN50 at 1,6 (22 m): far below.
    MixCheckTexts texts = MixCheckDefaults(Twin::English);
    texts.O2_Edit = "21";
    auto out = CalculateMixCheck(texts, Twin::English, U',');
    ASSERT_TRUE(out.values);
    EXPECT_EQ(out.values->check.densityLevel, gas::DensityLevel::AboveMaximum);
    EXPECT_NE(Shown(out.shown)["Dichte_Edit"].find(" – above the maximum of 6,2 g/l"),
              std::string::npos);
    texts.O2_Edit = "50";
    texts.pO2max_CB = "1,6";
    out = CalculateMixCheck(texts, Twin::English, U',');
    EXPECT_EQ(out.values->check.densityLevel, gas::DensityLevel::Normal);
    EXPECT_EQ(Shown(out.shown)["Dichte_Edit"].find("–"), std::string::npos);
}

TEST(CalculateMixCheck, WarningsInTheWindowsLanguage) {
    struct Case {
        const char* o2;
        const char* he;
        const char* pO2max;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {"-5", "5", "1,4", "% O2: -5 % liegt außerhalb von 0 bis 100 %.",
         "% O2: -5 % lies outside 0 to 100 %."},
        {"60", "50", "1,4", "% N2: -10 % liegt außerhalb von 0 bis 100 %.",
         "% N2: -10 % lies outside 0 to 100 %."},
        {"0", "100", "1,4",
         "Ein Gemisch ohne Sauerstoff ist nicht atembar: keine Grenzen berechnet.",
         "A mix without oxygen cannot be breathed: no limits computed."},
        {"32", "0", "0,14",
         "max. pO2 (0,14 bar) liegt unter min. pO2 (0,16 bar): keine Tiefe erfüllt beide.",
         "max. pO2 (0,14 bar) lies below min. pO2 (0,16 bar): no depth meets both."},
    };
    for (const Case& c : cases) {
        for (Twin twin : {Twin::German, Twin::English}) {
            MixCheckTexts texts = MixCheckDefaults(twin);
            texts.O2_Edit = c.o2;
            texts.He_Edit = c.he;
            texts.pO2max_CB = c.pO2max;
            const auto out = CalculateMixCheck(texts, twin, U',');
            ASSERT_FALSE(out.failure);
            ASSERT_EQ(out.warnings.size(), 1u) << c.o2;
            EXPECT_EQ(MixCheckWarningText(out.warnings[0], twin, U','),
                      twin == Twin::German ? c.german : c.english);
        }
    }
    // No mix: every result says so; the rest is still shown.
    MixCheckTexts texts = MixCheckDefaults(Twin::German);
    texts.O2_Edit = "0";
    const auto out = CalculateMixCheck(texts, Twin::German, U',');
    auto m = Shown(out.shown);
    EXPECT_EQ(m["N2_Edit"], "100,0");
    for (const char* field : kMixCheckResultFields)
        EXPECT_EQ(m[field], "–") << field;
}

TEST(CalculateMixCheck, FailuresNameTheirField) {
    MixCheckTexts texts = MixCheckDefaults(Twin::German);
    texts.He_Edit = "x";
    auto out = CalculateMixCheck(texts, Twin::German, U',');
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->field, "He_Edit");
    EXPECT_TRUE(out.shown.empty());

    texts = MixCheckDefaults(Twin::German);
    texts.Gastemp_Edit = "61";
    out = CalculateMixCheck(texts, Twin::German, U',');
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->kind, FailureKind::OutOfRange);
    EXPECT_EQ(out.failure->field, "Gastemp_Edit");

    // The fill pressure may stay empty; anything else must be a number.
    texts = MixCheckDefaults(Twin::German);
    texts.Fuelldruck_Edit = "  ";
    EXPECT_FALSE(CalculateMixCheck(texts, Twin::German, U',').failure);
    texts.Fuelldruck_Edit = "2OO";
    out = CalculateMixCheck(texts, Twin::German, U',');
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->field, "Fuelldruck_Edit");
}

TEST(MixName, AsABlenderWritesIt) {
    struct Case {
        const char* o2;
        const char* he;
        const char* german;
        const char* english;
    };
    for (const Case& c :
         {Case{"21", "0", "Luft", "Air"}, Case{"20,9", "0", "Luft", "Air"},
          Case{"32", "0", "EAN32", "EAN32"}, Case{"32,5", "0", "EAN32,5", "EAN32,5"},
          Case{"100", "0", "O2", "O2"}, Case{"18", "45", "Trimix 18/45", "Trimix 18/45"},
          Case{"50", "50", "Heliox 50/50", "Heliox 50/50"},
          Case{"18", "14", "Heliair 18/14", "Heliair 18/14"}}) {
        for (Twin twin : {Twin::German, Twin::English}) {
            MixCheckTexts texts = MixCheckDefaults(twin);
            texts.O2_Edit = c.o2;
            texts.He_Edit = c.he;
            const auto out = CalculateMixCheck(texts, twin, U',');
            ASSERT_TRUE(out.values);
            EXPECT_EQ(MixName(out.values->check, twin, U','),
                      twin == Twin::German ? c.german : c.english);
        }
    }
}

TEST(MixCheckLabel, EveryLineOfTheLabel) {
    MixCheckTexts texts = MixCheckDefaults(Twin::German);
    texts.O2_Edit = "10";
    texts.He_Edit = "70";
    texts.Fuelldruck_Edit = "200";
    const auto out = CalculateMixCheck(texts, Twin::German, U',');
    ASSERT_TRUE(out.values);
    const MixLabel label = MixCheckLabel(*out.values, Twin::German, U',', {2026, 12, 16});
    EXPECT_EQ(label.name, "Trimix 10/70");
    EXPECT_EQ(label.o2, "O2 10,0 %");
    EXPECT_EQ(label.he, "He 70,0 %");
    EXPECT_EQ(label.mod, "MOD 129,8 m bei pO2 1,4 bar");
    EXPECT_EQ(label.minDepth, "Mindesttiefe 5,9 m bei pO2 0,16 bar");
    EXPECT_EQ(label.density.rfind("Dichte ≤ 5,2 g/l bis ", 0), 0u) << label.density;
    EXPECT_EQ(label.fill, "Fülldruck 200 bar");
    EXPECT_EQ(label.date, "Datum 16.12.2026");
    EXPECT_EQ(label.writeIns.size(), 3u);
    EXPECT_EQ(DateText({2026, 1, 5}, Twin::English), "2026-01-05");
}

TEST(NitrogenRest, WhileTyping) {
    EXPECT_EQ(NitrogenRest("18", "45", U','), "37,0");
    EXPECT_EQ(NitrogenRest("18", "", U','), "");
}

} // namespace
} // namespace marivo
