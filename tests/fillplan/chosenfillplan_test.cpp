#include "fillplan/chosenfillplan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marivo {
namespace {

using Lines = std::vector<std::string>;

template <class Result> Lines Texts(const CalcOutcome<Result>& out) {
    Lines texts;
    for (const auto& w : out.shown)
        texts.push_back(w.control + "=" + w.text);
    return texts;
}

// The window's Calculate is the chosen plan's own, and the classic one empties the accurate
// plan's note after its writes, also where it fails or only gives a composition message.
TEST(CalculateChosenFillPlan, ThePlanChosenAndTheNoteEmptiedAfterTheClassicPlan) {
    FillPlanTexts composition = FillPlanDefaults(Twin::English);
    composition.Edit3 = "1";
    FillPlanTexts bad = FillPlanDefaults(Twin::German);
    bad.ComboBox3 = "zehn";
    for (const FillPlanTexts& t : {FillPlanDefaults(Twin::German), composition, bad}) {
        SCOPED_TRACE(t.Edit3 + "/" + t.ComboBox3);
        const auto classic = CalculateFillPlan(t, Twin::German, U',');
        const auto chosen = CalculateChosenFillPlan(t, std::nullopt, Twin::German, U',');
        Lines expected = Texts(classic);
        expected.push_back(std::string(kAccurateNoteLine) + "=");
        EXPECT_EQ(Texts(chosen), expected);
        EXPECT_EQ(chosen.failure.has_value(), classic.failure.has_value());
        EXPECT_EQ(chosen.warnings.size(), classic.warnings.size());
        if (classic.values) {
            ASSERT_TRUE(chosen.values && chosen.values->classic);
            EXPECT_FALSE(chosen.values->accurate);
            EXPECT_EQ(chosen.values->Scheduled(),
                      classic.values->Plan.TargetOk && classic.values->Plan.ResidualOk);
        }
    }

    FillPlanTexts trimix = FillPlanDefaults(Twin::English);
    trimix.Edit1 = "18";
    trimix.Edit2 = "37";
    trimix.Edit3 = "45";
    const auto accurate = CalculateGergFillPlan(trimix, "35", "20", Twin::English, U',');
    const auto chosen =
        CalculateChosenFillPlan(trimix, GergTemperatureTexts{"35", "20"}, Twin::English, U',');
    EXPECT_EQ(Texts(chosen), Texts(accurate));
    ASSERT_TRUE(chosen.values && chosen.values->accurate);
    EXPECT_FALSE(chosen.values->classic);
    EXPECT_TRUE(chosen.values->Scheduled());
    EXPECT_EQ(chosen.values->Litres()[1], Real(accurate.values->Plan.HeliumLitres));
}

} // namespace
} // namespace marivo
