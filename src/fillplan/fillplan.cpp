#include "fillplan.h"

namespace marivo {

namespace {

// Air as the Heliair component.
constexpr Extended kAirO2 = 20.8_x;
constexpr Extended kAirN2 = 79.2_x;
constexpr Extended kAirO2Fraction = 0.208_x;
constexpr Extended kAirN2Fraction = 0.792_x;

// Helium per unit mass, SI units.
constexpr Extended kGasConstant = 2078;
constexpr Extended kTemperature = 293;
constexpr Extended kAttraction = 208.75_x;
constexpr Extended kCoVolume = 0.006_x;
constexpr Extended kVolume = 0.001_x;
constexpr Extended kPascalPerBar = 100000;

} // namespace

HeliairCompletion CompleteHeliairTarget(Real targetO2, Real targetN2, Real targetHe) {
    HeliairCompletion c{targetO2, targetN2, targetHe, HeliairSource::None};
    if (targetO2 != 0) {
        c.TargetN2 = targetO2 / kAirO2 * kAirN2;
        c.TargetHe = Real(100) - targetO2 - c.TargetN2;
        c.Source = HeliairSource::FromO2;
    } else if (targetN2 != 0) {
        c.TargetO2 = targetN2 / kAirN2 * kAirO2;
        c.TargetHe = Real(100) - c.TargetO2 - targetN2;
        c.Source = HeliairSource::FromN2;
    } else if (targetHe != 0) {
        const Real rest = Real(100) - targetHe;
        c.TargetN2 = rest * kAirN2Fraction;
        c.TargetO2 = rest * kAirO2Fraction;
        c.Source = HeliairSource::FromHe;
    }
    return c;
}

namespace {

// Kilograms of helium that the ideal rise puts into one litre.
Real HeliumMass(Real rise) {
    return rise * kPascalPerBar * kVolume / kGasConstant / kTemperature;
}

// What the co-volume of that helium leaves of the litre.
Real FreeVolume(Real mass) {
    return Real(kVolume) - Real(kCoVolume) * mass;
}

} // namespace

Real HeliumRealGasAmount(Real rise) {
    const Real mass = HeliumMass(rise);
    // Van der Waals in pascal, one step after the other so that a fault is the first one met.
    const Real thermal = mass * kGasConstant * kTemperature;
    const Real freeVolume = FreeVolume(mass);
    const Real repulsion = thermal / freeVolume;
    const Real density = mass / kVolume;
    const Real attraction = density * density * kAttraction;
    const Real pascal = repulsion - attraction;
    const Real factor = rise == 0 ? Real(0) : pascal / rise / kPascalPerBar;
    return rise * factor;
}

// Each rounded step is monotonic in the rise, so the rises in the model are exactly those
// below the first one whose free volume rounds to zero.
bool HeliumRealGasInModel(Real rise) {
    return FreeVolume(HeliumMass(rise)) > 0;
}

bool CompositionAddsUp(Real a, Real b, Real c) {
    const Real sum = (a / 100 + b / 100 + c / 100) * 100;
    return sum >= 99.99_x && sum <= 100.01_x;
}

FillPlanResult ComputeFillPlan(const FillPlanInput& in) {
    const Real fN = in.NitroxO2 / 100;
    const Real tO2 = in.TargetO2 / 100;
    const Real tN2 = in.TargetN2 / 100;
    const Real tHe = in.TargetHe / 100;
    const Real rO2 = in.ResidualO2 / 100;
    const Real rN2 = in.ResidualN2 / 100;
    const Real rHe = in.ResidualHe / 100;

    // Absolute pressures.
    const Real pa = in.FillPressure + 1;
    const Real pr = in.ResidualPressure + 1;

    const Real tpO2 = pa * tO2;
    const Real tpN2 = pa * tN2;
    const Real tpHe = pa * tHe;
    const Real rpO2 = pr * rO2;
    const Real rpN2 = pr * rN2;
    const Real rpHe = pr * rHe;

    // Unused: oxygen is whatever the other two leave of the rise. Kept for its overflow.
    [[maybe_unused]] const Real dO2 = tpO2 - rpO2;
    const Real dN2 = tpN2 - rpN2;
    const Real dHe = tpHe - rpHe;

    FillPlanResult r;
    Real helium = dHe;
    // The nitrox component brings all the nitrogen; its N2 share is 1 - fN.
    r.NitroxAdd = dN2 / (Real(1) - fN);
    // Fixed before the helium correction, which never changes it.
    r.O2Add = pa - pr - helium - r.NitroxAdd;
    if (in.HeliumRealGas) {
        if (!HeliumRealGasInModel(helium))
            throw OutsideModel(kHeliumOutsideModelMessage);
        helium = HeliumRealGasAmount(helium);
    }
    r.HeliumAdd = helium;

    r.TargetOk = CompositionAddsUp(in.TargetO2, in.TargetN2, in.TargetHe);
    r.ResidualOk = CompositionAddsUp(in.ResidualO2, in.ResidualN2, in.ResidualHe);
    if (r.TargetOk && r.ResidualOk) {
        // From the residual reading as entered: the gauge shows gauge pressure.
        r.O2FillTo = in.ResidualPressure + r.O2Add;
        r.HeliumFillTo = in.ResidualPressure + r.O2Add + r.HeliumAdd;
        r.NitroxFillTo = in.ResidualPressure + r.O2Add + r.NitroxAdd + r.HeliumAdd;
    }

    // One litre of free gas per bar and litre of cylinder.
    r.O2Litres = r.O2Add * in.CylinderVolume;
    r.NitroxLitres = r.NitroxAdd * in.CylinderVolume;
    r.HeliumLitres = r.HeliumAdd * in.CylinderVolume;

    r.NitroxIsAir = in.NitroxO2 >= 20.8_x && in.NitroxO2 <= 21;
    r.NitroxO2 = in.NitroxO2;
    return r;
}

} // namespace marivo
