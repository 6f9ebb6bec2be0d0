#include "bestmix/bestmix.h"
#include "bestmix/bestmixcalc.h"

#include <benchmark/benchmark.h>

using marivo::operator""_x;

namespace {

using marivo::BestMixInput;
using marivo::BestMixLoops;

const BestMixInput kDefaults = {50, 30, 1.6_x, 40, 50, 0.16_x, 0, 1, false};

// The slowest input known: the main loop runs almost to its cap, then the HeliAir loop to its
// own, about two million passes stepped one by one.
const BestMixInput kBothLoops = {0, -1, 0.60999_x, 40, -0.14_x, 0.16_x, 0, -1.00001e-8_x, true};

constexpr BestMixLoops kStepping = {false};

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

// The same, stepping every pass.
void BM_BestMixHeliAirDefaultsStepping(benchmark::State& state) {
    BestMixInput in = kDefaults;
    in.heliAirOnly = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(marivo::ComputeBestMix(in, kStepping));
}
BENCHMARK(BM_BestMixHeliAirDefaultsStepping);

// Inputs that run a loop to its pass cap and end in NoSolution: the longest a calculation
// would take stepping every pass.
void RunToCap(benchmark::State& state, const BestMixInput& in, const BestMixLoops& loops = {}) {
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(marivo::ComputeBestMix(in, loops));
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
BENCHMARK(BM_BestMixCapLoweringO2)->Unit(benchmark::kMicrosecond);

// N2 far above 100 % at the surface: N2 is lowered every pass.
void BM_BestMixCapLoweringN2(benchmark::State& state) {
    RunToCap(state, {0, 0, 0.2_x, 12658.35_x, 100, 0.16_x, 0, 1, false});
}
BENCHMARK(BM_BestMixCapLoweringN2)->Unit(benchmark::kMicrosecond);

// The same input 0.01 m shallower: N2 reaches 100 % in the pass that reaches the cap.
void BM_BestMixN2LoweredToTheCap(benchmark::State& state) {
    const BestMixInput in = {0, 0, 0.2_x, 12658.34_x, 100, 0.16_x, 0, 1, false};
    for (auto _ : state)
        benchmark::DoNotOptimize(marivo::ComputeBestMix(in));
}
BENCHMARK(BM_BestMixN2LoweredToTheCap)->Unit(benchmark::kMicrosecond);

// An O2 share of about -166667 %: the HeliAir loop raises it every pass.
void BM_BestMixCapHeliAir(benchmark::State& state) {
    BestMixInput in = kDefaults;
    in.pO2max = -10000;
    in.heliAirOnly = true;
    RunToCap(state, in);
}
BENCHMARK(BM_BestMixCapHeliAir)->Unit(benchmark::kMicrosecond);

// An N2 share of about 1e30 %, which a step of 0.1 cannot move: a pass that changes nothing.
void BM_BestMixCapUnmovedShare(benchmark::State& state) {
    BestMixInput in = kDefaults;
    in.maxN2Depth = 1e30_x;
    RunToCap(state, in);
}
BENCHMARK(BM_BestMixCapUnmovedShare)->Unit(benchmark::kMicrosecond);

void BM_BestMixCapBothLoops(benchmark::State& state) {
    RunToCap(state, kBothLoops);
}
BENCHMARK(BM_BestMixCapBothLoops)->Unit(benchmark::kMicrosecond);

// The same, stepping every pass.
void BM_BestMixCapBothLoopsStepping(benchmark::State& state) {
    RunToCap(state, kBothLoops, kStepping);
}
BENCHMARK(BM_BestMixCapBothLoopsStepping)->Unit(benchmark::kMillisecond);

// A bottom time near the top of the range under a negative ambient pressure: pO2 rises as O2 is
// lowered, and after about 940,000 passes the CNS load overflows.
void BM_BestMixFaultDeepInARun(benchmark::State& state) {
    const BestMixInput in = {0, 1e4932_x, 0.61_x, 4000, 50, 0.16_x, 0, -0.001_x, false};
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(marivo::ComputeBestMix(in));
            state.SkipWithError("no FloatFault");
        } catch (const marivo::FloatFault&) {
        }
    }
}
BENCHMARK(BM_BestMixFaultDeepInARun)->Unit(benchmark::kMicrosecond);

// Parse, compute and format, as the Calculate button does it.
void BM_BestMixCalculate(benchmark::State& state) {
    const auto texts = marivo::BestMixDefaults(marivo::Twin::German);
    for (auto _ : state)
        benchmark::DoNotOptimize(marivo::CalculateBestMix(texts, marivo::Twin::German, U','));
}
BENCHMARK(BM_BestMixCalculate);

} // namespace
