#include "correction/gascorrection.h"

#include "common/numbers.h"

#include <gtest/gtest.h>

namespace marivo {
namespace {

constexpr auto N = GasCorrectionMode::ModeNitrox;
constexpr auto T = GasCorrectionMode::ModeTrimix;

struct Example {
    const char* name;
    GasCorrectionMode mode;
    Extended nitroxO2;
    double fill;
    Extended measured;
    Extended desired;
    const char* reduction; // three decimals
    const char* resulting;
    const char* gas;
};

class WorkedExamples : public testing::TestWithParam<Example> {};

TEST_P(WorkedExamples, ToThreeDecimals) {
    const Example& e = GetParam();
    const auto r = ComputeGasCorrection({e.nitroxO2, e.fill, e.measured, e.desired, e.mode});
    EXPECT_EQ(FormatFixed(r.Reduction, 18, 3, U'.'), e.reduction);
    EXPECT_EQ(FormatFixed(r.ResultingPressure, 18, 3, U'.'), e.resulting);
    EXPECT_EQ(r.ToppingGas, e.gas);
}

INSTANTIATE_TEST_SUITE_P(
    Part, WorkedExamples,
    testing::Values(
        Example{"AirLowersNitrox", N, 21, 200, 32, 30, "36.545", "163.455", "Luft"},
        Example{"NitroxRounding21IsAir", N, 20.8_x, 200, 32, 30, "35.893", "164.107", "Luft"},
        Example{"OxygenRaises", N, 21, 200, 28, 30, "5.583", "194.417", "Sauerstoff"},
        Example{"HeliumLowersTrimix", T, 21, 200, 22, 20, "18.273", "181.727", "Helium"},
        Example{"AirRaisesTrimix", T, 21, 200, 18, 20, "134.000", "66.000", "Luft"},
        Example{"Nitrox32RaisesTrimix", T, 32, 200, 18, 20, "28.714", "171.286", "Nitrox32"},
        Example{"DesiredAirCase2", T, 32, 200, 19, 21, "30.923", "169.077", "Luft"},
        Example{"NegativeReportedAsMagnitude", N, 36, 200, 32, 30, "100.500", "99.500", "Nitrox36"},
        Example{"NothingToCorrect", N, 21, 200, 30, 30, "0.000", "200.000", ""},
        Example{"DesiredAirCase1", N, 32, 200, 25, 21, "114.857", "85.143", "Luft"},
        Example{"ZeroFillPressure", N, 21, 0, 32, 30, "0.182", "-0.182", "Luft"},
        Example{"EqualInTrimixCase2", T, 32, 150, 21, 21, "0.000", "150.000", ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ComputeGasCorrection, NitroxNames) {
    struct Case {
        Extended nitroxO2;
        const char* name;
    };
    const Case cases[] = {{20.5_x, "Nitrox20"},
                          {21.5_x, "Nitrox22"},
                          {20.51_x, "Luft"},
                          {21.49_x, "Luft"},
                          {123456, "Nitrox12345"},
                          {-5, "Nitrox-5"},
                          {100, "Nitrox100"},
                          {32, "Nitrox32"},
                          {0, "Nitrox0"},
                          // Beyond 32 bits: the 64-bit value, cut to 11 characters.
                          {5e9_x, "Nitrox50000"},
                          {-3e9_x, "Nitrox-3000"}};
    for (const auto& c : cases) {
        // Measured above desired in NITROX: the nitrox component lowers the content.
        const auto r = ComputeGasCorrection({c.nitroxO2, 200, 37.77_x, 30, N});
        EXPECT_EQ(r.ToppingGas, c.name) << static_cast<double>(c.nitroxO2);
    }
}

TEST(ComputeGasCorrection, DesiredExactly21NamesTheComponentAir) {
    EXPECT_EQ(ComputeGasCorrection({50, 200, 25, 21, N}).ToppingGas, "Luft");
    EXPECT_EQ(ComputeGasCorrection({50, 200, 25, 21.0001_x, N}).ToppingGas, "Nitrox50");
}

FaultKind FaultOf(const GasCorrectionInput& in) {
    try {
        ComputeGasCorrection(in);
    } catch (const FloatFault& f) {
        return f.fault();
    }
    ADD_FAILURE() << "no fault";
    return FaultKind::Overflow;
}

TEST(ComputeGasCorrection, Faults) {
    // Measured equals the topping gas.
    EXPECT_EQ(FaultOf({32, 200, 32, 30, N}), FaultKind::DivisionByZero);
    EXPECT_EQ(FaultOf({21, 200, 0, -5, T}), FaultKind::DivisionByZero);
    EXPECT_EQ(FaultOf({21, 200, 100, 101, N}), FaultKind::DivisionByZero);
    // Zero absolute pressure and a zero divisor.
    EXPECT_EQ(FaultOf({32, -1, 32, 30, N}), FaultKind::InvalidOperation);
    // The nitrox name of a value beyond the 64-bit range.
    EXPECT_EQ(FaultOf({1e30_x, 200, 32, 30, N}), FaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf({21, 200, 1e-4900_x, 1e4932_x, N}), FaultKind::Overflow);
}

} // namespace
} // namespace marivo
