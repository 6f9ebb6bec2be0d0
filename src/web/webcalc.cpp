// The page's binding: each calculator's Calculate step and texts, as the windows use them,
// handed to the page script as plain objects. The script only puts texts into elements.
#include "bestmix/bestmixcalc.h"
#include "bestmix/bestmixdensity.h"
#include "bestmix/bestmixfields.h"
#include "bestmix/bestmixtexts.h"
#include "bestmix/bestmixwarnings.h"
#include "blend/blendcalc.h"
#include "blend/blendfields.h"
#include "blend/blendwindowtexts.h"
#include "common/failure.h"
#include "common/fields.h"
#include "common/programtexts.h"
#include "common/spokentext.h"
#include "common/utf8.h"
#include "correction/correctioncalc.h"
#include "correction/correctionfields.h"
#include "correction/correctiontexts.h"
#include "correction/correctionwarnings.h"
#include "fillplan/chosenfillplan.h"
#include "fillplan/fillplancalc.h"
#include "fillplan/fillplantexts.h"
#include "fillplan/fillplanwarnings.h"
#include "fillplan/gergfillplancalc.h"
#include "gas/breathinggasdensity.h"
#include "mixcheck/mixcheckcalc.h"
#include "mixcheck/mixcheckfields.h"
#include "mixcheck/mixchecktexts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marivo::web {

using emscripten::val;

