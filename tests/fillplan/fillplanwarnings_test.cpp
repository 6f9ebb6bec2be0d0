#include "fillplan/fillplanwarnings.h"
#include "fillplaninput.h"

#include "fillplan/fillplancalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace marivo {
namespace {

using test::Gas;
using test::Input;

using Lines = std::vector<std::string>;

// A Heliair target as the window completes it from its helium share.
FillPlanInput Heliair(Extended he, Gas residual, Extended fill, Extended rest,
                      bool realGas = false) {
    const HeliairCompletion c = CompleteHeliairTarget(0, 0, he);
    FillPlanInput in = Input({0, 0, 0}, residual, fill, rest, 20.8_x, realGas, FillMode::Heliair);
    in.TargetO2 = c.TargetO2;
    in.TargetN2 = c.TargetN2;
    in.TargetHe = c.TargetHe;
    return in;
}

// The smallest step of the plan from that residual pressure.
Real SmallestRise(FillPlanInput in, Real residualPressure) {
    in.ResidualPressure = residualPressure;
    const FillPlanResult r = ComputeFillPlan(in);
    return std::min({r.O2Add, r.HeliumAdd, r.NitroxAdd});
}

Lines TextsOf(const std::vector<Warning>& warnings, Twin twin) {
    Lines lines;
    for (const Warning& w : warnings)
        lines.push_back(FillPlanWarningText(w, twin, U','));
    return lines;
}

// Target 21/79/0 at 200 bar over 32/68/0 at 100 bar with air: the oxygen step is
// 201 (1 - 0.79 / 0.792) - x (1 - 0.68 / 0.792) at the residual absolute pressure x, zero at
// x = 201 * 0.002 / 0.112 = 201 / 56, which is 145 / 56 bar gauge.
TEST(FindBleedDown, WorkedCaseBothWithAndWithoutTheCorrection) {
    for (bool realGas : {false, true}) {
        const FillPlanInput in = Input({21, 79, 0}, {32, 68, 0}, 200, 100, 20.8_x, realGas);
        const BleedDownPressure b = FindBleedDown(in);
        ASSERT_TRUE(b.reachable) << realGas;
        EXPECT_NEAR(static_cast<double>(b.exact.value()), 145.0 / 56, 1e-15) << realGas;
        EXPECT_EQ(FormatFixed(b.exact, 18, 6, U','), "2,589286");
        // Rounded down: 2,6 would leave an oxygen step of -0,0015 bar.
        EXPECT_EQ(b.decimals, 1);
        EXPECT_EQ(FormatOneDecimal(b.shown, U','), "2,5");
        EXPECT_GE(SmallestRise(in, b.exact), -1e-12_x) << realGas;
        EXPECT_GE(SmallestRise(in, b.shown), 0) << realGas;
        EXPECT_LT(SmallestRise(in, b.exact + 1e-6_x), 0) << realGas;
        EXPECT_LT(SmallestRise(in, 2.6_x), 0) << realGas;
    }
}

TEST(FindBleedDown, HighestResidualPressureWithoutANegativeStep) {
    struct Case {
        const char* name;
        FillPlanInput in;
        bool reachable;
        Extended exact;    // bar gauge
        const char* shown; // as the warning line writes it
    };
    const Case cases[] = {
        // The same mix above the fill pressure: down to the fill pressure itself.
        {"FillBelowResidual", Input({40, 60, 0}, {40, 60, 0}, 200, 250), true, 200, "200,0"},
        // Helium limits: 201 * 0.3 - x * 0.6 = 0. With air as the nitrox component the oxygen
        // step is zero at every pressure, up to rounding.
        {"HeliairHeliumRichResidual", Heliair(30, {8.32_x, 31.68_x, 60}, 200, 100), true, 99.5_x,
         "99,5"},
        {"HeliairHeliumRichResidualRealGas", Heliair(30, {8.32_x, 31.68_x, 60}, 200, 100, true),
         true, 99.5_x, "99,5"},
        // Oxygen rises with the residual pressure here (its helium-rich residual holds less O2
        // than the nitrox brings): a lower bound of 134.3 bar, the upper one from the nitrox.
        {"UpperBoundOfTwo", Input({12, 38, 50}, {10, 40, 50}, 200, 250, 32), true,
         201 * 0.38_x / 0.4_x - 1, "189,9"},
        // Only 0.07 bar between the two bounds: a tenth would fall below the lower one.
        {"NarrowRangeNeedsHundredths",
         Input({10.0025_x, 39.9975_x, 50}, {10, 40, 50}, 200, 250, 32), true,
         201 * 0.399975_x / 0.4_x - 1, "199,98"},
        // The same bounds from 100 bar: bleeding only makes the oxygen step worse.
        {"ResidualBelowTheLowerBound", Input({12, 38, 50}, {10, 40, 50}, 200, 100, 32), false, 0,
         ""},
        // Leaner in oxygen than the nitrox component, no helium to dilute it.
        {"LeanerThanTheNitrox", Input({18, 82, 0}, {21, 79, 0}, 200, 1), false, 0, ""},
        // The oxygen step allows 43.04 bar, where the helium rise of 1056.96 bar lies beyond
        // the correction's model: no plan there.
        {"BoundBeyondTheCorrectionsModel", Input({2, 0, 98}, {50, 0, 50}, 1100, 200, 20.8_x, true),
         false, 0, ""},
        {"SameWithoutTheCorrection", Input({2, 0, 98}, {50, 0, 50}, 1100, 200), true, 43.04_x,
         "43,0"},
        // Nothing to bleed: the entered pressure is the highest.
        {"AlreadyFine", Input({40, 60, 0}, {21, 79, 0}, 200, 1), true, 1, "1,0"},
    };
    for (const Case& c : cases) {
        const BleedDownPressure b = FindBleedDown(c.in);
        ASSERT_EQ(b.reachable, c.reachable) << c.name;
        if (!c.reachable)
            continue;
        EXPECT_NEAR(static_cast<double>(b.exact.value()), static_cast<double>(c.exact), 1e-9)
            << c.name;
        EXPECT_EQ(FormatFixed(b.shown, 18, b.decimals, U','), c.shown) << c.name;
        EXPECT_LE(b.shown, b.exact) << c.name;
        EXPECT_GE(SmallestRise(c.in, b.exact), -1e-9_x) << c.name;
        EXPECT_GE(SmallestRise(c.in, b.shown), -1e-9_x) << c.name;
        if (b.exact < c.in.ResidualPressure) {
            EXPECT_LT(SmallestRise(c.in, b.exact + 1e-6_x), 0) << c.name;
        }
    }
}

// Over random plans: a reachable pressure leaves no negative step, neither exactly nor as
// shown, and just above it one turns negative; where none is reachable, no residual pressure
// from 0 bar up to the entered one gives a plan without a negative step.
TEST(FindBleedDown, BoundIsTightOverRandomPlans) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto mix = [&](Real& o2, Real& n2, Real& he) {
        const double a = unit(random) * 100;
        const double b = unit(random) * (100 - a);
        o2 = Real(a);
        n2 = Real(b);
        he = Real(100 - a - b);
    };
    int bled = 0;
    int unreachable = 0;
    for (int i = 0; i < 3000; ++i) {
        FillPlanInput in;
        mix(in.TargetO2, in.TargetN2, in.TargetHe);
        mix(in.ResidualO2, in.ResidualN2, in.ResidualHe);
        in.NitroxO2 = unit(random) < 0.5 ? Real(20.8_x) : Real(20 + unit(random) * 30);
        in.FillPressure = Real(unit(random) * 300);
        in.ResidualPressure = Real(unit(random) * 300);
        in.CylinderVolume = 10;
        in.HeliumRealGas = unit(random) < 0.5;
        const BleedDownPressure b = FindBleedDown(in);
        if (b.reachable) {
            EXPECT_GE(SmallestRise(in, b.exact), -1e-9_x) << i;
            EXPECT_GE(SmallestRise(in, b.shown), -1e-9_x) << i;
            if (b.exact < in.ResidualPressure - 1e-3_x) {
                ++bled;
                EXPECT_LT(SmallestRise(in, b.exact + 1e-4_x), 0) << i;
            }
            continue;
        }
        ++unreachable;
        for (int k = 0; k <= 100; ++k)
            EXPECT_LT(SmallestRise(in, in.ResidualPressure * k / 100), 1e-7_x) << i << " " << k;
    }
    // Plans to bleed and plans out of reach are both among them.
    EXPECT_GT(bled, 300);
    EXPECT_GT(unreachable, 300);
}

