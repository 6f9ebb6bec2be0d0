#include "fillplan/fillplan.h"
#include "fillplaninput.h"

#include "common/numbers.h"

#include <gtest/gtest.h>

namespace marivo {
namespace {

using test::Gas;
using test::Input;

std::string OneDecimal(Real x) {
    return FormatOneDecimal(x, U'.');
}
std::string Litres(Real x) {
    return FormatFixed(x, 5, 0, U'.');
}

// The next extended value toward zero, for a positive x whose significand is no power of two.
Extended NextBelow(Extended x) {
    ExtendedBits b = BitsOf(x);
    --b.significand;
    return FromBits(b);
}

struct Example {
    const char* name;
    FillPlanInput in;
    // As the window shows them: O2Add, HeliumAdd, NitroxAdd, O2FillTo, HeliumFillTo,
    // NitroxFillTo, then litres of O2, He and nitrox.
    std::vector<std::string> shown;
};

void PrintTo(const Example& e, std::ostream* os) {
    *os << e.name;
}

class WorkedExamples : public testing::TestWithParam<Example> {};

TEST_P(WorkedExamples, AsDisplayed) {
    const Example& e = GetParam();
    const FillPlanResult r = ComputeFillPlan(e.in);
    ASSERT_TRUE(r.TargetOk);
    ASSERT_TRUE(r.ResidualOk);
    EXPECT_TRUE(r.NitroxIsAir);
    EXPECT_EQ((std::vector<std::string>{
                  OneDecimal(r.O2Add), OneDecimal(r.HeliumAdd), OneDecimal(r.NitroxAdd),
                  OneDecimal(r.O2FillTo), OneDecimal(r.HeliumFillTo), OneDecimal(r.NitroxFillTo),
                  Litres(r.O2Litres), Litres(r.HeliumLitres), Litres(r.NitroxLitres)}),
              e.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, WorkedExamples,
    testing::Values(
        Example{"Defaults",
                Input({40, 60, 0}),
                {"48.7", "0.0", "150.3", "49.7", "49.7", "200.0", "487", "0", "1503"}},
        Example{"Trimix",
                Input({21, 35, 44}),
                {"23.7", "88.4", "86.8", "24.7", "113.2", "200.0", "237", "884", "868"}},
        // The correction raises only the helium step and what comes after it.
        Example{"TrimixRealGas",
                Input({21, 35, 44}, {21, 79, 0}, 200, 1, 20.8_x, true),
                {"23.7", "96.4", "86.8", "24.7", "121.2", "208.0", "237", "964", "868"}},
        // Richer residual gas than the target: a negative oxygen step, no complaint.
        Example{"NegativeOxygenStep",
                Input({21, 79, 0}, {32, 68, 0}, 200, 100),
                {"-13.8", "0.0", "113.8", "86.2", "86.2", "200.0", "-138", "0", "1138"}}),
    [](const auto& p) { return std::string(p.param.name); });

// Every step in the written order, each rounded in 80 bits: for these entries a reordered
// step shows in the last bit.
TEST(ComputeFillPlan, ExactValuesInTheWrittenOrder) {
    const FillPlanResult r =
        ComputeFillPlan(Input({32, 17.9_x, 50.1_x}, {21, 79, 0}, 237.4_x, 41.1_x, 25.5_x, true));
    EXPECT_EQ(r.O2Add, 0x8.072f89d0b639ab2p+3_x);
    EXPECT_EQ(r.HeliumAdd, 0x8.6918ce3e0efbe6p+4_x);
    EXPECT_EQ(r.NitroxAdd, 0xc.a31582c889ffdc7p+0_x);
    EXPECT_EQ(r.O2FillTo, 0xd.2a62bd03e96cde5p+3_x);
    EXPECT_EQ(r.HeliumFillTo, 0xe.fe4a2cc003b2552p+4_x);
    EXPECT_EQ(r.NitroxFillTo, 0xf.c87b84ec8c5252fp+4_x);
}

TEST(HeliumRealGasAmount, CorrectedRise) {
    struct Case {
        Extended rise;
        const char* corrected; // two decimals
    };
    // Beyond the co-volume pole near 1014.8 bar the model turns negative, unchecked.
    for (const Case& c : {Case{88.44_x, "96.44"}, Case{0, "0.00"}, Case{-88.44_x, "-81.79"},
                          Case{300, "420.85"}, Case{1100, "-13162.80"}}) {
        EXPECT_EQ(FormatFixed(HeliumRealGasAmount(c.rise), 18, 2, U'.'), c.corrected)
            << static_cast<double>(c.rise);
    }
}

TEST(HeliumRealGasAmount, CoVolumeFillingTheLitreFaults) {
    // The one rise at which 0.001 - 0.006 m rounds to exactly zero.
    const Extended rise = 0xf.db06d3a06d3a06dp+6_x;
    try {
        HeliumRealGasAmount(rise);
        FAIL() << "no fault";
    } catch (const FloatFault& f) {
        EXPECT_EQ(f.fault(), FaultKind::DivisionByZero);
    }
    EXPECT_NO_THROW(HeliumRealGasAmount(0xf.db06d3a06d3a06cp+6_x));
}

// The bleed-down remedy rests on this: the corrected helium step is negative exactly where
// the ideal one is, for every rise inside the model.
TEST(HeliumRealGasAmount, KeepsTheSignOfTheRiseInsideTheModel) {
    int points = 0;
    for (Extended rise = 1e-4940_x; HeliumRealGasInModel(rise); rise *= 1.1_x, ++points) {
        ASSERT_GE(HeliumRealGasAmount(rise), 0) << static_cast<double>(rise);
        ASSERT_LE(HeliumRealGasAmount(-rise), 0) << static_cast<double>(rise);
        if (rise > 1e-4000_x) { // above the range where the mass underflows to zero
            ASSERT_GT(HeliumRealGasAmount(rise), 0) << static_cast<double>(rise);
            ASSERT_LT(HeliumRealGasAmount(-rise), 0) << static_cast<double>(rise);
        }
    }
    EXPECT_GT(points, 100000);
}

TEST(HeliumRealGasInModel, BelowTheCoVolumePole) {
    const Extended pole = 0xf.db06d3a06d3a06dp+6_x;
    struct Case {
        Extended rise;
        bool inModel;
    };
    for (const Case& c : {Case{pole, false}, Case{NextBelow(pole), true}, Case{1100, false},
                          Case{1e30_x, false}, Case{0, true}, Case{-5000, true}}) {
        EXPECT_EQ(HeliumRealGasInModel(c.rise), c.inModel) << static_cast<double>(c.rise);
    }
}

TEST(ComputeFillPlan, RealGasStopsWhereTheHeliumRiseLeavesTheModel) {
    // Pure helium over 0 bar of air: the helium rise is the absolute fill pressure, exactly.
    const Extended pole = 0xf.db06d3a06d3a06dp+6_x;
    struct Case {
        const char* name;
        FillPlanInput in;
        bool outside;
    };
    const Case cases[] = {
        {"AtThePole", Input({0, 0, 100}, {21, 79, 0}, pole - 1, 0, 20.8_x, true), true},
        {"JustBelow", Input({0, 0, 100}, {21, 79, 0}, NextBelow(pole) - 1, 0, 20.8_x, true), false},
        {"Above", Input({0, 0, 100}, {21, 79, 0}, 1100, 0, 20.8_x, true), true},
        // Before the composition verdicts, as the fault it replaces.
        {"WrongResidualToo", Input({0, 0, 100}, {21, 79, 5}, 1100, 0, 20.8_x, true), true},
        // Only the correction has the limit.
        {"CorrectionOff", Input({0, 0, 100}, {21, 79, 0}, 1100, 0), false},
    };
    for (const Case& c : cases) {
        try {
            const FillPlanResult r = ComputeFillPlan(c.in);
            EXPECT_FALSE(c.outside) << c.name << ": no failure";
            EXPECT_GT(r.HeliumAdd, 1000) << c.name;
        } catch (const OutsideModel& f) {
            EXPECT_TRUE(c.outside) << c.name;
            EXPECT_EQ(ErrorBoxText(f.message()),
                      "Helium-Realgaskorrektur: Heliumzugabe außerhalb des Modellbereichs.");
        }
    }
}

TEST(CompositionAddsUp, ToleranceBoundsIncluded) {
    struct Case {
        Gas gas;
        bool ok;
    };
    for (const Case& c :
         {Case{{40, 60, 0.01_x}, true}, Case{{40, 60, 0.02_x}, false},
          Case{{40, 60, -0.01_x}, true}, Case{{40, 60, -0.02_x}, false},
          Case{{21, 79, 0.01_x}, true}, Case{{21, 79, -0.01_x}, true},
          Case{{21, 79, 0.02_x}, false}, Case{{0, 0, 0}, false}, Case{{150, -50, 0}, true}}) {
        EXPECT_EQ(CompositionAddsUp(c.gas.o2, c.gas.n2, c.gas.he), c.ok)
            << static_cast<double>(c.gas.o2) << "/" << static_cast<double>(c.gas.n2) << "/"
            << static_cast<double>(c.gas.he);
    }
}

TEST(ComputeFillPlan, FlagsAreIndependentAndWithholdThePlan) {
    struct Case {
        Gas target, residual;
        bool targetOk, residualOk;
    };
    for (const Case& c : {Case{{40, 60, 0.02_x}, {21, 79, 0}, false, true},
                          Case{{40, 60, 0}, {21, 79, 0.02_x}, true, false},
                          Case{{40, 60, 1}, {21, 79, 1}, false, false}}) {
        const FillPlanResult r = ComputeFillPlan(Input(c.target, c.residual));
        EXPECT_EQ(r.TargetOk, c.targetOk);
        EXPECT_EQ(r.ResidualOk, c.residualOk);
        EXPECT_EQ(r.NitroxFillTo, 0); // no fill-to readings without both flags
    }
}

TEST(ComputeFillPlan, AirBandOfTheNitroxComponent) {
    struct Case {
        Extended nitroxO2;
        bool air;
    };
    for (const Case& c : {Case{20.8_x, true}, Case{21, true}, Case{20.7_x, false},
                          Case{21.1_x, false}, Case{32, false}}) {
        const FillPlanResult r =
            ComputeFillPlan(Input({40, 60, 0}, {21, 79, 0}, 200, 1, c.nitroxO2));
        EXPECT_EQ(r.NitroxIsAir, c.air) << static_cast<double>(c.nitroxO2);
        EXPECT_EQ(r.NitroxO2, c.nitroxO2);
    }
}

TEST(ComputeFillPlan, PureOxygenAsNitroxComponentFaults) {
    struct Case {
        const char* name;
        FillPlanInput in;
        FaultKind fault;
    };
    const Case cases[] = {
        {"NitrogenToAdd", Input({40, 60, 0}, {21, 79, 0}, 200, 1, 100), FaultKind::DivisionByZero},
        // The fault comes before, and instead of, the composition verdicts.
        {"WrongCompositions", Input({40, 60, 5}, {21, 79, 5}, 200, 1, 100),
         FaultKind::DivisionByZero},
        {"NoNitrogenToAdd", Input({21, 79, 0}, {21, 79, 0}, 0, 0, 100),
         FaultKind::InvalidOperation},
    };
    for (const Case& c : cases) {
        try {
            ComputeFillPlan(c.in);
            ADD_FAILURE() << c.name << ": no fault";
        } catch (const FloatFault& f) {
            EXPECT_EQ(f.fault(), c.fault) << c.name;
        }
    }
}

TEST(CompleteHeliairTarget, FirstNonzeroShareWins) {
    struct Case {
        Gas given;
        HeliairSource source;
        const char* o2;
        const char* n2;
        const char* he; // three decimals
    };
    const Case cases[] = {
        {{0, 0, 50}, HeliairSource::FromHe, "10.400", "39.600", "50.000"},
        {{0, 0, 44}, HeliairSource::FromHe, "11.648", "44.352", "44.000"},
        {{25, 0, 0}, HeliairSource::FromO2, "25.000", "95.192", "-20.192"},
        {{11.6_x, 44.4_x, 44}, HeliairSource::FromO2, "11.600", "44.169", "44.231"},
        {{10, 0, 70}, HeliairSource::FromO2, "10.000", "38.077", "51.923"},
        {{0, 40, 30}, HeliairSource::FromN2, "10.505", "40.000", "49.495"},
        {{-5, 0, 0}, HeliairSource::FromO2, "-5.000", "-19.038", "124.038"},
        {{0, 0, 0}, HeliairSource::None, "0.000", "0.000", "0.000"},
    };
    for (const Case& c : cases) {
        const HeliairCompletion h = CompleteHeliairTarget(c.given.o2, c.given.n2, c.given.he);
        EXPECT_EQ(h.Source, c.source);
        const auto three = [](Real x) { return FormatFixed(x, 18, 3, U'.'); };
        EXPECT_EQ(three(h.TargetO2), c.o2);
        EXPECT_EQ(three(h.TargetN2), c.n2);
        EXPECT_EQ(three(h.TargetHe), c.he);
        // Any completion adds up, even with a negative helium share.
        EXPECT_EQ(CompositionAddsUp(h.TargetO2, h.TargetN2, h.TargetHe),
                  c.source != HeliairSource::None);
    }
}

} // namespace
} // namespace marivo
