#include "fillplan/analyserreadings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace marivo {
namespace {

FillPlanTexts Target(const char* o2, const char* n2, const char* he) {
    FillPlanTexts texts = FillPlanDefaults(Twin::English);
    texts.Edit1 = o2;
    texts.Edit2 = n2;
    texts.Edit3 = he;
    return texts;
}

FillPlanTexts Heliair(const char* he) {
    FillPlanTexts texts = Target("", "", he);
    texts.mode = FillMode::Heliair;
    return texts;
}

// The analyser line the chosen plan's Calculate writes last, and its kind.
ControlWrite LineOf(const CalcOutcome<ChosenFillPlan>& out) {
    EXPECT_FALSE(out.shown.empty());
    if (out.shown.empty())
        return {};
    EXPECT_EQ(out.shown.back().control, kAnalyserLine);
    return out.shown.back();
}

// Worked by hand, classic (absolute = gauge + 1 bar), over 1 bar of air (0,42 bar O2, 1,58 bar
// N2), 200 bar:
//   40/60/0: nitrox (201 x 0,6 - 1,58) / 0,792 = 150,28 bar, oxygen 201 - 2 - 150,28 = 48,72
//     bar; 49,14 / 50,72 = 96,9 % after the oxygen; no helium step, so nothing read after it;
//     full, 40,0 % O2 and no helium to read.
//   18/37/45: helium 90,45 bar, nitrox 91,91, oxygen 16,64; 17,06 / 18,64 = 91,5 % O2, then
//     over 109,09 bar 15,6 % O2 and 90,45 / 109,09 = 82,9 % He; full, 36,18 / 201 = 18,0 % O2
//     and 45,0 % He.
//   Heliair 44 % He: 11,648 % O2, 44,352 % N2; the oxygen step is -0,0003 bar, shown 0,0: no
//     step, nothing read after it; after the helium 0,4197 / 90,44 = 0,5 % O2 and 88,44 / 90,44
//     = 97,8 % He.
TEST(AnalyserReadings, TheLineAfterEachStepThereIs) {
    FillPlanTexts corrected = Target("18", "37", "45");
    corrected.CheckBox1 = true;
    FillPlanTexts negative = Target("40", "60", "0");
    negative.Edit4 = "50";
    negative.Edit5 = "50";
    negative.ComboBox4 = "150";
    struct Case {
        const char* name;
        FillPlanTexts texts;
        const char* line;
        WriteKind kind;
    };
    const Case cases[] = {
        {"nitrox", Target("40", "60", "0"), "analyser: after O2 96,9 % O2; at the end 40,0 % O2",
         WriteKind::Result},
        {"trimix", Target("18", "37", "45"),
         "analyser: after O2 91,5 % O2; after He 15,6 % O2, 82,9 % He; at the end 18,0 % O2, "
         "45,0 % He",
         WriteKind::Result},
        // The correction moves where the helium step stops, not what goes in.
        {"trimix, helium correction", corrected,
         "analyser: after O2 91,5 % O2; after He 15,6 % O2, 82,9 % He; at the end 18,0 % O2, "
         "45,0 % He",
         WriteKind::Result},
        {"Heliair, oxygen step shown as 0,0", Heliair("44"),
         "analyser: after He 0,5 % O2, 97,8 % He; at the end 11,6 % O2, 44,0 % He",
         WriteKind::Result},
        // 50 % already in 150 bar: the oxygen step is negative, nothing to expect.
        {"negative oxygen step", negative, "analyser: no reading to expect (a step is negative)",
         WriteKind::Result},
        {"no schedule", Target("40", "50", "0"), "", WriteKind::Clearing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ControlWrite line =
            LineOf(CalculateChosenFillPlan(c.texts, std::nullopt, Twin::English, U','));
        EXPECT_EQ(line.text, c.line);
        EXPECT_EQ(line.kind, c.kind);
    }
    // In German, with its own words.
    EXPECT_EQ(
        LineOf(CalculateChosenFillPlan(Target("18", "37", "45"), std::nullopt, Twin::German, U','))
            .text,
        "Analysator: nach O2 91,5 % O2; nach He 15,6 % O2, 82,9 % He; am Ende 18,0 % O2, 45,0 % "
        "He");
}

TEST(AnalyserReadings, AccuratePlan) {
    const auto out = CalculateChosenFillPlan(Target("18", "37", "45"),
                                             GergTemperatureTexts{"35", "20"}, Twin::English, U',');
    ASSERT_TRUE(out.values);
    const AnalyserReadings a = AnalyserReadingsOf(*out.values);
    ASSERT_EQ(a.outcome, AnalyserReadings::Outcome::Expected);
    // Real gases: the oxygen step's share near the ideal one; full, the target's mole fractions.
    EXPECT_NEAR(static_cast<double>(a.afterO2.value()), 91.5, 1.5);
    EXPECT_NEAR(static_cast<double>(a.afterHeliumO2.value()), 15.6, 1.0);
    EXPECT_NEAR(static_cast<double>(a.finalO2.value()), 18, 1e-9);
    EXPECT_NEAR(static_cast<double>(a.finalHe.value()), 45, 1e-9);
    EXPECT_TRUE(LineOf(out).text.ends_with("; at the end 18,0 % O2, 45,0 % He"));
}

// A failure writes no line: the last plan's stays, out of date with the rest.
TEST(AnalyserReadings, NoLineBesideAFailure) {
    const auto out =
        CalculateChosenFillPlan(Target("4O", "60", "0"), std::nullopt, Twin::German, U',');
    ASSERT_TRUE(out.failure);
    for (const ControlWrite& w : out.shown)
        EXPECT_NE(w.control, kAnalyserLine);
}

} // namespace
} // namespace marivo
