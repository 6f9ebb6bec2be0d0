#include "fillplan/gergfillplancalc.h"

#include "fillplan/fillplanwarnings.h"

#include <gtest/gtest.h>

#include <string>

namespace marivo {
namespace {

using Lines = std::vector<std::string>;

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
                     "HinweisL=Genaue Rechnung: jeder Druck gilt bei 20 °C, beim Füllen wie "
                     "danach; das Manometer zeigt anfangs 1,0 bar (die 1 bar Restdruck), die "
                     "volle Flasche dann 200 bar."}));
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
    EXPECT_FALSE(out.values->Plan.Schedule.TargetOk);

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

} // namespace
} // namespace marivo
