/*
 * Holds the wording of the mix-correction window in German and English as compile-time constants:
 * captions and result lines, warning lines, and what a screen reader says. Each group is a struct
 * with one table per twin and a function that picks the table. Texts with "{name}" are templates,
 * matched by name when they are filled in, so both languages must use the names the filling code
 * passes. The spoken tables take some texts from the window tables, which therefore have to be
 * defined first.
 */
#pragma once

#include "common/outcome.h"
#include "common/spokentext.h"

#include <string_view>

namespace marivo {

// The fixed texts of a mix-correction window in one twin, set by its activation.
struct CorrectionWindowTexts {
    // The members are views of string literals, which last for the whole program; a view set to a
    // temporary string would dangle.
    std::string_view Label2;         // subtitle
    // The figure in brackets that stands for air differs between the twins: 21 in German, 20,8 in
    // English.
    std::string_view Label3;         // nitrox component
    std::string_view Label4;         // fill pressure
    // A whole caption of its own, since the unit is part of the text; a change of wording in
    // Label4 has to be repeated here.
    std::string_view Label4Imperial; // the same, in psi
    std::string_view Label5;         // measured
    std::string_view Label6;         // desired
    // Label7, Label8 and Label9 caption the results in Edit5, Edit6 and Edit7, in that order.
    std::string_view Label7;         // reduction
    std::string_view Label8;         // resulting pressure
    std::string_view Label9;         // topping gas
    std::string_view Label10;        // result heading
    // Both mode captions also serve as spoken names, so rewording one changes what the screen
    // reader says.
    std::string_view RadioButton1;
    std::string_view RadioButton2;
    std::string_view Button1; // calculate
    std::string_view Button2; // close
    // Open the mix check with the measured or the desired mix.
    std::string_view Gemessen_Button;
    std::string_view Gewuenscht_Button;
    // The helium share analysed in the filled cylinder (HeGemessen_Edit), its caption and what a
    // screen reader adds.
    std::string_view HeGemessen_L;
    // Spoken in place of HeGemessen_L, whose leading percent sign and spacing suit the screen
    // only.
    std::string_view heliumName;
    std::string_view heliumDescription;
    // Gemisch_L, the mix after the correction: "{o2}", "{he}" and "{reason}" are filled in.
    std::string_view mixLine;
    // Used when the mix has no helium share to show. The reason ends the line, as in "resulting
    // mix: 30,0 % O2, He not analysed", so the reasons are fragments without a capital or full
    // stop.
    std::string_view mixLineWithoutHelium; // {o2}, {reason}
    std::string_view heliumNotAnalysed;    // a reason
    // Filled in by itself before it becomes the {reason} of the line above.
    std::string_view heliumNoNumber;       // a reason; {text} as typed
    // The fallback for a helium state that is neither NotAnalysed nor NoNumber.
    std::string_view heliumNotComputable;  // a reason
    // ResultingMixText returns this and the next text without FillIn, so a placeholder in either
    // would be shown with its braces.
    std::string_view noMix;                // the correction cannot be carried out as shown
    std::string_view mixNotComputable;
};

inline constexpr std::string_view kCorrectionTitle = "GASFIT"; // Label1, in both twins

// Designated initializers must follow the order of the declaration. A member left out compiles as
// an empty view and would show as a blank caption.
inline constexpr CorrectionWindowTexts kCorrectionGermanTexts{
    .Label2 = "Gemischkorrekturen an Mischgasfüllungen",
    .Label3 = "%O2  in der Nitrox Mischkomponente (21%:Luft)",
    .Label4 = "bar     Fülldruck des Druckbehälters",
    .Label4Imperial = "psi     Fülldruck des Druckbehälters",
    .Label5 = "%     gemessener O2 Anteil",
    .Label6 = "%     gewünschter O2 Anteil",
    .Label7 = "Druck reduzieren um",
    .Label8 = "ergibt Flaschendruck von",
    .Label9 = "Auffüllgas",
    .Label10 = "Ergebnis:",
    .RadioButton1 = "NITROX  (gemischt aus: Nitrox, O2)",
    .RadioButton2 = "TRIMIX  (gemischt aus: Nitrox, He)",
    .Button1 = "Berechnen",
    .Button2 = "Abbruch",
    .Gemessen_Button = "Mixprüfung: gemessen",
    .Gewuenscht_Button = "Mixprüfung: gewünscht",
    .HeGemessen_L = "%  He gemessen",
    .heliumName = "gemessener He Anteil",
    .heliumDescription = "Prozent; leer: nicht analysiert",
    .mixLine = "ergibt Gemisch: {o2} % O2, {he} % He",
    .mixLineWithoutHelium = "ergibt Gemisch: {o2} % O2, He {reason}",
    .heliumNotAnalysed = "nicht analysiert",
    .heliumNoNumber = "nicht berechenbar: „{text}“ ist keine Zahl",
    .heliumNotComputable = "nicht berechenbar",
    .noMix = "ergibt Gemisch: keines",
    .mixNotComputable = "ergibt Gemisch: nicht berechenbar",
};

// A placeholder misspelt in one language does not fail: FillIn leaves an unknown name in the line,
// braces included.
inline constexpr CorrectionWindowTexts kCorrectionEnglishTexts{
    .Label2 = "corrections on mixed gas tank fillings",
    .Label3 = "%O2  in the Nitrox Mix component (20,8%: Air)",
    .Label4 = "bar     tank pressure",
    .Label4Imperial = "psi     tank pressure",
    .Label5 = "%     measured O2 percentage",
    .Label6 = "%     desired O2 percentage",
    .Label7 = "reduce pressure",
    .Label8 = "resulting tank pressure",
    .Label9 = "topping gas",
    .Label10 = "Result:",
    .RadioButton1 = "NITROX  (mixed out of: Nitrox, O2)",
    .RadioButton2 = "TRIMIX  (mixed out of: Nitrox, He)",
    .Button1 = "calculate",
    .Button2 = "close",
    .Gemessen_Button = "mix check: measured",
    .Gewuenscht_Button = "mix check: desired",
    .HeGemessen_L = "%  He measured",
    .heliumName = "measured He percentage",
    .heliumDescription = "percent; empty: not analysed",
    .mixLine = "resulting mix: {o2} % O2, {he} % He",
    .mixLineWithoutHelium = "resulting mix: {o2} % O2, He {reason}",
    .heliumNotAnalysed = "not analysed",
    .heliumNoNumber = "not computable: \"{text}\" is no number",
    .heliumNotComputable = "not computable",
    .noMix = "resulting mix: none",
    .mixNotComputable = "resulting mix: not computable",
};

// Any twin other than German gets English. The reference is to a constant of static storage, so a
// caller may keep it.
constexpr const CorrectionWindowTexts& CorrectionWindowTextsOf(Twin twin) {
    return twin == Twin::German ? kCorrectionGermanTexts : kCorrectionEnglishTexts;
}

// The warning lines of a mix-correction window. "{name}" stands for what the line fills in;
// gas names are filled in as the window shows them, German in both twins.
struct CorrectionWarningTexts {
    // The entries, as their captions name them.
    std::string_view NitroxO2;
    // Without the unit that Label4 carries, because the pressure warning names the unit itself.
    std::string_view FillPressure;
    std::string_view MeasuredO2;
    std::string_view DesiredO2;
    // Worded like heliumName in both languages; the two are separate literals and have to be
    // changed together.
    std::string_view MeasuredHe;
    // InputOutOfRange, by the kind of entry: {field}, {value}.
    std::string_view shareOutOfRange;
    // Has a lower bound only, unlike a share. Filled in, it reads "tank pressure: negative
    // pressure (-5 bar)."
    std::string_view negativePressure;      // {unit} too
    // An example is topping up with air to get from 32 % to 36 % O2: air can only lower the share.
    std::string_view toppingGasWrongSide;   // {gas}, {measured}, {desired}
    // Applies when, say, 210 bar would have to come out of a cylinder filled to 200. {unit} stands
    // twice in the sentence, and FillIn replaces both.
    std::string_view bleedBeyondEmpty;      // {reduction}, {fill}, {desired}, {gas}, {unit}
    std::string_view toppingGasIsNitrox;    // {nitroxO2}
    // {measured} stands twice as well: the mix and the topping gas have the same share, which is
    // why adding gas changes nothing.
    std::string_view toppingGasIsMeasured;  // {gas}, {measured}
    // For example 60 % O2 and 45 % He, together 105 %.
    std::string_view measuredSharesOver100; // {o2}, {he}
};

// Adjacent literals are joined without a gap, so the space at the end of a piece is what separates
// the words.
inline constexpr CorrectionWarningTexts kCorrectionGermanWarnings{
    .NitroxO2 = "%O2 in der Nitrox Mischkomponente",
    .FillPressure = "Fülldruck des Druckbehälters",
    .MeasuredO2 = "gemessener O2 Anteil",
    .DesiredO2 = "gewünschter O2 Anteil",
    .MeasuredHe = "gemessener He Anteil",
    .shareOutOfRange = "{field}: {value} % liegt außerhalb von 0 bis 100 %.",
    .negativePressure = "{field}: negativer Druck ({value} {unit}).",
    .toppingGasWrongSide = "Auffüllen mit {gas} bringt den O2-Anteil nicht von {measured} % auf "
                           "{desired} % – diese Korrektur lässt sich so nicht ausführen.",
    .bleedBeyondEmpty = "Dafür müsste die Flasche um {reduction} {unit} abgelassen werden, mehr "
                        "als ihr Fülldruck von {fill} {unit}: mit {gas} sind {desired} % O2 nicht "
                        "erreichbar.",
    .toppingGasIsNitrox = "„Luft“ steht hier für die Nitroxmischkomponente mit {nitroxO2} % O2: "
                          "mit ihr auffüllen, nicht mit Luft.",
    .toppingGasIsMeasured = "Auffüllen mit {gas} ändert ein Gemisch mit {measured} % O2 nicht: "
                            "das Auffüllgas hat selbst {measured} % O2.",
    .measuredSharesOver100 = "Gemessen sind {o2} % O2 und {he} % He, zusammen mehr als 100 %: "
                             "eine der Analysen stimmt nicht.",
};

// The order of placeholders may differ between languages: bleedBeyondEmpty names the gas before
// the desired share in German and after it in English.
inline constexpr CorrectionWarningTexts kCorrectionEnglishWarnings{
    .NitroxO2 = "%O2 in the Nitrox Mix component",
    .FillPressure = "tank pressure",
    .MeasuredO2 = "measured O2 percentage",
    .DesiredO2 = "desired O2 percentage",
    .MeasuredHe = "measured He percentage",
    .shareOutOfRange = "{field}: {value} % lies outside 0 to 100 %.",
    .negativePressure = "{field}: negative pressure ({value} {unit}).",
    .toppingGasWrongSide = "Topping up with {gas} cannot take the O2 content from {measured} % "
                           "to {desired} % – this correction cannot be carried out.",
    .bleedBeyondEmpty = "This would need bleeding off {reduction} {unit}, more than the tank's "
                        "{fill} {unit}: {desired} % O2 cannot be reached with {gas}.",
    .toppingGasIsNitrox = "\"Luft\" here stands for the Nitrox mix component with {nitroxO2} % "
                          "O2: top up with it, not with air.",
    .toppingGasIsMeasured = "Topping up with {gas} cannot change a mix of {measured} % O2: the "
                            "topping gas has {measured} % O2 itself.",
    .measuredSharesOver100 = "The measured {o2} % O2 and {he} % He add up to more than 100 %: "
                             "one of the analyses is wrong.",
};

constexpr const CorrectionWarningTexts& CorrectionWarningTextsOf(Twin twin) {
    return twin == Twin::German ? kCorrectionGermanWarnings : kCorrectionEnglishWarnings;
}

// What a screen reader says of the controls of a mix-correction window, named after them.
struct CorrectionSpokenTexts {
    // The group has no caption among the window texts, so its name exists only here.
    SpokenText Panel1; // the mode buttons' group
    SpokenText RadioButton1;
    SpokenText RadioButton2;
    // For the entries a name comes first, then a short hint such as the unit. They are written out
    // anew because the captions contain symbols and runs of spaces meant for layout.
    SpokenText Edit1;
    SpokenText Edit2;
    SpokenText Edit3;
    SpokenText Edit4;
    SpokenText Edit5;
    SpokenText Edit6;
    SpokenText Edit7;
    SpokenText HeGemessen_Edit;
    // Names what the line is about; its visible text changes with the result. The same holds for
    // WarnungL.
    SpokenText Gemisch_L;
    SpokenText WarnungL;
};

// Entries with a single text, such as Edit7, leave the rest of their SpokenText at its default.
inline constexpr CorrectionSpokenTexts kCorrectionGermanSpoken{
    .Panel1 = {"Gemischart"},
    .RadioButton1 = {kCorrectionGermanTexts.RadioButton1},
    .RadioButton2 = {kCorrectionGermanTexts.RadioButton2},
    .Edit1 = {"%O2 in der Nitrox Mischkomponente", "21%: Luft"},
    .Edit2 = {"Fülldruck des Druckbehälters", "bar"},
    .Edit3 = {"gemessener O2 Anteil", "Prozent"},
    .Edit4 = {"gewünschter O2 Anteil", "Prozent"},
    .Edit5 = {"Druck reduzieren um", "bar"},
    .Edit6 = {"ergibt Flaschendruck von", "bar"},
    .Edit7 = {"Auffüllgas"},
    .HeGemessen_Edit = {kCorrectionGermanTexts.heliumName,
                        kCorrectionGermanTexts.heliumDescription},
    .Gemisch_L = {"Gemisch nach der Korrektur"},
    .WarnungL = {"Warnungen"},
};

// The button and helium texts must come from the English table; taking them from the German one
// would compile just as well.
inline constexpr CorrectionSpokenTexts kCorrectionEnglishSpoken{
    .Panel1 = {"kind of mix"},
    .RadioButton1 = {kCorrectionEnglishTexts.RadioButton1},
    .RadioButton2 = {kCorrectionEnglishTexts.RadioButton2},
    .Edit1 = {"%O2 in the Nitrox Mix component", "20,8%: Air"},
    .Edit2 = {"tank pressure", "bar"},
    .Edit3 = {"measured O2 percentage", "percent"},
    .Edit4 = {"desired O2 percentage", "percent"},
    .Edit5 = {"reduce pressure", "bar"},
    .Edit6 = {"resulting tank pressure", "bar"},
    .Edit7 = {"topping gas"},
    .HeGemessen_Edit = {kCorrectionEnglishTexts.heliumName,
                        kCorrectionEnglishTexts.heliumDescription},
    .Gemisch_L = {"mix after the correction"},
    .WarnungL = {"warnings"},
};

// Chooses by the same test as the two functions above, so one twin gets captions, warnings and
// speech in one language.
constexpr const CorrectionSpokenTexts& CorrectionSpokenTextsOf(Twin twin) {
    return twin == Twin::German ? kCorrectionGermanSpoken : kCorrectionEnglishSpoken;
}

} // namespace marivo