namespace {

// The match is exact and case-sensitive: only "en" selects English. An empty, unknown or
// differently written code such as "EN" gives German, so a bad language code cannot make a call
// fail.
Twin TwinOf(const std::string& lang) {
    return lang == "en" ? Twin::English : Twin::German;
}

// The separator the page found in the browser's locale: its first character.
UnitSystem UnitSystemOf(const std::string& units) {
    // UnitSystemNamed may yield no value for a name; metric then stands in, so the callers below
    // get a usable unit system without checking the page's string themselves.
    return UnitSystemNamed(units).value_or(UnitSystem::Metric);
}

DecimalSeparator SeparatorOf(const std::string& sep) {
    // An empty string has no character to decode, so the comma stands in before Decode is reached.
    if (sep.empty())
        return U',';
    // Decoding starts at byte 0 and yields one code point, so a separator that takes several UTF-8
    // bytes arrives whole. Text behind that first character has no effect.
    std::size_t pos = 0;
    return utf8::Decode(sep, pos);
}

std::string Text(const val& entries, const char* control) {
    // Looking up a key the page did not send gives undefined, which is no string. A missing entry,
    // like a number or a boolean under that key, therefore reads as empty text instead of raising
    // an error, and the calculator receives it as an empty field.
    const val v = entries[control];
    return v.isString() ? v.as<std::string>() : std::string();
}

bool Checked(const val& entries, const char* control) {
    // isTrue holds for the JavaScript value true alone. A missing key, the number 1 or the string
    // "true" all count as unchecked, so the page has to send real booleans.
    const val v = entries[control];
    return v.isTrue();
}

val Strings(const std::vector<std::string>& texts) {
    // Pushing in vector order keeps the offered values in the order the calculator lists them. An
    // empty vector gives an empty array, not null.
    val a = val::array();
    for (const std::string& t : texts)
        a.call<void>("push", t);
    return a;
}

const char* KindName(WriteKind kind) {
    switch (kind) {
    case WriteKind::Entry:
        return "Entry";
    case WriteKind::Message:
        return "Message";
    case WriteKind::Clearing:
        return "Clearing";
    // Result leaves the switch and shares the final return, so a kind that gets no case of its own
    // would reach the page as "Result". Add a case here, and its handling in the page, whenever
    // WriteKind grows.
    case WriteKind::Result:
        break;
    }
    return "Result";
}

// Each write as [control, text, kind]: the page decides from the kinds what is answered.
val Writes(const std::vector<ControlWrite>& shown) {
    val a = val::array();
    for (const ControlWrite& w : shown) {
        // A new array is needed for each write, because a val is a handle to a JavaScript object.
        // One array reused across the loop would be pushed several times as the same object, and
        // its elements would pile up in it.
        val write = val::array();
        write.call<void>("push", w.control);
        write.call<void>("push", w.text);
        // The name is wrapped in std::string because embind turns that into a JavaScript string,
        // while it refuses a raw char pointer as an argument.
        write.call<void>("push", std::string(KindName(w.kind)));
        a.call<void>("push", write);
    }
    return a;
}

// Any Calculate's outcome: its writes in order, the warning lines (a failure may bring some), the
// error box's text with the field to go back to, whether it answered the entries and whether the
// results are now out of date (a failure, or a message standing instead of an answer).
template <class Result, class TextOf> val Reply(const CalcOutcome<Result>& out, TextOf textOf) {
    // The reply has the same shape for all calculators. What differs is textOf: each caller passes
    // a lambda that words one of its own warnings with the language, separator and, where needed,
    // units it captured. Callers may add further keys to the returned object afterwards.
    val r = val::object();
    r.set("writes", Writes(out.shown));
    // The array is set even when it stays empty, so the script can loop over "warnings" without
    // testing for it.
    val warnings = val::array();
    for (const Warning& w : out.warnings)
        warnings.call<void>("push", textOf(w));
    r.set("warnings", warnings);
    // The "failure" key is present in both branches, as an object or as an explicit null, so the
    // script can test one value. Warnings and writes were stored before this point and go out with
    // a failure as well.
    if (out.failure) {
        val f = val::object();
        f.set("kind", std::string(FailureKindName(out.failure->kind)));
        f.set("message", ErrorBoxText(out.failure->message));
        f.set("field", out.failure->field);
        r.set("failure", f);
    } else {
        r.set("failure", val::null());
    }
    r.set("answers", Answers(out.shown));
    // Either condition is enough. A failure marks the results as out of date even when no message
    // is among the writes, and a message in place of an answer does so even though nothing failed.
    r.set("outOfDate", out.failure.has_value() || MessageInstead(out.shown));
    return r;
}

std::string LevelName(gas::DensityLevel level) {
    return std::string(gas::DensityLevelName(level));
}

val GasChoice(const val& entries, Twin twin, DecimalSeparator sep, UnitSystem units) {
    BestMixTexts texts;
    // Each table row pairs a control name with a pointer to the member that holds its text, so one
    // loop fills the whole struct. A text field added to kBestMixFields is read here, and given
    // its default in GasChoiceSetup, without a change to either loop.
    for (const EntryField<BestMixTexts>& f : kBestMixFields)
        texts.*f.text = Text(entries, f.control);
    texts.HeliAIrChB = Checked(entries, "HeliAIrChB");
    // Capturing by reference is sound here because Reply calls the lambda before it returns and
    // does not keep it.
    const auto textOf = [&](const Warning& w) { return BestMixWarningText(w, twin, sep); };
    // The mix, then, after a result, the density line: as the window and marivo-calc run it.
    const GasChoiceCalculation calc =
        CalculateGasChoice(texts, texts.Gastemp_Edit, twin, sep, units);
    // A failed mix returns early, so its reply has no "densityLevel" key at all. MixCheck differs
    // in this: it sets the key after a failure too.
    if (calc.mix.failure)
        return Reply(calc.mix, textOf);
    val r = Reply(calc.mix, textOf);
    // The density is optional even when the mix succeeded. Without one the level falls back to
    // Normal, so a successful reply carries a level either way.
    const gas::DensityLevel level = calc.density ? calc.density->Level : gas::DensityLevel::Normal;
    r.set("densityLevel", LevelName(level));
    return r;
}

FillPlanTexts FillPlanEntries(const val& entries) {
    FillPlanTexts texts;
    for (const EntryField<FillPlanTexts>& f : kFillPlanFields)
        texts.*f.text = Text(entries, f.control);
    // RadioButton2 alone decides the mode; RadioButton1 is not consulted. If neither button is
    // sent as checked, the plan is calculated as NitroxTrimix.
    texts.mode = Checked(entries, "RadioButton2") ? FillMode::Heliair : FillMode::NitroxTrimix;
    texts.CheckBox1 = Checked(entries, "CheckBox1");
    return texts;
}

val FillPlan(const val& entries, Twin twin, DecimalSeparator sep, UnitSystem units) {
    // The optional stays empty unless CheckBox2 is checked. The temperature fields are then not
    // read at all, so whatever text stands in them cannot influence the plan or make it fail.
    std::optional<GergTemperatureTexts> gerg;
    if (Checked(entries, "CheckBox2")) {
        GergTemperatureTexts t;
        for (const EntryField<GergTemperatureTexts>& f : kGergTemperatureFields)
            t.*f.text = Text(entries, f.control);
        gerg = t;
    }
    // The plan's own entries are read the same way whether or not temperatures are given. The
    // choice between the two calculations lies in CalculateChosenFillPlan, which is told by gerg
    // being filled or empty.
    const auto out = CalculateChosenFillPlan(FillPlanEntries(entries), gerg, twin, sep, units);
    val r = Reply(out, [&](const Warning& w) { return FillPlanWarningText(w, twin, sep, units); });
    // Whether the buttons that follow a plan (the mix check's) show.
    r.set("handover", HandoverButtonsShown(out));
    return r;
}

CorrectionTexts CorrectionEntries(const val& entries) {
    // Calculate and the hand-over to the mix check both read the correction's entries through this
    // function, so both see the same fields and the same mode. A field added here reaches both.
    CorrectionTexts texts;
    texts.Edit1 = Text(entries, "Edit1");
    texts.Edit2 = Text(entries, "Edit2");
    texts.Edit3 = Text(entries, "Edit3");
    texts.Edit4 = Text(entries, "Edit4");
    texts.mode = Checked(entries, "RadioButton2") ? GasCorrectionMode::ModeTrimix
                                                  : GasCorrectionMode::ModeNitrox;
    // The measured helium is read in both modes, even when RadioButton2 is not checked. Whether it
    // counts is left to the functions that take these texts together with the mode.
    texts.HeGemessen_Edit = Text(entries, kMeasuredHeliumField);
    return texts;
}

val Correction(const val& entries, Twin twin, DecimalSeparator sep, UnitSystem units) {
    const auto out =
        CalculateCorrection(CorrectionEntries(entries), twin, sep, Additions::On, units);
    return Reply(out, [&](const Warning& w) { return CorrectionWarningText(w, twin, sep, units); });
}

// The fill pressure serves only the printed label, which the page does not offer: it stays empty.
val MixCheck(const val& entries, Twin twin, DecimalSeparator sep, UnitSystem units) {
    MixCheckTexts texts;
    // The loop stops at kMixCheckReadFields, not at the end of the table, so the fields the page
    // supplies must stand first in kMixCheckFields. MixCheckSetup uses the same bound for the
    // defaults, which keeps the fields shown and the fields read in step.
    for (std::size_t i = 0; i < kMixCheckReadFields; ++i)
        texts.*kMixCheckFields[i].text = Text(entries, kMixCheckFields[i].control);
    texts.O2narkChB = Checked(entries, "O2narkChB");
    const auto out = CalculateMixCheck(texts, twin, sep, units);
    val r = Reply(out, [&](const Warning& w) { return MixCheckWarningText(w, twin, sep, units); });
    // As the window: the colour of the last check that succeeded, black after a failure.
    const bool computed = out.values && !out.failure && out.values->check.densityComputed;
    r.set("densityLevel",
          LevelName(computed ? out.values->check.densityLevel : gas::DensityLevel::Normal));
    return r;
}

// The blending station's entries: the cylinder's by the field table, each source row's by its
// own, the order by its two buttons.
BlendTexts BlendEntries(const val& entries) {
    BlendTexts texts;
    for (const EntryField<BlendTexts>& f : kBlendFields)
        texts.*f.text = Text(entries, f.control);
    // Order_Listed alone decides. With neither order button checked, the sources are used in the
    // automatic order.
    texts.order = Checked(entries, "Order_Listed") ? blend::Order::Listed : blend::Order::Automatic;
    for (std::size_t i = 0; i < kBlendSourceRows; ++i) {
        // SourceControl builds the row's own control name from the row index and the field's name.
        // The pointer from c_str() belongs to a temporary string that lives until the end of the
        // statement, which is long enough for the lookup in Text but not for keeping it.
        for (const EntryField<BlendSourceTexts>& f : kBlendSourceFields)
            texts.sources[i].*f.text = Text(entries, SourceControl(i, f.control).c_str());
        // The booster is a check box, so it is read as a boolean apart from the table, which holds
        // texts only. BlendSetup sets it under the same control name.
        texts.sources[i].Boost = Checked(entries, SourceControl(i, "Booster").c_str());
    }
    return texts;
}

val Blend(const val& entries, Twin twin, DecimalSeparator sep, UnitSystem units) {
    const auto out = CalculateBlend(BlendEntries(entries), twin, sep, units);
    val r = Reply(out, [&](const Warning& w) { return BlendWarningText(w, twin, sep, units); });
    // The final mix can be checked once there is a plan for it.
    r.set("handover", out.values.has_value() && !out.values->plan.steps.empty());
    return r;
}

// Fixed texts, entry defaults, offered values, check states and what a screen reader says of
// each control ([name, description]) of one window.
struct WindowSetup {
    // The member initialisers give every WindowSetup its own new JavaScript objects. A group that
    // a window does not fill stays an empty object or array.
    val labels = val::object();
    val values = val::object();
    val items = val::object();
    val checked = val::object();
    val spoken = val::object();
    val hidden = val::array(); // controls the units leave out
    void Label(const char* control, std::string_view text) {
        // Setting a control a second time replaces its first text. The setups below rely on this:
        // they write a general caption first and then overwrite it where the units need another
        // one, so those later calls must stay later.
        labels.set(control, std::string(text));
    }
    void Value(const char* control, std::string_view text) {
        values.set(control, std::string(text));
    }
    void Spoken(const char* control, const SpokenText& text) {
        val pair = val::array();
        // The position in the pair carries the meaning: the name comes first and the description
        // second. As with labels, a later call for the same control replaces the whole pair.
        pair.call<void>("push", std::string(text.name));
        pair.call<void>("push", std::string(text.description));
        spoken.set(control, pair);
    }
    val Done() {
        // All six keys are set for every window, filled or empty, so the page can treat each
        // window alike.
        val r = val::object();
        r.set("labels", labels);
        r.set("values", values);
        r.set("items", items);
        r.set("checked", checked);
        r.set("spoken", spoken);
        r.set("hidden", hidden);
        return r;
    }
};

val MainSetup(Twin twin) {
    // The main window depends on the language alone, so it takes neither separator nor units. The
    // captions taken from constants are the same in both languages; those from t, sep and units
    // follow twin.
    WindowSetup s;
    const MainWindowTexts& t = MainWindowTextsOf(twin);
    s.Label("caption", kProgramCaption);
    s.Label("Label1", kProgramTitle);
    s.Label("Label7", kProgramVersionLine);
    s.Label("Label8", kProgramCopyright);
    s.Label("Label6", t.Label6);
    s.Label("Label2", t.Label2);
    s.Label("Label3", t.Label3);
    s.Label("Label4", t.Label4);
    s.Label("Label5", t.Label5);
    s.Label("RadioGroup1", kLanguageGroup);
    s.Label("RadioButton1", kGermanChoice);
    s.Label("RadioButton2", kEnglishChoice);
    s.Label("Gaswahl1", kMenuGasChoice);
    s.Label("blenda2", kMenuFillPlan);
    s.Label("Mixkorrektur1", kMenuCorrection);
    s.Label("Mixpruefung1", kMenuMixCheck);
    s.Label("Mischstation1", kMenuBlend);
    s.Label("outOfDate", OutOfDateNote(twin));
    const SeparatorChoiceTexts& sep = SeparatorChoiceTextsOf(twin);
    s.Label("separator", sep.caption);
    s.Label("separatorComma", sep.comma);
    s.Label("separatorPoint", sep.point);
    const UnitsChoiceTexts& units = UnitsChoiceTextsOf(twin);
    s.Label("units", units.caption);
    s.Label("unitsMetric", units.metric);
    s.Label("unitsImperial", units.imperial);
    return s.Done();
}

val GasChoiceSetup(Twin twin, DecimalSeparator sep, UnitSystem units) {
    WindowSetup s;
    const BestMixWindowTexts& t = BestMixWindowTextsOf(twin);
    s.Label("caption", t.caption);
    s.Label("Untertitel", t.Untertitel);
    s.Label("Label15", t.Label15);
    s.Label("Label1", t.Label1);
    s.Label("Label2", t.Label2);
    s.Label("Label3", t.Label3);
    const bool metric = units == UnitSystem::Metric;
    // Label4 and Label7 have a separate text for imperial units, so they are chosen by the unit
    // system as well as by the language.
    s.Label("Label4", metric ? t.Label4 : t.Label4Imperial);
    s.Label("Label5", t.Label5);
    s.Label("Grundzeit", t.Grundzeit);
    s.Label("Label6", t.Label6);
    s.Label("Label7", metric ? t.Label7 : t.Label7Imperial);
    s.Label("Label8", t.Label8);
    s.Label("Label9", t.Label9);
    s.Label("Label10", t.Label10);
    s.Label("HeliAIrChB", t.HeliAIrChB);
    s.Label("Label11", t.Label11);
    s.Label("Button1", t.Button1);
    s.Label("Berech_Button", t.Berech_Button);
    s.Label("m", UnitSymbol(Quantity::Depth, units));
    // The units of the two listed depths, which the window's captions carry.
    s.Label("maxN2Tiefe_unit", UnitSymbol(Quantity::Depth, units));
    s.Label("T_min_unit", UnitSymbol(Quantity::Depth, units));
    s.Label("min", t.min);
    s.Label("Label12", t.Label12);
    s.Label("Label13", t.Label13);
    s.Label("Label14", t.Label14);
    s.Label("GastempL", GasTemperatureCaption(twin, units));
    const BestMixSpokenTexts& spoken = BestMixSpokenTextsOf(twin);
    // The first element, spelled as std::pair, fixes the type of the whole list; the others can
    // then be plain braces. The list holds pointers, so the spoken texts are not copied until
    // Spoken stores them.
    for (auto [name, text] : {std::pair{"T_max_edit", &spoken.T_max_edit},
                              {"pO2max_CB", &spoken.pO2max_CB},
                              {"maxN2Tiefe_CB", &spoken.maxN2Tiefe_CB},
                              {"Cns_maxCB", &spoken.Cns_maxCB},
                              {"GZ_Edit", &spoken.GZ_Edit},
                              {"pO2min_CB", &spoken.pO2min_CB},
                              {"T_min_CB", &spoken.T_min_CB},
                              {"p_baro_CB", &spoken.p_baro_CB},
                              {"HeliAIrChB", &spoken.HeliAIrChB},
                              {kGasTemperatureField, &spoken.Gastemp_Edit},
                              {"WarnungL", &spoken.WarnungL},
                              {"endO2_Edit", &spoken.endO2_Edit},
                              {"endN2_Edit", &spoken.endN2_Edit},
                              {"endHe_Edit", &spoken.endHe_Edit}})
        s.Spoken(name, *text);
    // This has to run after the loop above, because it replaces pairs that loop has set. The names
    // stay and only the descriptions change: the three depths get the one for feet, the gas
    // temperature the one for Fahrenheit.
    if (!metric) {
        for (auto [name, text] : {std::pair{"T_max_edit", &spoken.T_max_edit},
                                  {"maxN2Tiefe_CB", &spoken.maxN2Tiefe_CB},
                                  {"T_min_CB", &spoken.T_min_CB}})
            s.Spoken(name, {text->name, spoken.feet});
        s.Spoken(kGasTemperatureField, {spoken.Gastemp_Edit.name, spoken.fahrenheit});
    }
    // The defaults are made for the same units and separator as the captions, so the window opens
    // with numbers that agree with the unit symbols beside them.
    const BestMixTexts d = BestMixDefaults(twin, units, sep);
    for (const EntryField<BestMixTexts>& f : kBestMixFields) {
        s.Value(f.control, d.*f.text);
        // A field without a list of metric values is a plain entry and gets no key under "items".
        // For the others ItemsOf delivers the list in the chosen units, so the metric list serves
        // here only as the sign that a list exists.
        if (!f.metricItems.empty())
            s.items.set(f.control, Strings(ItemsOf(f, units, sep)));
    }
    s.checked.set("HeliAIrChB", d.HeliAIrChB);
    return s.Done();
}

val FillPlanSetup(Twin twin, DecimalSeparator sep, UnitSystem units) {
    WindowSetup s;
    s.Label("caption", kFillPlanCaption);
    // The captions come as control writes, the same form Calculate answers with. Only the control
    // and its text are used here; the kind says nothing about a caption.
    for (const ControlWrite& w : FillPlanActivationWrites(twin))
        s.Label(w.control.c_str(), w.text);
    // The captions the activation does not write: the accurate plan's, the mix check button's.
    const FillPlanWindowTexts& t = FillPlanWindowTextsOf(twin);
    for (auto [name, text] : {std::pair{"CheckBox2", t.CheckBox2},
                              {"Label35", t.Label35},
                              {"Label36", t.Label36},
                              {"Mix_Button", t.Mix_Button}})
        s.Label(name, text);
    // The units: pressures, the cylinder given as rated with its working pressure in imperial
    // units (its field is shown only there), the temperatures.
    const bool imperial = units == UnitSystem::Imperial;
    const std::string_view pressure = UnitSymbol(Quantity::CylinderPressure, units);
    // These eight captions consist of nothing but the pressure symbol. They are set after the
    // activation's captions, so the symbol for the chosen units would win over any text written
    // there for the same control.
    for (const char* name :
         {"Label8", "Label23", "Label17", "Label18", "Label19", "Label25", "Label26", "Label27"})
        s.Label(name, pressure);
    const FillPlanImperialTexts& own = FillPlanImperialTextsOf(twin);
    // The caption comes from the field's row in kFillPlanFields. FieldOf's result is used without
    // a test, so kWorkingPressureField must remain in that table; removing the row would break the
    // opening of this window in both unit systems.
    s.Label("ArbeitsdruckL", FieldOf(kFillPlanFields, kWorkingPressureField)->caption.Of(twin));
    s.Label("ArbeitsdruckU", pressure);
    if (imperial) {
        // Label35 and Label36 already got their metric captions above, and these calls replace
        // them. They must therefore stay behind that loop.
        s.Label("Label11", own.Label11);
        s.Label("Label35", own.Label35);
        s.Label("Label36", own.Label36);
    } else {
        // In metric units the working pressure is hidden, yet its caption, symbol and default are
        // still set. The hidden entry names the field as a whole, not the input alone.
        s.hidden.call<void>("push", std::string("Arbeitsdruck-field"));
    }
    const FillPlanSpokenTexts& spoken = FillPlanSpokenTextsOf(twin);
    for (auto [name, text] : {std::pair{"Edit1", &spoken.Edit1},
                              {"Edit2", &spoken.Edit2},
                              {"Edit3", &spoken.Edit3},
                              {"ComboBox1", &spoken.ComboBox1},
                              {"Edit10", &spoken.Edit10},
                              {"ComboBox3", &spoken.ComboBox3},
                              {"Edit4", &spoken.Edit4},
                              {"Edit5", &spoken.Edit5},
                              {"Edit6", &spoken.Edit6},
                              {"ComboBox4", &spoken.ComboBox4},
                              {"Edit7", &spoken.Edit7},
                              {"Edit9", &spoken.Edit9},
                              {"Edit8", &spoken.Edit8},
                              {"Edit11", &spoken.Edit11},
                              {"Edit12", &spoken.Edit12},
                              {"Edit14", &spoken.Edit14},
                              {"Edit13", &spoken.Edit13},
                              {"RadioGroup1", &spoken.RadioGroup1},
                              {"RadioButton1", &spoken.RadioButton1},
                              {"RadioButton2", &spoken.RadioButton2},
                              {kFillTemperatureField, &spoken.Edit15},
                              {kSettledTemperatureField, &spoken.Edit16},
                              {"WarnungL", &spoken.WarnungL},
                              {kAccurateNoteLine, &spoken.HinweisL}})
        s.Spoken(name, *text);
    const FillPlanTexts d = FillPlanDefaults(twin, units, sep);
    for (const EntryField<FillPlanTexts>& f : kFillPlanFields)
        s.Value(f.control, d.*f.text);
    // Edit11 opens with a fixed text that depends on neither language, units nor separator. It is
    // set apart from the defaults, after the loop over the entry fields.
    s.Value("Edit11", kFillPlanEdit11Initial);
    GergTemperatureTexts temperatures;
    // The temperatures live in a struct and a table of their own, so FillPlanDefaults does not
    // cover them. They get defaults although CheckBox2 starts unchecked, and so are ready once it
    // is checked.
    SetDefaults(kGergTemperatureFields, twin, units, sep, temperatures);
    for (const EntryField<GergTemperatureTexts>& f : kGergTemperatureFields)
        s.Value(f.control, temperatures.*f.text);
    // Both radio buttons are derived from the one mode, so they cannot both be checked.
    // FillPlanEntries turns RadioButton2 back into the mode.
    s.checked.set("RadioButton1", d.mode == FillMode::NitroxTrimix);
    s.checked.set("RadioButton2", d.mode == FillMode::Heliair);
    s.checked.set("CheckBox1", d.CheckBox1);
    // The window opens without the temperature-based plan: until the user checks this box,
    // FillPlan hands no temperatures to the calculation.
    s.checked.set("CheckBox2", false);
    const FillPlanItems items = FillPlanComboItems(twin, units, sep);
    s.items.set("ComboBox1", Strings(items.ComboBox1));
    s.items.set("ComboBox3", Strings(items.ComboBox3));
    s.items.set("ComboBox4", Strings(items.ComboBox4));
    return s.Done();
}

val CorrectionSetup(Twin twin, DecimalSeparator sep, UnitSystem units) {
    WindowSetup s;
    const CorrectionWindowTexts& t = CorrectionWindowTextsOf(twin);
    s.Label("caption", kCorrectionTitle);
    s.Label("Label1", kCorrectionTitle);
    for (auto [name, text] : {std::pair{"Label2", t.Label2},
                              {"Label3", t.Label3},
                              {"Label4", t.Label4},
                              {"Label5", t.Label5},
                              {"Label6", t.Label6},
                              {"Label7", t.Label7},
                              {"Label8", t.Label8},
                              {"Label9", t.Label9},
                              {"Label10", t.Label10},
                              {"RadioButton1", t.RadioButton1},
                              {"RadioButton2", t.RadioButton2},
                              {"Button1", t.Button1},
                              {"Button2", t.Button2},
                              {"Gemessen_Button", t.Gemessen_Button},
                              {"Gewuenscht_Button", t.Gewuenscht_Button},
                              {"HeGemessen_L", t.HeGemessen_L}})
        s.Label(name, text);
    // Label4 was set in the loop above and is replaced here for units other than metric. Moved
    // before the loop, this line would have no effect.
    if (units != UnitSystem::Metric)
        s.Label("Label4", t.Label4Imperial);
    const std::string_view pressure = UnitSymbol(Quantity::CylinderPressure, units);
    s.Label("Label11", pressure);
    s.Label("Label13", pressure);
    const CorrectionSpokenTexts& spoken = CorrectionSpokenTextsOf(twin);
    for (auto [name, text] : {std::pair{"Panel1", &spoken.Panel1},
                              {"RadioButton1", &spoken.RadioButton1},
                              {"RadioButton2", &spoken.RadioButton2},
                              {"Edit1", &spoken.Edit1},
                              {"Edit2", &spoken.Edit2},
                              {"Edit3", &spoken.Edit3},
                              {"Edit4", &spoken.Edit4},
                              {"Edit5", &spoken.Edit5},
                              {"Edit6", &spoken.Edit6},
                              {"Edit7", &spoken.Edit7},
                              {kMeasuredHeliumField, &spoken.HeGemessen_Edit},
                              {"Gemisch_L", &spoken.Gemisch_L},
                              {"WarnungL", &spoken.WarnungL}})
        s.Spoken(name, *text);
    const CorrectionTexts d = CorrectionDefaults(twin, units, sep);
    // These names and kMeasuredHeliumField below are the ones CorrectionEntries reads. A control
    // renamed in one place but not the other would show its default and then be read as empty.
    s.Value("Edit1", d.Edit1);
    s.Value("Edit2", d.Edit2);
    s.Value("Edit3", d.Edit3);
    s.Value("Edit4", d.Edit4);
    s.Value(kMeasuredHeliumField, d.HeGemessen_Edit);
    s.checked.set("RadioButton1", d.mode == GasCorrectionMode::ModeNitrox);
    s.checked.set("RadioButton2", d.mode == GasCorrectionMode::ModeTrimix);
    return s.Done();
}

val MixCheckSetup(Twin twin, DecimalSeparator sep, UnitSystem units) {
    WindowSetup s;
    const MixCheckWindowTexts& t = MixCheckWindowTextsOf(twin);
    s.Label("caption", t.caption);
    for (auto [name, text] : {std::pair{"Titel_L", t.title},
                              {"Gemisch_L", t.mixHeading},
                              {"O2_L", t.o2},
                              {"He_L", t.he},
                              {"N2_L", t.n2},
                              {"pO2max_L", t.pO2max},
                              {"pO2min_L", t.pO2min},
                              {"p_baro_L", t.airPressure},
                              {"Gastemp_L", MixCheckTemperatureCaption(twin, units)},
                              {"O2narkChB", t.o2Narcotic},
                              {"Ergebnis_L", t.resultHeading},
                              {"Pruefen_Button", t.checkButton},
                              {"Schliessen_Button", t.closeButton}})
        s.Label(name, text);
    // Each result's caption is named after its field: Dichte52_Edit, Dichte52_L.
    const std::vector<std::string> captions = MixCheckResultCaptions(twin, sep, units);
    // Captions and field names are matched by index, so kMixCheckResultFields must list its fields
    // in the order MixCheckResultCaptions returns them and must have at least as many. A caption
    // added without its field would index past the names.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const std::string field = kMixCheckResultFields[i];
        // In "Dichte52_Edit" the underscore is at index 8, so the first 8 characters, "Dichte52",
        // are kept and "_L" makes "Dichte52_L". For a name without an underscore find gives npos,
        // and the whole name is kept before "_L".
        s.Label((field.substr(0, field.find('_')) + "_L").c_str(), captions[i]);
    }
    // The page has no fill pressure field: its spoken text stays with the windows.
    const MixCheckSpokenTexts& spoken = MixCheckSpokenTextsOf(twin);
    for (auto [name, text] :
         {std::pair{"O2_Edit", &spoken.O2_Edit},
          {"He_Edit", &spoken.He_Edit},
          {"N2_Edit", &spoken.N2_Edit},
          {"pO2max_CB", &spoken.pO2max_CB},
          {"pO2min_CB", &spoken.pO2min_CB},
          {"p_baro_CB", &spoken.p_baro_CB},
          {"Gastemp_Edit",
           units == UnitSystem::Metric ? &spoken.Gastemp_Edit : &spoken.Gastemp_EditImperial},
          {"WarnungL", &spoken.WarnungL}})
        s.Spoken(name, *text);
    const MixCheckTexts d = MixCheckDefaults(twin, sep, units);
    // The bound is the one MixCheck reads with, so no default is sent for a field of the table
    // that the page leaves out.
    for (std::size_t i = 0; i < kMixCheckReadFields; ++i)
        s.Value(kMixCheckFields[i].control, d.*kMixCheckFields[i].text);
    s.checked.set("O2narkChB", d.O2narkChB);
    const MixCheckComboItems items = MixCheckItems(twin, sep, units);
    s.items.set("pO2max_CB", Strings(items.pO2max_CB));
    s.items.set("pO2min_CB", Strings(items.pO2min_CB));
    s.items.set("p_baro_CB", Strings(items.p_baro_CB));
    return s.Done();
}

