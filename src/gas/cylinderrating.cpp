#include "cylinderrating.h"

#include "gerg2008.h"

namespace marivo::gas {

namespace {

// Dry air as the reference equation of state for air takes it: E. W. Lemmon, R. T. Jacobsen,
// S. G. Penoncello, D. G. Friend, "Thermodynamic properties of air and mixtures of nitrogen,
// argon, and oxygen from 60 to 2000 K at pressures to 2000 MPa", J. Phys. Chem. Ref. Data 29
// (2000) 331: nitrogen 0,7812, argon 0,0092, oxygen 0,2096.
GasComposition Air() {
    return GasComposition::FromFractions(0.2096, 0.7812, 0, 0.0092);
}

// Molar densities of air (mol/l) in the open cylinder and at the working pressure, at 70 °F.
struct AirDensities {
    double open;
    double full;
};

AirDensities Densities(double workingPressureGauge) {
    const GasComposition air = Air();
    const double open = MolarDensity(kRatingTemperature, kStandardAtmosphere, air);
    const double full =
        MolarDensity(kRatingTemperature, workingPressureGauge + kStandardAtmosphere, air);
    if (!(full > open))
        throw PressureOutOfRange();
    return {open, full};
}

} // namespace

double WaterVolumeFromRating(double ratedLitres, double workingPressureGauge) {
    const AirDensities d = Densities(workingPressureGauge);
    // The air that flows out, (full - open) per litre of cylinder, measured as free air.
    return ratedLitres * d.open / (d.full - d.open);
}

double RatingFromWaterVolume(double waterLitres, double workingPressureGauge) {
    const AirDensities d = Densities(workingPressureGauge);
    return waterLitres * (d.full - d.open) / d.open;
}

} // namespace marivo::gas
