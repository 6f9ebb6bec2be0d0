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

constexpr FillPlanWarningTexts kGermanWarnings{
    "O2",
    "N2",
    "He",
    "Nitrox",
    "Luft",
    "Zielgemisch %O2",
    "Zielgemisch %N2",
    "Zielgemisch %He",
    "%O2 in der Nitroxmischkomponente",
    "Restgas %O2",
    "Restgas %N2",
    "Restgas %He",
    "Fülldruck",
    "Restdruck",
    "Druckbehältervolumen",
    "{field}: {value} % liegt außerhalb von 0 bis 100 %.",
    "{field}: negativer Druck ({value} bar).",
    "{field}: {value} Liter – das Volumen muss größer als 0 sein.",
    "Heliair: {gas}-Anteil {share} % – dieses Gemisch lässt sich nicht aus Luft und Helium "
    "mischen.",
    "{gas}: negativer Füllschritt ({rise} bar) – dafür müsste Gas aus der Flasche entnommen "
    "werden.",
    "Abhilfe: die Flasche auf {bleedTo} bar Restdruck ablassen (das Restgas bleibt, wie es "
    "ist) und neu berechnen.",
    "Dieses Zielgemisch lässt sich aus diesen Gasen nicht mischen, auch nicht nach Ablassen "
    "der Flasche.",
    "Heliair: der eingegebene {gas}-Anteil {typed} % wurde durch {share} % ersetzt – bei "
    "Heliair legt der erste eingegebene Anteil die beiden anderen fest.",
    "Restgas",
    "{gas}: der Druck von {reading} bar bei Fülltemperatur liegt außerhalb des Realgasmodells "
    "(höchstens {high} bar Überdruck) – der Wert ist nicht verlässlich.",
    "Genaue Rechnung: jeder Druck gilt bei {fill} °C (beim Füllen); das Manometer zeigt "
    "anfangs {start} bar (die {rest} bar Restdruck bei {settled} °C, erwärmt auf {fill} °C); "
    "auf {settled} °C abgekühlt zeigt die volle Flasche {pressure} bar.",
};

constexpr FillPlanWarningTexts kEnglishWarnings{
    "O2",
    "N2",
    "He",
    "Nitrox",
    "air",
    "final mix %O2",
    "final mix %N2",
    "final mix %He",
    "%O2 in the Nitrox mixcomponent",
    "residual gas %O2",
    "residual gas %N2",
    "residual gas %He",
    "tank pressure",
    "rest pressure",
    "volume of the tank",
    "{field}: {value} % lies outside 0 to 100 %.",
    "{field}: negative pressure ({value} bar).",
    "{field}: {value} liters – the volume must be above 0.",
    "Heliair: {gas} share {share} % – this mix cannot be made of air and helium.",
    "{gas}: negative fill step ({rise} bar) – this would need gas taken out of the tank.",
    "Remedy: bleed the tank down to a rest pressure of {bleedTo} bar (the residual gas stays "
    "as it is) and calculate again.",
    "This final mix cannot be blended from these gases, not even after bleeding the tank down.",
    "Heliair: the {gas} share typed ({typed} %) was replaced by {share} % – in Heliair the "
    "first share given fixes the other two.",
    "residual gas",
    "{gas}: the reading of {reading} bar at the filling temperature lies outside the real-gas "
    "model (at most {high} bar gauge) – the figure cannot be relied on.",
    "Accurate plan: every reading is at {fill} °C (while filling); the gauge starts at {start} "
    "bar (the rest pressure of {rest} bar at {settled} °C, warmed to {fill} °C); cooled to "
    "{settled} °C the full tank shows {pressure} bar.",
};

constexpr FillPlanErrorTexts kGermanErrors{
    .FillTemperature = "Fülltemperatur",
    .SettledTemperature = "Endtemperatur",
    .temperature = "{field} {value} °C liegt außerhalb des Realgasmodells (-20 bis 60 °C)",
    .pressureAbove =
        "{field} {value} bar liegt außerhalb des Realgasmodells: höchstens {high} bar Überdruck",
    .pressureBelow =
        "{field} {value} bar liegt außerhalb des Realgasmodells: mindestens {low} bar Überdruck",
    .share = "{field}: {value} % liegt außerhalb des Realgasmodells (0 bis 100 %)",
    .noState = "Das Realgasmodell findet für diese Eingaben keinen Gaszustand",
    .heliumModel = "Helium-Realgaskorrektur: eine Heliumzugabe von {rise} bar liegt außerhalb "
                   "ihres Modells (höchstens {max} bar)",
    .heliumModelFill = "; bei diesem Zielgemisch höchstens {fill} bar Fülldruck",
};

constexpr FillPlanErrorTexts kEnglishErrors{
    .FillTemperature = "filling temperature",
    .SettledTemperature = "settled temperature",
    .temperature = "{field} {value} °C lies outside the real-gas model (-20 to 60 °C)",
    .pressureAbove = "{field} {value} bar lies outside the real-gas model: at most {high} bar gauge",
    .pressureBelow =
        "{field} {value} bar lies outside the real-gas model: at least {low} bar gauge",
    .share = "{field}: {value} % lies outside the real-gas model (0 to 100 %)",
    .noState = "The real-gas model finds no gas state for these entries",
    .heliumModel = "Helium real-gas correction: a helium rise of {rise} bar lies outside its "
                   "model (at most {max} bar)",
    .heliumModelFill = "; for this final mix a tank pressure of at most {fill} bar",
};

} // namespace

const FillPlanErrorTexts& FillPlanErrorTextsOf(Twin twin) {
    return twin == Twin::German ? kGermanErrors : kEnglishErrors;
}

const FillPlanWindowTexts& FillPlanTextsOf(Twin twin) {
    return twin == Twin::German ? kGerman : kEnglish;
}

const FillPlanWarningTexts& FillPlanWarningTextsOf(Twin twin) {
    return twin == Twin::German ? kGermanWarnings : kEnglishWarnings;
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