// The captions that name a unit, for `units`.
void BlendUnitLabels(WindowSetup& s, Twin twin, UnitSystem units) {
    // The captions are held in a local because the loop stores pointers into them; Label copies
    // each text before c goes away.
    const BlendCaptions c = BlendCaptionsOf(twin, units);
    for (auto [name, text] : {std::pair{"Volume_L", &c.volume},
                              {"WorkingPressure_L", &c.workingPressure},
                              {"TestPressure_L", &c.testPressure},
                              {"StartPressure_L", &c.startPressure},
                              {"StartO2_L", &c.startO2},
                              {"StartHe_L", &c.startHe},
                              {"TargetO2_L", &c.targetO2},
                              {"TargetHe_L", &c.targetHe},
                              {"TargetPressure_L", &c.targetPressure},
                              {"FillTemperature_L", &c.fillTemperature},
                              {"SettledTemperature_L", &c.settledTemperature},
                              {"ToleranceO2_L", &c.toleranceO2},
                              {"ToleranceHe_L", &c.toleranceHe},
                              {"O2_H", &c.o2},
                              {"He_H", &c.he},
                              {"Druck_H", &c.pressure},
                              {"Max_H", &c.maximum},
                              {"Volumen_H", &c.sourceVolume},
                              {"Booster_H", &c.boost},
                              {"Min_H", &c.minimum},
                              {"Preis_H", &c.price},
                              {"Quelle_H", &c.stepSource},
                              {"FuellenBis_H", &c.fillTo},
                              {"Freigas_H", &c.freeGas},
                              {"BankDanach_H", &c.bankAfter},
                              {"Analyse_H", &c.readings},
                              {"Kosten_H", &c.cost},
                              {"Ideal_H", &c.ideal}})
        s.Label(name, *text);
}

