#include "analyserreadings.h"

#include "common/warning.h"
#include "fillplantexts.h"

namespace marivo {

namespace {

AnalyserReadings Classic(const FillPlanCalculation& c) {
    const FillPlanInput& in = c.Input;
    const FillPlanResult& r = c.Plan;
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

AnalyserReadings Accurate(const GergFillPlanCalculation& c) {
    const FillPlanInput& in = c.Input.Entries;
    const GergFillPlanResult& r = c.Plan;
    AnalyserReadings a;
    if (r.O2Amount < 0 || r.HeliumAmount < 0 || r.NitroxAmount < 0)
        return a;
    const double residual = r.ResidualAmount;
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

AnalyserReadings AnalyserReadingsOf(const ChosenFillPlan& plan) {
    if (!plan.Scheduled())
        return {};
    return plan.classic ? Classic(*plan.classic) : Accurate(*plan.accurate);
}

ControlWrite AnalyserLineWrite(const ChosenFillPlan& plan, Twin twin, DecimalSeparator sep) {
    const AnalyserLineTexts& words = AnalyserLineTextsOf(twin);
    if (!plan.Scheduled())
        return {kAnalyserLine, "", WriteKind::Clearing};
    const AnalyserReadings a = AnalyserReadingsOf(plan);
    if (!a.computed)
        return {kAnalyserLine, std::string(words.noReading)};
    return {kAnalyserLine, FillIn(words.line, {{"o2", FormatOneDecimal(a.afterO2, sep)},
                                               {"he", FormatOneDecimal(a.afterHelium, sep)}})};
}

CalcOutcome<AnalyserReadings>
CalculateAnalyserReadings(const FillPlanTexts& texts,
                          const std::optional<GergTemperatureTexts>& gerg, Twin twin,
                          DecimalSeparator sep) {
    const auto plan = CalculateChosenFillPlan(texts, gerg, twin, sep);
    CalcOutcome<AnalyserReadings> out;
    out.failure = plan.failure;
    if (plan.values) {
        out.shown.push_back(AnalyserLineWrite(*plan.values, twin, sep));
        out.values = AnalyserReadingsOf(*plan.values);
    }
    return out;
}

} // namespace marivo
