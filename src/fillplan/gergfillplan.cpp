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

// A figure of the engine in the schedule's type: every double is exact there. One beyond the
// double range (the litres of an absurd volume) is an overflow, as the classic plan's would be.
Real Exact(double x) {
    if (!std::isfinite(x))
        throw FloatFault(FaultKind::Overflow);
    return Real(x);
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

    GergFillPlanResult result;
    FillSchedule& r = result.Schedule;
    GergFillPlanExtras& x = result.Extras;
    r.NitroxIsAir = in.NitroxO2 >= 20.8_x && in.NitroxO2 <= 21;
    r.NitroxO2 = in.NitroxO2;
    r.TargetOk = CompositionAddsUp(in.TargetO2, in.TargetN2, in.TargetHe);
    r.ResidualOk = CompositionAddsUp(in.ResidualO2, in.ResidualN2, in.ResidualHe);
    if (!r.TargetOk || !r.ResidualOk)
        return result;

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

    x.ResidualAmount = rest;
    x.HeliumAmount = target.he - residual.he;
    x.NitroxAmount = (target.n2 - residual.n2) / (1 - fN);
    x.O2Amount = target.o2 - residual.o2 - x.NitroxAmount * fN;

    Content c = residual;
    x.ResidualReading = Reading(fill, c);
    c.o2 += x.O2Amount;
    const double o2FillTo = Reading(fill, c);
    c.he += x.HeliumAmount;
    const double heliumFillTo = Reading(fill, c);
    c.o2 += x.NitroxAmount * fN;
    c.n2 += x.NitroxAmount * (1 - fN);
    const double nitroxFillTo = Reading(fill, c);

    const double volume = StoreDouble(in.CylinderVolume);
    const double o2Litres =
        x.O2Amount * MolarVolumeAtOneAtmosphere(settled, GasComposition::Oxygen()) * volume;
    const double heliumLitres =
        x.HeliumAmount * MolarVolumeAtOneAtmosphere(settled, GasComposition::Helium()) * volume;
    const double nitroxLitres =
        x.NitroxAmount * MolarVolumeAtOneAtmosphere(settled, nitrox) * volume;

    r.O2FillTo = Exact(o2FillTo);
    r.HeliumFillTo = Exact(heliumFillTo);
    r.NitroxFillTo = Exact(nitroxFillTo);
    r.O2Add = Exact(o2FillTo - x.ResidualReading);
    r.HeliumAdd = Exact(heliumFillTo - o2FillTo);
    r.NitroxAdd = Exact(nitroxFillTo - heliumFillTo);
    r.O2Litres = Exact(o2Litres);
    r.HeliumLitres = Exact(heliumLitres);
    r.NitroxLitres = Exact(nitroxLitres);
    return result;
}

} // namespace marivo
