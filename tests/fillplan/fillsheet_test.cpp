#include "fillplan/fillsheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace marivo {
namespace {

CalcOutcome<FillSheet> SheetOf(const FillPlanTexts& texts,
                               const std::optional<GergTemperatureTexts>& gerg, Twin twin) {
    return FillSheetOf(texts, CalculateChosenFillPlan(texts, gerg, twin, U','), twin, U',',
                       {2026, 12, 16}, "1.2.0");
}

FillPlanTexts Trimix(Twin twin) {
    FillPlanTexts texts = FillPlanDefaults(twin);
    texts.Edit1 = "18";
    texts.Edit2 = "37";
    texts.Edit3 = "45";
    return texts;
}

TEST(FillSheet, TheSheetsTexts) {
    FillPlanTexts texts = FillPlanDefaults(Twin::English);
    texts.mode = FillMode::Heliair;
    texts.Edit1 = "";
    texts.Edit2 = "";
    texts.Edit3 = "35";
    const auto out = SheetOf(texts, std::nullopt, Twin::English);
    ASSERT_TRUE(out.values);
    const FillSheet& s = *out.values;
    // Heliair with 35 % helium: 0,65 x 20,8 = 13,5 % O2 and 51,5 % N2 as the fields show.
    EXPECT_EQ(s.subtitle, "target mix 13,5 % O2, 51,5 % N2, 35 % He to 200 bar");
    EXPECT_EQ(s.inputs.back().value, "Heliair");
    ASSERT_EQ(s.steps.size(), 3u);
    EXPECT_EQ(s.steps[2].gas, "Air");
    EXPECT_EQ(s.steps[2].fillTo, "200,0 bar");
    // No oxygen step (0,0 bar): nothing read after it; the full cylinder's mix at the end.
    EXPECT_TRUE(s.steps[0].readings.empty());
    EXPECT_EQ(s.steps[2].readings, (std::vector<std::string>{"13,5 % O2", "35,0 % He"}));
    EXPECT_EQ(s.footer, "2026-12-16 · Marivo 1.2.0 · check every plan before the dive");
    EXPECT_EQ(s.model, "model: classic (ideal gas, absolute = gauge + 1 bar)");
    EXPECT_EQ(s.start, "");
    EXPECT_EQ(s.note, "");
}

// The sheet is the plan the Calculate computed: the accurate plan's with its warm start and its
// note, the window's figures, and a failure where the plan failed.
TEST(FillSheet, ThePlansOwnFigures) {
    const FillPlanTexts texts = Trimix(Twin::English);
    const auto plan =
        CalculateChosenFillPlan(texts, GergTemperatureTexts{"35", "22"}, Twin::English, U',');
    const auto out = FillSheetOf(texts, plan, Twin::English, U',', {2026, 12, 16}, "");
    ASSERT_TRUE(out.values);
    const FillSheet& s = *out.values;
    EXPECT_EQ(s.model, "model: real gas after GERG-2008, filling at 35 °C, settled at 22 °C");
    EXPECT_EQ(s.start, "gauge at the start: 1,1 bar (at 35 °C)");
    for (const ControlWrite& w : plan.shown) {
        if (w.control == kAccurateNoteLine && !w.text.empty()) {
            EXPECT_EQ(s.note, w.text);
        }
        if (w.control == "Edit8") {
            EXPECT_EQ(s.steps[2].fillTo, w.text + " bar");
        }
    }
    EXPECT_EQ(s.steps[2].readings, (std::vector<std::string>{"18,0 % O2", "45,0 % He"}));

    FillPlanTexts bad = texts;
    bad.ComboBox1 = "viel";
    EXPECT_TRUE(SheetOf(bad, std::nullopt, Twin::English).failure);
}

} // namespace
} // namespace marivo
