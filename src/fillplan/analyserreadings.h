#pragma once

#include "chosenfillplan.h"
#include "common/numbers.h"
#include "common/outcome.h"

#include <optional>
#include <string>
#include <vector>

namespace marivo {

// What the analysers should read after each step of a fill plan, in % of what the cylinder then
// holds: oxygen after the oxygen step; oxygen and helium after the helium step; oxygen and
// helium once the cylinder is full. A blender who analyses between the steps catches a wrong
// step before the next gas goes in. A step shown as 0,0 bar is no step: nothing is read after
// it.
struct AnalyserReadings {
    enum class Outcome {
        NoSchedule,    // the mixes do not add up: no plan, no line
        Expected,      // the readings below
        StepNegative,  // a step shown negative: the plan cannot be followed as it stands
        NotComputable, // the entries leave no content to read (none, or beyond the arithmetic)
    };
    Outcome outcome = Outcome::NoSchedule;
    bool afterO2Step = false; // an oxygen step shown above 0,0 bar
    Real afterO2;             // O2 %
    bool afterHeliumStep = false;
    Real afterHeliumO2; // O2 %
    Real afterHeliumHe; // He %
    Real finalO2;
    Real finalHe;
};

// The line under the schedule, written by CalculateChosenFillPlan.
// Classic: absolute pressure = gauge + 1 bar, ideal gas; the helium correction changes where
// the helium step stops, not how much helium goes in, so the readings count the ideal helium.
// GERG-2008: the amounts of substance of the plan, the residual's included.
inline constexpr const char* kAnalyserLine = "Analyse_L";

// The readings of a plan a Calculate computed. Never throws.
AnalyserReadings AnalyserReadingsOf(const ChosenFillPlan& plan);

// The analyser line's text for these readings; empty without a schedule.
std::string AnalyserLineText(const AnalyserReadings& readings, Twin twin, DecimalSeparator sep);

// One reading as the fill sheet shows it, a line a gas: "18,0 % O2", then "45,0 % He" where a
// helium share is given and shows above 0,0. The analyser line joins them with ", ".
std::vector<std::string> AnalyserReadingLines(Real o2, std::optional<Real> he,
                                              DecimalSeparator sep);

} // namespace marivo
