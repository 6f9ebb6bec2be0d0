#include "fillplan/gergfillplan.h"

#include "fillplaninput.h"
#include "gas/gerg2008.h"

#include <gtest/gtest.h>

#include <string>

namespace marivo {
namespace {

using gas::GasComposition;
using Lines = std::vector<std::string>;

// Defaults of the window: nitrox 20.8, 10 litres, 20 °C while filling and settled.
GergFillPlanInput Plan(Extended tO2, Extended tN2, Extended tHe, Extended fill, Extended rO2,
                       Extended rN2, Extended rHe, Extended residual) {
    GergFillPlanInput in;
    in.Entries = test::Input({tO2, tN2, tHe}, {rO2, rN2, rHe}, fill, residual);
    return in;
}

const double k20C = gas::KelvinFromCelsius(20);

// Free litres of the gas that takes a cylinder of 10 litres from `from` to `to` bar absolute.
double FreeLitres(double from, double to, const GasComposition& x) {
    const double atmosphere = gas::MolarDensity(k20C, gas::kStandardAtmosphere, x);
    return 10 * (gas::MolarDensity(k20C, to, x) - gas::MolarDensity(k20C, from, x)) / atmosphere;
}

TEST(GergFillPlan, PureHeliumFromEmpty) {
    const GergFillPlanResult r = ComputeGergFillPlan(Plan(0, 0, 100, 200, 0, 0, 100, 0));
    ASSERT_TRUE(r.TargetOk && r.ResidualOk);
    EXPECT_NEAR(r.ResidualReading, 0, 1e-12);
    EXPECT_NEAR(r.O2Add, 0, 1e-12);
    EXPECT_NEAR(r.HeliumAdd, 200, 1e-9);
    EXPECT_NEAR(r.NitroxAdd, 0, 1e-12);
    EXPECT_NEAR(r.HeliumFillTo, 200, 1e-9);
    EXPECT_NEAR(r.NitroxFillTo, 200, 1e-9);
    EXPECT_NEAR(r.HeliumLitres, FreeLitres(1.01325, 201.01325, GasComposition::Helium()), 1e-9);
    // Z of about 1.095 at 201 bar against 1.0005 at one atmosphere: some 10 % fewer litres
    // than the ideal 2000.
    EXPECT_NEAR(r.HeliumLitres, 1802, 1);
}

TEST(GergFillPlan, AirOverAirIsOneNitroxStep) {
    GergFillPlanInput in = Plan(21, 79, 0, 200, 21, 79, 0, 50);
    in.Entries.NitroxO2 = 21;
    const GergFillPlanResult r = ComputeGergFillPlan(in);
    EXPECT_NEAR(r.O2Add, 0, 1e-9);
    EXPECT_NEAR(r.HeliumAdd, 0, 1e-12);
    EXPECT_NEAR(r.NitroxAdd, 150, 1e-9);
    EXPECT_NEAR(r.O2FillTo, 50, 1e-9);
    EXPECT_NEAR(r.HeliumFillTo, 50, 1e-9);
    EXPECT_NEAR(r.NitroxFillTo, 200, 1e-9);
    EXPECT_NEAR(r.NitroxLitres,
                FreeLitres(51.01325, 201.01325, GasComposition::FromFractions(0.21, 0.79, 0)),
                1e-9);
    EXPECT_TRUE(r.NitroxIsAir);
}

// 18/45 at 200 bar over the window's 1 bar of air: about 15.8, 103.0 and 200 bar, where the
// classic plan's helium correction says 17.6, 116.5 and 208.4.
TEST(GergFillPlan, TrimixOverAirAtTwentyDegrees) {
    const GergFillPlanResult r = ComputeGergFillPlan(Plan(18, 37, 45, 200, 21, 79, 0, 1));
    EXPECT_NEAR(r.ResidualReading, 1, 1e-12);
    EXPECT_NEAR(r.O2FillTo, 15.78, 0.005);
    EXPECT_NEAR(r.HeliumFillTo, 103.02, 0.005);
    EXPECT_NEAR(r.NitroxFillTo, 200, 1e-9);
    EXPECT_NEAR(r.O2Add + r.HeliumAdd + r.NitroxAdd, 199, 1e-9);
    // Each step's amount is what the mix needs of that gas.
    const double full = gas::MolarDensity(k20C, 201.01325, GasComposition::FromShares(18, 37, 45));
    const double rest = gas::MolarDensity(k20C, 2.01325, GasComposition::FromShares(21, 79, 0));
    EXPECT_NEAR(r.HeliumAmount, 0.45 * full, 1e-12);
    EXPECT_NEAR(r.NitroxAmount * 0.792, 0.37 * full - 0.79 * rest, 1e-12);
    EXPECT_NEAR(r.O2Amount + r.NitroxAmount * 0.208, 0.18 * full - 0.21 * rest, 1e-12);
}

TEST(GergFillPlan, WarmFillReadsHigherAndTheAmountsStay) {
    GergFillPlanInput in = Plan(18, 37, 45, 200, 21, 79, 0, 1);
    const GergFillPlanResult settled = ComputeGergFillPlan(in);
    double previous = 0;
    for (Real fill : {0.0_x, 20.0_x, 40.0_x, 60.0_x}) {
        SCOPED_TRACE(static_cast<double>(fill.value()));
        in.FillTemperature = fill;
        const GergFillPlanResult warm = ComputeGergFillPlan(in);
        EXPECT_GT(warm.NitroxFillTo, previous);
        previous = warm.NitroxFillTo;
        EXPECT_EQ(warm.O2Amount, settled.O2Amount);
        EXPECT_EQ(warm.NitroxAmount, settled.NitroxAmount);
        EXPECT_EQ(warm.HeliumLitres, settled.HeliumLitres);
        EXPECT_NEAR(warm.O2Add + warm.HeliumAdd + warm.NitroxAdd,
                    warm.NitroxFillTo - warm.ResidualReading, 1e-9);
    }
    // At 40 °C the top-up stops some 15 bar above the fill pressure.
    in.FillTemperature = 40;
    EXPECT_NEAR(ComputeGergFillPlan(in).NitroxFillTo, 215.1, 0.05);
    EXPECT_GT(ComputeGergFillPlan(in).ResidualReading, 1);
    // Settled at 40 °C as well: the cylinder holds less and reads the fill pressure.
    in.SettledTemperature = 40;
    const GergFillPlanResult hot = ComputeGergFillPlan(in);
    EXPECT_NEAR(hot.NitroxFillTo, 200, 1e-9);
    EXPECT_LT(hot.HeliumAmount, settled.HeliumAmount);
}

TEST(GergFillPlan, NegativeStepsAreReturned) {
    // Nitrox 32 topped up to air: oxygen would have to come out.
    GergFillPlanResult r = ComputeGergFillPlan(Plan(21, 79, 0, 200, 32, 68, 0, 100));
    EXPECT_LT(r.O2Add, -10);
    EXPECT_LT(r.O2Litres, 0);
    EXPECT_NEAR(r.O2FillTo, 100 + r.O2Add, 1e-9);
    EXPECT_NEAR(r.NitroxFillTo, 200, 1e-9);

    // Air brings more oxygen than 10/90 holds: after the oxygen step the content would hold a
    // negative amount of oxygen, read as missing ideal gas.
    r = ComputeGergFillPlan(Plan(10, 90, 0, 200, 21, 79, 0, 0));
    EXPECT_LT(r.O2Amount, 0);
    EXPECT_LT(r.O2FillTo, -20);
    EXPECT_NEAR(r.NitroxFillTo, 200, 1e-9);

    // More helium in the residual than in the target.
    r = ComputeGergFillPlan(Plan(21, 79, 0, 200, 10, 20, 70, 50));
    EXPECT_LT(r.HeliumAdd, 0);
    EXPECT_LT(r.HeliumFillTo, r.O2FillTo);
}

TEST(GergFillPlan, FailuresInTheirOrder) {
    const std::string temperature = "Temperatur außerhalb des Modellbereichs (-20 bis 60 °C)";
    const std::string pressure = "Druck außerhalb des Modellbereichs (0 bis 400 bar absolut)";
    const std::string shares = "Gasanteile außerhalb des Modellbereichs (0 bis 100 %)";
    struct Case {
        const char* name;
        GergFillPlanInput in;
        std::string message;
    };
    std::vector<Case> cases;
    // The changes take the input by its type: clang 14 leaves a consteval literal in a generic
    // lambda uncomputed.
    auto add = [&](const char* name, auto change, std::string message) {
        GergFillPlanInput in = Plan(18, 37, 45, 200, 21, 79, 0, 1);
        change(in);
        cases.push_back({name, in, message});
    };
    add(
        "cold", [](GergFillPlanInput& in) { in.FillTemperature = -20.01_x; }, temperature);
    add(
        "hot", [](GergFillPlanInput& in) { in.SettledTemperature = 60.01_x; }, temperature);
    add(
        "temperature before nitrox",
        [](GergFillPlanInput& in) {
            in.FillTemperature = 61;
            in.Entries.NitroxO2 = 100;
        },
        temperature);
    add(
        "pure oxygen nitrox", [](GergFillPlanInput& in) { in.Entries.NitroxO2 = 100; },
        "Gleitkommadivision durch Null");
    add(
        "pure oxygen nitrox without nitrogen",
        [](GergFillPlanInput& in) {
            in.Entries.NitroxO2 = 100;
            in.Entries.TargetO2 = 55;
            in.Entries.TargetN2 = 0;
            in.Entries.ResidualO2 = 100;
            in.Entries.ResidualN2 = 0;
        },
        "Ungültige Gleitkommaoperation");
    add(
        "nitrox share", [](GergFillPlanInput& in) { in.Entries.NitroxO2 = -1; }, shares);
    add(
        "negative helium",
        [](GergFillPlanInput& in) {
            in.Entries.TargetO2 = 25;
            in.Entries.TargetN2 = 95.19_x;
            in.Entries.TargetHe = -20.19_x;
        },
        shares);
    add(
        "fill pressure", [](GergFillPlanInput& in) { in.Entries.FillPressure = 399; }, pressure);
    add(
        "residual pressure", [](GergFillPlanInput& in) { in.Entries.ResidualPressure = -1.1_x; },
        pressure);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ComputeGergFillPlan(c.in);
            ADD_FAILURE() << "no failure";
        } catch (const CalcFailure& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }

