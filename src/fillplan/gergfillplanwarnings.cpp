#include "gergfillplanwarnings.h"

#include "gas/gerg2008.h"

#include <cmath>

namespace marivo {

namespace {

// Every step of the accurate plan at this residual pressure adds gas (none would be shown
// negative); a residual the engine cannot compute counts as not workable.
bool NoStepNegative(GergFillPlanInput in, double residualPressure) {
    in.Entries.ResidualPressure = Real(residualPressure);
    try {
        const FillSchedule r = ComputeGergFillPlan(in).Schedule;
        return r.O2Add >= 0 && r.HeliumAdd >= 0 && r.NitroxAdd >= 0;
    } catch (const CalcFailure&) {
        return false;
    }
}

} // namespace

std::vector<Warning> GergFillPlanWarnings(const GergFillPlanInput& in,
                                          const GergFillPlanResult& plan) {
    const FillSchedule& r = plan.Schedule;
    // The entries and the Heliair target are judged as beside the classic plan; that plan's
    // steps are not, so it is passed as one whose mixes do not add up.
    std::vector<Warning> warnings = FillPlanWarnings(in.Entries, FillPlanResult{});
    if (!r.TargetOk || !r.ResidualOk)
        return warnings;
    bool negative = false;
    const auto step = [&](const char* gas, Real rise) {
        if (ShownBelow(rise, 0)) {
            warnings.push_back({WarningKind::NegativeStep, gas, {{"rise", rise.value()}}});
            negative = true;
        }
    };
    // A warm reading can leave the engine's pressure range without its computation failing.
    const double high = std::floor((gas::kMaxPressure - gas::kStandardAtmosphere) * 10) / 10;
    const std::pair<const char*, double> readings[] = {
        {"Residual", plan.Extras.ResidualReading},
        {"O2", static_cast<double>(r.O2FillTo.value())},
        {"He", static_cast<double>(r.HeliumFillTo.value())},
        {r.NitroxIsAir ? "Air" : "Nitrox", static_cast<double>(r.NitroxFillTo.value())}};
    for (const auto& [gas, reading] : readings) {
        const double absolute = reading + gas::kStandardAtmosphere;
        if (!(absolute >= 0 && absolute <= gas::kMaxPressure))
            warnings.push_back({WarningKind::ReadingOutsideModel,
                                gas,
                                {{"reading", Extended(reading)}, {"high", Extended(high)}}});
    }
    step("O2", r.O2Add);
    step("He", r.HeliumAdd);
    step(r.NitroxIsAir ? "Air" : "Nitrox", r.NitroxAdd);
    if (!negative)
        return warnings;

    const double entered = static_cast<double>(in.Entries.ResidualPressure.value());
    if (!(entered > 0) || !NoStepNegative(in, 0)) {
        warnings.push_back({WarningKind::CannotBlend});
        return warnings;
    }
    // Less residual gas leaves more room for what is missing: workable below, not above.
    double workable = 0, notWorkable = entered;
    for (int i = 0; i < 60 && notWorkable - workable > 1e-9; ++i) {
        const double mid = (workable + notWorkable) / 2;
        (NoStepNegative(in, mid) ? workable : notWorkable) = mid;
    }
    // Rounded down to the tenth, so that the pressure shown can be followed.
    const Extended shown = Extended(std::floor(workable * 10)) / 10;
    warnings.push_back({WarningKind::BleedDown,
                        {},
                        {{"bleedTo", shown}, {"decimals", 1}, {"bleedToExact", workable}}});
    return warnings;
}

} // namespace marivo
