#include "bestmix/bestmix.h"
#include "bestmix/bestmixcalc.h"

#include <benchmark/benchmark.h>

using marivo::operator""_x;

namespace {

using marivo::BestMixInput;

const BestMixInput kDefaults = {50, 30, 1.6_x, 40, 50, 0.16_x, 0, 1, false};

void BM_BestMixDefaults(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(marivo::ComputeBestMix(kDefaults));
}
BENCHMARK(BM_BestMixDefaults);

// 3 main passes and 894 HeliAir passes.
void BM_BestMixHeliAirDefaults(benchmark::State& state) {
    BestMixInput in = kDefaults;
    in.heliAirOnly = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(marivo::ComputeBestMix(in));
}
BENCHMARK(BM_BestMixHeliAirDefaults);

// Inputs that run a loop to its pass cap and end in NoSolution: the longest any calculation
// can take.
void RunToCap(benchmark::State& state, const BestMixInput& in) {
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(marivo::ComputeBestMix(in));
            state.SkipWithError("no NoSolution");
        } catch (const marivo::NoSolution&) {
        }
    }
}

// A negative maximum CNS: O2 is lowered every pass.
void BM_BestMixCapLoweringO2(benchmark::State& state) {
    BestMixInput in = kDefaults;
    in.maxCns = -1;
    RunToCap(state, in);
}
BENCHMARK(BM_BestMixCapLoweringO2)->Unit(benchmark::kMillisecond);

// N2 far above 100 % at the surface: N2 is lowered every pass.
void BM_BestMixCapLoweringN2(benchmark::State& state) {
    RunToCap(state, {0, 0, 0.2_x, 12658.35_x, 100, 0.16_x, 0, 1, false});
}
BENCHMARK(BM_BestMixCapLoweringN2)->Unit(benchmark::kMillisecond);

// An O2 share of about -166667 %: the HeliAir loop raises it every pass.
void BM_BestMixCapHeliAir(benchmark::State& state) {
    BestMixInput in = kDefaults;
    in.pO2max = -10000;
    in.heliAirOnly = true;
    RunToCap(state, in);
}
BENCHMARK(BM_BestMixCapHeliAir)->Unit(benchmark::kMillisecond);

// Parse, compute and format, as the Calculate button does it.
void BM_BestMixCalculate(benchmark::State& state) {
    const auto texts = marivo::BestMixDefaults(marivo::Twin::German);
    for (auto _ : state)
        benchmark::DoNotOptimize(marivo::CalculateBestMix(texts, marivo::Twin::German, U','));
}
BENCHMARK(BM_BestMixCalculate);

} // namespace

// The slowest input known: the main loop runs almost to its cap, then the HeliAir loop to its
// own. Each loop keeps its own cap of 1,000,000 passes, so this is about two million passes.
void BM_BestMixCapBothLoops(benchmark::State& state) {
    RunToCap(state, {0, -1, 0.60999_x, 40, -0.14_x, 0.16_x, 0, -1.00001e-8_x, true});
}
BENCHMARK(BM_BestMixCapBothLoops)->Unit(benchmark::kMillisecond);
