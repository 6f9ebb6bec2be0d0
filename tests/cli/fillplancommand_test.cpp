#include "calcrun.h"

#include <gtest/gtest.h>

#include <string>

namespace marivo::cli {
namespace {

TEST(MarivoCalcFillPlan, PlainScheduleInBothLanguages) {
    CalcRun r = Calc("fillplan");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Füllplan :\n"
                     "Druckbehälter mit O2 füllen bis:            49,7 bar\n"
                     "Druckbehälter mit He füllen bis:            49,7 bar\n"
                     "Druckbehälter mit Nitrox 20,8 füllen bis:  200,0 bar\n"
                     "\n"
                     "Fülldrücke und Füllmengen:\n"
                     " 48,7 bar  O2    , entspricht 487 Liter\n"
                     "  0,0 bar  He    , entspricht 0 Liter\n"
                     "150,3 bar  Luft , entspricht 1503 Liter\n");

    r = Calc("fillplan --lang en --target-o2 21 --target-n2 35 --target-he 44 --real-gas");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Fill Schedule :\n"
                     "fill the tank with O2 up to:            24,7 bar\n"
                     "fill the tank with He up to:           121,2 bar\n"
                     "fill the tank with Nitrox 20,8 up to:  208,0 bar\n"
                     "\n"
                     "Fill pressures / volumes:\n"
                     "23,7 bar  O2    , that are 237 liters\n"
                     "96,4 bar  He    , that are 964 liters\n"
                     "86,8 bar  air    , that are 868 liters\n");
}

TEST(MarivoCalcFillPlan, HeliairStartsFromEmptyTargetFields) {
    CalcRun r = Calc("fillplan --heliair --target-he 44");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Zielgemisch:  11,6 %O2  44,4 %N2  44 %He");

    r = Calc("fillplan --json --heliair --target-he 44");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "{\"shown\": {\"Label33\": \"\", \"Label34\": \"\", \"Edit2\": \"44,4\", \"Edit1\": "
              "\"11,6\", \"Label28\": \"O2    , entspricht 0 Liter\", \"Label29\": \"Luft , "
              "entspricht 1106 Liter\", \"Label30\": \"He    , entspricht 884 Liter\", \"Edit11\": "
              "\"20,8\", \"Edit12\": \"0,0\", \"Edit13\": \"110,6\", \"Edit14\": \"88,4\", "
              "\"Edit7\": \"1,0\", \"Edit9\": \"89,4\", \"Edit8\": \"200,0\"}, \"values\": "
              "{\"TargetOk\": true, \"ResidualOk\": true, \"O2Add\": \"-0xa.57eb50295fbp-11\", "
              "\"HeliumAdd\": \"0xb.0e147ae147ae148p+3\", \"NitroxAdd\": "
              "\"0xd.d214e4cbf8f76a4p+3\", \"O2FillTo\": \"0xf.eb50295fad40ap-4\", "
              "\"HeliumFillTo\": \"0xb.2deb1b34070895cp+3\", \"NitroxFillTo\": \"0xc.8p+4\", "
              "\"O2Litres\": \"-0xc.ede62433b79cp-8\", \"HeliumLitres\": "
              "\"0xd.d1999999999999ap+6\", \"NitroxLitres\": \"0x8.a34d0eff7b9aa26p+7\", "
              "\"NitroxIsAir\": true, \"NitroxO2\": \"0xa.666666666666666p+1\", \"TargetO2\": "
              "\"0xb.a5e353f7ced9169p+0\", \"TargetN2\": \"0xb.16872b020c49ba6p+2\", "
              "\"TargetHe\": \"0xbp+2\", \"HeliairSource\": \"FromHe\"}, \"extra\": {}, \"error\": "
              "null, \"warnings\": []}\n");

    // Nothing given: the default target texts are gone, so the target does not add up.
    r = Calc("fillplan --heliair");
    EXPECT_EQ(r.out, "Fehler bei der Zusammensetzung des Zielgemisches, Werte ergeben addiert "
                     "nicht 100% !\nZielgemisch:   %O2   %N2   %He\n");
}

TEST(MarivoCalcFillPlan, CompositionProblemIsTheMessageLineNotAnError) {
    const CalcRun r = Calc("fillplan --json --lang en --target-he 1 --residual-he 1");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find("\"values\"")),
              "{\"shown\": {\"Label33\": \"Fehler bei der Zusammensetzung des Restgases, Werte "
              "ergeben addiert nicht 100% !\", \"Label34\": \"\"}, ");
    EXPECT_NE(r.out.find("\"TargetOk\": false, \"ResidualOk\": false"), std::string::npos);
    EXPECT_NE(r.out.find("\"error\": null"), std::string::npos);
}

TEST(MarivoCalcFillPlan, Failures) {
    CalcRun r = Calc("fillplan --residual-he ''");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "'' ist kein gültiger Gleitkommawert.\n");

    r = Calc("fillplan --json --heliair --target-he 44 --nitrox-o2 100");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "{\"shown\": {\"Label33\": \"\", \"Label34\": \"\", \"Edit2\": \"44,4\", "
                     "\"Edit1\": \"11,6\"}, \"values\": {}, \"extra\": {}, \"error\": {\"kind\": "
                     "\"FloatFault\", \"message\": \"Gleitkommadivision durch Null.\"}, "
                     "\"warnings\": []}\n");

    r = Calc("fillplan --lang en", "LC_ALL=en_US.UTF-8");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "'20,8' ist kein gültiger Gleitkommawert.\n");

    for (const char* args : {"fillplan --heliair=1", "fillplan --volume", "fillplan --mode x"}) {
        r = Calc(args);
        EXPECT_EQ(r.status, 2) << args;
    }
}

} // namespace
} // namespace marivo::cli