val BlendSetup(Twin twin, DecimalSeparator sep, UnitSystem units) {
    WindowSetup s;
    const BlendWindowTexts& t = BlendWindowTextsOf(twin);
    s.Label("caption", t.caption);
    for (auto [name, text] : {std::pair{"Titel_L", t.title},
                              {"Flasche_L", t.cylinderHeading},
                              {"Quellen_L", t.sourcesHeading},
                              {"Schritte_L", t.resultsHeading},
                              {"Ergebnis_L", t.totalsHeading},
                              {"Order_L", t.order},
                              {"Order_Auto", t.automatic},
                              {"Order_Listed", t.asListed},
                              {"Berechnen_Button", t.calculateButton},
                              {"Mix_Button", t.mixButton},
                              {"Schliessen_Button", t.closeButton}})
        s.Label(name, text);
    BlendUnitLabels(s, twin, units);
    // The totals' captions, named after their lines: Enddruck_C beside Enddruck_L.
    const std::vector<std::string> captions = BlendResultCaptions(twin, sep);
    // The names must follow the order of BlendResultCaptions, since the two are joined by index
    // alone. Index 3, for example, puts the fourth caption on "Enddruck_C".
    const char* lines[] = {"Antwort", "Kosten", "Banken", "Enddruck", "Endmix",
                           "MOD",     "END",    "Dichte", "Ideal"};
    // Both lengths limit the loop. With fewer captions than the nine names the remaining lines get
    // none, and captions beyond the ninth are dropped instead of reading past the array.
    for (std::size_t i = 0; i < captions.size() && i < std::size(lines); ++i)
        s.Label((std::string(lines[i]) + "_C").c_str(), captions[i]);
    const BlendTexts d = BlendDefaults(twin, sep, units);
    for (const EntryField<BlendTexts>& f : kBlendFields)
        s.Value(f.control, d.*f.text);
    s.checked.set("Order_Auto", d.order == blend::Order::Automatic);
    s.checked.set("Order_Listed", d.order == blend::Order::Listed);
    // Every source row gets its defaults, under the names SourceControl also gives BlendEntries
    // when it reads them back. The number of rows the page needs is therefore kBlendSourceRows.
    for (std::size_t i = 0; i < kBlendSourceRows; ++i) {
        for (const EntryField<BlendSourceTexts>& f : kBlendSourceFields)
            s.Value(SourceControl(i, f.control).c_str(), d.sources[i].*f.text);
        s.checked.set(SourceControl(i, "Booster"), d.sources[i].Boost);
    }
    return s.Done();
}

} // namespace

