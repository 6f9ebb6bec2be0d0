#include "gergfillplan.h"

#include "gas/gerg2008.h"

#include <algorithm>
#include <cmath>

namespace marivo {

namespace {

using gas::GasComposition;

// Amounts of substance per litre of cylinder volume, mol/l.
struct Content {
    double o2 = 0;
    double n2 = 0;
    double he = 0;
};

double IdealPressure(double temperature, double amount) {
    return amount * gas::kGasConstant * temperature / 100;
}

// The gauge reading of a content, bar. Missing gas counts as ideal gas (see the header).
double Reading(double temperature, const Content& c) {
    const double o2 = std::max(c.o2, 0.0);
    const double n2 = std::max(c.n2, 0.0);
    const double he = std::max(c.he, 0.0);
    const double missing = std::min(c.o2, 0.0) + std::min(c.n2, 0.0) + std::min(c.he, 0.0);
    double pressure = IdealPressure(temperature, missing);
    if (o2 + n2 + he > 0)
        pressure +=
            gas::Pressure(temperature, o2 + n2 + he, GasComposition::FromShares(o2, n2, he));
    return pressure - gas::kStandardAtmosphere;
}

void CheckCelsius(Real celsius) {
    if (!InGergTemperatureRange(celsius))
        throw gas::TemperatureOutOfRange();
}

double Absolute(Real gauge) {
    return StoreDouble(gauge) + gas::kStandardAtmosphere;
}

double MolarVolumeAtOneAtmosphere(double temperature, const GasComposition& mix) {
    return 1 / gas::MolarDensity(temperature, gas::kStandardAtmosphere, mix);
}

GasComposition Mix(Real o2, Real n2, Real he) {
    return GasComposition::FromShares(StoreDouble(o2), StoreDouble(n2), StoreDouble(he));
}

} // namespace

bool InGergTemperatureRange(Real celsius) {
    return celsius >= Real(gas::kMinCelsius) && celsius <= Real(gas::kMaxCelsius);
}

GergFillPlanResult ComputeGergFillPlan(const GergFillPlanInput& gerg) {
    CheckCelsius(gerg.FillTemperature);
    CheckCelsius(gerg.SettledTemperature);
    const FillPlanInput& in = gerg.Entries;
    if (in.NitroxO2 == 100)
        throw FloatFault(in.TargetN2 == 0 && in.ResidualN2 == 0 ? FaultKind::InvalidOperation
                                                                : FaultKind::DivisionByZero);

    GergFillPlanResult r;
    r.NitroxIsAir = in.NitroxO2 >= 20.8_x && in.NitroxO2 <= 21;
    r.NitroxO2 = in.NitroxO2;
    r.TargetOk = CompositionAddsUp(in.TargetO2, in.TargetN2, in.TargetHe);
    r.ResidualOk = CompositionAddsUp(in.ResidualO2, in.ResidualN2, in.ResidualHe);
    if (!r.TargetOk || !r.ResidualOk)
        return r;

    const double settled = gas::KelvinFromCelsius(StoreDouble(gerg.SettledTemperature));
    const double fill = gas::KelvinFromCelsius(StoreDouble(gerg.FillTemperature));
    const double fN = StoreDouble(in.NitroxO2) / 100;
    if (!(fN >= 0 && fN < 1))
        throw gas::CompositionOutOfRange();
    const GasComposition nitrox = GasComposition::FromFractions(fN, 1 - fN, 0);
    const GasComposition targetMix = Mix(in.TargetO2, in.TargetN2, in.TargetHe);
    const GasComposition residualMix = Mix(in.ResidualO2, in.ResidualN2, in.ResidualHe);

    const double full = gas::MolarDensity(settled, Absolute(in.FillPressure), targetMix);
    const double rest = gas::MolarDensity(settled, Absolute(in.ResidualPressure), residualMix);
    const Content target{targetMix.O2() * full, targetMix.N2() * full, targetMix.He() * full};
    const Content residual{residualMix.O2() * rest, residualMix.N2() * rest,
                           residualMix.He() * rest};

    r.ResidualAmount = rest;
    r.HeliumAmount = target.he - residual.he;
    r.NitroxAmount = (target.n2 - residual.n2) / (1 - fN);
    r.O2Amount = target.o2 - residual.o2 - r.NitroxAmount * fN;

    Content c = residual;
    r.ResidualReading = Reading(fill, c);
    c.o2 += r.O2Amount;
    r.O2FillTo = Reading(fill, c);
    c.he += r.HeliumAmount;
    r.HeliumFillTo = Reading(fill, c);
    c.o2 += r.NitroxAmount * fN;
    c.n2 += r.NitroxAmount * (1 - fN);
    r.NitroxFillTo = Reading(fill, c);

    r.O2Add = r.O2FillTo - r.ResidualReading;
    r.HeliumAdd = r.HeliumFillTo - r.O2FillTo;
    r.NitroxAdd = r.NitroxFillTo - r.HeliumFillTo;

    const double volume = StoreDouble(in.CylinderVolume);
    r.O2Litres =
        r.O2Amount * MolarVolumeAtOneAtmosphere(settled, GasComposition::Oxygen()) * volume;
    r.HeliumLitres =
        r.HeliumAmount * MolarVolumeAtOneAtmosphere(settled, GasComposition::Helium()) * volume;
    r.NitroxLitres = r.NitroxAmount * MolarVolumeAtOneAtmosphere(settled, nitrox) * volume;
    return r;
}

} // namespace marivo
