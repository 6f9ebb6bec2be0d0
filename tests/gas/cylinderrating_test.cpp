#include "gas/cylinderrating.h"

#include "common/failure.h"
#include "gas/gerg2008.h"

#include <gtest/gtest.h>

namespace marivo::gas {
namespace {

constexpr double kLitresPerCubicFoot = 28.316846592;
constexpr double kBarPerPsi = 0.0689475729316836;

double Rated(double cubicFeet, double psi) {
    return WaterVolumeFromRating(cubicFeet * kLitresPerCubicFoot, psi * kBarPerPsi);
}

// An AL80, 77,4 cu ft at 3000 psi, worked by hand: 77,4 cu ft are 2191,7 l of free air, and
// 3000 psi gauge are 207,86 bar absolute. As ideal gas the cylinder would hold 207,86 / 1,01325
// = 205,14 volumes and give 204,14 of them, so 2191,7 / 204,14 = 10,74 l. Air at 208 bar and
// 21 °C is less compressible than an ideal gas (Z = 1,033 there), so it holds fewer volumes
// and the cylinder must be larger: about 11,1 l.
TEST(CylinderRating, AnAl80IsAboutElevenLitres) {
    const double litres = Rated(77.4, 3000);
    EXPECT_NEAR(litres, 11.1, 0.05);
    const double ideal = 77.4 * kLitresPerCubicFoot / ((3000 * kBarPerPsi + 1.01325) / 1.01325 - 1);
    EXPECT_NEAR(ideal, 10.74, 0.005);
    EXPECT_GT(litres, ideal);
}

TEST(CylinderRating, RoundTripAndLimits) {
    const double water = Rated(77.4, 3000);
    EXPECT_NEAR(RatingFromWaterVolume(water, 3000 * kBarPerPsi) / kLitresPerCubicFoot, 77.4, 1e-9);
    EXPECT_THROW(WaterVolumeFromRating(2000, 0), OutOfRange); // holds nothing to give
    EXPECT_THROW(WaterVolumeFromRating(2000, 6000 * kBarPerPsi), OutOfRange); // beyond 400 bar
}

} // namespace
} // namespace marivo::gas
