#include "analyserreadings.h"

#include "common/warning.h"
#include "gas/gascomposition.h"
#include "gas/gerg2008.h"
#include "gergfillplancalc.h"

namespace marivo {

namespace {

struct Words {
    const char* line; // {o2}, {he}
    const char* noReading;
};

const Words kGerman = {"Analysator: nach O2 {o2} % O2, nach He {he} % O2",
                       "Analysator: keine Vorhersage (ein Schritt ist negativ)"};
const Words kEnglish = {"analyser: after O2 {o2} % O2, after He {he} % O2",
                        "analyser: no reading to expect (a step is negative)"};

AnalyserReadings Classic(const FillPlanInput& in, const FillPlanResult& r) {
    AnalyserReadings a;
    if (r.O2Add < 0 || r.HeliumAdd < 0 || r.NitroxAdd < 0)
        return a;
    const Real residual = in.ResidualPressure + 1;
    const Real oxygen = residual * in.ResidualO2 / 100 + r.O2Add;
    // The helium the plan puts in, as ideal gas: final helium less the residual's.
    const Real helium = (in.FillPressure + 1) * in.TargetHe / 100 - residual * in.ResidualHe / 100;
    const Real afterO2 = residual + r.O2Add;
    const Real afterHelium = afterO2 + helium;
    if (!(afterO2 > 0) || !(afterHelium > 0))
        return a;
    a.afterO2 = oxygen * 100 / afterO2;
    a.afterHelium = oxygen * 100 / afterHelium;
    a.computed = true;
    return a;
}

AnalyserReadings Accurate(const FillPlanInput& in, const GergFillPlanResult& r, double settled) {
    AnalyserReadings a;
    if (r.O2Amount < 0 || r.HeliumAmount < 0 || r.NitroxAmount < 0)
        return a;
    const double residualPressure = StoreDouble(in.ResidualPressure) + gas::kStandardAtmosphere;
    const double residual = gas::MolarDensity(
        gas::KelvinFromCelsius(settled), residualPressure,
        gas::GasComposition::FromShares(StoreDouble(in.ResidualO2), StoreDouble(in.ResidualN2),
                                        StoreDouble(in.ResidualHe)));
    const double oxygen = residual * StoreDouble(in.ResidualO2) / 100 + r.O2Amount;
    const double afterO2 = residual + r.O2Amount;
    const double afterHelium = afterO2 + r.HeliumAmount;
    if (!(afterO2 > 0) || !(afterHelium > 0))
        return a;
    a.afterO2 = Real(oxygen * 100 / afterO2);
    a.afterHelium = Real(oxygen * 100 / afterHelium);
    a.computed = true;
    return a;
}

} // namespace

CalcOutcome<AnalyserReadings>
CalculateAnalyserReadings(const FillPlanTexts& texts,
                          const std::optional<GergTemperatureTexts>& gerg, Twin twin,
                          DecimalSeparator sep) {
    const Words& words = twin == Twin::German ? kGerman : kEnglish;
    CalcOutcome<AnalyserReadings> out;
    // The plan as its own Calculate computes it; its failure is this one's.
    std::optional<FailureInfo> failure;
    std::optional<FillPlanResult> classic;
    std::optional<GergFillPlanResult> accurate;
    if (gerg) {
        const auto plan = CalculateGergFillPlan(texts, gerg->fill, gerg->settled, twin, sep);
        failure = plan.failure;
        if (plan.values)
            accurate = plan.values->Plan;
    } else {
        const auto plan = CalculateFillPlan(texts, twin, sep);
        failure = plan.failure;
        if (plan.values)
            classic = plan.values->Plan;
    }
    if (failure) {
        out.failure = failure;
        return out;
    }
    out.Run([&](auto& o) {
        FillPlanInput in = ReadFillPlanEntries(o, texts, sep);
        std::vector<ControlWrite> ignored;
        CompleteHeliairEntries(in, ignored, sep);
        AnalyserReadings a;
        bool planned = false;
        if (classic && classic->TargetOk && classic->ResidualOk) {
            planned = true;
            a = Classic(in, *classic);
        } else if (accurate && accurate->TargetOk && accurate->ResidualOk) {
            planned = true;
            a = Accurate(in, *accurate, StoreDouble(ParseNumber(gerg->settled, sep)));
        }
        if (!planned)
            o.Write(kAnalyserLine, "");
        else if (a.computed)
            o.Write(kAnalyserLine,
                    FillIn(words.line, {{"o2", FormatOneDecimal(a.afterO2, sep)},
                                        {"he", FormatOneDecimal(a.afterHelium, sep)}}));
        else
            o.Write(kAnalyserLine, words.noReading);
        o.values = a;
    });
    return out;
}

} // namespace marivo
