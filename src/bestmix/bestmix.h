#pragma once

#include "common/real.h"

#include <cstdint>

namespace marivo {

struct BestMixInput {
    Real maxDepth;            // m
    Real bottomTime;          // min, for the CNS load
    Real pO2max;              // bar, highest O2 partial pressure at the maximum depth
    Real maxN2Depth;          // m: no more N2 partial pressure than air has at this depth
    Real maxCns;              // %, highest CNS load for the bottom time
    Real pO2min;              // bar, lowest O2 partial pressure the gas must give
    Real minDepth;            // m, shallowest depth planned for this gas
    Real airPressure;         // bar, at the surface
    bool heliAirOnly = false; // a trimix must be helium plus air
};

// Passes each adjustment loop ran; the loop that stops counts its stopping pass.
struct BestMixPasses {
    std::int32_t main = 0;
    std::int32_t heliAir = 0;
};

// Every limit as the recommended mix really meets it, marked where it differs in any bit from
// the entered value.
struct BestMixResult {
    Real o2Percent;
    Real n2Percent;
    Real hePercent;
    Real pO2max; // bar, at the maximum depth
    bool pO2maxChanged = false;
    Real maxN2Depth; // m, where air has the mix's N2 partial pressure at the maximum depth
    bool maxN2DepthChanged = false;
    Real maxCns; // %, for the bottom time
    bool maxCnsChanged = false;
    Real minDepth; // m, from which the mix gives pO2min; 0 where the surface does
    bool minDepthChanged = false;
    Real pO2min; // bar, at minDepth
    bool pO2minChanged = false;
    Real n2o2Depth; // m, where air has the mix's N2 + O2 partial pressure at the maximum depth
    BestMixPasses passes;
};

// Each adjustment loop gives up after this many passes.
inline constexpr std::int32_t kBestMixPassCap = 1'000'000;

// The best mix for an open-circuit dive. Throws FloatFault, and NoSolution where an adjustment
// loop reaches kBestMixPassCap (a negative maxCns, absurd shares).
//
// A long run of passes that each make the same change is skipped in one go, and a loop that has
// entered a cycle ends at once, so that every input answers within milliseconds; the result is
// that of stepping every pass, to the bit, the pass counts and the failure included.
BestMixResult ComputeBestMix(const BestMixInput& in);

// How the adjustment loops run, for the tests and benchmarks: stepping every pass is the
// reference the skipping is held to, and a lower cap lets the reference reach it quickly.
struct BestMixLoops {
    bool skipRuns = true;
    std::int32_t passCap = kBestMixPassCap;
};
BestMixResult ComputeBestMix(const BestMixInput& in, const BestMixLoops& loops);

} // namespace marivo
