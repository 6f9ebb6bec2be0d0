#pragma once

// The density of a breathing gas at depth, with the limits of G. Anthony and S. J. Mitchell,
// "Respiratory physiology of rebreather diving", in: N. W. Pollock, S. H. Sellers,
// J. M. Godfrey (eds.), Rebreathers and Scientific Diving, Proceedings of the NPS/NOAA/DAN/AAUS
// workshop 2015, Durham NC 2016, pp. 66-79: 5.2 g/l recommended at most, 6.2 g/l the maximum.

#include <string_view>

namespace marivo::gas {

inline constexpr double kRecommendedDensityLimit = 5.2; // g/l
inline constexpr double kMaximumDensityLimit = 6.2;     // g/l

enum class DensityLevel {
    Normal,           // up to 5.2 g/l
    AboveRecommended, // above 5.2 up to 6.2 g/l
    AboveMaximum,     // above 6.2 g/l
};

// The level's name for the front ends that mark it by name: marivo-calc's JSON, the web page's
// styles.
constexpr std::string_view DensityLevelName(DensityLevel level) {
    switch (level) {
    case DensityLevel::AboveRecommended:
        return "AboveRecommended";
    case DensityLevel::AboveMaximum:
        return "AboveMaximum";
    case DensityLevel::Normal:
        break;
    }
    return "Normal";
}

// Strictly above a limit counts: 5.2 itself is Normal, 6.2 itself AboveRecommended. A window
// that shows the density rounded may pass the rounded value, so that colour and number agree.
DensityLevel ClassifyDensity(double gramsPerLitre);

struct BreathingGasDensity {
    double GramsPerLitre;
    DensityLevel Level;
};

// A mix given by its O2, N2 and He shares in percent (as a window shows them: they are scaled
// to add up to 100, so one-decimal rounding does no harm) at an absolute pressure in bar and a
// temperature in °C, from the GERG-2008 engine. Throws OutOfRange for a temperature outside
// -20..60 °C, a pressure outside 0..400 bar, a negative share or shares adding up to 0.
BreathingGasDensity DensityOfMix(double o2Percent, double n2Percent, double hePercent,
                                 double absolutePressure, double celsius);

} // namespace marivo::gas
