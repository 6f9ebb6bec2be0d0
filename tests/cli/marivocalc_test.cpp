#include "calcrun.h"
#include "cli/report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace marivo::cli {
namespace {

TEST(MarivoCalc, PlainCorrectionInBothLanguages) {
    EXPECT_EQ(Calc("correction").out, "Ergebnis:\n"
                                      "Druck reduzieren um        36,5 bar\n"
                                      "ergibt Flaschendruck von  163,5 bar\n"
                                      "Auffüllgas                 Luft\n");
    const CalcRun en = Calc("correction --lang en --measured-o2=28");
    EXPECT_EQ(en.status, 0);
    EXPECT_EQ(en.out, "Result:\n"
                      "reduce pressure                 5,6 bar\n"
                      "resulting tank pressure       194,4 bar\n"
                      "topping gas              Sauerstoff\n");
}

TEST(MarivoCalc, JsonWithExactValues) {
    const CalcRun r = Calc("correction --json --mode trimix --nitrox-o2 32 --measured-o2 18 "
                           "--desired-o2 20");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "{\"shown\": {\"Edit5\": \"28,7\", \"Edit6\": \"171,3\", \"Edit7\": "
                     "\"Nitrox32\"}, \"values\": {\"Reduction\": \"0xe.5b6db6db6db6db5p+1\", "
                     "\"ResultingPressure\": \"0xa.b49249249249249p+4\", \"ToppingGas\": "
                     "\"Nitrox32\"}, \"error\": null}\n");
}

TEST(MarivoCalc, SeparatorFromOptionOrRegionalSettings) {
    EXPECT_EQ(Calc("correction --json --lang en", "LC_ALL=en_US.UTF-8").status, 1);
    EXPECT_EQ(Calc("correction --json --lang en --sep ,", "LC_ALL=en_US.UTF-8").status, 0);
    EXPECT_EQ(Calc("correction --lang en", "LC_ALL= LC_NUMERIC=de_DE.UTF-8 LANG=C").status, 0);
    EXPECT_NE(Calc("correction --sep . --nitrox-o2 20.8").out.find("35.9"), std::string::npos);
}

TEST(MarivoCalc, Failures) {
    CalcRun r = Calc("correction --fill-pressure ''");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "'' ist kein gültiger Gleitkommawert.\n");

    r = Calc("correction --json --desired-o2 -5 --measured-o2 21");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "{\"shown\": {}, \"values\": {}, \"error\": {\"kind\": \"FloatFault\", "
                     "\"message\": \"Gleitkommadivision durch Null.\"}}\n");
}

TEST(MarivoCalc, UsageErrorsNameTheOption) {
    struct Case {
        const char* args;
        const char* named;
    };
    for (const Case& c :
         {Case{"correction --bogus 1", "--bogus"}, Case{"correction --mode heliox", "--mode"},
          Case{"correction --lang fr", "--lang"}, Case{"correction --sep ab", "--sep"},
          Case{"correction --desired-o2", "--desired-o2"}, Case{"bogus", "bogus"},
          Case{"", "usage"}}) {
        const CalcRun r = Calc(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.out.find(c.named), std::string::npos) << r.out;
    }
}

TEST(HexFloat, MatchesCPrintf) {
    for (long double x : {0.0L, -0.0L, 1.0L, 0.1L, -36.545L, 1e4000L, 1e-4000L, 3.0L}) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%La", x);
        EXPECT_EQ(HexExtended(x), buf);
    }
    for (double x : {0.0, 1.0, 0.1, -201.0, 1e300, 3.0}) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%a", x);
        EXPECT_EQ(HexDouble(x), buf);
    }
}

} // namespace
} // namespace marivo::cli
