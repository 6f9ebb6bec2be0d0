#pragma once

#include "bestmix.h"
#include "common/outcome.h"
#include "common/warning.h"

#include <string>
#include <vector>

namespace marivo {

// The warnings beside a recommended mix. Never throws.
//
// Kinds and what they carry (subject; numbers):
//   MixShareOutOfRange  "O2", "N2" or "He", a share shown outside 0 to 100 %; share (percent)
//   MinPO2NotReached    -; pO2 (bar, of the mix at the maximum depth), pO2min (bar, entered):
//                       the first shown below the second with two decimals
std::vector<Warning> BestMixWarnings(const BestMixInput& in, const BestMixResult& r);

// The line a window of that twin shows for a gas-choice warning.
std::string BestMixWarningText(const Warning& w, Twin twin, DecimalSeparator sep);

} // namespace marivo
