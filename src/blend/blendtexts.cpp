/*
 * Holds the wording of the blending station's messages, step lines and printed fill sheet as two
 * constant tables, one German and one English, and hands out the one that fits the asked language.
 * The texts are templates: names in braces stand where a number, unit, gas or source goes, and
 * nothing here fills them in. Both tables are of the same type and list their texts in the same
 * order, so a caller can use either without knowing the language. The tables are constants with no
 * state to set up, so no call has to come first.
 */
#include "blendtexts.h"

namespace marivo {

namespace {

// Entries are matched to the fields of BlendWords by position alone, so a text added, dropped or
// moved here needs the same change in the type and in kEnglish. Neighbouring literals without a
// comma form one entry; a comma lost between two entries joins them and shifts all that follow. A
// placeholder may occur twice: in the range message {unit} follows both the value and the limits,
// so 70 against -20 to 60 °C reads "70 °C liegt außerhalb von -20 bis 60 °C". Equal texts, such as
// the two "Bank danach", are separate entries and can be changed separately.
constexpr BlendWords kGerman{
    "Quelle {n}",
    "Luft",
    "Kompressor",
    "gesamt {cost}",
    "{o2} % O2, {he} % He",
    "{fill} {unit}, {gas} {gasUnit}",
    "–",
    "Zuerst auf {pressure} {unit} ablassen, dann wie unten füllen.",
    "{source} ({gas}) reicht nicht: es fehlen {short} {gasUnit} Freigas, sie füllt nur bis "
    "{pressure} {unit}.",
    "Diese Quellen ergeben das Ziel nicht; am nächsten kommt {o2} % O2, {he} % He.",
    "Sauerstoff wird nie geboostet: {source} ohne Booster eintragen.",
    "Mit idealem Gas hielte Schritt {n} ({gas}) bei {ideal} {unit} an, mit realem Gas bei "
    "{real} {unit}, denn der Realgasfaktor Z des Endmixes beim Zieldruck ist {z}: über 1 "
    "fasst die Flasche weniger als ideales Gas (Helium ist weniger kompressibel als ideales "
    "Gas, Sauerstoff mehr).",
    "Mit idealem Gas hielte Schritt {n} ({gas}) bei {ideal} {unit} an, mit realem Gas bei "
    "{real} {unit}, denn der Realgasfaktor Z des Endmixes beim Zieldruck ist {z}: unter 1 "
    "fasst die Flasche mehr als ideales Gas (Sauerstoff ist kompressibler als ideales Gas, "
    "Helium weniger).",
    "{field}: {value} {unit} liegt außerhalb von {low} bis {high} {unit}",
    "{field}: {value} {unit} muss größer als 0 sein",
    "{field}: O2 und He ergeben zusammen {value} %, mehr als 100 %",
    "Quelle {n}, {field}",
    "Die Flasche erhält {gas} ({o2} % O2): sie muss sauerstoffrein sein.",
    "Die Flasche enthält nach Schritt {n} {o2} % O2: sie muss sauerstoffrein sein.",
    "Die warme Anzeige von {reading} {unit} liegt über dem Prüfdruck der Flasche, {limit} {unit}.",
    "Der Druck nach dem Abkühlen, {pressure} {unit}, liegt über dem Arbeitsdruck der Flasche, "
    "{limit} {unit}.",
    "{source} ({gas}) soll bis {pressure} {unit} füllen, steht aber nur auf {bank} {unit} und "
    "hat keinen Booster.",
    "{source} ({gas}) soll bis {pressure} {unit} füllen, der Kompressor gibt aber höchstens "
    "{bank} {unit}.",
    "{source} ({gas}) soll Gas geben, steht aber nur auf {bank} {unit} und hat keinen Booster: "
    "über diesen Druck gibt sie der Flasche nichts.",
    "{source} ({gas}) soll höher füllen, als der Kompressor gibt: höchstens {bank} {unit}.",
    "Das Ziel braucht mehr Sauerstoff, als die Sauerstoffbank gibt: es fehlen {short} {gasUnit} "
    "Freigas.",
    "Schritt {n}",
    "Antwort",
    "Kosten",
    "Banken danach",
    "Druck nach dem Abkühlen",
    "Endmix",
    "MOD bei pO2 {po2} bar",
    "END bei der MOD",
    "Dichte bei der MOD",
    "Reales und ideales Gas",
    "Füllblatt der Füllstation",
    "{mix} ({o2} % O2, {he} % He) auf {pressure} {unit}",
    "Flasche",
    "Restgas",
    "Ziel",
    "Temperaturen",
    "Reihenfolge",
    "die günstigste",
    "wie aufgeführt",
    "Reales Gas (GERG-2008); jede Anzeige gilt warm, bei {fill} {deg}.",
    "Quelle",
    "Füllen bis",
    "Bank danach",
    "Freigas, Kosten",
    "Analyse danach",
    "Kosten {cost}",
    "Bank danach",
    "Kosten gesamt",
    "Druck nach dem Abkühlen",
    "O2 analysiert",
    "He analysiert",
    "Füller",
    "Unterschrift",
    "{date} · Marivo",
};

// Each entry carries the same placeholder names as its German counterpart, though the order within
// the sentence may differ: the oxygen-clean message puts {o2} before {n} here and after it in
// German. The two ideal-gas messages share their placeholders and differ only in the reason, split
// at Z = 1. As n = pV / (ZRT), a Z of 1.05 means the cylinder holds about 95 % of the ideal
// amount, and 0.95 about 105 %.
constexpr BlendWords kEnglish{
    "source {n}",
    "Air",
    "compressor",
    "total {cost}",
    "{o2} % O2, {he} % He",
    "{fill} {unit}, {gas} {gasUnit}",
    "–",
    "First bleed down to {pressure} {unit}, then fill as below.",
    "{source} ({gas}) falls short by {short} {gasUnit} of free gas: it fills to {pressure} "
    "{unit} only.",
    "These sources cannot make the target; the nearest mix they make is {o2} % O2, {he} % He.",
    "Oxygen is never boosted: enter {source} without the booster.",
    "An ideal-gas plan would stop step {n} ({gas}) at {ideal} {unit} where real gas stops at "
    "{real} {unit}, because the final mix's compressibility factor Z at the target is {z}: "
    "above 1 the cylinder holds less than ideal gas would (helium is less compressible than "
    "ideal gas, oxygen more).",
    "An ideal-gas plan would stop step {n} ({gas}) at {ideal} {unit} where real gas stops at "
    "{real} {unit}, because the final mix's compressibility factor Z at the target is {z}: "
    "below 1 the cylinder holds more than ideal gas would (oxygen is more compressible than "
    "ideal gas, helium less).",
    "{field}: {value} {unit} lies outside {low} to {high} {unit}",
    "{field}: {value} {unit} must be above 0",
    "{field}: O2 and He add up to {value} %, more than 100 %",
    "source {n}, {field}",
    "The cylinder receives {gas} ({o2} % O2): it must be oxygen clean.",
    "The cylinder holds {o2} % O2 after step {n}: it must be oxygen clean.",
    "The warm reading of {reading} {unit} lies above the cylinder's test pressure of {limit} "
    "{unit}.",
    "The settled pressure of {pressure} {unit} lies above the cylinder's working pressure of "
    "{limit} {unit}.",
    "{source} ({gas}) is asked to fill to {pressure} {unit} but stands at {bank} {unit} only, "
    "without a booster.",
    "{source} ({gas}) is asked to fill to {pressure} {unit} but the compressor gives "
    "{bank} {unit} at most.",
    "{source} ({gas}) is asked for gas but stands at {bank} {unit} only, without a booster: it "
    "gives the cylinder nothing above that pressure.",
    "{source} ({gas}) is asked to fill higher than the compressor gives: {bank} {unit} at most.",
    "The target needs more oxygen than the oxygen bank gives: {short} {gasUnit} of free gas "
    "short.",
    "step {n}",
    "answer",
    "cost",
    "banks after",
    "settled pressure",
    "final mix",
    "MOD at pO2 {po2} bar",
    "END at the MOD",
    "density at the MOD",
    "real and ideal gas",
    "Blending station fill sheet",
    "{mix} ({o2} % O2, {he} % He) to {pressure} {unit}",
    "cylinder",
    "residual gas",
    "target",
    "temperatures",
    "order",
    "the cheapest",
    "as listed",
    "Real gas (GERG-2008); every reading holds warm, at {fill} {deg}.",
    "source",
    "fill to",
    "bank after",
    "free gas, cost",
    "analyser after",
    "cost {cost}",
    "bank after",
    "cost in all",
    "settled pressure",
    "O2 analysed",
    "He analysed",
    "blender",
    "signature",
    "{date} · Marivo",
};

} // namespace

// The reference points to a table that lives as long as the program, so callers may keep it and
// nothing is copied.
const BlendWords& BlendWordsOf(Twin twin) {
    // Any value other than Twin::German gets English, so a further language would silently read as
    // English until it has a branch here. Both operands are named constants of one type, so the
    // result is the table itself and not a temporary that would end with the return.
    return twin == Twin::German ? kGerman : kEnglish;
}

} // namespace marivo
