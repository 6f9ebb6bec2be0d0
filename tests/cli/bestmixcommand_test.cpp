#include "calcrun.h"
#include "jsonreply.h"

#include "bestmix/bestmixdensity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marivo::cli {
namespace {

// The density line is the gas choice's Calculate step after the mix: "extra" holds its text
// and its numbers in full, the plain output the line after the result area.
TEST(MarivoCalcBestMix, DensityAtMaxDepthAsTheWindowComputesIt) {
    struct Case {
        const char* args;
        Twin twin;
        const char* maxDepth;
        const char* temperature;
        const char* line;
    };
    for (const Case& c : {
             Case{"", Twin::German, "50", kGasTemperatureDefault,
                  "Gasdichte in max. Tiefe: 7,1 g/l – über dem Maximum von 6,2 g/l"},
             Case{"--lang en --temperature 30", Twin::English, "50", "30",
                  "Gas density at max. depth: 6,5 g/l – above the maximum of 6,2 g/l"},
             Case{"--lang en --max-depth 60 --max-n2-depth 20 --temperature=-5,5", Twin::English,
                  "60", "-5,5",
                  "Gas density at max. depth: 5,8 g/l – above the recommended limit of 5,2 g/l"},
             Case{"--max-depth 30", Twin::German, "30", kGasTemperatureDefault,
                  "Gasdichte in max. Tiefe: 5,1 g/l"},
         }) {
        const std::string args = std::string("bestmix ") + c.args;
        CalcRun r = Calc(args + " --json");
        EXPECT_EQ(r.status, 0) << args;
        const JsonReply reply = ParseJson(r.out);
        EXPECT_EQ(reply.keys,
                  (std::vector<std::string>{"shown", "values", "extra", "error", "warnings"}));
        const std::string extra = r.out.substr(r.out.find("\"extra\": ") + 9);
        EXPECT_EQ(TopLevelKeys(extra.substr(0, extra.find("}, \"error\"") + 1)),
                  (std::vector<std::string>{"shown", "DensityAtMaxDepth", "DensityTemperature"}));
        EXPECT_EQ(reply.object["extra"]["shown"].toObject(),
                  QJsonObject({{"Dichte_L", QString::fromUtf8(c.line)}}))
            << args;

        // The mix as the JSON shows it, at the depth given.
        BestMixTexts texts = BestMixDefaults(c.twin);
        texts.T_max_edit = c.maxDepth;
        const QJsonObject shown = reply.object["shown"].toObject();
        std::vector<ControlWrite> mix;
        for (const char* control : {"endO2_Edit", "endN2_Edit", "endHe_Edit"})
            mix.push_back({control, shown[control].toString().toStdString()});
        const auto density = CalculateDensityAtDepth(texts, mix, c.temperature, c.twin, U',');
        ASSERT_TRUE(density.values) << args;
        EXPECT_EQ(NumberIn<double>(extra, "DensityAtMaxDepth"), density.values->GramsPerLitre)
            << args;
        EXPECT_EQ(NumberIn<double>(extra, "DensityTemperature"), density.values->Celsius) << args;

        r = Calc(args);
        EXPECT_EQ(r.status, 0) << args;
        EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1), c.line + std::string("\n"))
            << r.out;
    }
}

TEST(MarivoCalcBestMix, DensityOfSharesOutsideTheirRange) {
    const CalcRun r = Calc("bestmix --json --max-n2-depth -50");
    EXPECT_EQ(r.status, 0);
    const JsonReply reply = ParseJson(r.out);
    EXPECT_EQ(reply.object["extra"].toObject(),
              QJsonObject({{"shown", QJsonObject({{"Dichte_L", "Gasdichte in max. Tiefe: nicht "
                                                               "berechenbar (Anteile außerhalb "
                                                               "0 bis 100 %)"}})},
                           {"DensityAtMaxDepth", QJsonValue::Null},
                           {"DensityTemperature", 4}}));
    EXPECT_EQ(reply.object["warnings"].toArray().size(), 2);
}

// A temperature the density cannot take ends the command like any failure: the mix is not
// printed, and "extra" keeps what the step wrote.
TEST(MarivoCalcBestMix, TemperatureFailures) {
    struct Case {
        const char* args;
        const char* kind;
        const char* message;
        const char* field;
        QJsonObject extraShown;
    };
    const QJsonObject cleared{{"Dichte_L", ""}};
    for (const Case& c : {
             Case{"--temperature 61", "OutOfRange",
                  "Temperatur außerhalb des Modellbereichs (-20 bis 60 °C)", "Gastemp_Edit",
                  cleared},
             Case{"--temperature -20,5", "OutOfRange",
                  "Temperatur außerhalb des Modellbereichs (-20 bis 60 °C)", "Gastemp_Edit",
                  cleared},
             Case{"--temperature 4°C", "NumberError", "'4°C' ist kein gültiger Gleitkommawert.",
                  "Gastemp_Edit", cleared},
             // The mix fails first: no density step.
             Case{"--max-cns=-1 --temperature 61", "NoSolution",
                  "Keine Lösung gefunden: die Grenzwerte lassen sich nicht einhalten.", "",
                  QJsonObject()},
         }) {
        const std::string args = std::string("bestmix ") + c.args;
        CalcRun r = Calc(args + " --json");
        EXPECT_EQ(r.status, 1) << args;
        const JsonReply reply = ParseJson(r.out);
        EXPECT_EQ(reply.object["error"]["kind"].toString().toStdString(), c.kind) << args;
        EXPECT_EQ(reply.object["error"]["message"].toString().toStdString(), c.message) << args;
        EXPECT_EQ(reply.object["error"]["field"].toString().toStdString(), c.field) << args;
        EXPECT_EQ(reply.object["extra"].toObject(), QJsonObject({{"shown", c.extraShown}})) << args;
        EXPECT_TRUE(reply.object["values"].toObject().isEmpty()) << args;

        r = Calc(args);
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_EQ(r.out, std::string(c.message) + "\n") << args;
    }
    EXPECT_EQ(Calc("bestmix --temperature").status, 2);
}

} // namespace
} // namespace marivo::cli
