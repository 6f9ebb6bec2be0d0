#pragma once

#include "common/real.h"
#include "fillplan.h"

// The fill plan with every gas real, after the GERG-2008 equation of state (gas/gerg2008.h),
// beside the classic plan of fillplan.h (ideal gas with the optional helium
// correction), which it leaves untouched.
//
// The model:
// - absolute pressure = gauge + 1.01325 bar;
// - the nitrox component is oxygen at its share and nitrogen for the rest; the "N2" shares
//   of target and residual are nitrogen;
// - at the settled temperature the full cylinder holds the target mix at the fill pressure
//   and the residual gas is read; the equation of state turns both into amounts of
//   substance per litre of cylinder volume;
// - helium = target He - residual He; nitrox = (target N2 - residual N2) / (1 - nitrox O2
//   fraction); oxygen = target O2 - residual O2 - nitrox * nitrox O2 fraction;
// - oxygen first, then helium, then nitrox; each fill-to reading is the gauge pressure of the
//   cylinder's whole content after that step at the fill temperature (the last one is where
//   the warm top-up stops; it settles to the fill pressure);
// - each step's rise is the difference of consecutive readings, the first from the
//   residual's reading at the fill temperature;
// - the free-gas litres of a step are its amount times that gas's molar volume at 1.01325 bar
//   and the settled temperature, times the cylinder volume.
// A negative amount is returned as it is. A content with a negative amount of a gas (the
// plan would have to take gas out) has no physical state; its reading counts the missing gas
// as ideal gas, so the reading drops by about what would have to come out.

namespace marivo {

// The classic plan's entries, with the two temperatures in °C.
struct GergFillPlanInput {
    FillPlanInput Entries;        // the target after any Heliair completion; the mode and the
                                  // helium correction are not read
    Real FillTemperature = 20;    // of the gas while filling: the readings
    Real SettledTemperature = 20; // once it has settled: fill pressure and residual
};

// What the accurate plan computes beyond its schedule.
struct GergFillPlanExtras {
    double ResidualReading = 0; // bar gauge, the residual at the fill temperature
    double ResidualAmount = 0;  // mol per litre of cylinder volume, at the settled temperature
    double O2Amount = 0;        // mol per litre of cylinder volume
    double HeliumAmount = 0;
    double NitroxAmount = 0;
};

// The schedule holds the engine's doubles exactly: the readings and rises in bar gauge at the
// fill temperature, the litres at 1.01325 bar and the settled temperature; its flags are those
// of the classic plan (CompositionAddsUp) and NitroxIsAir its 20.8 to 21 % O2. The plan fields
// and the extras are meaningful only when both flags are set.
struct GergFillPlanResult {
    FillSchedule Schedule;
    GergFillPlanExtras Extras;
};

// The plan, in this order of failures: a temperature outside -20..60 °C (OutOfRange), a
// nitrox component of 100 % O2 (FloatFault: division by zero, invalid operation when neither
// target nor residual holds nitrogen, as in the classic plan); then the composition flags,
// and only when both are set: a negative share or a nitrox share outside 0..100 %, or an
// absolute pressure outside 0..400 bar (OutOfRange), and a figure beyond the double range
// (FloatFault: overflow, the litres of an absurd volume). The helium correction has no part
// here.
GergFillPlanResult ComputeGergFillPlan(const GergFillPlanInput& in);

// Whether a temperature (°C) lies within the engine's -20..60 °C.
bool InGergTemperatureRange(Real celsius);

} // namespace marivo
