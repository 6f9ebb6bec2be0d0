#include "correction/correctioncalc.h"

#include <gtest/gtest.h>

namespace marivo {
namespace {

std::vector<std::string> Texts(const CalcOutcome<GasCorrectionResult>& out) {
    std::vector<std::string> texts;
    for (const auto& w : out.shown)
        texts.push_back(w.control + "=" + w.text);
    return texts;
}

using Lines = std::vector<std::string>;

TEST(CalculateCorrection, DefaultsOfBothTwins) {
    const auto de = CalculateCorrection(CorrectionDefaults(Twin::German), Twin::German, U',');
    EXPECT_EQ(Texts(de), (Lines{"Edit5=36,5", "Edit6=163,5", "Edit7=Luft"}));
    const auto en = CalculateCorrection(CorrectionDefaults(Twin::English), Twin::English, U',');
    EXPECT_EQ(Texts(en), (Lines{"Edit5=35,9", "Edit6=164,1", "Edit7=Luft"}));
    EXPECT_FALSE(en.failure);
}

TEST(CalculateCorrection, FullStopSeparatorRejectsTheEnglishDefault) {
    const auto en = CalculateCorrection(CorrectionDefaults(Twin::English), Twin::English, U'.');
    ASSERT_TRUE(en.failure);
    EXPECT_EQ(en.failure->kind, FailureKind::NumberError);
    EXPECT_EQ(ErrorBoxText(en.failure->message), "'20,8' ist kein gültiger Gleitkommawert.");
    EXPECT_TRUE(en.shown.empty());
    EXPECT_FALSE(en.values);

    auto texts = CorrectionDefaults(Twin::English);
    texts.Edit1 = "20.8";
    EXPECT_EQ(Texts(CalculateCorrection(texts, Twin::English, U'.')),
              (Lines{"Edit5=35.9", "Edit6=164.1", "Edit7=Luft"}));
}

TEST(CalculateCorrection, EveryEntryIsReadInOrder) {
    // The nitrox component is not used when oxygen tops up, yet a bad text there stops.
    auto texts = CorrectionDefaults(Twin::German);
    texts.Edit1 = "Luft";
    texts.Edit3 = "28";
    texts.Edit4 = "";
    const auto out = CalculateCorrection(texts, Twin::German, U',');
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->message, "'Luft' ist kein gültiger Gleitkommawert");

    texts.Edit1 = "21";
    EXPECT_EQ(CalculateCorrection(texts, Twin::German, U',').failure->message,
              "'' ist kein gültiger Gleitkommawert");
}

TEST(CalculateCorrection, ResultsPerCase) {
    auto texts = CorrectionDefaults(Twin::German);
    texts.Edit3 = "28";
    EXPECT_EQ(Texts(CalculateCorrection(texts, Twin::German, U',')),
              (Lines{"Edit5=5,6", "Edit6=194,4", "Edit7=Sauerstoff"}));
    texts.Edit3 = "30";
    EXPECT_EQ(Texts(CalculateCorrection(texts, Twin::German, U',')),
              (Lines{"Edit5=0,0", "Edit6=200,0", "Edit7="}));
}

TEST(CalculateCorrection, FaultsWriteNothing) {
    auto texts = CorrectionDefaults(Twin::German);
    texts.Edit3 = "21"; // measured equals the lowering nitrox component
    texts.Edit4 = "20";
    auto out = CalculateCorrection(texts, Twin::German, U',');
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(ErrorBoxText(out.failure->message), "Gleitkommadivision durch Null.");
    EXPECT_TRUE(out.shown.empty());

    texts = CorrectionDefaults(Twin::German);
    texts.Edit2 = "1e400"; // beyond the double that holds the fill pressure
    out = CalculateCorrection(texts, Twin::German, U',');
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->message, "Gleitkommaüberlauf");
}

} // namespace
} // namespace marivo