    // The composition flags come before the model's limits, as the messages before a plan.
    GergFillPlanInput in = Plan(18, 37, 46, 500, 21, 79, 0, 1);
    GergFillPlanResult r = ComputeGergFillPlan(in);
    EXPECT_FALSE(r.TargetOk);
    EXPECT_TRUE(r.ResidualOk);
    // The limits themselves hold; a vacuum residual of 0 bar absolute as well.
    in = Plan(18, 37, 45, 398.98_x, 21, 79, 0, -1.01325_x);
    in.FillTemperature = -20;
    in.SettledTemperature = 60;
    r = ComputeGergFillPlan(in);
    EXPECT_NEAR(r.ResidualReading, -1.01325, 1e-12);
}

// Calculate with the GERG-2008 plan.

Lines Texts(const std::vector<ControlWrite>& shown) {
    Lines texts;
    for (const auto& w : shown)
        texts.push_back(w.control + "=" + w.text);
    return texts;
}

FillPlanTexts Trimix(Twin twin) {
    FillPlanTexts t = FillPlanDefaults(twin);
    t.Edit1 = "18";
    t.Edit2 = "37";
    t.Edit3 = "45";
    return t;
}

TEST(CalculateGergFillPlan, TheWindowsControlsAndFormats) {
    const auto de = CalculateGergFillPlan(Trimix(Twin::German), "20", "20", Twin::German, U',');
    EXPECT_EQ(Texts(de.shown),
              (Lines{"Label33=", "Label34=", "HinweisL=", "Label28=O2    , entspricht 148 Liter",
                     "Label29=Luft , entspricht 813 Liter", "Label30=He    , entspricht 803 Liter",
                     "Edit11=20,8", "Edit12=14,8", "Edit13=97,0", "Edit14=87,2", "Edit7=15,8",
                     "Edit9=103,0", "Edit8=200,0",
                     "HinweisL=Genaue Rechnung: jeder Druck gilt bei 20 °C (beim Füllen); das "
                     "Manometer zeigt anfangs 1,0 bar (die 1 bar Restdruck bei 20 °C, erwärmt auf "
                     "20 °C); auf 20 °C abgekühlt zeigt die volle Flasche 200 bar."}));
    EXPECT_FALSE(de.values->Heliair);

    // Nitrox 32 as the top-up, filled warm, with the full stop.
    FillPlanTexts t = Trimix(Twin::English);
    t.Edit10 = "32.0";
    const auto en = CalculateGergFillPlan(t, "40.0", "20", Twin::English, U'.');
    EXPECT_EQ(Texts(en.shown),
              (Lines{"Label33=", "Label34=", "HinweisL=", "Label28=O2    , that are 14 liters",
                     "Label29=Nitrox, that are 947 liters", "Label30=He    , that are 803 liters",
                     "Edit11=32.0", "Edit12=1.5", "Edit13=121.5", "Edit14=91.0", "Edit7=2.6",
                     "Edit9=93.6", "Edit8=215.1",
                     "HinweisL=Accurate plan: every reading is at 40 °C (while filling); the gauge "
                     "starts at 1.1 bar (the rest pressure of 1 bar at 20 °C, warmed to 40 °C); "
                     "cooled to 20 °C the full tank shows 200 bar."}));

    // The helium correction's box does not reach this plan.
    t = Trimix(Twin::German);
    t.CheckBox1 = true;
    EXPECT_EQ(Texts(CalculateGergFillPlan(t, "20", "20", Twin::German, U',').shown),
              Texts(de.shown));
}

TEST(CalculateGergFillPlan, HeliairCompletedAndWrittenBackAsToday) {
    FillPlanTexts t = FillPlanDefaults(Twin::German);
    t.mode = FillMode::Heliair;
    t.Edit1 = "";
    t.Edit2 = "";
    t.Edit3 = "44";
    const auto out = CalculateGergFillPlan(t, "20", "20", Twin::German, U',');
    const Lines shown = Texts(out.shown);
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(Lines(shown.begin(), shown.begin() + 5),
              (Lines{"Label33=", "Label34=", "HinweisL=", "Edit2=44,4", "Edit1=11,6"}));
    EXPECT_EQ(shown[shown.size() - 2], "Edit8=200,0");
    EXPECT_EQ(out.values->Heliair->Source, HeliairSource::FromHe);
}

TEST(CalculateGergFillPlan, CompositionMessagesAsToday) {
    FillPlanTexts t = Trimix(Twin::English);
    t.Edit3 = "46";
    auto out = CalculateGergFillPlan(t, "20", "20", Twin::English, U',');
    EXPECT_EQ(Texts(out.shown),
              (Lines{"Label33=", "Label34=", "HinweisL=",
                     "Label33=Fehler bei der Zusammensetzung des Zielgemisches, Werte ergeben "
                     "addiert nicht 100% !"}));
    EXPECT_FALSE(out.failure);
    EXPECT_FALSE(out.values->Plan.TargetOk);

    t.Edit6 = "1";
    out = CalculateGergFillPlan(t, "20", "20", Twin::English, U',');
    EXPECT_EQ(Texts(out.shown).back(), "Label33=Fehler bei der Zusammensetzung des Restgases, "
                                       "Werte ergeben addiert nicht 100% !");
}

TEST(CalculateGergFillPlan, TemperatureEntries) {
    struct Case {
        const char* fill;
        const char* settled;
        FailureKind kind;
        std::string message;
        std::string field;
    };
    const std::string range = " liegt außerhalb des Realgasmodells (-20 bis 60 °C)";
    const std::string fill = kFillTemperatureField;
    const std::string settled = kSettledTemperatureField;
    const Case cases[] = {
        {"warm", "20", FailureKind::NumberError, "'warm' ist kein gültiger Gleitkommawert", fill},
        {"20", "", FailureKind::NumberError, "'' ist kein gültiger Gleitkommawert", settled},
        {"20.5", "20", FailureKind::NumberError, "'20.5' ist kein gültiger Gleitkommawert", fill},
        {"60,1", "20", FailureKind::OutOfRange, "Fülltemperatur 60,1 °C" + range, fill},
        {"20", "-20,5", FailureKind::OutOfRange, "Endtemperatur -20,5 °C" + range, settled},
        // Both are read before either is checked.
        {"99", "x", FailureKind::NumberError, "'x' ist kein gültiger Gleitkommawert", settled},
    };
    // In the Heliair mode, to show that nothing is written back before the failure.
    FillPlanTexts t = Trimix(Twin::German);
    t.mode = FillMode::Heliair;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fill) + " / " + c.settled);
        const auto out = CalculateGergFillPlan(t, c.fill, c.settled, Twin::German, U',');
        ASSERT_TRUE(out.failure);
        EXPECT_EQ(out.failure->kind, c.kind);
        EXPECT_EQ(out.failure->message, c.message);
        EXPECT_EQ(out.failure->field, c.field);
        EXPECT_EQ(Texts(out.shown), (Lines{"Label33=", "Label34=", "HinweisL="}));
        EXPECT_FALSE(out.values);
    }

    // The other entries come first.
    t.Edit10 = "Luft";
    auto out = CalculateGergFillPlan(t, "x", "x", Twin::German, U',');
    EXPECT_EQ(out.failure->message, "'Luft' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(out.failure->field, "Edit10");

    // The range ends hold.
    t = Trimix(Twin::German);
    EXPECT_FALSE(CalculateGergFillPlan(t, "-20", "60", Twin::German, U',').failure);
    EXPECT_FALSE(CalculateGergFillPlan(t, "60", "-20", Twin::German, U',').failure);
}

