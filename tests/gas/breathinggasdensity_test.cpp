#include "gas/breathinggasdensity.h"

#include "common/failure.h"

#include <gtest/gtest.h>

namespace marivo::gas {
namespace {

TEST(BreathingGasDensity, LevelsAboveEachLimit) {
    EXPECT_EQ(ClassifyDensity(1.2), DensityLevel::Normal);
    EXPECT_EQ(ClassifyDensity(5.2), DensityLevel::Normal);
    EXPECT_EQ(ClassifyDensity(5.2000001), DensityLevel::AboveRecommended);
    EXPECT_EQ(ClassifyDensity(6.2), DensityLevel::AboveRecommended);
    EXPECT_EQ(ClassifyDensity(6.2000001), DensityLevel::AboveMaximum);
}

struct DepthCase {
    double o2, n2, he;
    double pressure; // bar absolute
    double celsius;
    double density; // g/l, the NIST AGA8 GERG-2008 code at this state
    DensityLevel level;
};

TEST(BreathingGasDensity, MixesAtDepth) {
    const DepthCase cases[] = {
        {21, 79, 0, 1.01325, 0, 0.044640683937757081 * 28.850334, DensityLevel::Normal},
        {32, 68, 0, 5.01325, 20, 0.20608508984787099 * 29.288728, DensityLevel::AboveRecommended},
        {18, 37, 45, 7.01325, 10, 0.29706621147877232 * 17.9259129, DensityLevel::AboveRecommended},
        {21, 79, 0, 5.01325, 10, 0.21341525623536975 * 28.850334, DensityLevel::AboveRecommended},
        {21, 79, 0, 6.01325, 10, 0.25609457465775204 * 28.850334, DensityLevel::AboveMaximum},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.o2 << "/" << c.n2 << "/" << c.he << " at "
                                        << c.pressure << " bar, " << c.celsius << " °C");
        const BreathingGasDensity d = DensityOfMix(c.o2, c.n2, c.he, c.pressure, c.celsius);
        EXPECT_NEAR(d.GramsPerLitre, c.density, 1e-9 * c.density);
        EXPECT_EQ(d.Level, c.level);
    }
    // Shares rounded for display are scaled, not rejected.
    EXPECT_NEAR(DensityOfMix(18.0, 37.1, 45.0, 7.01325, 10).GramsPerLitre, 5.33, 0.02);
}

TEST(BreathingGasDensity, FailsOutsideTheModel) {
    EXPECT_THROW(DensityOfMix(21, 79, 0, 5, -21), OutOfRange);
    EXPECT_THROW(DensityOfMix(21, 79, 0, 5, 61), OutOfRange);
    EXPECT_THROW(DensityOfMix(21, 79, 0, 401, 20), OutOfRange);
    EXPECT_THROW(DensityOfMix(0, 0, 0, 5, 20), OutOfRange);
    EXPECT_THROW(DensityOfMix(-1, 101, 0, 5, 20), OutOfRange);
}

} // namespace
} // namespace marivo::gas
