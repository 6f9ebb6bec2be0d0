#pragma once

#include "common/fixedstring.h"
#include "common/real.h"

namespace marivo {

enum class GasCorrectionMode {
    ModeNitrox, // mixed from a nitrox component and oxygen
    ModeTrimix, // mixed from a nitrox component and helium
};

struct GasCorrectionInput {
    Real NitroxO2;       // percent O2 of the nitrox component (21 = air)
    double FillPressure; // bar, gauge
    Real MeasuredO2;     // percent
    Real DesiredO2;      // percent
    GasCorrectionMode Mode = GasCorrectionMode::ModeNitrox;
};

struct GasCorrectionResult {
    Real Reduction;         // bar to bleed off, never negative
    Real ResultingPressure; // bar, gauge, after bleeding
    FixedString<11> ToppingGas;
};

// The name the window gives a nitrox component of O2 fraction a: "Nitrox" and the rounded
// percentage, "Luft" where that is 21.
FixedString<11> NitroxName(Real a);

// The O2 fraction of the gas that tops up, from the mode and whether the content must go down
// (`lowering`): the nitrox component (fraction a) or helium to lower it, oxygen or the nitrox
// component to raise it.
inline Real ToppingGasO2(GasCorrectionMode mode, bool lowering, Real a) {
    const bool nitrox = mode == GasCorrectionMode::ModeNitrox;
    if (lowering)
        return nitrox ? a : Real(0.0_x);
    return nitrox ? Real(1.0_x) : a;
}

// How far to bleed a cylinder down and what to top it up with so that the desired oxygen
// content results. Throws FloatFault.
GasCorrectionResult ComputeGasCorrection(const GasCorrectionInput& in);

} // namespace marivo
