#pragma once

#include "bestmix/bestmix.h"

namespace marivo::testing_oracle {

// The best-mix computation with every step of every pass evaluated afresh, in the order
// written: the oracle for ComputeBestMix, which skips recomputing what did not move.
BestMixResult LiteralBestMix(const BestMixInput& in);

} // namespace marivo::testing_oracle