// The window `form` ("main", "gaschoice", "fillplan", "correction", "mixcheck", "blend") as it
// opens in `lang` with the page's decimal separator `sep`, which Marivo's own texts follow, in
// `units` ("metric", "imperial").
val Setup(const std::string& form, const std::string& lang, const std::string& sep,
          const std::string& units) {
    const Twin twin = TwinOf(lang);
    const DecimalSeparator s = SeparatorOf(sep);
    const UnitSystem u = UnitSystemOf(units);
    if (form == "gaschoice")
        return GasChoiceSetup(twin, s, u);
    if (form == "fillplan")
        return FillPlanSetup(twin, s, u);
    if (form == "correction")
        return CorrectionSetup(twin, s, u);
    if (form == "mixcheck")
        return MixCheckSetup(twin, s, u);
    if (form == "blend")
        return BlendSetup(twin, s, u);
    // "main" has no test of its own: any form name not matched above ends here, a misspelt one
    // included. The separator and units are not needed for this window.
    return MainSetup(twin);
}

// The Calculate button of `form`: `entries` maps each entry's control name to its text and
// each check or mode button to whether it is checked.
val Calculate(const std::string& form, const std::string& lang, const std::string& sep,
              const std::string& units, const val& entries) {
    const Twin twin = TwinOf(lang);
    const DecimalSeparator s = SeparatorOf(sep);
    const UnitSystem u = UnitSystemOf(units);
    // The forms are told apart by exact name, and the correction is the last resort: a name that
    // matches none of these tests, such as "main", is calculated as a correction.
    if (form == "gaschoice")
        return GasChoice(entries, twin, s, u);
    if (form == "fillplan")
        return FillPlan(entries, twin, s, u);
    if (form == "mixcheck")
        return MixCheck(entries, twin, s, u);
    if (form == "blend")
        return Blend(entries, twin, s, u);
    return Correction(entries, twin, s, u);
}

