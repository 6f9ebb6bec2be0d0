#pragma once

#include "chosenfillplan.h"
#include "common/numbers.h"
#include "common/outcome.h"

#include <optional>
#include <string>

namespace marivo {

// What the oxygen analyser should read after the oxygen step and after the helium step of a
// fill plan: the O2 share of what the cylinder then holds, in %. A blender who analyses
// between the steps catches a wrong step before the next gas goes in.
struct AnalyserReadings {
    bool computed = false; // false without a plan, or where a step would take gas out
    Real afterO2;
    Real afterHelium;
};

// The line under the schedule, written into kAnalyserLine: the readings of a plan with a
// schedule, or that there are none to expect; empty without a schedule.
// Classic: absolute pressure = gauge + 1 bar, the oxygen of residual and oxygen step over the
// ideal content (the helium correction changes where the helium step stops, not how much
// helium goes in). GERG-2008: the amounts of substance of the plan, the residual's included.
inline constexpr const char* kAnalyserLine = "Analyse_L";

// The readings of the plan a Calculate computed.
AnalyserReadings AnalyserReadingsOf(const ChosenFillPlan& plan);

// kAnalyserLine's write for the plan a Calculate computed.
ControlWrite AnalyserLineWrite(const ChosenFillPlan& plan, Twin twin, DecimalSeparator sep);

// The line for the plan of `texts` (classic, or GERG-2008 where `gerg` is given), computed by
// CalculateChosenFillPlan; fails as that does, with nothing written.
CalcOutcome<AnalyserReadings>
CalculateAnalyserReadings(const FillPlanTexts& texts,
                          const std::optional<GergTemperatureTexts>& gerg, Twin twin,
                          DecimalSeparator sep);

} // namespace marivo
