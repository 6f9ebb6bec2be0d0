#include "gas/gerg2008.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace marivo::gas {
namespace {

const double k20C = KelvinFromCelsius(20);

struct PureCase {
    const char* name;
    GasComposition gas;
    double pressure; // bar absolute
    double z;        // at 20 °C
};

// Measured compressibility factors at 20 °C, to the four decimals given.
TEST(Gerg2008, PureGasesAtTwentyDegrees) {
    const PureCase cases[] = {
        {"helium", GasComposition::Helium(), 100, 1.0483},
        {"helium", GasComposition::Helium(), 200, 1.0947},
        {"helium", GasComposition::Helium(), 300, 1.1398},
        {"oxygen", GasComposition::Oxygen(), 100, 0.9469},
        {"oxygen", GasComposition::Oxygen(), 200, 0.9390},
        {"oxygen", GasComposition::Oxygen(), 300, 0.9785},
        {"nitrogen", GasComposition::Nitrogen(), 100, 1.0008},
        {"nitrogen", GasComposition::Nitrogen(), 200, 1.0518},
        {"nitrogen", GasComposition::Nitrogen(), 300, 1.1400},
    };
    for (const PureCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.pressure) + " bar");
        EXPECT_NEAR(CompressibilityFactor(k20C, c.pressure, c.gas), c.z, 0.00005);
    }
}

struct MixtureCase {
    double celsius;
    double pressure;
    double o2, n2, he, ar;
    double density; // mol/l
    double z;
};

// The NIST AGA8 reference code (AGA8CODE/C/GERG2008.cpp, github.com/usnistgov/AGA8 at commit
// 3bdb9ab8), DensityGERG and PressureGERG run at these states. Agreement to 1e-10 shows the
// coefficients, the reducing functions with their asymmetric pair parameters, and the
// absence of departure functions are as there.
TEST(Gerg2008, MixturesAsTheNistReferenceCode) {
    const MixtureCase cases[] = {
        // air with argon
        {20, 200, 0.21, 0.78, 0, 0.01, 7.9908319456023014, 1.0268651735463488},
        {0, 300, 0.21, 0.78, 0, 0.01, 12.112732931237936, 1.0905441012924477},
        {20, 1.01325, 0.21, 0.78, 0, 0.01, 0.041585871745410306, 0.99964599175442181},
        // trimix 18/45
        {20, 200, 0.18, 0.37, 0.45, 0, 7.3796837913286675, 1.1119049629527913},
        {60, 300, 0.18, 0.37, 0.45, 0, 9.2580996708234178, 1.1698358060383258},
        // trimix 10/70 at the cold and high end
        {-20, 400, 0.10, 0.20, 0.70, 0, 14.83763474454844, 1.2808040983163833},
        // EAN32, heliox
        {20, 232, 0.32, 0.68, 0, 0, 9.1939258654657241, 1.0352909406817963},
        {40, 50, 0.5, 0, 0.5, 0, 1.8802414851955136, 1.0213375107384219},
    };
    for (const MixtureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.o2 << "/" << c.n2 << "/" << c.he << "/" << c.ar
                                        << " at " << c.pressure << " bar, " << c.celsius << " °C");
        const GasComposition x = GasComposition::FromFractions(c.o2, c.n2, c.he, c.ar);
        const double t = KelvinFromCelsius(c.celsius);
        const double density = MolarDensity(t, c.pressure, x);
        EXPECT_NEAR(density, c.density, 1e-10 * c.density);
        EXPECT_NEAR(CompressibilityFactor(t, c.pressure, x), c.z, 1e-10);
    }
    // GERG-2008's molar masses.
    EXPECT_NEAR(MolarMass(GasComposition::FromFractions(0.21, 0.78, 0, 0.01)), 28.96968, 1e-12);
    EXPECT_NEAR(MassDensity(k20C, 200, GasComposition::FromFractions(0.21, 0.78, 0, 0.01)),
                7.9908319456023014 * 28.96968, 1e-8);
}

