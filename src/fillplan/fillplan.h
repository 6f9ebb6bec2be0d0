#pragma once

#include "common/real.h"

namespace marivo {

enum class FillMode {
    NitroxTrimix, // oxygen, a nitrox component and helium, each target share as entered
    Heliair,      // air and helium: one target share is enough, the others follow
};

// The target share a Heliair completion started from.
enum class HeliairSource { None, FromO2, FromN2, FromHe };

// Shares in percent, pressures in bar gauge, the volume in litres.
struct FillPlanInput {
    FillMode Mode = FillMode::NitroxTrimix;
    Real TargetO2;
    Real TargetN2;
    Real TargetHe;
    Real NitroxO2; // oxygen share of the top-up nitrox (20.8 for air)
    Real ResidualO2;
    Real ResidualN2;
    Real ResidualHe;
    Real FillPressure;
    Real ResidualPressure;
    Real CylinderVolume;
    bool HeliumRealGas = false;
};

// One fill schedule: where each step stops, what it adds and the free gas it takes, beside the
// verdicts on the two mixes. The classic plan computes it; the accurate plan (gergfillplan.h)
// gives its own in the same type, so that both are shown, printed and judged alike. The plan
// fields are meaningful only when both flags are set.
struct FillSchedule {
    bool TargetOk = false;
    bool ResidualOk = false;
    Real O2Add;     // bar
    Real HeliumAdd; // bar, after the real-gas correction when it is on
    Real NitroxAdd; // bar
    Real O2FillTo;  // bar gauge, where each step stops
    Real HeliumFillTo;
    Real NitroxFillTo;
    Real O2Litres; // free gas per step
    Real HeliumLitres;
    Real NitroxLitres;
    bool NitroxIsAir = false;
    Real NitroxO2; // percent, passed through for display

    // Both mixes add up: the window shows the schedule.
    bool Scheduled() const { return TargetOk && ResidualOk; }
};

// The classic plan's record is the schedule itself.
using FillPlanResult = FillSchedule;

// A Heliair target with all three shares, in percent.
struct HeliairCompletion {
    Real TargetO2;
    Real TargetN2;
    Real TargetHe;
    HeliairSource Source = HeliairSource::None;
};

// Completes a target mixed from air (20.8 % O2, 79.2 % N2) and helium from its first nonzero
// share in the order O2, N2, He; the other two are replaced. No bound is checked, so an O2
// share above 20.8 yields a negative helium share. Throws FloatFault.
HeliairCompletion CompleteHeliairTarget(Real targetO2, Real targetN2, Real targetHe);

// The partial-pressure fill plan: oxygen first, then helium, then the nitrox component up to
// the fill pressure. A negative rise is returned as it is. Throws FloatFault, among others
// for a nitrox component of 100 % O2, and OutsideModel where the real-gas correction is on
// and the helium rise lies outside its model; either comes before any composition verdict.
FillPlanResult ComputeFillPlan(const FillPlanInput& in);

// The pressure (bar) that the helium of an ideal rise `rise` exerts by van der Waals at
// 293 K. Throws FloatFault where the co-volume fills the litre (a rise near 1014.8 bar).
Real HeliumRealGasAmount(Real rise);

// Whether the correction models a helium rise: below the first rise at which the helium's
// co-volume fills the litre (near 1014.8 bar); from there on it gives a pole, then negative
// pressures. Throws FloatFault where the rise overflows, as the correction would.
bool HeliumRealGasInModel(Real rise);

// Why a plan with the correction on stops for a rise outside the model (OutsideModel).
inline constexpr const char* kHeliumOutsideModelMessage =
    "Helium-Realgaskorrektur: Heliumzugabe außerhalb des Modellbereichs";

// Whether three percentages add up to 100 within 99.99..100.01, bounds included.
bool CompositionAddsUp(Real a, Real b, Real c);

} // namespace marivo
