#include "chosenfillplan.h"

namespace marivo {

namespace {

template <class Calculation>
CalcOutcome<ChosenFillPlan> Chosen(CalcOutcome<Calculation>&& plan,
                                   std::optional<Calculation> ChosenFillPlan::*which) {
    CalcOutcome<ChosenFillPlan> out;
    out.shown = std::move(plan.shown);
    out.failure = std::move(plan.failure);
    out.warnings = std::move(plan.warnings);
    if (plan.values) {
        out.values.emplace();
        (*out.values).*which = std::move(plan.values);
    }
    return out;
}

} // namespace

bool ChosenFillPlan::Scheduled() const {
    return classic ? classic->Plan.TargetOk && classic->Plan.ResidualOk
                   : accurate && accurate->Plan.TargetOk && accurate->Plan.ResidualOk;
}

bool ChosenFillPlan::NitroxIsAir() const {
    return classic ? classic->Plan.NitroxIsAir : accurate && accurate->Plan.NitroxIsAir;
}

std::array<Real, 3> ChosenFillPlan::Litres() const {
    if (classic)
        return {classic->Plan.O2Litres, classic->Plan.HeliumLitres, classic->Plan.NitroxLitres};
    if (accurate)
        return {Real(accurate->Plan.O2Litres), Real(accurate->Plan.HeliumLitres),
                Real(accurate->Plan.NitroxLitres)};
    return {};
}

CalcOutcome<ChosenFillPlan> CalculateChosenFillPlan(const FillPlanTexts& texts,
                                                    const std::optional<GergTemperatureTexts>& gerg,
                                                    Twin twin, DecimalSeparator sep) {
    if (gerg)
        return Chosen(CalculateGergFillPlan(texts, gerg->fill, gerg->settled, twin, sep),
                      &ChosenFillPlan::accurate);
    auto out = Chosen(CalculateFillPlan(texts, twin, sep), &ChosenFillPlan::classic);
    // The last accurate plan's note explains a schedule that is no longer the one shown; on a
    // failure too, as the accurate plan empties it before anything can fail.
    out.Write(kAccurateNoteLine, "", WriteKind::Clearing);
    return out;
}

} // namespace marivo
