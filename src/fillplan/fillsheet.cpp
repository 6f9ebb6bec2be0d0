#include "fillsheet.h"

#include "common/warning.h"
#include "fillplanwarnings.h"

namespace marivo {

namespace {

struct Words {
    const char* title;
    const char* subtitle; // {o2}, {n2}, {he}, {fill}
    const char* target;
    const char* mix; // {o2}, {n2}, {he}
    const char* fillPressure;
    const char* nitroxCaption;
    const char* nitrox; // {o2}
    const char* residualCaption;
    const char* volume;
    const char* residual; // {mix}, {pressure}
    const char* mode;
    const char* nitroxTrimix;
    const char* heliair;
    const char* modelClassic;
    const char* modelCorrected;
    const char* modelGerg; // {fill}, {settled}
    const char* step;
    const char* fillTo;
    const char* adds;
    const char* litres;
    const char* reading;
    const char* readingValue; // {o2}
    const char* air;
    const char* nitroxGas; // {o2}
    const char* analysedO2;
    const char* analysedHe;
    const char* blender;
    const char* signature;
    const char* footer; // {date}, {version}
};

const Words kGerman = {
    "Füllprotokoll",
    "Zielgemisch {o2} % O2, {n2} % N2, {he} % He auf {fill} bar",
    "Zielgemisch",
    "{o2} % O2, {n2} % N2, {he} % He",
    "Fülldruck",
    "Nitroxmischkomponente",
    "{o2} % O2",
    "Restgas",
    "Flaschenvolumen",
    "{mix} bei {pressure} bar",
    "Betriebsart",
    "Nitrox/Trimix",
    "Heliair",
    "Modell: klassisch (ideales Gas, absolut = Manometer + 1 bar)",
    "Modell: klassisch mit Helium-Realgaskorrektur",
    "Modell: Realgas nach GERG-2008, Fülltemperatur {fill} °C, Endtemperatur {settled} °C",
    "Schritt",
    "füllen bis",
    "fügt hinzu",
    "freies Gas",
    "Analysator danach",
    "{o2} % O2",
    "Luft",
    "Nitrox {o2}",
    "analysiert: O2 %",
    "analysiert: He %",
    "Füller",
    "Unterschrift",
    "{date} · Marivo {version} · jeder Plan ist vor dem Tauchgang zu prüfen",
};

const Words kEnglish = {
    "Fill sheet",
    "target mix {o2} % O2, {n2} % N2, {he} % He to {fill} bar",
    "target mix",
    "{o2} % O2, {n2} % N2, {he} % He",
    "tank pressure",
    "Nitrox mix component",
    "{o2} % O2",
    "residual gas",
    "volume of the tank",
    "{mix} at {pressure} bar",
    "mode",
    "Nitrox/Trimix",
    "Heliair",
    "model: classic (ideal gas, absolute = gauge + 1 bar)",
    "model: classic with the helium real-gas correction",
    "model: real gas after GERG-2008, filling at {fill} °C, settled at {settled} °C",
    "step",
    "fill to",
    "adds",
    "free gas",
    "analyser after it",
    "{o2} % O2",
    "Air",
    "Nitrox {o2}",
    "analysed: O2 %",
    "analysed: He %",
    "blender",
    "signature",
    "{date} · Marivo {version} · check every plan before the dive",
};

// The text a control holds after the writes, else `fallback`.
std::string ShownOr(const std::vector<ControlWrite>& shown, const char* control,
                    const std::string& fallback) {
    std::string text = fallback;
    for (const ControlWrite& w : shown)
        if (w.control == control)
            text = w.text;
    return text;
}

std::string Bar(const std::string& text) {
    return text + " bar";
}

std::string Litres(Real litres, DecimalSeparator sep) {
    return FormatFixed(litres, 5, 0, sep) + " l";
}

} // namespace

CalcOutcome<FillSheet> FillSheetOf(const FillPlanTexts& texts,
                                   const std::optional<GergTemperatureTexts>& gerg,
                                   const CalcOutcome<ChosenFillPlan>& plan, Twin twin,
                                   DecimalSeparator sep, const CalendarDate& date,
                                   const std::string& version) {
    const Words& w = twin == Twin::German ? kGerman : kEnglish;
    CalcOutcome<FillSheet> out;
    if (plan.failure) {
        out.failure = plan.failure;
        return out;
    }
    const std::vector<ControlWrite>& shown = plan.shown;
    const ChosenFillPlan& chosen = *plan.values;
    const bool planned = chosen.Scheduled();
    const std::array<Real, 3> litres = chosen.Litres();
    const AnalyserReadings readings = AnalyserReadingsOf(chosen);

    out.Run([&](auto& o) {
        FillSheet s;
        // The target as the fields show it after Calculate: a Heliair target completed.
        const std::string o2 = ShownOr(shown, "Edit1", texts.Edit1);
        const std::string n2 = ShownOr(shown, "Edit2", texts.Edit2);
        const std::string he = ShownOr(shown, "Edit3", texts.Edit3);
        s.title = w.title;
        s.subtitle =
            FillIn(w.subtitle, {{"o2", o2}, {"n2", n2}, {"he", he}, {"fill", texts.ComboBox1}});
        s.inputs = {
            {w.target, FillIn(w.mix, {{"o2", o2}, {"n2", n2}, {"he", he}})},
            {w.fillPressure, Bar(texts.ComboBox1)},
            {w.nitroxCaption, FillIn(w.nitrox, {{"o2", texts.Edit10}})},
            {w.volume, texts.ComboBox3 + " l"},
            {w.residualCaption, FillIn(w.residual, {{"mix", FillIn(w.mix, {{"o2", texts.Edit4},
                                                                           {"n2", texts.Edit5},
                                                                           {"he", texts.Edit6}})},
                                                    {"pressure", texts.ComboBox4}})},
            {w.mode, texts.mode == FillMode::Heliair ? w.heliair : w.nitroxTrimix},
        };
        s.model = gerg ? FillIn(w.modelGerg, {{"fill", gerg->fill}, {"settled", gerg->settled}})
                  : texts.CheckBox1 ? w.modelCorrected
                                    : w.modelClassic;
        s.stepHeading = w.step;
        s.fillToHeading = w.fillTo;
        s.addsHeading = w.adds;
        s.litresHeading = w.litres;
        s.readingHeading = w.reading;
        if (planned) {
            const bool read = readings.computed;
            const auto reading = [&](Real x) {
                return read ? FillIn(w.readingValue, {{"o2", FormatOneDecimal(x, sep)}})
                            : std::string();
            };
            const std::string nitroxO2 = ShownOr(shown, "Edit11", texts.Edit10);
            s.steps = {
                {"O2", Bar(ShownOr(shown, "Edit7", "")), Bar(ShownOr(shown, "Edit12", "")),
                 Litres(litres[0], sep), reading(readings.afterO2)},
                {"He", Bar(ShownOr(shown, "Edit9", "")), Bar(ShownOr(shown, "Edit14", "")),
                 Litres(litres[1], sep), reading(readings.afterHelium)},
                {chosen.NitroxIsAir() ? std::string(w.air)
                                      : FillIn(w.nitroxGas, {{"o2", nitroxO2}}),
                 Bar(ShownOr(shown, "Edit8", "")), Bar(ShownOr(shown, "Edit13", "")),
                 Litres(litres[2], sep), ""},
            };
            if (!readings.computed)
                s.warnings.push_back(AnalyserLineWrite(chosen, twin, sep).text);
        }
        const std::string message = ShownOr(shown, "Label33", "");
        if (!message.empty())
            s.warnings.push_back(message);
        for (const Warning& warning : plan.warnings)
            s.warnings.push_back(FillPlanWarningText(warning, twin, sep));
        s.writeIns = {w.analysedO2, w.analysedHe, w.blender, w.signature};
        s.footer = FillIn(w.footer, {{"date", DateText(date, twin)}, {"version", version}});
        o.values = s;
    });
    return out;
}

CalcOutcome<FillSheet> CalculateFillSheet(const FillPlanTexts& texts,
                                          const std::optional<GergTemperatureTexts>& gerg,
                                          Twin twin, DecimalSeparator sep, const CalendarDate& date,
                                          const std::string& version) {
    return FillSheetOf(texts, gerg, CalculateChosenFillPlan(texts, gerg, twin, sep), twin, sep,
                       date, version);
}

} // namespace marivo
