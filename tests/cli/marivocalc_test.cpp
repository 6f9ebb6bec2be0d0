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

TEST(MarivoCalc, PlainBestMixAsTheWindowShowsIt) {
    EXPECT_EQ(Calc("bestmix").out, "Das empfohlene Gemisch enthält:\n"
                                   "26,5 % O2   65,8 % N2   7,7 % He\n"
                                   "max. (N2+O2)-Tiefe = 45m;\n"
                                   "Folgende Werte haben sich geändert:\n"
                                   "pO2max=1,59bar;   pO2min=0,26bar;\n");
    // Nothing changed: no report lines.
    const CalcRun r = Calc("bestmix --lang en --max-depth 40 --po2-max 1,0 --bottom-time 75 "
                           "--max-cns 25 --po2-min 0,2");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "The recommended mix consists of:\n"
                     "20,0 % O2   79,0 % N2   1,0 % He\n"
                     "max. (N2+O2)-depth = 40m;\n");
}

TEST(MarivoCalc, BestMixJsonHoldsEveryFieldAndThePasses) {
    const CalcRun r = Calc("bestmix --json --lang en --heliair");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "{\"shown\": {\"AenderL\": \"The following values have changed:\", "
                     "\"Aendert1L\": \"pO2max=1,05bar;   maxN2depth=40,1m;   max.CNS=11%;   "
                     "pO2min=0,18bar;   \", \"endO2_Edit\": \"17,5\", \"endN2_Edit\": \"65,9\", "
                     "\"endHe_Edit\": \"16,6\", \"Label16\": \"max. (N2+O2)-depth = 40m;   \"}, "
                     "\"values\": {\"o2Percent\": \"0x8.c4b17e4b17e4aacp+1\", "
                     "\"n2Percent\": \"0x8.3dddddddddddddep+3\", "
                     "\"hePercent\": \"0x8.4ccccccccccccccp+1\", "
                     "\"pO2max\": \"0x8.6ae7d566cf41ebap-3\", \"pO2maxChanged\": true, "
                     "\"maxN2Depth\": \"0xa.04dc5abbf309b8ap+2\", \"maxN2DepthChanged\": true, "
                     "\"maxCns\": \"0xb.5d1745d1745d175p+0\", \"maxCnsChanged\": true, "
                     "\"minDepth\": \"0x0p+0\", \"minDepthChanged\": false, "
                     "\"pO2min\": \"0xb.39351c891457e4dp-6\", \"pO2minChanged\": true, "
                     "\"n2o2Depth\": \"0xa.053f7ced916870ap+2\", "
                     "\"passes\": {\"main\": 3, \"heliAir\": 894}}, \"error\": null}\n");
}

TEST(MarivoCalc, BestMixFailures) {
    CalcRun r = Calc("bestmix --max-cns=-1");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Keine Lösung gefunden: die Grenzwerte lassen sich nicht einhalten.\n");

    r = Calc("bestmix --json --max-depth -10");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "{\"shown\": {\"AenderL\": \"\", \"Aendert1L\": \"\"}, \"values\": {}, "
                     "\"error\": {\"kind\": \"FloatFault\", "
                     "\"message\": \"Gleitkommadivision durch Null.\"}}\n");

    r = Calc("bestmix --json --sep . --lang en");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "{\"shown\": {}, \"values\": {}, \"error\": {\"kind\": \"NumberError\", "
                     "\"message\": \"'1,6' ist kein gültiger Gleitkommawert.\"}}\n");
}

TEST(MarivoCalc, UsageErrorsNameTheOption) {
    struct Case {
        const char* args;
        const char* named;
    };
    for (const Case& c :
         {Case{"correction --bogus 1", "--bogus"}, Case{"correction --mode heliox", "--mode"},
          Case{"correction --lang fr", "--lang"}, Case{"correction --sep ab", "--sep"},
          Case{"correction --desired-o2", "--desired-o2"}, Case{"bestmix --heliair=1", "--heliair"},
          Case{"bestmix --max-depth", "--max-depth"}, Case{"bestmix --mode trimix", "--mode"},
          Case{"bogus", "bogus"}, Case{"", "usage"}}) {
        const CalcRun r = Calc(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.out.find(c.named), std::string::npos) << r.out;
    }
}

TEST(HexFloat, MatchesCPrintf) {
#if LDBL_MANT_DIG == 64
    for (Extended x : {0.0_x, -0.0_x, 1.0_x, 0.1_x, -36.545_x, 1e4000_x, 1e-4000_x, 3.0_x}) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%La", ToX87(x));
        EXPECT_EQ(HexExtended(x), buf);
    }
#endif
    for (double x : {0.0, 1.0, 0.1, -201.0, 1e300, 3.0}) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%a", x);
        EXPECT_EQ(HexDouble(x), buf);
    }
}

} // namespace
} // namespace marivo::cli