struct WarningCase {
    const char* name;
    FillPlanInput in;
    Lines german;
    Lines english;
};

void PrintTo(const WarningCase& c, std::ostream* os) {
    *os << c.name;
}

class FillPlanWarningLines : public testing::TestWithParam<WarningCase> {};

TEST_P(FillPlanWarningLines, InBothTwins) {
    const WarningCase& c = GetParam();
    const std::vector<Warning> warnings = FillPlanWarnings(c.in, ComputeFillPlan(c.in));
    EXPECT_EQ(TextsOf(warnings, Twin::German), c.german);
    EXPECT_EQ(TextsOf(warnings, Twin::English), c.english);
}

const std::string kO2StepDe =
    "O2: negativer Füllschritt (-13,8 bar) – dafür müsste Gas aus der Flasche entnommen werden.";
const std::string kO2StepEn =
    "O2: negative fill step (-13,8 bar) – this would need gas taken out of the tank.";
const std::string kCannotDe = "Dieses Zielgemisch lässt sich aus diesen Gasen nicht mischen, "
                              "auch nicht nach Ablassen der Flasche.";
const std::string kCannotEn =
    "This final mix cannot be blended from these gases, not even after bleeding the tank down.";

std::string BleedDe(const char* bar) {
    return std::string("Abhilfe: die Flasche auf ") + bar +
           " bar Restdruck ablassen (das Restgas bleibt, wie es ist) und neu berechnen.";
}
std::string BleedEn(const char* bar) {
    return std::string("Remedy: bleed the tank down to a rest pressure of ") + bar +
           " bar (the residual gas stays as it is) and calculate again.";
}

