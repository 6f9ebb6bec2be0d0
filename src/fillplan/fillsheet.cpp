#include "fillsheet.h"

#include "analyserreadings.h"
#include "common/warning.h"
#include "fillplantexts.h"
#include "fillplanwarnings.h"

namespace marivo {

namespace {

std::string Bar(const std::string& text) {
    return text + " bar";
}

std::string Bar(Real x, DecimalSeparator sep) {
    return Bar(FormatOneDecimal(x, sep));
}

std::string Litres(Real litres, DecimalSeparator sep) {
    return FormatFixed(litres, 5, 0, sep) + " l";
}

} // namespace

CalcOutcome<FillSheet> FillSheetOf(const FillPlanTexts& texts,
                                   const CalcOutcome<ChosenFillPlan>& plan, Twin twin,
                                   DecimalSeparator sep, const CalendarDate& date,
                                   const std::string& version) {
    const FillSheetTexts& w = FillSheetTextsOf(twin);
    CalcOutcome<FillSheet> out;
    if (plan.failure) {
        out.failure = plan.failure;
        return out;
    }
    const ChosenFillPlan& chosen = *plan.values;
    const FillSchedule& r = chosen.Schedule;

    out.Run([&](auto& o) {
        FillSheet s;
        // The target as the fields show it after Calculate: a Heliair target completed.
        const TargetFieldTexts target = CompletedTargetTexts(texts, chosen.Heliair, sep);
        const std::string& o2 = target.Edit1;
        const std::string& n2 = target.Edit2;
        const std::string& he = target.Edit3;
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
             std::string(chosen.Input.Mode == FillMode::Heliair ? w.heliair : w.nitroxTrimix)},
        };
        const auto& accurate = chosen.accurate;
        s.model = accurate                     ? FillIn(w.modelGerg,
                                                        {{"fill", FormatEntered(accurate->FillTemperature, sep)},
                                                         {"settled", FormatEntered(accurate->SettledTemperature, sep)}})
                  : chosen.Input.HeliumRealGas ? std::string(w.modelCorrected)
                                               : std::string(w.modelClassic);
        s.stepHeading = w.step;
        s.fillToHeading = w.fillTo;
        s.addsHeading = w.adds;
        s.litresHeading = w.litres;
        s.readingHeading = w.reading;
        if (r.Scheduled()) {
            const AnalyserReadings a = AnalyserReadingsOf(chosen);
            const bool read = a.outcome == AnalyserReadings::Outcome::Expected;
            const auto reading = [&](bool step, Real o2Share, std::optional<Real> heShare) {
                return read && step ? AnalyserReadingLines(o2Share, heShare, sep)
                                    : std::vector<std::string>();
            };
            s.steps = {
                {"O2", Bar(r.O2FillTo, sep), Bar(r.O2Add, sep), Litres(r.O2Litres, sep),
                 reading(a.afterO2Step, a.afterO2, std::nullopt)},
                {"He", Bar(r.HeliumFillTo, sep), Bar(r.HeliumAdd, sep), Litres(r.HeliumLitres, sep),
                 reading(a.afterHeliumStep, a.afterHeliumO2, a.afterHeliumHe)},
                {r.NitroxIsAir ? std::string(w.air)
                               : FillIn(w.nitroxGas, {{"o2", FormatOneDecimal(r.NitroxO2, sep)}}),
                 Bar(r.NitroxFillTo, sep), Bar(r.NitroxAdd, sep), Litres(r.NitroxLitres, sep),
                 reading(true, a.finalO2, a.finalHe)},
            };
            if (!read)
                s.warnings.push_back(AnalyserLineText(a, twin, sep));
            if (accurate) {
                const Real start = Real(accurate->Extras.ResidualReading);
                s.start =
                    FillIn(w.start, {{"start", FormatOneDecimal(start, sep)},
                                     {"fill", FormatEntered(accurate->FillTemperature, sep)}});
                s.note = AccurateNoteText(
                    {chosen.Input, accurate->FillTemperature, accurate->SettledTemperature},
                    accurate->Extras.ResidualReading, twin, sep);
            }
        }
        const std::string_view message = CompositionMessage(r.TargetOk, r.ResidualOk, twin);
        if (!message.empty())
            s.warnings.push_back(std::string(message));
        for (const Warning& warning : plan.warnings)
            s.warnings.push_back(FillPlanWarningText(warning, twin, sep));
        s.writeIns = {std::string(w.analysedO2), std::string(w.analysedHe), std::string(w.blender),
                      std::string(w.signature)};
        s.footer = FillIn(w.footer, {{"date", DateText(date, twin)}, {"version", version}});
        o.values = s;
    });
    return out;
}

} // namespace marivo