// The fill plan's mode buttons: what selecting Heliair or Nitrox/Trimix writes.
val FillPlanMode(const std::string& lang, bool heliair) {
    // Selecting Heliair writes texts that depend on the language, while the Nitrox/Trimix writes
    // take none. The answer is the bare list of writes, without the warnings and failure that
    // Calculate's reply carries.
    return Writes(heliair ? HeliairSelectedWrites(TwinOf(lang)) : NitroxTrimixSelectedWrites());
}

// The fill plan's model check boxes after `clicked` ("CheckBox1" or "CheckBox2") was clicked,
// with the states both hold now: {CheckBox1, CheckBox2, temperatures}, whether the temperature
// fields are enabled.
val FillPlanModelBoxesAfter(const std::string& clicked, bool checkBox1, bool checkBox2) {
    // The two states go in as they are after the click, and ModelBoxesAfterClick decides what both
    // become. Any name other than "CheckBox1" counts as a click on CheckBox2. The page should take
    // over both returned states, not just the clicked one.
    const FillPlanModelBoxes boxes = ModelBoxesAfterClick(
        {checkBox1, checkBox2},
        clicked == "CheckBox1" ? FillPlanModelBox::CheckBox1 : FillPlanModelBox::CheckBox2);
    val r = val::object();
    r.set("CheckBox1", boxes.CheckBox1);
    r.set("CheckBox2", boxes.CheckBox2);
    r.set("temperatures", boxes.TemperaturesEnabled());
    return r;
}