// The engine's limits in the user's terms and the window's language, naming the field to
// retype: pressures in bar gauge, rounded inward.
TEST(CalculateGergFillPlan, RangeFailuresNameTheEntryAndItsLimit) {
    struct Case {
        const char* field;
        const char* text;
        Twin twin;
        const char* message;
    };
    for (const Case& c : {
             Case{"ComboBox1", "399", Twin::English,
                  "tank pressure 399 bar lies outside the real-gas model: at most 398,9 bar gauge"},
             Case{"ComboBox1", "398,98676", Twin::German,
                  "Fülldruck 398,98676 bar liegt außerhalb des Realgasmodells: höchstens 398,9 "
                  "bar Überdruck"},
             Case{"ComboBox4", "-2", Twin::English,
                  "rest pressure -2 bar lies outside the real-gas model: at least -1,0 bar gauge"},
             Case{"Edit10", "-5", Twin::English,
                  "%O2 in the Nitrox mixcomponent: -5 % lies outside the real-gas model (0 to "
                  "100 %)"},
         }) {
        FillPlanTexts t = Trimix(c.twin);
        if (std::string(c.field) == "ComboBox1")
            t.ComboBox1 = c.text;
        else if (std::string(c.field) == "ComboBox4")
            t.ComboBox4 = c.text;
        else
            t.Edit10 = c.text;
        const auto out = CalculateGergFillPlan(t, "20", "20", c.twin, U',');
        ASSERT_TRUE(out.failure) << c.text;
        EXPECT_EQ(out.failure->kind, FailureKind::OutOfRange);
        EXPECT_EQ(out.failure->message, c.message);
        EXPECT_EQ(out.failure->field, c.field);
    }
    FillPlanTexts t = Trimix(Twin::German);
    t.ComboBox1 = "398,98675";
    EXPECT_FALSE(CalculateGergFillPlan(t, "20", "20", Twin::German, U',').failure);

    // A Heliair target above 20,8 % O2: its helium share is the entry at fault, and the
    // classic plan's warning says why.
    t = FillPlanDefaults(Twin::English);
    t.mode = FillMode::Heliair;
    t.Edit1 = "30";
    t.Edit2 = "";
    t.Edit3 = "";
    const auto out = CalculateGergFillPlan(t, "20", "20", Twin::English, U',');
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->message,
              "Heliair: He share -44,2 % – this mix cannot be made of air and helium.");
    EXPECT_EQ(out.failure->field, "Edit1");
    ASSERT_EQ(out.warnings.size(), 1u);
    EXPECT_EQ(FillPlanWarningText(out.warnings[0], Twin::English, U','),
              "Heliair: He share -44,2 % – this mix cannot be made of air and helium.");
}

