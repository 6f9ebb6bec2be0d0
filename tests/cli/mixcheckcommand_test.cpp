#include "calcrun.h"
#include "jsonreply.h"

#include "cli/report.h"
#include "mixcheck/mixcheckcalc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marivo::cli {
namespace {

TEST(MarivoCalcCheck, PlainAsTheWindowShowsIt) {
    // EAN32 at 1,4 over 1,013: 33,62 m, shown 33,6; the German window's texts, aligned.
    CalcRun r = Calc("check --sep ,");
    EXPECT_EQ(r.status, 0);
    for (const char* line : {"Ergebnis:\n", "Gemisch                               EAN32\n",
                             "% N2 (Rest)                           68,0\n",
                             "max. Einsatztiefe (MOD) bei max. pO2  33,6 m\n",
                             "Mindesttiefe bei min. pO2             keine, an der Oberfläche "
                             "atembar\n",
                             "END in der MOD                        33,6 m\n",
                             "narkotisch wie Luft in 30 m: bis      30,0 m\n",
                             "narkotisch wie Luft in 40 m: bis      zur MOD, 33,6 m\n",
                             "Dichte höchstens 6,2 g/l: bis         zur MOD, 33,6 m\n",
                             "EAD in der MOD                        27,6 m\n",
                             "CNS-Uhr je Minute in der MOD          0,67 %/min\n",
                             "Zeit bis 80 % CNS                     120 min\n",
                             "Zeit bis 100 % CNS                    150 min\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    // The worked cases by option: 33,7 m over 1,000 bar; Trimix 10/70 hypoxic to 5,9 m.
    r = Calc("check --lang en --sep . --air-pressure 1.000 --po2-max 1.4 --po2-min 0.16");
    EXPECT_NE(r.out.find("max. operating depth (MOD) at max. pO2  33.7 m\n"), std::string::npos)
        << r.out;
    r = Calc("check --lang en --sep , --o2 10 --he 70 --o2-narcotic no");
    EXPECT_NE(r.out.find("mix                                     Trimix 10/70\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("minimum depth at min. pO2               5,9 m\n"), std::string::npos)
        << r.out;
}

TEST(MarivoCalcCheck, JsonValuesAreTheResultRecord) {
    const CalcRun r = Calc("check --json --sep , --o2 10 --he 70");
    EXPECT_EQ(r.status, 0);
    const JsonReply reply = ParseJson(r.out);
    EXPECT_EQ(reply.keys,
              (std::vector<std::string>{"shown", "values", "extra", "error", "warnings", "units"}));
    const QJsonObject values = reply.object["values"].toObject();
    MixCheckTexts texts = MixCheckDefaults(Twin::German);
    texts.O2_Edit = "10";
    texts.He_Edit = "70";
    const auto out = CalculateMixCheck(texts, Twin::German, U',');
    ASSERT_TRUE(out.values);
    const MixCheckResult& m = out.values->check;
    EXPECT_EQ(values["hypoxic"].toBool(), true);
    EXPECT_EQ(values["minDepth"].toObject()["shown"].toString().toStdString(),
              HexExtended(m.minDepth.shown.value()));
    EXPECT_EQ(values["mod"].toObject()["exact"].toString().toStdString(),
              HexExtended(m.mod.exact.value()));
    EXPECT_EQ(values["densityAtMod"].toString().toStdString(), HexDouble(m.densityAtMod));
    EXPECT_EQ(values["recommendedDensityDepth"].toObject()["kind"].toString(), "Depth");
    EXPECT_EQ(reply.object["shown"].toObject()["MinTiefe_Edit"].toString(), "5,9 m");
    EXPECT_EQ(reply.object["warnings"].toArray().size(), 0);
}

TEST(MarivoCalcCheck, WarningsErrorsAndUsage) {
    CalcRun r = Calc("check --sep , --o2 0 --he 100");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("warning: Ein Gemisch ohne Sauerstoff ist nicht atembar"),
              std::string::npos)
        << r.out;
    r = Calc("check --lang en --sep , --po2-max 0,14 --json");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"kind\": \"PO2MaxBelowMin\""), std::string::npos) << r.out;
    r = Calc("check --o2 abc --json");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("\"field\": \"O2_Edit\""), std::string::npos) << r.out;
    r = Calc("check --temperature 8O --json");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("\"field\": \"Gastemp_Edit\""), std::string::npos) << r.out;
    r = Calc("check --o2-narcotic maybe");
    EXPECT_EQ(r.status, 2);
    r = Calc("check --help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--o2-narcotic yes|no"), std::string::npos);
}