// The solver over the whole range, limits included: the density it returns gives the
// pressure back, on the rising part of the isotherm.
TEST(Gerg2008, DensityInvertsPressureOverTheRange) {
    const GasComposition gases[] = {
        GasComposition::Helium(),
        GasComposition::Oxygen(),
        GasComposition::Nitrogen(),
        GasComposition::Argon(),
        GasComposition::FromShares(10, 20, 70),
        GasComposition::FromShares(21, 0, 79),
        GasComposition::FromShares(25, 25, 25, 25),
    };
    for (const GasComposition& x : gases) {
        for (double celsius : {-20.0, 0.0, 20.0, 60.0}) {
            for (double p : {1e-9, 0.5, 1.01325, 50.0, 200.0, 300.0, 400.0}) {
                SCOPED_TRACE(testing::Message()
                             << x.O2() << "/" << x.N2() << "/" << x.He() << "/" << x.Ar() << " "
                             << celsius << " °C " << p << " bar");
                const double t = KelvinFromCelsius(celsius);
                const double density = MolarDensity(t, p, x);
                const GasState s = StateAt(t, density, x);
                EXPECT_NEAR(s.Pressure, p, 1e-12 * p);
                EXPECT_GT(s.PressureSlope, 0);
                // Breathing gases stay near the ideal gas here; a liquid-like root would not.
                EXPECT_GT(s.Compressibility, 0.8);
                EXPECT_LT(s.Compressibility, 1.4);
            }
        }
    }
}

TEST(Gerg2008, LowPressureIsTheIdealGas) {
    const GasComposition air = GasComposition::FromShares(21, 79, 0);
    EXPECT_EQ(MolarDensity(k20C, 0, air), 0);
    EXPECT_EQ(CompressibilityFactor(k20C, 0, air), 1);
    const GasState empty = StateAt(k20C, 0, air);
    EXPECT_EQ(empty.Pressure, 0);
    EXPECT_EQ(empty.Compressibility, 1);
    EXPECT_NEAR(empty.PressureSlope, kGasConstant * k20C / 100, 1e-12);

    const double p = 1e-6;
    EXPECT_NEAR(MolarDensity(k20C, p, air), p * 100 / (kGasConstant * k20C), 1e-9 * 4.1e-8);
    EXPECT_NEAR(CompressibilityFactor(k20C, p, air), 1, 1e-9);
}

TEST(Gerg2008, OutsideTheRangeIsAFailure) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const GasComposition air = GasComposition::FromShares(21, 79, 0);
    const std::string temperature = "Temperatur außerhalb des Modellbereichs (-20 bis 60 °C)";
    const std::string pressure = "Druck außerhalb des Modellbereichs (0 bis 400 bar absolut)";
    auto message = [](auto f) {
        try {
            f();
        } catch (const OutOfRange& e) {
            EXPECT_EQ(e.kind(), FailureKind::OutOfRange);
            return e.message();
        }
        return std::string("no failure");
    };
    for (double t : {253.14, 333.16, 0.0, nan}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(message([&] { MolarDensity(t, 1, air); }), temperature);
        EXPECT_EQ(message([&] { StateAt(t, 1, air); }), temperature);
    }
    for (double p : {-1e-9, 400.001, nan, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(message([&] { MolarDensity(k20C, p, air); }), pressure);
    }
    EXPECT_EQ(message([&] { StateAt(k20C, -1, air); }), "Dichte außerhalb des Modellbereichs");
    EXPECT_EQ(message([&] { StateAt(k20C, nan, air); }), "Dichte außerhalb des Modellbereichs");
    // Absurd densities overflow the terms: a failure, never a NaN.
    for (double density : {1e100, 1e300, std::numeric_limits<double>::max()})
        EXPECT_EQ(message([&] { StateAt(k20C, density, air); }),
                  "Dichte außerhalb des Modellbereichs")
            << density;
    // The checks come before any work: p = 0 at a bad temperature still fails.
    EXPECT_EQ(message([&] { MolarDensity(200, 0, air); }), temperature);
    // The limits themselves hold.
    EXPECT_NO_THROW(MolarDensity(kMinTemperature, kMaxPressure, air));
    EXPECT_NO_THROW(MolarDensity(kMaxTemperature, kMaxPressure, air));
}

} // namespace
} // namespace marivo::gas
