/*
 * Tests the path of a gas blend through its form, from typed texts to shown texts. BlendDefaults
 * fills the texts, CalculateBlend reads them into a request in metric units and gives either
 * values or a failure that names a control, and the writes, warnings and fill sheet are then
 * worded from those values. ShopPlan supplies a plan with fixed numbers, so the tests of the
 * wording can be worked by hand and do not depend on the planner. Texts and Shown turn the list of
 * control writes into plain strings for comparing. The tests share no state: each builds its own
 * texts or values and changes them before the call.
 */
#include "blend/blendcalc.h"

#include "blend/blendfields.h"
#include "common/warning.h"
#include "gas/cylinderrating.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace marivo {
namespace {

using Lines = std::vector<std::string>;

// Joins control and text in the order of the writes, so that one comparison of two lists covers
// names, texts and order, and a failing test prints readable lines.
Lines Texts(const std::vector<ControlWrite>& shown) {
    Lines texts;
    for (const auto& w : shown)
        texts.push_back(w.control + "=" + w.text);
    return texts;
}

// The last write to a control wins, as it would in a window. A control that was not written gives
// the same empty text as one written empty, so a test for "" needs a separate check on the number
// of writes to prove that the control was cleared.
std::string Shown(const std::vector<ControlWrite>& shown, const std::string& control) {
    std::string text;
    for (const auto& w : shown)
        if (w.control == control)
            text = w.text;
    return text;
}

TEST(BlendDefaults, AShopsBanksInTheUsersSeparatorAndUnits) {
    // The separator is passed apart from the language, and metric units are the default of the
    // last parameter. The English call below names Imperial explicitly.
    const BlendTexts de = BlendDefaults(Twin::German, U',');
    EXPECT_EQ(de.Volume_Edit, "12");
    EXPECT_EQ(de.ToleranceO2_Edit, "0,5");
    EXPECT_EQ(de.sources[0].Price, "8,00");
    EXPECT_EQ(de.sources[3].Maximum, "300");
    EXPECT_EQ(de.sources[3].Pressure, "");
    EXPECT_EQ(de.sources[4].O2, "");
    const BlendTexts en = BlendDefaults(Twin::English, U'.', UnitSystem::Imperial);
    // In imperial units the cylinder's size is its rated free gas, not its water volume: 77,4 cu
    // ft go with the 3000 psi of the working pressure, where the metric form takes 12 l of water.
    EXPECT_EQ(en.Volume_Edit, "77.4");
    EXPECT_EQ(en.TargetPressure_Edit, "3000");
    // A bank is entered by its water volume in both systems: 200 l / 28,3168 = 7,06 cu ft, shown
    // as 7.1.
    EXPECT_EQ(en.sources[2].Volume, "7.1");
    EXPECT_EQ(en.sources[3].Price, "4.25");
    // The same shop in either system: each default price per 100 cu ft is the metric one per
    // 1000 l to the cent, not a tenth of it.
    const BlendTexts metric = BlendDefaults(Twin::English, U'.');
    // The loop stops after the four rows that hold a source. The rows after them have no number to
    // read, and std::stod throws on a text without one.
    for (std::size_t row = 0; row < 4; ++row) {
        // std::stod knows nothing of the form's separator: in the default C locale it would read
        // "8,00" only up to the comma. Both sets of texts were therefore asked for with a decimal
        // point.
        const double perThousandLitres = std::stod(metric.sources[row].Price);
        const double per100CubicFeet = std::stod(en.sources[row].Price);
        // Half a cent is the most that rounding to the cent can take away. For the compressor: 1,5
        // per 1000 l × 2,83168 = 4,2475, shown as 4.25, which is 0,0025 off.
        EXPECT_NEAR(per100CubicFeet, perThousandLitres * 100 * 28.316846592 / 1000, 0.005)
            << "row " << row + 1;
    }

    // The defaults read back as the shop they describe: two oxygen banks of 50 l, a helium
    // quad of 200 l, a compressor for air to 300 bar, the others no source.
    const auto out = CalculateBlend(de, Twin::German, U',');
    // The message is evaluated only when the assertion fails, which is when the outcome holds a
    // failure instead of values. Streaming it unconditionally would read an empty optional.
    ASSERT_TRUE(out.values) << out.failure->message;
    const blend::Request& r = out.values->request;
    EXPECT_EQ(r.volume, 12);
    EXPECT_EQ(r.startPressure, 30);
    EXPECT_EQ(r.targetO2, 21);
    EXPECT_EQ(r.targetHe, 35);
    EXPECT_EQ(r.targetPressure, 200);
    EXPECT_EQ(r.toleranceHe, 0.5);
    // ASSERT and not EXPECT, since the lines below index the four sources and would read past the
    // end of a shorter vector.
    ASSERT_EQ(r.sources.size(), 4u);
    EXPECT_EQ(r.sources[0].pressure, 180.0);
    EXPECT_EQ(r.sources[1].pressure, 120.0);
    EXPECT_EQ(r.sources[2].volume, 200.0);
    EXPECT_EQ(r.sources[2].he, 100);
    // What makes a source a compressor is the missing pressure. It has no volume either, so
    // nothing limits its gas but the maximum pressure it can fill to.
    EXPECT_FALSE(r.sources[3].pressure);
    EXPECT_FALSE(r.sources[3].volume);
    EXPECT_EQ(r.sources[3].maximum, 300.0);
    EXPECT_EQ(r.sources[3].price, 1.5);
    EXPECT_EQ(out.values->workingPressure, 200);
    EXPECT_EQ(out.values->testPressure, 300);
    // Maps each source of the request to its row on the form, both counted from 0. Here no row is
    // skipped, so the two agree; EmptyRowsAndEntries has the case where they part.
    EXPECT_EQ(out.values->rows, (std::vector<std::size_t>{0, 1, 2, 3}));
}

// Each control's text in turn made wrong: the failure names that control.
TEST(CalculateBlend, AFailureNamesItsControl) {
    // One wrong entry: change spoils a single text of valid German defaults, and the rest says
    // which failure must come of it.
    struct Case {
        const char* what;
        std::function<void(BlendTexts&)> change;
        FailureKind kind;
        const char* field;
        const char* message; // part of it; empty: not checked
    };
    // The kinds divide by what can be read: "zwölf", an empty required entry and "2OO" with two
    // letters O are no numbers, while 1e400 is a well-formed number too large for a double and so
    // is out of range. A sum over 100 % is blamed on the helium entry: 21 + 80 = 101. The bank
    // limit of 398,9 bar is a gauge pressure: 400 bar absolute less 1,013 bar of air is 398,99,
    // cut to one decimal. Rows are counted from 0 in the texts and from 1 in the control names, so
    // sources[2] is Quelle3.
    const Case cases[] = {
        {"no number", [](BlendTexts& t) { t.Volume_Edit = "zwölf"; }, FailureKind::NumberError,
         "Volume_Edit", ""},
        {"empty target", [](BlendTexts& t) { t.TargetPressure_Edit = ""; },
         FailureKind::NumberError, "TargetPressure_Edit", ""},
        {"a row's pressure", [](BlendTexts& t) { t.sources[2].Pressure = "2OO"; },
         FailureKind::NumberError, "Quelle3_Druck", ""},
        {"a row without O2", [](BlendTexts& t) { t.sources[1].O2 = ""; }, FailureKind::NumberError,
         "Quelle2_O2", ""},
        {"a new row's price", [](BlendTexts& t) { t.sources[5] = {"32", "", "", "", "", "", "x"}; },
         FailureKind::NumberError, "Quelle6_Preis", ""},
        {"no volume", [](BlendTexts& t) { t.Volume_Edit = "0"; }, FailureKind::OutOfRange,
         "Volume_Edit", "Flaschenvolumen: 0 l muss größer als 0 sein"},
        {"a share", [](BlendTexts& t) { t.TargetO2_Edit = "121"; }, FailureKind::OutOfRange,
         "TargetO2_Edit", "Ziel-O2: 121 % liegt außerhalb von 0 bis 100 %"},
        {"a mix over 100 %", [](BlendTexts& t) { t.TargetHe_Edit = "80"; }, FailureKind::OutOfRange,
         "TargetHe_Edit", "O2 und He ergeben zusammen 101 %"},
        {"a hot fill", [](BlendTexts& t) { t.FillTemperature_Edit = "61"; },
         FailureKind::OutOfRange, "FillTemperature_Edit", "-20 bis 60 °C"},
        {"a bank beyond the engine", [](BlendTexts& t) { t.sources[0].Pressure = "400"; },
         FailureKind::OutOfRange, "Quelle1_Druck",
         "Quelle 1, Bankdruck: 400 bar liegt außerhalb von -1 bis 398,9 bar"},
        {"a negative price", [](BlendTexts& t) { t.sources[3].Price = "-1"; },
         FailureKind::OutOfRange, "Quelle4_Preis", ""},
        {"a row's He over 100 %", [](BlendTexts& t) { t.sources[0].He = "1"; },
         FailureKind::OutOfRange, "Quelle1_He", ""},
        {"a magnitude beyond the double range",
         [](BlendTexts& t) { t.StartPressure_Edit = "1e400"; }, FailureKind::OutOfRange,
         "StartPressure_Edit", ""},
        {"a compressor's maximum of 0", [](BlendTexts& t) { t.sources[3].Maximum = "0"; },
         FailureKind::OutOfRange, "Quelle4_Max", ""},
    };
    for (const Case& c : cases) {
        // Fresh defaults for each case. With the texts kept from one case to the next, the first
        // error would hide the later ones.
        BlendTexts t = BlendDefaults(Twin::German, U',');
        c.change(t);
        const auto out = CalculateBlend(t, Twin::German, U',');
        // Stops the test before the lines below read the failure, which would be undefined on an
        // empty optional.
        ASSERT_TRUE(out.failure) << c.what;
        EXPECT_FALSE(out.values) << c.what;
        EXPECT_EQ(out.failure->kind, c.kind) << c.what;
        EXPECT_EQ(out.failure->field, c.field) << c.what;
        // An empty expected message is found at position 0, which is not npos, so those cases pass
        // this line whatever the text says.
        EXPECT_NE(out.failure->message.find(c.message), std::string::npos)
            << c.what << ": " << out.failure->message;
        // A failed calculation hands over no writes, not even some of them, so a caller that
        // applies the list leaves the window as it was.
        EXPECT_TRUE(out.shown.empty()) << c.what;
    }
    // In English and in imperial units, the limits in psi rounded inward.
    BlendTexts t = BlendDefaults(Twin::English, U'.', UnitSystem::Imperial);
    // 6000 psi are 413,7 bar. The limits in the message follow from the metric ones: 398,9 bar are
    // 5785,6 psi and -1 bar is -14,5 psi, both cut toward the inside of the range to 5785 and -14,
    // so that a value typed from the message is accepted.
    t.sources[1].Pressure = "6000";
    const auto out = CalculateBlend(t, Twin::English, U'.', UnitSystem::Imperial);
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(out.failure->field, "Quelle2_Druck");
    EXPECT_EQ(out.failure->message,
              "source 2, bank pressure: 6000 psi lies outside -14 to 5785 psi");
    // Without a working pressure an imperial rating has no water volume.
    t = BlendDefaults(Twin::English, U'.', UnitSystem::Imperial);
    // 77,4 cu ft is free gas at the working pressure, and the water volume can only be had from
    // both together. The failure names the empty entry and not the volume, which is readable. In
    // metric units the same entry may stay empty, as the next test shows.
    t.WorkingPressure_Edit = "";
    const auto unrated = CalculateBlend(t, Twin::English, U'.', UnitSystem::Imperial);
    ASSERT_TRUE(unrated.failure);
    EXPECT_EQ(unrated.failure->field, "WorkingPressure_Edit");
}

// Runs the same texts twice: first with a row that holds nothing but the booster, which must fail,
// then with that row cleared, which must give the plan's request.
TEST(CalculateBlend, EmptyRowsAndEntries) {
    BlendTexts t = BlendDefaults(Twin::German, U',');
    t.sources[1] = {};        // no source: the rows after it keep their numbers
    t.sources[2].He = "";     // counts as 0
    t.sources[2].Volume = ""; // unlimited
    t.sources[2].Price = "";  // free
    t.sources[4] = {"32", "", "", "", "", "", ""}; // a compressor for EAN32, no maximum
    t.sources[5].Boost = true;                     // a booster alone is a row: its O2 is missing
    auto out = CalculateBlend(t, Twin::German, U',');
    ASSERT_TRUE(out.failure);
    // Index 5 is the sixth row. The tick alone makes the row count as used, and a used row needs
    // its O2 content.
    EXPECT_EQ(out.failure->field, "Quelle6_O2");
    // Without this the second run would stop at the same failure and the checks on the empty
    // entries would not be reached.
    t.sources[5] = {};
    t.WorkingPressure_Edit = "";
    t.TestPressure_Edit = "";
    out = CalculateBlend(t, Twin::German, U',');
    ASSERT_TRUE(out.values) << out.failure->message;
    // Refers into out, so it is valid only as long as out is not assigned again.
    const auto& s = out.values->request.sources;
    ASSERT_EQ(s.size(), 4u);
    // Row 1 is empty and left out, so from here on the index in the request is one less than the
    // row: s[1] is row 2, shown to the user as source 3. Texts that name a source must go through
    // this map, or they would point at the wrong row.
    EXPECT_EQ(out.values->rows, (std::vector<std::size_t>{0, 2, 3, 4}));
    EXPECT_EQ(s[1].he, 0);
    EXPECT_FALSE(s[1].volume);
    EXPECT_EQ(s[1].price, 0);
    EXPECT_EQ(s[3].o2, 32);
    // Pressure and maximum stay unset instead of becoming 0: no pressure marks a compressor, and a
    // maximum of 0 is refused as out of range, as the failure cases above show.
    EXPECT_FALSE(s[3].pressure);
    EXPECT_FALSE(s[3].maximum);
    EXPECT_EQ(s[3].minimum, 0);
    // The two ratings of the cylinder are plain numbers without an unset state; an empty entry is
    // read as 0.
    EXPECT_EQ(out.values->workingPressure, 0);
    EXPECT_EQ(out.values->testPressure, 0);
}

// Imperial entries give the plan of the metric entries they convert to: psi, °F, a rating's
// water volume, a bank's water capacity in cu ft and the price per 100 cu ft.
TEST(CalculateBlend, ImperialEntriesAreTheMetricRequest) {
    BlendTexts t = BlendDefaults(Twin::English, U'.', UnitSystem::Imperial);
    t.sources[0].Price = "100"; // per 100 cu ft: 1 per cu ft
    t.FillTemperature_Edit = "104";
    const auto out = CalculateBlend(t, Twin::English, U'.', UnitSystem::Imperial);
    ASSERT_TRUE(out.values) << out.failure->message;
    const blend::Request& r = out.values->request;
    // Uses the program's own conversion and rounds to double with StoreDouble, so that the results
    // can be compared for equality. A factor multiplied in double here could differ in the last
    // bit.
    const auto psi = [](Extended x) { return StoreDouble(BarFromPsi(Real(x))); };
    EXPECT_EQ(r.startPressure, psi(435));
    EXPECT_EQ(r.targetPressure, psi(3000));
    EXPECT_EQ(r.fillTemperature, 40); // 104 °F
    EXPECT_EQ(r.settledTemperature, 20);
    // Both ratings are converted although only the working pressure enters the request's volume;
    // the warnings compare them with pressures in bar.
    EXPECT_EQ(out.values->workingPressure, psi(3000));
    EXPECT_EQ(out.values->testPressure, psi(5000));
    // An AL80: 77,4 cu ft of free air at 3000 psi, some 11,1 l of water.
    EXPECT_EQ(r.volume,
              gas::WaterVolumeFromRating(StoreDouble(LitresFromCubicFeet(77.4_x)), psi(3000)));
    // Shows that the rating is converted with real gas: 77,4 cu ft are 2191,7 l, and ideal gas at
    // 207,86 bar absolute would need 10,7 l for them, well outside this tolerance.
    EXPECT_NEAR(r.volume, 11.1, 0.05);
    // A bank's 7,1 cu ft are its water: 201,05 l, no rating.
    EXPECT_EQ(r.sources[2].volume, StoreDouble(LitresFromCubicFeet(7.1_x)));
    // 4350 psi are 299,9 bar, the compressor's 300 bar in round psi.
    EXPECT_EQ(r.sources[3].maximum, psi(4350));
    // 1 per cu ft is 1/28,316846592 per litre: 35,31 per 1000 l. The trap is the other way
    // round: a price per litre taken for one per cu ft charges 28,3 times too little.
    EXPECT_DOUBLE_EQ(r.sources[0].price, 1000 / 28.316846592);
    // What 100 cu ft of free gas cost at that price: exactly the 100 typed.
    EXPECT_NEAR(StoreDouble(LitresFromCubicFeet(100)) / 1000 * r.sources[0].price, 100, 1e-12);
    // A price per cu ft is 28,3 times the price per litre.
    EXPECT_NEAR((r.sources[0].price / 1000) * 28.316846592, 1.0, 1e-15);
    // The default of 4.25 was rounded to the cent, so it reads back as 1,5009 per 1000 l and not
    // as the metric default of 1,5.
    EXPECT_NEAR(r.sources[3].price, 4.25 * 1000 / (100 * 28.316846592), 1e-15);
}

// A shop's plan as the engine gives it: oxygen from the first bank, helium from the quad, air
// from the compressor to Tx 21/35.
BlendValues ShopPlan() {
    // The ratings of the cylinder and the target pressure are not set here; tests that need them
    // set them on their own copy.
    BlendValues v;
    blend::Request& r = v.request;
    r.targetO2 = 21;
    r.targetHe = 35;
    // The fields in order are O2, He, pressure, maximum, volume, boost, minimum and price. The
    // oxygen bank at 120 bar is there to stay unused, so that the tests see how an idle source is
    // shown.
    r.sources = {{100, 0, 180.0, std::nullopt, 50.0, false, 0, 8},
                 {100, 0, 120.0, std::nullopt, 50.0, false, 0, 8},
                 {0, 100, 200.0, std::nullopt, 200.0, false, 0, 40},
                 {21, 0, std::nullopt, 300.0, std::nullopt, false, 0, 1.5}};
    v.rows = {0, 1, 2, 3};
    blend::Plan& p = v.plan;
    // The fields in order are source, fill-to pressure, free gas in litres, bank pressure after,
    // O2 and He after, and cost. The cost is free gas times the price per 1000 l: 1136,4 × 8 /
    // 1000 = 9,0912. Steps name sources by their index in the request, so 2 is the helium quad.
    p.steps = {{0, 52.34, 1136.4, 158.26, 36.12, 0, 9.0912},
               {2, 120.06, 4803.2, 175.56, 17.04, 39.87, 192.128},
               {3, 221.5, 5071.0, std::nullopt, 21.02, 35.03, 7.6065}};
    // Both lists have an entry for each source and not for each step. The idle bank costs 0 and
    // stays at 120 bar, and the compressor has no pressure to give.
    p.costPerSource = {9.0912, 0, 192.128, 7.6065};
    p.banksAfter = {158.26, 120.0, 175.56, std::nullopt};
    p.totalCost = 208.8257;
    // Lies below the 221,5 bar of the last step, since that one is read while the cylinder is
    // warm. The extra 0,04 bar lets the tests tell rounding from the plain target of 200.
    p.settledPressure = 200.04;
    p.o2 = 21.02;
    p.he = 35.03;
    // The same steps by ideal gas, with source, fill-to pressure and free gas only.
    p.ideal = {{0, 50.1, 1100}, {2, 126.3, 4900}, {3, 208.7, 4950}};
    p.compressibility = 1.0813;
    return v;
}

// The writes for the unused step lines from the given one, counted from 1, to the sixth. The
// window has six lines of seven controls, and clearing the rest keeps a shorter plan from leaving
// steps of a longer one in view. The order of the names has to match the order of the writes.
Lines EmptySteps(int from) {
    Lines lines;
    for (int i = from; i <= 6; ++i)
        for (const char* c :
             {"Quelle", "FuellenBis", "Freigas", "BankDanach", "Analyse", "Kosten", "Ideal"})
            lines.push_back("Schritt" + std::to_string(i) + "_" + c + "=");
    return lines;
}

TEST(BlendResultWrites, EveryControlInBothLanguagesAndUnits) {
    const BlendValues v = ShopPlan();
    const auto de = BlendResultWrites(v, Twin::German, U',');
    // MOD of 21,02 % O2 at 1,4 bar: 1,4 / 0,2102 = 6,6603 bar, less 1,013 bar of air: 56,47 m,
    // shown 56,4 m. Its END with oxygen narcotic: 6,653 bar × 64,97 % = 4,3225 bar, 33,1 m up.
    Lines expected = {"Schritt1_Quelle=Quelle 1 (O2)",
                      "Schritt1_FuellenBis=52,3 bar",
                      "Schritt1_Freigas=1136 l",
                      "Schritt1_BankDanach=158,3 bar",
                      "Schritt1_Analyse=36,1 % O2, 0,0 % He",
                      "Schritt1_Kosten=9,09",
                      "Schritt1_Ideal=50,1 bar, 1100 l",
                      "Schritt2_Quelle=Quelle 3 (He)",
                      "Schritt2_FuellenBis=120,1 bar",
                      "Schritt2_Freigas=4803 l",
                      "Schritt2_BankDanach=175,6 bar",
                      "Schritt2_Analyse=17,0 % O2, 39,9 % He",
                      "Schritt2_Kosten=192,13",
                      "Schritt2_Ideal=126,3 bar, 4900 l",
                      "Schritt3_Quelle=Quelle 4 (Luft)",
                      "Schritt3_FuellenBis=221,5 bar",
                      "Schritt3_Freigas=5071 l",
                      "Schritt3_BankDanach=Kompressor",
                      "Schritt3_Analyse=21,0 % O2, 35,0 % He",
                      "Schritt3_Kosten=7,61",
                      "Schritt3_Ideal=208,7 bar, 4950 l"};
    // Three steps are used, so 21 empty writes follow.
    for (const std::string& l : EmptySteps(4))
        expected.push_back(l);
    // The cost line leaves out source 2, from which nothing was drawn, while the bank line lists
    // all four sources. The answer is empty because the plan reaches its target. The total is
    // rounded from 208,8257 and not added up from the rounded costs.
    for (const char* l :
         {"Antwort_L=",
          "Kosten_L=Quelle 1 (O2) 9,09 · Quelle 3 (He) 192,13 · Quelle 4 (Luft) 7,61 · gesamt "
          "208,83",
          "Banken_L=Quelle 1 (O2) 158,3 bar · Quelle 2 (O2) 120,0 bar · Quelle 3 (He) 175,6 bar · "
          "Quelle 4 (Luft) Kompressor",
          "Enddruck_L=200,0 bar", "Endmix_L=21,0 % O2, 35,0 % He (Tx 21/35)", "MOD_L=56,4 m",
          "END_L=33,1 m"})
        expected.push_back(l);
    Lines got = Texts(de);
    // Guards the indexing below: both lists are walked with one index.
    ASSERT_EQ(got.size(), BlendResultControls().size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(de[i].control, BlendResultControls()[i]);
    const std::string density = Shown(de, "Dichte_L");
    // Compares the first 49 writes, 42 for the steps and 7 for the summary. Density and the
    // sentence on ideal gas are checked apart from them, since the density comes from the equation
    // of state and only its neighbourhood is known by hand.
    EXPECT_EQ(Lines(got.begin(), got.begin() + static_cast<long>(expected.size())), expected);
    // About 20,4 g/mol at 6,65 bar and 4 °C: near 5,9 g/l.
    EXPECT_TRUE(density == "5,9 g/l" || density == "6,0 g/l") << density;
    // Names the last step, where the two calculations end: 208,7 bar by ideal gas against 221,5
    // bar. The factor 1,0813 is shown with three decimals.
    EXPECT_EQ(Shown(de, "Ideal_L"),
              "Mit idealem Gas hielte Schritt 3 (Luft) bei 208,7 bar an, mit realem Gas bei "
              "221,5 bar, denn der Realgasfaktor Z des Endmixes beim Zieldruck ist 1,081: über 1 "
              "fasst die Flasche weniger als ideales Gas (Helium ist weniger kompressibel als "
              "ideales Gas, Sauerstoff mehr).");

    // English, a decimal point, imperial: 52,34 bar are 759,1 psi, 1136,4 l are 40,13 cu ft,
    // 158,26 bar 2295,3 psi; the ideal 50,1 bar 726,6 psi and 1100 l 38,85 cu ft. The MOD of
    // 56,47 m is 185,3 ft: 185 ft.
    const auto en = BlendResultWrites(v, Twin::English, U'.', UnitSystem::Imperial);
    EXPECT_EQ(Shown(en, "Schritt1_Quelle"), "source 1 (O2)");
    EXPECT_EQ(Shown(en, "Schritt1_FuellenBis"), "759 psi");
    EXPECT_EQ(Shown(en, "Schritt1_Freigas"), "40.1 cu ft");
    EXPECT_EQ(Shown(en, "Schritt1_BankDanach"), "2295 psi");
    EXPECT_EQ(Shown(en, "Schritt1_Analyse"), "36.1 % O2, 0.0 % He");
    EXPECT_EQ(Shown(en, "Schritt1_Ideal"), "727 psi, 38.8 cu ft");
    EXPECT_EQ(Shown(en, "Schritt3_Quelle"), "source 4 (Air)");
    EXPECT_EQ(Shown(en, "Schritt3_BankDanach"), "compressor");
    // Costs are amounts of money and carry no unit, so imperial units leave them as they are; only
    // the language and the separator change.
    EXPECT_EQ(Shown(en, "Kosten_L"),
              "source 1 (O2) 9.09 · source 3 (He) 192.13 · source 4 (Air) 7.61 · total 208.83");
    EXPECT_EQ(Shown(en, "Enddruck_L"), "2901 psi"); // 200,04 bar: 2901,3 psi
    EXPECT_EQ(Shown(en, "MOD_L"), "185 ft");
    // Compares the first 95 bytes, up to where the explanation begins. The text is ASCII that far,
    // so the cut cannot fall inside a character. 208,7 bar are 3026,9 psi and 221,5 bar 3212,6
    // psi.
    EXPECT_EQ(Shown(en, "Ideal_L").substr(0, 95),
              "An ideal-gas plan would stop step 3 (Air) at 3027 psi where real gas stops at 3213 "
              "psi, because");
}

TEST(BlendResultWrites, TheAnswerWhereTheTargetIsOutOfReach) {
    struct Case {
        blend::Shortfall shortfall;
        const char* german;  // comma, metric
        const char* english; // point, imperial
    };
    // The rounding goes to the side that keeps the advice sufficient. A bleed pressure rounded up
    // would leave more of the old mix in the cylinder than the plan allows, and a missing amount
    // rounded down would still be too little.
    const Case cases[] = {
        // 37,06 bar are 537,5 psi: both rounded down, to be bled to.
        {blend::Shortfall::Bleed, "Zuerst auf 37 bar ablassen, dann wie unten füllen.",
         "First bleed down to 537 psi, then fill as below."},
        // 812,3 l missing: 813 l, 28,69 cu ft, 28,7, both up; 98,76 bar reached, 1432,4 psi.
        {blend::Shortfall::SourceShort,
         "Quelle 3 (He) reicht nicht: es fehlen 813 l Freigas, sie füllt nur bis 98,8 bar.",
         "source 3 (He) falls short by 28.7 cu ft of free gas: it fills to 1432 psi only."},
        {blend::Shortfall::NearestMix,
         "Diese Quellen ergeben das Ziel nicht; am nächsten kommt 20,0 % O2, 31,0 % He.",
         "These sources cannot make the target; the nearest mix they make is 20.0 % O2, 31.0 % "
         "He."},
        {blend::Shortfall::OxygenBoost,
         "Sauerstoff wird nie geboostet: Quelle 2 ohne Booster eintragen.",
         "Oxygen is never boosted: enter source 2 without the booster."},
    };
    for (const Case& c : cases) {
        BlendValues v = ShopPlan();
        // All details are filled in for every case, so that the shortfall alone decides which of
        // them the answer uses. An answer that looked at the numbers instead would mix them up
        // here.
        v.plan.shortfall = c.shortfall;
        v.plan.bleedTo = 37.06;
        // An index into the request's sources; the row map and counting from 1 make it source 3 in
        // the text.
        v.plan.shortSource = 2;
        v.plan.shortBy = 812.3;
        v.plan.shortPressure = 98.76;
        v.plan.nearestO2 = 20.04;
        v.plan.nearestHe = 30.96;
        // Gives the refusal a source to name. It is the second row, and the answer finds it by its
        // oxygen and its booster, not by shortSource.
        v.request.sources[1].boost = true;
        EXPECT_EQ(Shown(BlendResultWrites(v, Twin::German, U','), "Antwort_L"), c.german);
        EXPECT_EQ(
            Shown(BlendResultWrites(v, Twin::English, U'.', UnitSystem::Imperial), "Antwort_L"),
            c.english);
    }
    // A source short of a mix the residual cannot give: the bleed to empty comes first; a bleed
    // to 37,96 bar stays at 37,9.
    BlendValues first = ShopPlan();
    first.plan.shortfall = blend::Shortfall::SourceShort;
    // With a short source the bleed is a separate first instruction, and bleedFirst asks for it. A
    // bleed pressure of 0 is a real value here and must not be taken for "no bleed".
    first.plan.bleedFirst = true;
    first.plan.bleedTo = 0;
    first.plan.shortSource = 0;
    first.plan.shortBy = 10;
    first.plan.shortPressure = 40;
    EXPECT_EQ(Shown(BlendResultWrites(first, Twin::German, U','), "Antwort_L"),
              "Zuerst auf 0 bar ablassen, dann wie unten füllen. Quelle 1 (O2) reicht nicht: es "
              "fehlen 10 l Freigas, sie füllt nur bis 40,0 bar.");
    // bleedFirst is still set from above, yet the answer gives the bleed once and not twice.
    first.plan.shortfall = blend::Shortfall::Bleed;
    first.plan.bleedTo = 37.96;
    EXPECT_EQ(Shown(BlendResultWrites(first, Twin::German, U','), "Antwort_L"),
              "Zuerst auf 37,9 bar ablassen, dann wie unten füllen.");

    // A refused plan has no steps: every control is still written, the totals say none.
    BlendValues v = ShopPlan();
    // Empties the costs and bank pressures too, while the request keeps its four sources. The
    // writes must therefore not index the plan's lists by the request's sources. The shortfall has
    // to be set after this line, or it would be reset with the rest.
    v.plan = {};
    v.plan.shortfall = blend::Shortfall::OxygenBoost;
    v.request.sources[0].boost = true;
    const auto w = BlendResultWrites(v, Twin::German, U',');
    // The number of writes proves that the empty texts below were written, which Shown alone
    // cannot tell.
    EXPECT_EQ(w.size(), BlendResultControls().size());
    EXPECT_EQ(Shown(w, "Schritt1_Quelle"), "");
    EXPECT_EQ(Shown(w, "MOD_L"), "–");
    EXPECT_EQ(Shown(w, "Ideal_L"), "");
    EXPECT_EQ(Shown(w, "Antwort_L"),
              "Sauerstoff wird nie geboostet: Quelle 1 ohne Booster eintragen.");
}

TEST(SourceName, AsABlenderSaysIt) {
    // The name follows from both shares. With helium and no nitrogen left it is heliox, otherwise
    // trimix; without helium it is air near 21 %, EAN above and Nitrox below. Trimix shares are
    // shown in whole numbers: 0,95 % helium becomes 1, while 0,94 % is dropped and the gas named
    // as if it had none.
    const struct {
        double o2, he;
        const char* german;
        const char* english;
    } cases[] = {
        {100, 0, "O2", "O2"},
        {0, 100, "He", "He"},
        {21, 0, "Luft", "Air"},
        {20.9, 0, "Luft", "Air"},
        {32, 0, "EAN32", "EAN32"},
        {36.5, 0, "EAN36,5", "EAN36.5"},
        {21, 35, "Tx 21/35", "Tx 21/35"},
        {50, 50, "Heliox 50/50", "Heliox 50/50"},
        {18, 0, "Nitrox 18", "Nitrox 18"},
        {0, 0, "N2", "N2"},
        // A trace of helium left from a trimix is not named.
        {31.5, 0.4, "EAN31,5", "EAN31.5"},
        {21, 0.94, "Luft", "Air"},
        {21, 0.95, "Tx 21/1", "Tx 21/1"},
    };
    for (const auto& c : cases) {
        blend::Source s;
        s.o2 = c.o2;
        s.he = c.he;
        EXPECT_EQ(SourceName(s, Twin::German, U','), c.german);
        EXPECT_EQ(SourceName(s, Twin::English, U'.'), c.english);
    }
}

// Keeps order and duplicates, so a comparison also fails when a warning comes twice or in another
// place.
std::vector<WarningKind> Kinds(const std::vector<Warning>& warnings) {
    std::vector<WarningKind> kinds;
    for (const Warning& w : warnings)
        kinds.push_back(w.kind);
    return kinds;
}

TEST(BlendWarnings, WhatABlenderMustKnow) {
    using K = WarningKind;
    // Each change is made on a fresh ShopPlan, whose only warning is the one for pure oxygen.
    // Kinds therefore holds that one too, unless the change takes the oxygen bank out of the
    // steps.
    struct Case {
        const char* what;
        std::function<void(BlendValues&)> change;
        std::vector<WarningKind> kinds;
    };
    // The limits are strict: 40 % O2 and a reading equal to the test pressure give no warning,
    // 40,1 % and 221,5 bar over 221,4 do. Oxygen is judged by the steps and not by the list of
    // sources, as the cases with a compressor alone still have both oxygen banks in the request.
    // The warm reading is held against the test pressure and the settled one, 200,04 bar, against
    // the working pressure.
    const Case cases[] = {
        {"pure oxygen, a cylinder not tested", [](BlendValues&) {}, {K::OxygenClean}},
        {"EAN32 from a compressor only",
         [](BlendValues& v) {
             v.request.sources[3].o2 = 32;
             v.plan.steps = {{3, 200, 1, std::nullopt, 32, 0, 0}};
         },
         {}},
        {"EAN40 exactly is no more than 40 %",
         [](BlendValues& v) {
             v.request.sources[3].o2 = 40;
             v.plan.steps = {{3, 200, 1, std::nullopt, 40, 0, 0}};
         },
         {}},
        {"EAN50",
         [](BlendValues& v) {
             v.request.sources[3].o2 = 50;
             v.plan.steps = {{3, 200, 1, std::nullopt, 50, 0, 0}};
         },
         {K::OxygenClean}},
        {"EAN36 onto a residual of EAN80: the content above 40 %",
         [](BlendValues& v) {
             v.request.sources[3].o2 = 36;
             v.plan.steps = {{3, 200, 1, std::nullopt, 40.1, 0, 0}};
         },
         {K::OxygenClean}},
        {"a warm reading above the test pressure",
         [](BlendValues& v) { v.testPressure = 221.4; },
         {K::OxygenClean, K::AboveTestPressure}},
        {"a warm reading at the test pressure",
         [](BlendValues& v) { v.testPressure = 221.5; },
         {K::OxygenClean}},
        {"settled above the working pressure",
         [](BlendValues& v) { v.workingPressure = 200; },
         {K::OxygenClean, K::AboveWorkingPressure}},
        {"a bank asked above its pressure",
         [](BlendValues& v) { v.plan.steps[1].fillTo = 200.5; },
         {K::OxygenClean, K::SourceAboveItsPressure}},
        {"a boosted bank may",
         [](BlendValues& v) {
             // The same step half a bar above the quad's 200 bar as in the case before, now with a
             // booster that can do it.
             v.plan.steps[1].fillTo = 200.5;
             v.request.sources[2].boost = true;
         },
         {K::OxygenClean}},
        {"a compressor asked above its maximum",
         [](BlendValues& v) { v.request.sources[3].maximum = 220; },
         {K::OxygenClean, K::SourceAboveItsPressure}},
        {"the oxygen bank falls short",
         [](BlendValues& v) {
             v.plan.shortfall = blend::Shortfall::SourceShort;
             v.plan.shortSource = 0;
             v.plan.shortBy = 300;
         },
         {K::OxygenClean, K::OxygenBankShort}},
        {"the helium quad falls short",
         [](BlendValues& v) {
             v.plan.shortfall = blend::Shortfall::SourceShort;
             // Only a short oxygen source has a warning of its own; the missing helium is told by
             // the answer alone.
             v.plan.shortSource = 2;
         },
         {K::OxygenClean}},
        {"a compressor short at its maximum",
         [](BlendValues& v) {
             v.plan.shortfall = blend::Shortfall::SourceShort;
             v.plan.shortSource = 3;
             // Just under the maximum of 300 bar: the comparison has to allow for a small
             // difference, since the pressure comes from a calculation. The last step's 221,5 bar
             // is far below and gives no warning.
             v.plan.shortPressure = 299.98;
         },
         {K::OxygenClean, K::SourceAboveItsPressure}},
        {"the helium quad asked as listed above its pressure",
         [](BlendValues& v) { v.plan.askedAbove = {2}; },
         {K::OxygenClean, K::SourceAboveItsPressure}},
    };
    for (const Case& c : cases) {
        BlendValues v = ShopPlan();
        c.change(v);
        const auto warnings = BlendWarnings(v);
        EXPECT_EQ(Kinds(warnings), c.kinds) << c.what;
        // Only asks that each kind has a text in both languages, so that a new kind without one is
        // noticed. The wording is checked in the next test.
        for (const Warning& w : warnings)
            for (Twin twin : {Twin::German, Twin::English})
                EXPECT_FALSE(BlendWarningText(w, twin, U',').empty()) << c.what;
    }
}

TEST(BlendWarningText, InTheWindowsLanguageAndUnits) {
    BlendValues v = ShopPlan();
    // Together these changes raise six warnings, with the source above its pressure twice: once
    // from a step's fill-to pressure and once from the askedAbove list, which have different
    // texts.
    v.testPressure = 220;
    v.workingPressure = 200;
    v.plan.steps[1].fillTo = 200.5;
    v.plan.shortfall = blend::Shortfall::SourceShort;
    v.plan.shortSource = 0;
    v.plan.shortBy = 283.1;
    v.plan.askedAbove = {0}; // listed where the cylinder stood above the oxygen bank
    const auto warnings = BlendWarnings(v);
    // The loop below indexes de and en by the number of warnings, so more than six would read past
    // both arrays.
    ASSERT_EQ(warnings.size(), 6u);
    // In the order of the warnings. The settled 200,04 bar and the working pressure of 200 bar
    // both show as 200,0, because the comparison uses the unrounded values. The missing 283,1 l
    // are rounded up to 284.
    const Lines de = {
        "Die Flasche erhält O2 (100 % O2): sie muss sauerstoffrein sein.",
        "Die warme Anzeige von 221,5 bar liegt über dem Prüfdruck der Flasche, 220,0 bar.",
        "Der Druck nach dem Abkühlen, 200,0 bar, liegt über dem Arbeitsdruck der Flasche, 200,0 "
        "bar.",
        "Quelle 3 (He) soll bis 200,5 bar füllen, steht aber nur auf 200,0 bar und hat keinen "
        "Booster.",
        "Quelle 1 (O2) soll Gas geben, steht aber nur auf 180,0 bar und hat keinen Booster: über "
        "diesen Druck gibt sie der Flasche nichts.",
        "Das Ziel braucht mehr Sauerstoff, als die Sauerstoffbank gibt: es fehlen 284 l Freigas."};
    // 221,5 bar: 3212,6 psi; 220 bar 3190,8; 200,04 bar 2901,3; 200,5 bar 2908,0; 200 bar
    // 2900,8; 180 bar 2610,7; 283,1 l 9,998 cu ft, up to 10,0.
    const Lines en = {
        "The cylinder receives O2 (100 % O2): it must be oxygen clean.",
        "The warm reading of 3213 psi lies above the cylinder's test pressure of 3191 psi.",
        "The settled pressure of 2901 psi lies above the cylinder's working pressure of 2901 psi.",
        "source 3 (He) is asked to fill to 2908 psi but stands at 2901 psi only, without a "
        "booster.",
        "source 1 (O2) is asked for gas but stands at 2611 psi only, without a booster: it gives "
        "the cylinder nothing above that pressure.",
        "The target needs more oxygen than the oxygen bank gives: 10.0 cu ft of free gas short."};
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        EXPECT_EQ(BlendWarningText(warnings[i], Twin::German, U','), de[i]);
        EXPECT_EQ(BlendWarningText(warnings[i], Twin::English, U'.', UnitSystem::Imperial), en[i]);
    }
    EXPECT_STREQ(WarningKindName(WarningKind::SourceAboveItsPressure), "SourceAboveItsPressure");

    // No oxygen received, yet a rich residual topped up holds 40,1 % after the second step.
    BlendValues rich = ShopPlan();
    rich.request.sources[3].o2 = 36;
    // The first step ends at 39,9 % and stays under the limit, so the warning has to name step 2.
    // It is the unrounded 40,06 % that exceeds 40.
    rich.plan.steps = {{3, 100, 1, std::nullopt, 39.9, 0, 0},
                       {3, 200, 1, std::nullopt, 40.06, 0, 0}};
    const auto content = BlendWarnings(rich);
    ASSERT_EQ(content.size(), 1u);
    EXPECT_EQ(BlendWarningText(content[0], Twin::German, U','),
              "Die Flasche enthält nach Schritt 2 40,1 % O2: sie muss sauerstoffrein sein.");
    EXPECT_EQ(BlendWarningText(content[0], Twin::English, U'.'),
              "The cylinder holds 40.1 % O2 after step 2: it must be oxygen clean.");
}

// Through CalculateBlend: the warnings come with the plan, and its writes are the plan's.
TEST(CalculateBlend, WritesThePlanAndWarns) {
    const BlendTexts t = BlendDefaults(Twin::English, U'.');
    const auto out = CalculateBlend(t, Twin::English, U'.');
    ASSERT_TRUE(out.values) << out.failure->message;
    // Builds the writes again from the returned values: the list in the outcome has to be the one
    // BlendResultWrites gives, with no control added or dropped on the way.
    EXPECT_EQ(Texts(out.shown), Texts(BlendResultWrites(*out.values, Twin::English, U'.')));
    EXPECT_EQ(out.warnings, BlendWarnings(*out.values));
}

TEST(BlendFillSheet, TheStepsBanksAndCosts) {
    BlendValues v = ShopPlan();
    // The subtitle takes its pressure from the request, which ShopPlan leaves unset, while the end
    // pressure in the totals is the plan's settled 200,04 bar. Both show as 200,0 here.
    v.request.targetPressure = 200;
    v.request.startPressure = 30;
    v.plan.shortfall = blend::Shortfall::Bleed;
    v.plan.bleedTo = 37.06;
    const FillSheet s =
        BlendFillSheet(v, {"eine Warnung"}, Twin::German, U',', UnitSystem::Metric, "17.12.2026");
    EXPECT_EQ(s.subtitle, "Tx 21/35 (21 % O2, 35 % He) auf 200,0 bar");
    // The sheet has the used steps only, not six lines as in the window.
    ASSERT_EQ(s.steps.size(), 3u);
    EXPECT_EQ(s.steps[1].gas, "He");
    EXPECT_EQ(s.steps[1].fillTo, "120,1 bar");
    EXPECT_EQ(s.steps[1].adds, "Quelle 3: 175,6 bar");
    EXPECT_EQ(s.steps[1].litres, "4803 l");
    EXPECT_EQ(s.steps[1].readings, (Lines{"17,0 % O2", "39,9 % He"}));
    EXPECT_EQ(s.steps[1].cost, "Kosten 192,13");
    EXPECT_EQ(s.steps[2].adds, "Quelle 4: Kompressor");
    // Four sources, then the total cost at index 4 and the end pressure at 5. The unused bank
    // keeps its line, with its pressure and a cost of 0.
    ASSERT_EQ(s.totals.size(), 7u);
    EXPECT_EQ(s.totals[1].caption, "Quelle 2 (O2)");
    EXPECT_EQ(s.totals[1].value, "Bank danach 120,0 bar, Kosten 0,00");
    EXPECT_EQ(s.totals[4].value, "208,83");
    EXPECT_EQ(s.totals[5].value, "200,0 bar");
    // The bleed first, then the warnings as the window shows them.
    EXPECT_EQ(s.warnings,
              (Lines{"Zuerst auf 37 bar ablassen, dann wie unten füllen.", "eine Warnung"}));
    // The same sentence as Ideal_L in the window, cut before its first letter outside ASCII.
    EXPECT_EQ(s.note.substr(0, 53), "Mit idealem Gas hielte Schritt 3 (Luft) bei 208,7 bar");
    EXPECT_EQ(s.footer, "17.12.2026 · Marivo");

    const FillSheet en =
        BlendFillSheet(v, {}, Twin::English, U'.', UnitSystem::Imperial, "2026-12-17");
    EXPECT_EQ(en.subtitle, "Tx 21/35 (21 % O2, 35 % He) to 2901 psi");
    EXPECT_EQ(en.steps[0].fillTo, "759 psi");
    EXPECT_EQ(en.steps[0].litres, "40.1 cu ft");
    // With no warnings handed in, the bleed still stands here: it comes from the plan's answer and
    // not from the list.
    EXPECT_EQ(en.warnings, (Lines{"First bleed down to 537 psi, then fill as below."}));
}

} // namespace
} // namespace marivo
