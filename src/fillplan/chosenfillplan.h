#pragma once

#include "common/numbers.h"
#include "common/outcome.h"
#include "fillplancalc.h"
#include "gergfillplancalc.h"

#include <array>
#include <optional>

namespace marivo {

// What one Calculate of a fill-plan window computed: the classic plan, or the accurate one
// where the window has it on. Whatever follows from the plan (analyser readings, the fill
// sheet) takes it from here instead of computing it again.
struct ChosenFillPlan {
    std::optional<FillPlanCalculation> classic;
    std::optional<GergFillPlanCalculation> accurate;

    // Both compositions add up: the window shows a schedule.
    bool Scheduled() const;
    bool NitroxIsAir() const;
    // Free gas of the oxygen, helium and nitrox steps, litres.
    std::array<Real, 3> Litres() const;
};

// The window's Calculate: the accurate plan's (CalculateGergFillPlan) at the temperatures of
// `gerg` where it is given, else the classic plan's (CalculateFillPlan), with that plan's
// writes, warnings and failure. The classic plan's writes are followed by kAccurateNoteLine
// emptied, whether it failed or not.
CalcOutcome<ChosenFillPlan> CalculateChosenFillPlan(const FillPlanTexts& texts,
                                                    const std::optional<GergTemperatureTexts>& gerg,
                                                    Twin twin, DecimalSeparator sep);

} // namespace marivo