// A temperature outside the density engine is no failure: the depths stand, the density lines
// say why they have no figure, and the exit status is 0.
TEST(MarivoCalcCheck, TemperatureOutsideTheDensityModel) {
    CalcRun r = Calc("check --lang en --temperature 80", "LC_ALL=en_US.UTF-8");
    EXPECT_EQ(r.status, 0) << r.out;
    for (const char* line :
         {"max. operating depth (MOD) at max. pO2  33.6 m\n",
          "gas density at the MOD                  gas temperature outside -20 to 60 °C\n",
          "density at most 5.2 g/l: down to        gas temperature outside -20 to 60 °C\n",
          "density at most 6.2 g/l: down to        gas temperature outside -20 to 60 °C\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    r = Calc("check --temperature 80 --json");
    EXPECT_EQ(r.status, 0);
    const QJsonObject values = ParseJson(r.out).object["values"].toObject();
    EXPECT_FALSE(values["temperatureInModel"].toBool());
    EXPECT_EQ(values["maximumDensityDepth"].toObject()["kind"].toString(), "NotComputed");
}

// Under a decimal point the command's own defaults read as they are written: "1.4", not the
// "1,4" that reads as no number there.
TEST(MarivoCalcCheck, DefaultsInTheUsersSeparator) {
    for (const char* env : {"LC_ALL=en_US.UTF-8", "LC_ALL=de_DE.UTF-8"}) {
        const CalcRun r = Calc("check --lang en --json", env);
        EXPECT_EQ(r.status, 0) << env << r.out;
        const QJsonObject shown = ParseJson(r.out).object["shown"].toObject();
        EXPECT_EQ(shown["MOD_Edit"].toString(),
                  std::string(env).find("en_US") != std::string::npos ? "33.6 m" : "33,6 m");
    }
    const CalcRun r = Calc("check --lang en --sep .");
    EXPECT_NE(r.out.find("density at most 5.2 g/l: down to        30.6 m\n"), std::string::npos)
        << r.out;
}

// The "down to" depths end at the MOD: the JSON says which lie past it.
TEST(MarivoCalcCheck, DepthsPastTheModInJson) {
    const CalcRun r = Calc("check --json --sep ,");
    ASSERT_EQ(r.status, 0);
    const QJsonObject values = ParseJson(r.out).object["values"].toObject();
    EXPECT_FALSE(values["asAirAt30"].toObject()["beyondMod"].toBool());
    EXPECT_TRUE(values["asAirAt40"].toObject()["beyondMod"].toBool());
    EXPECT_TRUE(values["maximumDensityDepth"].toObject()["depth"].toObject()["beyondMod"].toBool());
    EXPECT_EQ(ParseJson(r.out).object["shown"].toObject()["END_Edit"].toString(), "33,6 m");
}

// Implausible entries are warned, in JSON with their numbers; the exit status stays 0.
TEST(MarivoCalcCheck, ImplausibleEntriesInJson) {
    const CalcRun r = Calc("check --lang en --sep , --json --air-pressure -1 --po2-max 2");
    EXPECT_EQ(r.status, 0);
    const QJsonArray warnings = ParseJson(r.out).object["warnings"].toArray();
    ASSERT_EQ(warnings.size(), 2) << r.out;
    EXPECT_EQ(warnings[0].toObject()["kind"].toString(), "ImplausibleEntry");
    EXPECT_EQ(warnings[0].toObject()["subject"].toString(), "pO2max_CB");
    EXPECT_EQ(warnings[0].toObject()["limit"].toDouble(), 1.6);
    EXPECT_EQ(warnings[1].toObject()["subject"].toString(), "p_baro_CB");
    EXPECT_EQ(warnings[1].toObject()["low"].toDouble(), 0.44);
    EXPECT_EQ(warnings[1].toObject()["high"].toDouble(), 1.1);
}

} // namespace
} // namespace marivo::cli
