#pragma once

#include "bestmixcalc.h"
#include "gas/breathinggasdensity.h"

#include <string>
#include <vector>

namespace marivo {

// The gas-choice window's density line: the recommended mix as the window shows it (its three
// shares, one decimal each) at the maximum depth, at the gas temperature the user enters.
inline constexpr const char* kGasTemperatureField = "Gastemp_Edit";
inline constexpr const char* kDensityLine = "Dichte_L";
// Cold water at depth: 4 °C is the floor of the deep freshwater lakes many technical dives are
// made in, and colder gas is denser, so the default errs on the safe side.
inline constexpr const char* kGasTemperatureDefault = "4";

// GastempL, the temperature field's caption.
constexpr const char* GasTemperatureCaption(Twin twin) {
    return twin == Twin::German ? "Gastemperatur °C" : "gas temperature °C";
}

struct DensityAtDepth {
    bool Computed = false;       // false when the shown shares are no breathable mix
    double AbsolutePressure = 0; // bar: max. depth / 10 + air pressure
    double Celsius = 0;
    double GramsPerLitre = 0;      // as computed
    double ShownGramsPerLitre = 0; // to one decimal, as shown; the level is judged on it
    gas::DensityLevel Level = gas::DensityLevel::Normal;
};

// After a Calculate that succeeded with `shown`: reads the temperature text (a NumberError
// names kGasTemperatureField; a temperature outside the engine's -20..60 °C fails with
// OutOfRange) and writes the density line into kDensityLine.
CalcOutcome<DensityAtDepth> CalculateDensityAtDepth(const BestMixTexts& texts,
                                                    const std::vector<ControlWrite>& shown,
                                                    const std::string& temperature, Twin twin,
                                                    DecimalSeparator sep);

} // namespace marivo
