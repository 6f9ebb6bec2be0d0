#include "bestmix/bestmixdensity.h"

#include <gtest/gtest.h>

namespace marivo {
namespace {

struct DensityCase {
    const char* name;
    const char* maxDepth;
    const char* maxN2Depth;
    const char* temperature;
    Twin twin;
    const char* line;
    gas::DensityLevel level;
};

// The gas choice computes its mix first; the density line reads that mix as shown.
CalcOutcome<DensityAtDepth> Density(const DensityCase& c) {
    BestMixTexts texts = BestMixDefaults(c.twin);
    texts.T_max_edit = c.maxDepth;
    texts.maxN2Tiefe_CB = c.maxN2Depth;
    const auto mix = CalculateBestMix(texts, c.twin, U',');
    EXPECT_FALSE(mix.failure);
    return CalculateDensityAtDepth(texts, mix.shown, c.temperature, c.twin, U',');
}

class DensityLine : public testing::TestWithParam<DensityCase> {};

TEST_P(DensityLine, ShowsTheMixAtMaxDepth) {
    const DensityCase& c = GetParam();
    const auto out = Density(c);
    ASSERT_FALSE(out.failure) << out.failure->message;
    ASSERT_TRUE(out.values);
    ASSERT_EQ(out.shown.size(), 2u); // cleared, then written
    EXPECT_EQ(out.shown.back().control, kDensityLine);
    EXPECT_EQ(out.shown.back().text, c.line);
    EXPECT_EQ(out.values->Level, c.level);
}

// The defaults (50 m, 26,5/65,8/7,7) are far above the maximum: 6 bar of a nitrogen-rich mix.
INSTANTIATE_TEST_SUITE_P(
    Cases, DensityLine,
    testing::Values(
        DensityCase{"defaults_de", "50", "40", "4", Twin::German,
                    "Gasdichte in max. Tiefe: 7,1 g/l – über dem Maximum von 6,2 g/l",
                    gas::DensityLevel::AboveMaximum},
        DensityCase{"defaults_en_warm", "50", "40", "30", Twin::English,
                    "Gas density at max. depth: 6,5 g/l – above the maximum of 6,2 g/l",
                    gas::DensityLevel::AboveMaximum},
        DensityCase{"trimix_at_60", "60", "20", "4", Twin::English,
                    "Gas density at max. depth: 5,6 g/l – above the recommended limit of 5,2 g/l",
                    gas::DensityLevel::AboveRecommended},
        DensityCase{"nitrox_at_30", "30", "40", "4", Twin::German,
                    "Gasdichte in max. Tiefe: 5,1 g/l", gas::DensityLevel::Normal}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DensityLine, ShownValueAndLevelAgree) {
    const auto out = Density({"", "50", "40", "4", Twin::German, "", {}});
    ASSERT_TRUE(out.values);
    EXPECT_NEAR(out.values->GramsPerLitre, out.values->ShownGramsPerLitre, 0.05);
    EXPECT_DOUBLE_EQ(out.values->AbsolutePressure, 6.0);
    // The ideal gas gives 7,09 g/l here; nitrogen and oxygen are a little denser than ideal
    // at 6 bar and 4 °C.
    EXPECT_GT(out.values->GramsPerLitre, 7.09);
    EXPECT_LT(out.values->GramsPerLitre, 7.15);
}

TEST(DensityLine, TemperatureErrors) {
    BestMixTexts texts = BestMixDefaults(Twin::German);
    const auto mix = CalculateBestMix(texts, Twin::German, U',');
    const auto noNumber = CalculateDensityAtDepth(texts, mix.shown, "4 °C", Twin::German, U',');
    ASSERT_TRUE(noNumber.failure);
    EXPECT_EQ(noNumber.failure->kind, FailureKind::NumberError);
    EXPECT_EQ(noNumber.failure->field, kGasTemperatureField);
    EXPECT_FALSE(noNumber.values);
    for (const char* outside : {"61", "-20,5"}) {
        const auto out = CalculateDensityAtDepth(texts, mix.shown, outside, Twin::English, U',');
        ASSERT_TRUE(out.failure) << outside;
        EXPECT_EQ(out.failure->kind, FailureKind::OutOfRange) << outside;
        EXPECT_EQ(out.failure->field, kGasTemperatureField) << outside;
    }
    for (const char* edge : {"60", "-20"})
        EXPECT_FALSE(CalculateDensityAtDepth(texts, mix.shown, edge, Twin::English, U',').failure)
            << edge;
}

TEST(DensityLine, SharesOutsideTheRangeAreNoMix) {
    // A negative max. N2 depth gives a negative nitrogen share (the warnings say so too).
    BestMixTexts texts = BestMixDefaults(Twin::English);
    texts.maxN2Tiefe_CB = "-50";
    const auto mix = CalculateBestMix(texts, Twin::English, U',');
    ASSERT_FALSE(mix.failure);
    const auto out = CalculateDensityAtDepth(texts, mix.shown, "4", Twin::English, U',');
    ASSERT_TRUE(out.values);
    EXPECT_FALSE(out.values->Computed);
    EXPECT_EQ(out.shown.back().text,
              "Gas density at max. depth: not computable (shares outside 0 to 100 %)");
}

} // namespace
} // namespace marivo
