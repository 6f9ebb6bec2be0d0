#include "fillplan/gergfillplanwarnings.h"

#include "fillplan/gergfillplancalc.h"
#include "fillplaninput.h"

#include <gtest/gtest.h>

namespace marivo {
namespace {

TEST(CalculateGergFillPlan, WarnsOfNegativeStepsWithTheBleedDownOfTheAccuratePlan) {
    // Air over 100 bar of nitrox 32: the residual holds more oxygen than the target needs.
    FillPlanTexts t = FillPlanDefaults(Twin::English);
    t.Edit1 = "21";
    t.Edit2 = "79";
    t.Edit4 = "32";
    t.Edit5 = "68";
    t.ComboBox4 = "100";
    const auto out = CalculateGergFillPlan(t, "20", "20", Twin::English, U',');
    ASSERT_TRUE(out.values);
    ASSERT_EQ(out.warnings.size(), 2u);
    EXPECT_EQ(out.warnings[0].kind, WarningKind::NegativeStep);
    EXPECT_EQ(out.warnings[0].subject, "O2");
    EXPECT_EQ(out.warnings[0].Number("rise"), out.values->Plan.Schedule.O2Add.value());
    ASSERT_EQ(out.warnings[1].kind, WarningKind::BleedDown);
    const double exact = static_cast<double>(out.warnings[1].Number("bleedToExact"));
    const double shown = static_cast<double>(out.warnings[1].Number("bleedTo"));
    // Near the classic plan's 2,59 bar; the shown figure is rounded down and can be followed.
    EXPECT_NEAR(exact, 2.59, 0.3);
    EXPECT_LE(shown, exact);
    EXPECT_GT(shown, exact - 0.1);
    GergFillPlanInput in{test::Input({21, 79, 0}, {32, 68, 0}, 200, 100)};
    for (double workable : {shown, exact}) {
        in.Entries.ResidualPressure = static_cast<Extended>(workable);
        const FillSchedule r = ComputeGergFillPlan(in).Schedule;
        EXPECT_GE(r.O2Add, 0) << workable;
        EXPECT_GE(r.NitroxAdd, 0) << workable;
    }
    in.Entries.ResidualPressure = static_cast<Extended>(exact + 1e-3);
    EXPECT_LT(ComputeGergFillPlan(in).Schedule.O2Add, 0);
    EXPECT_EQ(
        FillPlanWarningText(out.warnings[1], Twin::German, U','),
        FillPlanWarningText({WarningKind::BleedDown, {}, {{"bleedTo", shown}, {"decimals", 1}}},
                            Twin::German, U','));

    // Nothing to warn of in the plan of the defaults.
    EXPECT_TRUE(
        CalculateGergFillPlan(FillPlanDefaults(Twin::German), "20", "20", Twin::German, U',')
            .warnings.empty());
}

TEST(CalculateGergFillPlan, EntriesOutOfRangeAndLeanTargetsAsBesideTheClassicPlan) {
    FillPlanTexts t = FillPlanDefaults(Twin::German);
    t.ComboBox3 = "0"; // no volume
    const auto out = CalculateGergFillPlan(t, "20", "20", Twin::German, U',');
    ASSERT_FALSE(out.warnings.empty());
    EXPECT_EQ(out.warnings[0].kind, WarningKind::InputOutOfRange);
    EXPECT_EQ(out.warnings[0].subject, "CylinderVolume");

    // A target leaner than the residual and the nitrox, with no helium: no bleed-down helps.
    t = FillPlanDefaults(Twin::German);
    t.Edit1 = "15";
    t.Edit2 = "85";
    const auto lean = CalculateGergFillPlan(t, "20", "20", Twin::German, U',');
    ASSERT_FALSE(lean.warnings.empty());
    EXPECT_EQ(lean.warnings.back().kind, WarningKind::CannotBlend);
}

// A warm top-up can read beyond the engine's range while the settled cylinder lies within it:
// the reading is shown, with a warning.
TEST(CalculateGergFillPlan, ReadingOutsideTheModelIsWarned) {
    FillPlanTexts t = FillPlanDefaults(Twin::English);
    t.Edit1 = "21";
    t.Edit2 = "35";
    t.Edit3 = "44";
    t.ComboBox1 = "398,98675";
    t.ComboBox4 = "0";
    const auto out = CalculateGergFillPlan(t, "60", "-20", Twin::English, U',');
    ASSERT_FALSE(out.failure) << out.failure->message;
    ASSERT_EQ(out.warnings.size(), 1u);
    EXPECT_EQ(FillPlanWarningText(out.warnings[0], Twin::English, U','),
              "air: the reading of 549,4 bar at the filling temperature lies outside the "
              "real-gas model (at most 398,9 bar gauge) – the figure cannot be relied on.");
    bool note = false;
    for (const ControlWrite& w : out.shown)
        note = note || (w.control == kAccurateNoteLine && !w.text.empty());
    EXPECT_TRUE(note);
}

} // namespace
} // namespace marivo