TEST(CalculateGergFillPlan, PureOxygenNitroxFaultsAfterTheWriteBack) {
    FillPlanTexts t = FillPlanDefaults(Twin::German);
    t.mode = FillMode::Heliair;
    t.Edit1 = "";
    t.Edit2 = "";
    t.Edit3 = "44";
    t.Edit10 = "100";
    const auto out = CalculateGergFillPlan(t, "20", "20", Twin::German, U',');
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->message, "Gleitkommadivision durch Null");
    EXPECT_EQ(Texts(out.shown),
              (Lines{"Label33=", "Label34=", "HinweisL=", "Edit2=44,4", "Edit1=11,6"}));
}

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
    EXPECT_DOUBLE_EQ(static_cast<double>(out.warnings[0].Number("rise")), out.values->Plan.O2Add);
    ASSERT_EQ(out.warnings[1].kind, WarningKind::BleedDown);
    const double exact = static_cast<double>(out.warnings[1].Number("bleedToExact"));
    const double shown = static_cast<double>(out.warnings[1].Number("bleedTo"));
    // Near the classic plan's 2,59 bar; the shown figure is rounded down and can be followed.
    EXPECT_NEAR(exact, 2.59, 0.3);
    EXPECT_LE(shown, exact);
    EXPECT_GT(shown, exact - 0.1);
    GergFillPlanInput in = Plan(21, 79, 0, 200, 32, 68, 0, 100);
    for (double workable : {shown, exact}) {
        in.Entries.ResidualPressure = static_cast<Extended>(workable);
        const GergFillPlanResult r = ComputeGergFillPlan(in);
        EXPECT_GE(r.O2Add, 0) << workable;
        EXPECT_GE(r.NitroxAdd, 0) << workable;
    }
    in.Entries.ResidualPressure = static_cast<Extended>(exact + 1e-3);
    EXPECT_LT(ComputeGergFillPlan(in).O2Add, 0);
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

} // namespace
} // namespace marivo

namespace marivo {
namespace {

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
