#pragma once

#include "common/extended.h"
#include "fillplan/fillplan.h"

namespace marivo::test {

// Three shares in percent: O2, N2, He.
struct Gas {
    Extended o2, n2, he;
};

// Air as the nitrox component. A named constant: clang 14 rejects a consteval literal in a
// default argument.
inline constexpr Extended kAirNitroxO2 = 20.8_x;

// A plan's input as the window reads it: 10 litres, by default over 1 bar of air at 200 bar.
inline FillPlanInput Input(Gas target, Gas residual = {21, 79, 0}, Extended fill = 200,
                           Extended rest = 1, Extended nitroxO2 = kAirNitroxO2,
                           bool realGas = false, FillMode mode = FillMode::NitroxTrimix) {
    FillPlanInput in;
    in.Mode = mode;
    in.TargetO2 = target.o2;
    in.TargetN2 = target.n2;
    in.TargetHe = target.he;
    in.NitroxO2 = nitroxO2;
    in.ResidualO2 = residual.o2;
    in.ResidualN2 = residual.n2;
    in.ResidualHe = residual.he;
    in.FillPressure = fill;
    in.ResidualPressure = rest;
    in.CylinderVolume = 10;
    in.HeliumRealGas = realGas;
    return in;
}

} // namespace marivo::test
