#include "calcrun.h"
#include "jsonreply.h"

#include "blend/blendcalc.h"
#include "cli/commands.h"
#include "common/units.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <cmath>
#include <string>
#include <vector>

namespace marivo::cli {
namespace {

using Keys = std::vector<std::string>;

// Qt gives an object's keys sorted.
Keys KeysOf(const QJsonObject& o) {
    Keys keys;
    for (const QString& k : o.keys())
        keys.push_back(k.toStdString());
    return keys;
}

// A shop's fill of Tx 21/35: an oxygen bank, a helium quad and a compressor for air.
const char* kShop = " --source 'o2=100;pressure=180;volume=50;price=8'"
                    " --source 'o2=0;he=100;pressure=200;volume=200;price=40'"
                    " --source 'o2=21;maximum=300;price=2'";

BlendTexts ShopTexts(Twin twin, DecimalSeparator sep, UnitSystem units = UnitSystem::Metric) {
    BlendTexts t = BlendDefaults(twin, sep, units);
    t.sources = {};
    t.sources[0] = {"100", "", "180", "", "50", "", "8"};
    t.sources[1] = {"0", "100", "200", "", "200", "", "40"};
    t.sources[2] = {"21", "", "", "300", "", "", "2"};
    return t;
}

TEST(MarivoCalcBlend, JsonHasThePlansKeysAndValues) {
    const CalcRun r = Calc(std::string("blend --json --lang en --sep .") + kShop);
    ASSERT_EQ(r.status, 0) << r.out;
    const JsonReply reply = ParseJson(r.out);
    // The plan's members at the top, in the published order, the command's own after them.
    EXPECT_EQ(reply.keys, (Keys{"shown",
                                "steps",
                                "total_cost",
                                "settled_pressure",
                                "o2",
                                "he",
                                "shortfall",
                                "answer",
                                "bleed_to",
                                "short_source",
                                "short_by",
                                "nearest_o2",
                                "nearest_he",
                                "cost_per_source",
                                "banks_after",
                                "ideal",
                                "compressibility",
                                "extra",
                                "error",
                                "warnings",
                                "units"}));
    const QJsonObject& values = reply.object;
    const auto out = CalculateBlend(ShopTexts(Twin::English, U'.'), Twin::English, U'.');
    ASSERT_TRUE(out.values);
    const blend::Plan& p = out.values->plan;
    const QJsonArray steps = values["steps"].toArray();
    ASSERT_EQ(steps.size(), static_cast<qsizetype>(p.steps.size()));
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QJsonObject s = steps[i].toObject();
        EXPECT_EQ(KeysOf(s), (Keys{"bank_after", "cost", "fill_to", "free_gas", "he_after",
                                   "o2_after", "source"}));
        const blend::Step& e = p.steps[static_cast<std::size_t>(i)];
        EXPECT_EQ(s["source"].toInt(), static_cast<int>(e.source));
        EXPECT_EQ(s["fill_to"].toDouble(), e.fillTo);
        EXPECT_EQ(s["free_gas"].toDouble(), e.freeGas);
        EXPECT_EQ(s["bank_after"].isNull(), !e.bankAfter);
        if (e.bankAfter)
            EXPECT_EQ(s["bank_after"].toDouble(), *e.bankAfter);
        EXPECT_EQ(s["o2_after"].toDouble(), e.o2After);
        EXPECT_EQ(s["he_after"].toDouble(), e.heAfter);
        EXPECT_EQ(s["cost"].toDouble(), e.cost);
    }
    EXPECT_EQ(values["total_cost"].toDouble(), p.totalCost);
    EXPECT_EQ(values["settled_pressure"].toDouble(), p.settledPressure);
    EXPECT_EQ(values["o2"].toDouble(), p.o2);
    EXPECT_EQ(values["he"].toDouble(), p.he);
    EXPECT_EQ(values["cost_per_source"].toArray().size(), 3);
    // The warnings at the top, as every command gives them, each with its text.
    EXPECT_EQ(reply.object["warnings"].toArray().size(),
              static_cast<qsizetype>(out.warnings.size()));
    for (const QJsonValue& w : reply.object["warnings"].toArray())
        EXPECT_FALSE(w.toObject()["message"].toString().isEmpty());
}

// In imperial units: the rating and working pressure, psi, °F, cu ft of water for a bank and
// prices per 100 cu ft in; psi and cu ft out. The plan is the metric one of the converted
// entries, and a step's cost is its free gas in hundreds of cu ft times the price.
TEST(MarivoCalcBlend, ImperialInAndOut) {
    const CalcRun r =
        Calc("blend --json --lang en --sep . --units imperial --volume 77.4 --working-pressure 3000"
             " --source 'o2=100;pressure=2600;volume=1.8;price=2.25'"
             " --source 'o2=0;he=100;pressure=2900;volume=7.1;price=11.5'"
             " --source 'o2=21;maximum=4350;price=0.45'");
    ASSERT_EQ(r.status, 0) << r.out;
    const JsonReply reply = ParseJson(r.out);
    EXPECT_EQ(reply.object["units"].toString(), "imperial");
    BlendTexts t = BlendDefaults(Twin::English, U'.', UnitSystem::Imperial);
    t.sources = {};
    t.sources[0] = {"100", "", "2600", "", "1.8", "", "2.25"};
    t.sources[1] = {"0", "100", "2900", "", "7.1", "", "11.5"};
    t.sources[2] = {"21", "", "", "4350", "", "", "0.45"};
    const auto out = CalculateBlend(t, Twin::English, U'.', UnitSystem::Imperial);
    ASSERT_TRUE(out.values);
    const blend::Plan& p = out.values->plan;
    const QJsonObject& values = reply.object;
    const QJsonArray steps = values["steps"].toArray();
    ASSERT_EQ(steps.size(), static_cast<qsizetype>(p.steps.size()));
    const double prices[] = {2.25, 11.5, 0.45};
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QJsonObject s = steps[i].toObject();
        const blend::Step& e = p.steps[static_cast<std::size_t>(i)];
        const double psi = static_cast<double>(PsiFromBar(Real(e.fillTo)).value());
        EXPECT_NEAR(s["fill_to"].toDouble(), psi, 1e-9 * std::abs(psi));
        const double cuft = s["free_gas"].toDouble();
        EXPECT_NEAR(cuft * 28.316846592, e.freeGas, 1e-9 * e.freeGas + 1e-12);
        // 100 cu ft at 2,25 cost 2,25: not 28,3 times more, nor less.
        EXPECT_NEAR(s["cost"].toDouble(), cuft / 100 * prices[e.source],
                    1e-9 * s["cost"].toDouble() + 1e-12);
    }
    const double settled = static_cast<double>(PsiFromBar(Real(p.settledPressure)).value());
    EXPECT_NEAR(values["settled_pressure"].toDouble(), settled, 1e-9 * settled);
    // The plain text's steps say psi and cu ft, never bar or litres (the pO2 stays in bar).
    const CalcRun plain = Calc("blend --lang en --sep . --units imperial");
    ASSERT_EQ(plain.status, 0) << plain.out;
    EXPECT_NE(plain.out.find(" psi  |"), std::string::npos) << plain.out;
    EXPECT_NE(plain.out.find(" cu ft  |"), std::string::npos) << plain.out;
    EXPECT_EQ(plain.out.find(" bar  |"), std::string::npos) << plain.out;
    EXPECT_EQ(plain.out.find(" l  |"), std::string::npos) << plain.out;
    EXPECT_NE(plain.out.find(" ft\n"), std::string::npos) << plain.out;
}