INSTANTIATE_TEST_SUITE_P(
    Plans, FillPlanWarningLines,
    testing::Values(
        WarningCase{"WorkedCase",
                    Input({21, 79, 0}, {32, 68, 0}, 200, 100),
                    {kO2StepDe, BleedDe("2,5")},
                    {kO2StepEn, BleedEn("2,5")}},
        // -0.044 bar shows as 0,0; -0.058 bar as -0,1.
        WarningCase{"StepShownAsZero", Input({21, 79, 0}, {32, 68, 0}, 200, 2.9_x), {}, {}},
        WarningCase{"StepShownNegative",
                    Input({21, 79, 0}, {32, 68, 0}, 200, 3),
                    {"O2: negativer Füllschritt (-0,1 bar) – dafür müsste Gas aus der Flasche "
                     "entnommen werden.",
                     BleedDe("2,5")},
                    {"O2: negative fill step (-0,1 bar) – this would need gas taken out of the "
                     "tank.",
                     BleedEn("2,5")}},
        // The nitrox component is named as its result line names it.
        WarningCase{"FillBelowResidualWithAir",
                    Input({40, 60, 0}, {40, 60, 0}, 200, 250),
                    {"O2: negativer Füllschritt (-12,1 bar) – dafür müsste Gas aus der Flasche "
                     "entnommen werden.",
                     "Luft: negativer Füllschritt (-37,9 bar) – dafür müsste Gas aus der Flasche "
                     "entnommen werden.",
                     BleedDe("200,0")},
                    {"O2: negative fill step (-12,1 bar) – this would need gas taken out of the "
                     "tank.",
                     "air: negative fill step (-37,9 bar) – this would need gas taken out of the "
                     "tank.",
                     BleedEn("200,0")}},
        WarningCase{"HeliumAndNitrox32",
                    Input({12, 38, 50}, {10, 40, 50}, 200, 250, 32),
                    {"He: negativer Füllschritt (-25,0 bar) – dafür müsste Gas aus der Flasche "
                     "entnommen werden.",
                     "Nitrox: negativer Füllschritt (-35,3 bar) – dafür müsste Gas aus der "
                     "Flasche entnommen werden.",
                     BleedDe("189,9")},
                    {"He: negative fill step (-25,0 bar) – this would need gas taken out of the "
                     "tank.",
                     "Nitrox: negative fill step (-35,3 bar) – this would need gas taken out of "
                     "the tank.",
                     BleedEn("189,9")}},
        WarningCase{"NarrowRange",
                    Input({10.0025_x, 39.9975_x, 50}, {10, 40, 50}, 200, 250, 32),
                    {"He: negativer Füllschritt (-25,0 bar) – dafür müsste Gas aus der Flasche "
                     "entnommen werden.",
                     "Nitrox: negativer Füllschritt (-29,4 bar) – dafür müsste Gas aus der "
                     "Flasche entnommen werden.",
                     BleedDe("199,98")},
                    {"He: negative fill step (-25,0 bar) – this would need gas taken out of the "
                     "tank.",
                     "Nitrox: negative fill step (-29,4 bar) – this would need gas taken out of "
                     "the tank.",
                     BleedEn("199,98")}},
        WarningCase{"LeanerThanTheNitrox",
                    Input({18, 82, 0}, {21, 79, 0}, 200, 1),
                    {"O2: negativer Füllschritt (-7,1 bar) – dafür müsste Gas aus der Flasche "
                     "entnommen werden.",
                     kCannotDe},
                    {"O2: negative fill step (-7,1 bar) – this would need gas taken out of the "
                     "tank.",
                     kCannotEn}},
        // Heliair above air: the completion's helium is negative, and so is its step.
        WarningCase{
            "HeliairRicherThanAir",
            [] {
                const HeliairCompletion c = CompleteHeliairTarget(25, 0, 0);
                FillPlanInput in =
                    Input({c.TargetO2.value(), c.TargetN2.value(), c.TargetHe.value()}, {21, 79, 0},
                          200, 1, 20.8_x, false, FillMode::Heliair);
                return in;
            }(),
            {"Heliair: He-Anteil -20,2 % – dieses Gemisch lässt sich nicht aus Luft und Helium "
             "mischen.",
             "He: negativer Füllschritt (-40,6 bar) – dafür müsste Gas aus der Flasche entnommen "
             "werden.",
             kCannotDe},
            {"Heliair: He share -20,2 % – this mix cannot be made of air and helium.",
             "He: negative fill step (-40,6 bar) – this would need gas taken out of the tank.",
             kCannotEn}},
        // O2 20.81 completes to -0.048 % helium, shown as 0,0; at 50 bar its step shows 0,0.
        WarningCase{"HeliairJustAboveAir",
                    [] {
                        const HeliairCompletion c = CompleteHeliairTarget(20.81_x, 0, 0);
                        return Input({c.TargetO2.value(), c.TargetN2.value(), c.TargetHe.value()},
                                     {21, 79, 0}, 50, 1, 20.8_x, false, FillMode::Heliair);
                    }(),
                    {},
                    {}},
        // More than 100 % helium leaves negative oxygen and nitrogen; the target entries of
        // the Heliair mode are not judged one by one.
        WarningCase{"HeliairAbove100Helium",
                    Heliair(150, {21, 79, 0}, 200, 1),
                    {"Heliair: O2-Anteil -10,4 % – dieses Gemisch lässt sich nicht aus Luft und "
                     "Helium mischen.",
                     "Luft: negativer Füllschritt (-102,5 bar) – dafür müsste Gas aus der "
                     "Flasche entnommen werden.",
                     kCannotDe},
                    {"Heliair: O2 share -10,4 % – this mix cannot be made of air and helium.",
                     "air: negative fill step (-102,5 bar) – this would need gas taken out of "
                     "the tank.",
                     kCannotEn}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(FillPlanWarnings, EntriesOutsideTheirRangeNameTheirField) {
    struct Case {
        Real FillPlanInput::*field;
        Extended value;
        const char* subject;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {&FillPlanInput::NitroxO2, 100.01_x, "NitroxO2",
         "%O2 in der Nitroxmischkomponente: 100,01 % liegt außerhalb von 0 bis 100 %.",
         "%O2 in the Nitrox mixcomponent: 100,01 % lies outside 0 to 100 %."},
        {&FillPlanInput::TargetO2, -1, "TargetO2",
         "Zielgemisch %O2: -1 % liegt außerhalb von 0 bis 100 %.",
         "final mix %O2: -1 % lies outside 0 to 100 %."},
        {&FillPlanInput::TargetN2, 101, "TargetN2",
         "Zielgemisch %N2: 101 % liegt außerhalb von 0 bis 100 %.",
         "final mix %N2: 101 % lies outside 0 to 100 %."},
        {&FillPlanInput::TargetHe, -0.5_x, "TargetHe",
         "Zielgemisch %He: -0,5 % liegt außerhalb von 0 bis 100 %.",
         "final mix %He: -0,5 % lies outside 0 to 100 %."},
        {&FillPlanInput::ResidualO2, 150, "ResidualO2",
         "Restgas %O2: 150 % liegt außerhalb von 0 bis 100 %.",
         "residual gas %O2: 150 % lies outside 0 to 100 %."},
        {&FillPlanInput::ResidualN2, -50, "ResidualN2",
         "Restgas %N2: -50 % liegt außerhalb von 0 bis 100 %.",
         "residual gas %N2: -50 % lies outside 0 to 100 %."},
        {&FillPlanInput::ResidualHe, -0.01_x, "ResidualHe",
         "Restgas %He: -0,01 % liegt außerhalb von 0 bis 100 %.",
         "residual gas %He: -0,01 % lies outside 0 to 100 %."},
        {&FillPlanInput::FillPressure, -5, "FillPressure", "Fülldruck: negativer Druck (-5 bar).",
         "tank pressure: negative pressure (-5 bar)."},
        {&FillPlanInput::ResidualPressure, -0.5_x, "ResidualPressure",
         "Restdruck: negativer Druck (-0,5 bar).", "rest pressure: negative pressure (-0,5 bar)."},
        {&FillPlanInput::CylinderVolume, 0, "CylinderVolume",
         "Druckbehältervolumen: 0 Liter – das Volumen muss größer als 0 sein.",
         "volume of the tank: 0 liters – the volume must be above 0."},
        {&FillPlanInput::CylinderVolume, -10, "CylinderVolume",
         "Druckbehältervolumen: -10 Liter – das Volumen muss größer als 0 sein.",
         "volume of the tank: -10 liters – the volume must be above 0."},
    };
    for (const Case& c : cases) {
        FillPlanInput in = Input({40, 60, 0}, {21, 79, 0}, 200, 1);
        in.*c.field = c.value;
        // A plan that does not add up any more keeps its entry warnings.
        const std::vector<Warning> warnings = FillPlanWarnings(in, ComputeFillPlan(in));
        ASSERT_GE(warnings.size(), 1u) << c.subject;
        EXPECT_EQ(warnings[0].kind, WarningKind::InputOutOfRange) << c.subject;
        EXPECT_EQ(warnings[0].subject, c.subject);
        EXPECT_EQ(warnings[0].Number("value"), c.value) << c.subject;
        EXPECT_EQ(FillPlanWarningText(warnings[0], Twin::German, U','), c.german);
        EXPECT_EQ(FillPlanWarningText(warnings[0], Twin::English, U','), c.english);
    }

    // On the bounds nothing is out of range (the composition test may still fail).
    const std::pair<Real FillPlanInput::*, Extended> edges[] = {
        {&FillPlanInput::NitroxO2, 99.99_x},   {&FillPlanInput::NitroxO2, 0},
        {&FillPlanInput::TargetO2, 100},       {&FillPlanInput::TargetN2, 0},
        {&FillPlanInput::ResidualHe, 100},     {&FillPlanInput::FillPressure, 0},
        {&FillPlanInput::ResidualPressure, 0}, {&FillPlanInput::CylinderVolume, 0.001_x}};
    for (const auto& [field, value] : edges) {
        FillPlanInput in = Input({40, 60, 0}, {21, 79, 0}, 200, 1);
        in.*field = value;
        for (const Warning& w : FillPlanWarnings(in, ComputeFillPlan(in)))
            EXPECT_NE(w.kind, WarningKind::InputOutOfRange) << w.subject;
    }
}

TEST(FillPlanWarnings, StepsJudgedOnlyWhereBothMixesAddUp) {
    // The worked case with a residual that adds up to 101 %: no plan shown, no step judged.
    FillPlanInput in = Input({21, 79, 0}, {32, 69, 0}, 200, 100);
    const FillPlanResult r = ComputeFillPlan(in);
    ASSERT_FALSE(r.ResidualOk);
    ASSERT_LT(r.O2Add, 0);
    EXPECT_TRUE(FillPlanWarnings(in, r).empty());
}

TEST(FillPlanWarnings, NumbersForScripts) {
    const FillPlanInput in = Input({21, 79, 0}, {32, 68, 0}, 200, 100);
    const FillPlanResult r = ComputeFillPlan(in);
    const std::vector<Warning> w = FillPlanWarnings(in, r);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0], (Warning{WarningKind::NegativeStep, "O2", {{"rise", r.O2Add.value()}}}));
    EXPECT_EQ(w[1].kind, WarningKind::BleedDown);
    EXPECT_EQ(w[1].Number("bleedTo"), FindBleedDown(in).shown.value());
    EXPECT_EQ(w[1].Number("decimals"), 1);
    EXPECT_EQ(w[1].Number("bleedToExact"), FindBleedDown(in).exact.value());
}

// The window's path: every text written stays as without the warnings.
TEST(CalculateFillPlan, WarningsBesideTheUnchangedSchedule) {
    auto t = FillPlanDefaults(Twin::German);
    t.Edit1 = "21";
    t.Edit2 = "79";
    t.Edit4 = "32";
    t.Edit5 = "68";
    t.ComboBox4 = "100";
    for (bool realGas : {false, true}) {
        t.CheckBox1 = realGas;
        const auto out = CalculateFillPlan(t, Twin::German, U',');
        Lines shown;
        for (const auto& w : out.shown)
            shown.push_back(w.control + "=" + w.text);
        EXPECT_EQ(shown,
                  (Lines{"Label33=", "Label34=", "Label28=O2    , entspricht -138 Liter",
                         "Label29=Luft , entspricht 1138 Liter",
                         "Label30=He    , entspricht 0 Liter", "Edit11=20,8", "Edit12=-13,8",
                         "Edit13=113,8", "Edit14=0,0", "Edit7=86,2", "Edit9=86,2", "Edit8=200,0"}));
        EXPECT_EQ(TextsOf(out.warnings, Twin::German), (Lines{kO2StepDe, BleedDe("2,5")}));
    }

    // Heliair: the completion written back as today, the warning beside it.
    t = FillPlanDefaults(Twin::English);
    t.mode = FillMode::Heliair;
    t.Edit1 = "25";
    t.Edit2 = "";
    t.Edit3 = "";
    const auto out = CalculateFillPlan(t, Twin::English, U',');
    ASSERT_GE(out.shown.size(), 4u);
    EXPECT_EQ(out.shown[2].text, "95,2");
    EXPECT_EQ(out.shown[3].text, "-20,2");
    ASSERT_EQ(out.warnings.size(), 3u);
    EXPECT_EQ(FillPlanWarningText(out.warnings[0], Twin::English, U','),
              "Heliair: He share -20,2 % – this mix cannot be made of air and helium.");
    EXPECT_EQ(out.warnings,
              FillPlanWarnings(Input({25, out.values->Heliair->TargetN2.value(),
                                      out.values->Heliair->TargetHe.value()},
                                     {21, 79, 0}, 200, 1, 20.8_x, false, FillMode::Heliair),
                               out.values->Plan));

    // The defaults warn of nothing.
    EXPECT_TRUE(
        CalculateFillPlan(FillPlanDefaults(Twin::German), Twin::German, U',').warnings.empty());
}

} // namespace
} // namespace marivo