// The mix a button of the fill plan (Mix_Button) or the mix correction (Gemessen_Button,
// Gewuenscht_Button) hands to the mix check: {o2, he}, an empty he keeping the mix check's own.
// The page's mix check has no fill pressure: it serves only the printed label.
// The blending station's Mix_Button hands over its plan's final mix, planned from the entries
// in `units`; none where they give no plan.
val MixEntriesFor(const std::string& form, const std::string& button, const val& entries,
                  const std::string& sep, const std::string& units) {
    // For a blend without a plan this stays as constructed, and the reply is still an object with
    // both keys.
    MixEntries mix;
    if (form == "blend") {
        // The plan is calculated afresh from the entries, since nothing is kept from an earlier
        // Calculate call. The function is given no language, so English is passed; the outcome's
        // writes, warnings and failure text are not used, only its values.
        const auto out = CalculateBlend(BlendEntries(entries), Twin::English, SeparatorOf(sep),
                                        UnitSystemOf(units));
        // This is the condition Blend uses for "handover", so the button is offered exactly when a
        // mix can be handed over here for the same entries.
        if (out.values && !out.values->plan.steps.empty())
            mix = BlendMixEntries(*out.values, SeparatorOf(sep), UnitSystemOf(units));
    } else {
        // Every form other than "blend" and "fillplan" is treated as the correction. The button
        // matters there alone: "Gewuenscht_Button" passes true, and any other name,
        // Gemessen_Button included, passes false.
        mix = form == "fillplan"
                  ? TargetMixEntries(FillPlanEntries(entries))
                  : CorrectionMixEntries(CorrectionEntries(entries), button == "Gewuenscht_Button",
                                         SeparatorOf(sep));
    }
    val r = val::object();
    r.set("o2", mix.o2);
    r.set("he", mix.he);
    return r;
}

