#include "fillplan/analyserreadings.h"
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

// The window's Calculate is the chosen plan's own: the classic one empties the accurate plan's
// note after its writes, also where it fails or only gives a composition message; then the
// analyser line follows every plan computed.
TEST(CalculateChosenFillPlan, ThePlanChosenTheNoteEmptiedAndTheAnalyserLine) {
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
        if (classic.values)
            expected.push_back(std::string(kAnalyserLine) + "=" +
                               (classic.values->Plan.Scheduled()
                                    ? "Analysator: nach O2 96,9 % O2; am Ende 40,0 % O2"
                                    : ""));
        EXPECT_EQ(Texts(chosen), expected);
        EXPECT_EQ(chosen.failure.has_value(), classic.failure.has_value());
        EXPECT_EQ(chosen.warnings, classic.warnings);
        EXPECT_EQ(HandoverButtonsShown(chosen), classic.values && classic.values->Plan.Scheduled());
        if (classic.values) {
            ASSERT_TRUE(chosen.values);
            EXPECT_FALSE(chosen.values->accurate);
            EXPECT_EQ(chosen.values->Schedule.Scheduled(), classic.values->Plan.Scheduled());
        }
    }

    FillPlanTexts trimix = FillPlanDefaults(Twin::English);
    trimix.Edit1 = "18";
    trimix.Edit2 = "37";
    trimix.Edit3 = "45";
    const auto accurate = CalculateGergFillPlan(trimix, "35", "20", Twin::English, U',');
    const auto chosen =
        CalculateChosenFillPlan(trimix, GergTemperatureTexts{"35", "20"}, Twin::English, U',');
    Lines expected = Texts(accurate);
    expected.push_back(std::string(kAnalyserLine) + "=" + chosen.shown.back().text);
    EXPECT_EQ(Texts(chosen), expected);
    EXPECT_EQ(chosen.shown.back().control, kAnalyserLine);
    ASSERT_TRUE(chosen.values && chosen.values->accurate);
    EXPECT_TRUE(HandoverButtonsShown(chosen));
    EXPECT_EQ(chosen.values->Schedule.HeliumLitres, accurate.values->Plan.Schedule.HeliumLitres);
    EXPECT_EQ(chosen.values->accurate->FillTemperature, 35);
    EXPECT_EQ(chosen.values->accurate->Extras.ResidualReading,
              accurate.values->Plan.Extras.ResidualReading);
}

// The helium correction and the accurate plan exclude each other: ticking one clears the other,
// and the temperatures are there for the accurate plan alone.
TEST(FillPlanModelBoxes, TickingOneClearsTheOther) {
    struct Case {
        FillPlanModelBoxes now; // after the click
        FillPlanModelBox clicked;
        FillPlanModelBoxes then;
    };
    using Box = FillPlanModelBox;
    const Case cases[] = {
        {{true, true}, Box::CheckBox1, {true, false}},
        {{true, true}, Box::CheckBox2, {false, true}},
        {{true, false}, Box::CheckBox1, {true, false}},
        {{false, true}, Box::CheckBox2, {false, true}},
        {{false, false}, Box::CheckBox2, {false, false}},
        {{false, false}, Box::CheckBox1, {false, false}},
    };
    for (const Case& c : cases) {
        const FillPlanModelBoxes then = ModelBoxesAfterClick(c.now, c.clicked);
        EXPECT_EQ(then, c.then) << c.now.CheckBox1 << c.now.CheckBox2;
        EXPECT_EQ(then.TemperaturesEnabled(), c.then.CheckBox2);
    }
}

} // namespace
} // namespace marivo
