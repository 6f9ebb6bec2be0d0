#pragma once

#include "bestmix.h"
#include "common/outcome.h"
#include "common/warning.h"

#include <string>
#include <vector>

namespace marivo {

// Entries that no dive has, beside a mix or the failure they may explain, in reading order:
//   PO2MaxAboveLimit  -; pO2max (bar, entered), limit (bar): above kPO2MaxLimit
//   InputOutOfRange   "airPressure"; value, low, high (bar): outside kAirPressureRange
// Never throws.
std::vector<Warning> BestMixEntryWarnings(const BestMixInput& in);

// The highest oxygen partial pressure the NOAA Diving Manual's oxygen exposure limits cover
// (0,6 to 1,6 atm), and the highest the training agencies allow for any gas breathed: a
// decompression gas at rest. For the working part of a dive they give 1,4 bar.
inline constexpr Extended kPO2MaxLimit = 1.6_x;
inline constexpr Extended kPO2WorkingLimit = 1.4_x;

// The air pressures divers meet at the surface, bar. Lowest: the ISO 2533 standard atmosphere
// at 6400 m, the height of the highest lake (the crater lake of Ojos del Salado, 6390 m), gives
// 0,446 bar. Highest: the sea-level record is 1083,8 hPa (WMO, Agata, Siberia, 1968), and the
// shore of the Dead Sea, 430 m below sea level, adds about 50 hPa to a high of 1040 hPa. The
// deepest low on record, 870 hPa at sea level (WMO, Typhoon Tip, 1979), lies well inside.
struct AirPressureRange {
    Extended low;
    Extended high;
};
inline constexpr AirPressureRange kAirPressureRange{0.44_x, 1.1_x};

// The warnings beside a recommended mix. Never throws.
//
// Kinds and what they carry (subject; numbers), after those of BestMixEntryWarnings:
//   MixShareOutOfRange  "O2", "N2" or "He", a share shown outside 0 to 100 %; share (percent)
//   MinPO2NotReached    -; pO2 (bar, of the mix at the maximum depth), pO2min (bar, entered):
//                       the first shown below the second with two decimals
std::vector<Warning> BestMixWarnings(const BestMixInput& in, const BestMixResult& r);

// The line a window of that twin shows for a gas-choice warning.
std::string BestMixWarningText(const Warning& w, Twin twin, DecimalSeparator sep);

} // namespace marivo
