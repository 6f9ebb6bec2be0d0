#pragma once

#include "common/numbers.h"
#include "common/outcome.h"
#include "fillplancalc.h"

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

// The accurate plan's temperature texts (°C), as its window holds them.
struct GergTemperatureTexts {
    std::string fill;
    std::string settled;
};

// The line under the schedule, for the plan of `texts` (classic, or GERG-2008 where `gerg` is
// given): writes kAnalyserLine. Classic: absolute pressure = gauge + 1 bar, the oxygen of
// residual and oxygen step over the ideal content (the helium correction changes where the
// helium step stops, not how much helium goes in). GERG-2008: the amounts of substance of the
// plan, the residual's from the engine at the settled temperature. Fails as the plan's
// Calculate does, with nothing written.
inline constexpr const char* kAnalyserLine = "Analyse_L";

CalcOutcome<AnalyserReadings>
CalculateAnalyserReadings(const FillPlanTexts& texts,
                          const std::optional<GergTemperatureTexts>& gerg, Twin twin,
                          DecimalSeparator sep);

} // namespace marivo