// The mix check's N2 field, the rest, while the shares are typed: empty while one is no number.
std::string NitrogenRestText(const std::string& o2, const std::string& he, const std::string& sep) {
    return NitrogenRest(o2, he, SeparatorOf(sep));
}

// The quantity an entry of `form` holds, from the form's table of fields; none for an entry
// that is no number of a unit, or one converted with others (the fill plan's cylinder). Each
// calculator's table joins here.
std::optional<Quantity> EntryQuantity(const std::string& form, const std::string& control) {
    // A control that is not in the form's table falls through to the final return and yields none,
    // so the caller may ask about check boxes and unknown names too.
    if (form == "gaschoice")
        if (const auto* f = FieldOf(kBestMixFields, control))
            return f->quantity;
    if (form == "correction")
        if (const auto* f = FieldOf(kCorrectionFields, control))
            return f->quantity;
    if (form == "mixcheck")
        if (const auto* f = FieldOf(kMixCheckFields, control))
            return f->quantity;
    if (form == "fillplan") {
        // The temperatures are looked up first because the fill plan's entries are spread over two
        // tables. A control found here does not reach the test for the cylinder below.
        if (const auto* f = FieldOf(kGergTemperatureFields, control))
            return f->quantity;
        // The cylinder's size and its working pressure are held back on purpose: ConvertEntries
        // converts them as a pair. If they were returned here, they would first be converted one
        // by one, without regard to each other.
        if (const auto* f = FieldOf(kFillPlanFields, control))
            if (f->quantity != Quantity::WaterVolume && control != kWorkingPressureField)
                return f->quantity;
    }
    // The blending station always ends up here, as it has no test above; its texts are converted
    // as a whole in ConvertEntries.
    return std::nullopt;
}

// The entries of `form` (control name to text) as the windows write them again when the user
// switches the system of units: {control: text} for each entry whose text changes.
val ConvertEntries(const std::string& form, const val& entries, const std::string& fromUnits,
                   const std::string& toUnits, const std::string& sep) {
    const UnitSystem from = UnitSystemOf(fromUnits);
    const UnitSystem to = UnitSystemOf(toUnits);
    const DecimalSeparator s = SeparatorOf(sep);
    val changed = val::object();
    // Unchanged texts are left out of the answer, so the page leaves those fields alone. Switching
    // to the units already in use, or a text that converts to itself, adds no key.
    const auto set = [&](const std::string& control, const std::string& before,
                         const std::string& after) {
        if (after != before)
            changed.set(control, after);
    };
    // The keys are the control names the page sent, so a field it does not have is not converted.
    // Entries without a quantity, such as modes and check boxes, are passed over.
    for (const std::string& control :
         emscripten::vecFromJSArray<std::string>(val::global("Object").call<val>("keys", entries)))
        if (const std::optional<Quantity> quantity = EntryQuantity(form, control)) {
            const std::string text = Text(entries, control.c_str());
            set(control, text, ConvertedEntry(*quantity, from, to, text, s));
        }
    if (form == "fillplan") {
        // The size and the working pressure turn into each other: a water volume becomes the
        // capacity it is rated at, and back.
        const CylinderTexts typed{Text(entries, "ComboBox3"), Text(entries, kWorkingPressureField)};
        const CylinderTexts cylinder = ConvertedCylinder(typed, from, to, s);
        set("ComboBox3", typed.size, cylinder.size);
        set(kWorkingPressureField, typed.working, cylinder.working);
    }
    if (form == "blend") {
        // As the windows: the cylinder's rating goes with its working pressure.
        const BlendTexts typed = BlendEntries(entries);
        const BlendTexts after = ConvertedBlendTexts(typed, from, to, s);
        for (const EntryField<BlendTexts>& f : kBlendFields)
            set(f.control, typed.*f.text, after.*f.text);
        // The key is built with SourceControl, the name BlendEntries reads the row by, so the page
        // can write each changed text straight back to the row it came from.
        for (std::size_t i = 0; i < kBlendSourceRows; ++i)
            for (const EntryField<BlendSourceTexts>& f : kBlendSourceFields)
                set(SourceControl(i, f.control), typed.sources[i].*f.text,
                    after.sources[i].*f.text);
    }
    return changed;
}

// The registration runs when the module is loaded, and the quoted names are what the script calls.
// They need not match the C++ names, as "fillPlanModelBoxes" shows, so a C++ function can be
// renamed freely, but a changed string or parameter list must be changed in the script as well.
EMSCRIPTEN_BINDINGS(marivo) {
    emscripten::function("setup", &Setup);
    emscripten::function("calculate", &Calculate);
    emscripten::function("fillPlanMode", &FillPlanMode);
    emscripten::function("fillPlanModelBoxes", &FillPlanModelBoxesAfter);
    emscripten::function("nitrogenRest", &NitrogenRestText);
    emscripten::function("mixEntries", &MixEntriesFor);
    emscripten::function("convertEntries", &ConvertEntries);
}

} // namespace marivo::web
