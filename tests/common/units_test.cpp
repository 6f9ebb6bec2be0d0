#include "common/units.h"

#include "common/numbers.h"

#include <gtest/gtest.h>

namespace marivo {
namespace {

std::string Shown(Real x, int decimals) {
    return FormatFixed(x, 18, decimals, U',');
}

TEST(Units, ExactConversions) {
    const struct {
        const char* what;
        Real value;
        const char* shown;
        int decimals;
    } cases[] = {
        {"3000 psi in bar", BarFromPsi(3000), "206,8427", 4},
        {"206,8427188 bar in psi", PsiFromBar(206.84271879505080_x), "3000,0000", 4},
        {"1 psi in bar", BarFromPsi(1), "0,0689475729316836", 16},
        {"100 ft in m", MetresFromFeet(100), "30,4800000000", 10},
        {"30,48 m in ft", FeetFromMetres(30.48_x), "100,0000000000", 10},
        {"68 °F in °C", CelsiusFromFahrenheit(68), "20,0000000000", 10},
        {"20 °C in °F", FahrenheitFromCelsius(20), "68,0000000000", 10},
        {"-40 °F in °C", CelsiusFromFahrenheit(-40), "-40,0000000000", 10},
        {"1 cu ft in l", LitresFromCubicFeet(1), "28,316846592", 9},
        {"80 cu ft in l", LitresFromCubicFeet(80), "2265,34772736", 8},
        {"2265,34772736 l in cu ft", CubicFeetFromLitres(2265.34772736_x), "80,00000000", 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(c.value, c.decimals), c.shown) << c.what;
}

// Maximum depths round down and minimum or equivalent depths up, to the whole foot; a figure
// that converts back to a whole foot keeps it both ways.
TEST(Units, WholeFeetTowardSafety) {
    const struct {
        Extended metres;
        const char* down;
        const char* up;
    } cases[] = {
        {30.48_x, "100", "100"},
        {30.4799_x, "99", "100"},
        {30.4801_x, "100", "101"},
        {33.75_x, "110", "111"},
        {0, "0", "0"},
        {-0.1_x, "-1", "0"},
        {56.4_x, "185", "186"},
        {6.096_x, "20", "20"},
    };
    for (const auto& c : cases) {
        const Real feet = FeetFromMetres(c.metres);
        EXPECT_EQ(Shown(WholeDown(feet), 0), c.down) << Shown(c.metres, 4) << " m";
        EXPECT_EQ(Shown(WholeUp(feet), 0), c.up) << Shown(c.metres, 4) << " m";
    }
}

} // namespace
} // namespace marivo
