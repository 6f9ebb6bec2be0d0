#include "fillsheet.h"

#include "common/warning.h"
#include "fillplantexts.h"
#include "fillplanwarnings.h"

namespace marivo {

namespace {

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
    const FillSheetTexts& w = FillSheetTextsOf(twin);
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
            {std::string(w.target), FillIn(w.mix, {{"o2", o2}, {"n2", n2}, {"he", he}})},
            {std::string(w.fillPressure), Bar(texts.ComboBox1)},
            {std::string(w.nitroxCaption), FillIn(w.nitrox, {{"o2", texts.Edit10}})},
            {std::string(w.volume), texts.ComboBox3 + " l"},
            {std::string(w.residualCaption),
             FillIn(w.residual, {{"mix", FillIn(w.mix, {{"o2", texts.Edit4},
                                                        {"n2", texts.Edit5},
                                                        {"he", texts.Edit6}})},
                                 {"pressure", texts.ComboBox4}})},
            {std::string(w.mode),
             std::string(texts.mode == FillMode::Heliair ? w.heliair : w.nitroxTrimix)},
        };
        s.model = gerg ? FillIn(w.modelGerg, {{"fill", gerg->fill}, {"settled", gerg->settled}})
                  : texts.CheckBox1 ? std::string(w.modelCorrected)
                                    : std::string(w.modelClassic);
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
        s.writeIns = {std::string(w.analysedO2), std::string(w.analysedHe), std::string(w.blender),
                      std::string(w.signature)};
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