TEST(MarivoCalcBlend, PlainTextIsTheWindowsResults) {
    const CalcRun r = Calc(std::string("blend --sep ,") + kShop);
    ASSERT_EQ(r.status, 0) << r.out;
    const auto out = CalculateBlend(ShopTexts(Twin::German, U','), Twin::German, U',');
    ASSERT_TRUE(out.values);
    // Every text the window shows stands in the output, in the window's order.
    std::size_t last = 0;
    for (const ControlWrite& w : out.shown) {
        if (w.text.empty())
            continue;
        const std::size_t at = r.out.find(w.text, last);
        EXPECT_NE(at, std::string::npos) << w.control << ": " << w.text << "\n" << r.out;
        if (at != std::string::npos)
            last = at;
    }
    EXPECT_NE(r.out.find("Schritt 1  "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("MOD bei pO2 1,4 bar"), std::string::npos) << r.out;
    for (const Warning& w : out.warnings)
        EXPECT_NE(r.out.find("warning: " + BlendWarningText(w, Twin::German, U',')),
                  std::string::npos);
}

TEST(MarivoCalcBlend, ErrorsAndExitStatus) {
    struct Case {
        const char* args;
        int status;
        const char* says; // on stderr (merged)
    };
    const Case cases[] = {
        // The calculator's failures, naming the row's control in the JSON: exit status 1.
        {"blend --source 'o2=abc'", 1, "'abc'"},
        {"blend --source 'o2=21' --source 'o2=32;pressure=500'", 1,
         "Quelle 2, Bankdruck: 500 bar liegt außerhalb"},
        {"blend --lang en --sep . --target-o2 90 --target-he 20", 1, "O2 and He add up to 110 %"},
        // The command line's: exit status 2.
        {"blend --order sideways", 2, "auto or listed"},
        {"blend --source 'o2=21;colour=blue'", 2, "no item 'colour=blue'"},
        {"blend --source 'o2=21;o2=32'", 2, "'o2' twice"},
        {"blend --source 'he=100'", 2, "needs o2="},
        {"blend --source o2=21 --source o2=21 --source o2=21 --source o2=21 --source o2=21 "
         "--source o2=21 --source o2=21",
         2, "six sources at most"},
        {"blend --paper a4", 2, "needs '--sheet FILE'"},
    };
    for (const Case& c : cases) {
        const CalcRun r = Calc(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
    }
    const CalcRun json = Calc("blend --json --source 'o2=21' --source 'o2=32;price=x'");
    EXPECT_EQ(json.status, 1);
    const JsonReply reply = ParseJson(json.out);
    EXPECT_EQ(reply.object["error"].toObject()["field"].toString(), "Quelle2_Preis");
    EXPECT_EQ(reply.keys, (Keys{"shown", "extra", "error", "warnings", "units"}));

    const CalcRun help = Calc("blend --help");
    EXPECT_EQ(help.status, 0);
    for (const char* option :
         {"--volume", "--working-pressure", "--test-pressure", "--start-pressure", "--start-o2",
          "--start-he", "--target-o2", "--target-he", "--target-pressure", "--fill-temperature",
          "--temperature", "--tolerance-o2", "--tolerance-he", "--order", "--source",
          "maximum=", "water", "per 100 cu ft"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option << "\n" << help.out;
    EXPECT_NE(Calc("--help").out.find("blend"), std::string::npos);
}

TEST(BlendSourceOption, SplitsIntoTheRowsTexts) {
    const BlendSourceTexts row =
        BlendSourceOption("o2=32;he=;pressure=200,5;volume=50;minimum=20;boost;price=3;maximum=x");
    EXPECT_EQ(row.O2, "32");
    EXPECT_EQ(row.He, "");
    EXPECT_EQ(row.Pressure, "200,5"); // no number read here: the calculator reads it
    EXPECT_EQ(row.Volume, "50");
    EXPECT_EQ(row.Minimum, "20");
    EXPECT_EQ(row.Price, "3");
    EXPECT_EQ(row.Maximum, "x");
    EXPECT_TRUE(row.Boost);
    EXPECT_FALSE(BlendSourceOption("o2=21;;").Boost);
    EXPECT_THROW(BlendSourceOption("o2=21;boost=yes"), UsageError);
    EXPECT_THROW(BlendSourceOption("o2"), UsageError);
}

} // namespace
} // namespace marivo::cli
