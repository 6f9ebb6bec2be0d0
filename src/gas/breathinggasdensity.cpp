#include "breathinggasdensity.h"

#include "gerg2008.h"

namespace marivo::gas {

DensityLevel ClassifyDensity(double gramsPerLitre) {
    if (gramsPerLitre > kMaximumDensityLimit)
        return DensityLevel::AboveMaximum;
    if (gramsPerLitre > kRecommendedDensityLimit)
        return DensityLevel::AboveRecommended;
    return DensityLevel::Normal;
}

BreathingGasDensity DensityOfMix(double o2Percent, double n2Percent, double hePercent,
                                 double absolutePressure, double celsius) {
    const GasComposition mix = GasComposition::FromShares(o2Percent, n2Percent, hePercent);
    const double density = MassDensity(KelvinFromCelsius(celsius), absolutePressure, mix);
    return {density, ClassifyDensity(density)};
}

} // namespace marivo::gas
