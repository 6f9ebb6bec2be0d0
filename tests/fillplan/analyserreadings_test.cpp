#include "fillplan/analyserreadings.h"
#include "fillplan/fillsheet.h"

#include <gtest/gtest.h>

namespace marivo {
namespace {

FillPlanTexts Target(const char* o2, const char* n2, const char* he) {
    FillPlanTexts texts = FillPlanDefaults(Twin::German);
    texts.Edit1 = o2;
    texts.Edit2 = n2;
    texts.Edit3 = he;
    return texts;
}

std::string Line(const CalcOutcome<AnalyserReadings>& out) {
    EXPECT_EQ(out.shown.size(), 1u);
    return out.shown.empty() ? std::string() : out.shown.back().text;
}

// Worked by hand, classic (absolute = gauge + 1 bar), over 1 bar of air (0,42 bar O2):
//   40/60/0 at 200 bar: nitrox (201 x 0,6 - 2 x 0,79) / 0,792 = 150,28 bar, oxygen
//     201 - 2 - 150,28 = 48,72 bar; 49,14 / 50,72 = 96,9 % after the oxygen, and after the
//     helium (none) the same.
//   18/37/45: helium 90,45 bar, nitrox 91,91, oxygen 16,64; 17,06 / 18,64 = 91,5 %, then
//     17,06 / 109,09 = 15,6 %.
TEST(AnalyserReadings, ClassicPlan) {
    auto out = CalculateAnalyserReadings(Target("40", "60", "0"), std::nullopt, Twin::German, U',');
    ASSERT_TRUE(out.values && out.values->computed);
    EXPECT_EQ(Line(out), "Analysator: nach O2 96,9 % O2, nach He 96,9 % O2");
    out = CalculateAnalyserReadings(Target("18", "37", "45"), std::nullopt, Twin::English, U',');
    EXPECT_EQ(Line(out), "analyser: after O2 91,5 % O2, after He 15,6 % O2");
    // The helium correction moves where the helium step stops, not what goes in.
    FillPlanTexts corrected = Target("18", "37", "45");
    corrected.CheckBox1 = true;
    EXPECT_EQ(Line(CalculateAnalyserReadings(corrected, std::nullopt, Twin::English, U',')),
              "analyser: after O2 91,5 % O2, after He 15,6 % O2");
}

TEST(AnalyserReadings, AccuratePlan) {
    // Real gases: the same amounts of substance in the end, the oxygen step's share nearly the
    // ideal one.
    const auto out = CalculateAnalyserReadings(
        Target("18", "37", "45"), GergTemperatureTexts{"20", "20"}, Twin::German, U',');
    ASSERT_TRUE(out.values && out.values->computed);
    EXPECT_NEAR(static_cast<double>(out.values->afterO2.value()), 91.5, 1.5);
    EXPECT_NEAR(static_cast<double>(out.values->afterHelium.value()), 15.6, 1.0);
}

TEST(AnalyserReadings, NoPlanNoReading) {
    // A negative oxygen step (50 % already in 150 bar): nothing to expect, and it says so.
    FillPlanTexts texts = Target("40", "60", "0");
    texts.Edit4 = "50";
    texts.Edit5 = "50";
    texts.ComboBox4 = "150";
    auto out = CalculateAnalyserReadings(texts, std::nullopt, Twin::German, U',');
    EXPECT_FALSE(out.values->computed);
    EXPECT_EQ(Line(out), "Analysator: keine Vorhersage (ein Schritt ist negativ)");
    // A target that does not add up: no plan, an empty line.
    out = CalculateAnalyserReadings(Target("40", "50", "0"), std::nullopt, Twin::German, U',');
    EXPECT_EQ(Line(out), "");
    // The plan's failures are its own.
    out = CalculateAnalyserReadings(Target("4O", "60", "0"), std::nullopt, Twin::German, U',');
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->field, "Edit1");
    EXPECT_TRUE(out.shown.empty());
}

TEST(FillSheet, TheSheetsTexts) {
    FillPlanTexts texts = FillPlanDefaults(Twin::English);
    texts.mode = FillMode::Heliair;
    texts.Edit1 = "";
    texts.Edit2 = "";
    texts.Edit3 = "35";
    const auto out =
        CalculateFillSheet(texts, std::nullopt, Twin::English, U',', {2026, 12, 16}, "1.2.0");
    ASSERT_TRUE(out.values);
    const FillSheet& s = *out.values;
    // Heliair with 35 % helium: 0,65 x 20,8 = 13,5 % O2 and 51,5 % N2 as the fields show.
    EXPECT_EQ(s.subtitle, "target mix 13,5 % O2, 51,5 % N2, 35 % He to 200 bar");
    EXPECT_EQ(s.inputs.back().value, "Heliair");
    ASSERT_EQ(s.steps.size(), 3u);
    EXPECT_EQ(s.steps[2].gas, "Air");
    EXPECT_EQ(s.steps[2].fillTo, "200,0 bar");
    EXPECT_EQ(s.steps[2].reading, "");
    EXPECT_EQ(s.footer, "2026-12-16 · Marivo 1.2.0 · check every plan before the dive");
    EXPECT_EQ(s.model, "model: classic (ideal gas, absolute = gauge + 1 bar)");
}

} // namespace
} // namespace marivo
