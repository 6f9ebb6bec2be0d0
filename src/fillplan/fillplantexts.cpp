#include "fillplantexts.h"

namespace marivo {

namespace {

constexpr const char* kTargetMessage = "Fehler bei der Zusammensetzung des Zielgemisches, Werte "
                                       "ergeben addiert nicht 100% !";
constexpr const char* kResidualMessage = "Fehler bei der Zusammensetzung des Restgases, Werte "
                                         "ergeben addiert nicht 100% !";

constexpr FillPlanWindowTexts kGerman{
    "BLENDA",
    "Berechnungsprogramm für Mischgas Flaschenfüllungen",
    "Zielgemisch:",
    "Fülldruck:",
    "%O2 in der Nitroxmischkomponente (Luft: 20,8%)",
    "Druckbehältervolumen:",
    "Liter",
    "Restgas:",
    "Restdruck:",
    "Druckbehälter mit O2 füllen bis:",
    "Druckbehälter mit He füllen bis:",
    "Druckbehälter mit Nitrox",
    "füllen bis:",
    "Füllplan : ",
    "Fülldrücke und Füllmengen:",
    "Abbruch",
    "Berechnen",
    "Nitrox/Trimix, gemischt aus O2,  Nitrox X  (Luft=Nitrox21),  He",
    "Heliair Trimix, gemischt aus Luft und He",
    "Helium Realgaskorrektur ein",
    "Eine Eingabe genügt, entweder %O2, %N2 oder %He ",
    "O2    , entspricht ",
    "Luft , entspricht ",
    "Nitrox, entspricht ",
    "He    , entspricht ",
    " Liter",
    kTargetMessage,
    kResidualMessage,
};

constexpr FillPlanWindowTexts kEnglish{
    "BLENDA",
    "calculation tool for mixgas tankfills in technical diving",
    "final mix:",
    "tank pressure:",
    "%O2 in the Nitrox mixcomponent (air: 20,8%)",
    "volume of the tank:",
    "liter",
    "residual gas:",
    "rest pressure:",
    "fill the tank with O2 up to:",
    "fill the tank with He up to:",
    "fill the tank with Nitrox",
    "up to:",
    "Fill Schedule : ",
    "Fill pressures / volumes:",
    "close",
    "calculate",
    "Nitrox/Trimix, mixed out of O2,  Nitrox X  (air=Nitrox20,8),  He",
    "Heliair Trimix, mixed out of air und He",
    "Helium realgas calculations on",
    "only one value necessary, either %O2, %N2 or %He ",
    "O2    , that are ",
    "air    , that are ",
    "Nitrox, that are ",
    "He    , that are ",
    " liters",
    kTargetMessage,
    kResidualMessage,
};

} // namespace

const FillPlanWindowTexts& FillPlanTextsOf(Twin twin) {
    return twin == Twin::German ? kGerman : kEnglish;
}

std::vector<ControlWrite> FillPlanActivationWrites(Twin twin) {
    const FillPlanWindowTexts& t = FillPlanTextsOf(twin);
    return {
        {"label1", t.label1},
        {"Label2", t.Label2},
        {"Label3", t.Label3},
        {"Label4", "%O2"},
        {"Label13", "%O2"},
        {"Label5", "%N2"},
        {"Label14", "%N2"},
        {"Label6", "%He"},
        {"Label15", "%He"},
        {"Label7", t.Label7},
        {"Label8", kFillPlanBar},
        {"Label23", kFillPlanBar},
        {"Label17", kFillPlanBar},
        {"Label18", kFillPlanBar},
        {"Label19", kFillPlanBar},
        {"Label25", kFillPlanBar},
        {"Label26", kFillPlanBar},
        {"Label27", kFillPlanBar},
        {"Label9", t.Label9},
        {"Label10", t.Label10},
        {"Label11", t.Label11},
        {"Label12", t.Label12},
        {"Label16", t.Label16},
        {"Label20", t.Label20},
        {"Label22", t.Label22},
        {"Label21", t.Label21},
        {"Label24", t.Label24},
        {"Label31", t.Label31},
        {"Label32", t.Label32},
        {"Button1", t.Button1},
        {"Button2", t.Button2},
        {"RadioButton1", t.RadioButton1},
        {"RadioButton2", t.RadioButton2},
        {"CheckBox1", t.CheckBox1},
    };
}

} // namespace marivo
