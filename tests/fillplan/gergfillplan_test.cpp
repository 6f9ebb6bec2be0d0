#include "fillplan/gergfillplan.h"

#include "fillplaninput.h"
#include "gas/gerg2008.h"

#include <gtest/gtest.h>

#include <string>

namespace marivo {
namespace {

using gas::GasComposition;

// Defaults of the window: nitrox 20.8, 10 litres, 20 °C while filling and settled.
GergFillPlanInput Plan(Extended tO2, Extended tN2, Extended tHe, Extended fill, Extended rO2,
                       Extended rN2, Extended rHe, Extended residual) {
    GergFillPlanInput in;
    in.Entries = test::Input({tO2, tN2, tHe}, {rO2, rN2, rHe}, fill, residual);
    return in;
}

const double k20C = gas::KelvinFromCelsius(20);

// A figure of the schedule, which holds the engine's double exactly.
double D(Real x) {
    return static_cast<double>(x.value());
}

// Free litres of the gas that takes a cylinder of 10 litres from `from` to `to` bar absolute.
double FreeLitres(double from, double to, const GasComposition& x) {
    const double atmosphere = gas::MolarDensity(k20C, gas::kStandardAtmosphere, x);
    return 10 * (gas::MolarDensity(k20C, to, x) - gas::MolarDensity(k20C, from, x)) / atmosphere;
}

TEST(GergFillPlan, PureHeliumFromEmpty) {
    const GergFillPlanResult r = ComputeGergFillPlan(Plan(0, 0, 100, 200, 0, 0, 100, 0));
    ASSERT_TRUE(r.Schedule.TargetOk && r.Schedule.ResidualOk);
    EXPECT_NEAR(r.Extras.ResidualReading, 0, 1e-12);
    EXPECT_NEAR(D(r.Schedule.O2Add), 0, 1e-12);
    EXPECT_NEAR(D(r.Schedule.HeliumAdd), 200, 1e-9);
    EXPECT_NEAR(D(r.Schedule.NitroxAdd), 0, 1e-12);
    EXPECT_NEAR(D(r.Schedule.HeliumFillTo), 200, 1e-9);
    EXPECT_NEAR(D(r.Schedule.NitroxFillTo), 200, 1e-9);
    EXPECT_NEAR(D(r.Schedule.HeliumLitres),
                FreeLitres(1.01325, 201.01325, GasComposition::Helium()), 1e-9);
    // Z of about 1.095 at 201 bar against 1.0005 at one atmosphere: some 10 % fewer litres
    // than the ideal 2000.
    EXPECT_NEAR(D(r.Schedule.HeliumLitres), 1802, 1);
}

TEST(GergFillPlan, AirOverAirIsOneNitroxStep) {
    GergFillPlanInput in = Plan(21, 79, 0, 200, 21, 79, 0, 50);
    in.Entries.NitroxO2 = 21;
    const GergFillPlanResult r = ComputeGergFillPlan(in);
    EXPECT_NEAR(D(r.Schedule.O2Add), 0, 1e-9);
    EXPECT_NEAR(D(r.Schedule.HeliumAdd), 0, 1e-12);
    EXPECT_NEAR(D(r.Schedule.NitroxAdd), 150, 1e-9);
    EXPECT_NEAR(D(r.Schedule.O2FillTo), 50, 1e-9);
    EXPECT_NEAR(D(r.Schedule.HeliumFillTo), 50, 1e-9);
    EXPECT_NEAR(D(r.Schedule.NitroxFillTo), 200, 1e-9);
    EXPECT_NEAR(D(r.Schedule.NitroxLitres),
                FreeLitres(51.01325, 201.01325, GasComposition::FromFractions(0.21, 0.79, 0)),
                1e-9);
    EXPECT_TRUE(r.Schedule.NitroxIsAir);
}

// 18/45 at 200 bar over the window's 1 bar of air: about 15.8, 103.0 and 200 bar, where the
// classic plan's helium correction says 17.6, 116.5 and 208.4.
TEST(GergFillPlan, TrimixOverAirAtTwentyDegrees) {
    const GergFillPlanResult r = ComputeGergFillPlan(Plan(18, 37, 45, 200, 21, 79, 0, 1));
    EXPECT_NEAR(r.Extras.ResidualReading, 1, 1e-12);
    EXPECT_NEAR(D(r.Schedule.O2FillTo), 15.78, 0.005);
    EXPECT_NEAR(D(r.Schedule.HeliumFillTo), 103.02, 0.005);
    EXPECT_NEAR(D(r.Schedule.NitroxFillTo), 200, 1e-9);
    EXPECT_NEAR(D(r.Schedule.O2Add) + D(r.Schedule.HeliumAdd) + D(r.Schedule.NitroxAdd), 199, 1e-9);
    // Each step's amount is what the mix needs of that gas.
    const double full = gas::MolarDensity(k20C, 201.01325, GasComposition::FromShares(18, 37, 45));
    const double rest = gas::MolarDensity(k20C, 2.01325, GasComposition::FromShares(21, 79, 0));
    EXPECT_NEAR(r.Extras.HeliumAmount, 0.45 * full, 1e-12);
    EXPECT_NEAR(r.Extras.NitroxAmount * 0.792, 0.37 * full - 0.79 * rest, 1e-12);
    EXPECT_NEAR(r.Extras.O2Amount + r.Extras.NitroxAmount * 0.208, 0.18 * full - 0.21 * rest,
                1e-12);
}

TEST(GergFillPlan, WarmFillReadsHigherAndTheAmountsStay) {
    GergFillPlanInput in = Plan(18, 37, 45, 200, 21, 79, 0, 1);
    const GergFillPlanResult settled = ComputeGergFillPlan(in);
    double previous = 0;
    for (Real fill : {0.0_x, 20.0_x, 40.0_x, 60.0_x}) {
        SCOPED_TRACE(static_cast<double>(fill.value()));
        in.FillTemperature = fill;
        const GergFillPlanResult warm = ComputeGergFillPlan(in);
        EXPECT_GT(D(warm.Schedule.NitroxFillTo), previous);
        previous = D(warm.Schedule.NitroxFillTo);
        EXPECT_EQ(warm.Extras.O2Amount, settled.Extras.O2Amount);
        EXPECT_EQ(warm.Extras.NitroxAmount, settled.Extras.NitroxAmount);
        EXPECT_EQ(D(warm.Schedule.HeliumLitres), D(settled.Schedule.HeliumLitres));
        EXPECT_NEAR(D(warm.Schedule.O2Add) + D(warm.Schedule.HeliumAdd) +
                        D(warm.Schedule.NitroxAdd),
                    D(warm.Schedule.NitroxFillTo) - warm.Extras.ResidualReading, 1e-9);
    }
    // At 40 °C the top-up stops some 15 bar above the fill pressure.
    in.FillTemperature = 40;
    EXPECT_NEAR(D(ComputeGergFillPlan(in).Schedule.NitroxFillTo), 215.1, 0.05);
    EXPECT_GT(ComputeGergFillPlan(in).Extras.ResidualReading, 1);
    // Settled at 40 °C as well: the cylinder holds less and reads the fill pressure.
    in.SettledTemperature = 40;
    const GergFillPlanResult hot = ComputeGergFillPlan(in);
    EXPECT_NEAR(D(hot.Schedule.NitroxFillTo), 200, 1e-9);
    EXPECT_LT(hot.Extras.HeliumAmount, settled.Extras.HeliumAmount);
}

TEST(GergFillPlan, NegativeStepsAreReturned) {
    // Nitrox 32 topped up to air: oxygen would have to come out.
    GergFillPlanResult r = ComputeGergFillPlan(Plan(21, 79, 0, 200, 32, 68, 0, 100));
    EXPECT_LT(D(r.Schedule.O2Add), -10);
    EXPECT_LT(D(r.Schedule.O2Litres), 0);
    EXPECT_NEAR(D(r.Schedule.O2FillTo), 100 + D(r.Schedule.O2Add), 1e-9);
    EXPECT_NEAR(D(r.Schedule.NitroxFillTo), 200, 1e-9);

    // Air brings more oxygen than 10/90 holds: after the oxygen step the content would hold a
    // negative amount of oxygen, read as missing ideal gas.
    r = ComputeGergFillPlan(Plan(10, 90, 0, 200, 21, 79, 0, 0));
    EXPECT_LT(r.Extras.O2Amount, 0);
    EXPECT_LT(D(r.Schedule.O2FillTo), -20);
    EXPECT_NEAR(D(r.Schedule.NitroxFillTo), 200, 1e-9);

    // More helium in the residual than in the target.
    r = ComputeGergFillPlan(Plan(21, 79, 0, 200, 10, 20, 70, 50));
    EXPECT_LT(D(r.Schedule.HeliumAdd), 0);
    EXPECT_LT(D(r.Schedule.HeliumFillTo), D(r.Schedule.O2FillTo));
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
    EXPECT_FALSE(r.Schedule.TargetOk);
    EXPECT_TRUE(r.Schedule.ResidualOk);
    // The limits themselves hold; a vacuum residual of 0 bar absolute as well.
    in = Plan(18, 37, 45, 398.98_x, 21, 79, 0, -1.01325_x);
    in.FillTemperature = -20;
    in.SettledTemperature = 60;
    r = ComputeGergFillPlan(in);
    EXPECT_NEAR(r.Extras.ResidualReading, -1.01325, 1e-12);
}

} // namespace
} // namespace marivo
