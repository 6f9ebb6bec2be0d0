#pragma once

#include "bestmix.h"
#include "common/outcome.h"
#include "common/warning.h"
#include "gas/divinglimits.h"

#include <string>
#include <vector>

namespace marivo {

// Entries that no dive has, beside a mix or the failure they may explain, in reading order:
//   PO2MaxAboveLimit  -; pO2max (bar, entered), limit (bar): above kPO2MaxLimit
//   InputOutOfRange   "airPressure"; value, low, high (bar): outside kLowestAirPressure to
//   kHighestAirPressure
// Never throws.
std::vector<Warning> BestMixEntryWarnings(const BestMixInput& in);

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
