#include "blend/blendstation.h"

#include <benchmark/benchmark.h>

namespace {

using namespace marivo::blend;

Source Bank(double o2, double he, double pressure, double volume, double price) {
    Source s;
    s.o2 = o2;
    s.he = he;
    s.pressure = pressure;
    s.volume = volume;
    s.price = price;
    return s;
}

// A shop's six sources: an oxygen bank of two cylinders, two helium quads, a leftover trimix
// and a compressor for air.
Request Shop() {
    Request r;
    r.volume = 24;
    r.targetO2 = 21;
    r.targetHe = 35;
    r.targetPressure = 200;
    Source air;
    air.o2 = 21;
    air.price = 0.5;
    r.sources = {Bank(100, 0, 180, 50, 5),   Bank(100, 0, 120, 50, 5), Bank(0, 100, 200, 200, 40),
                 Bank(0, 100, 150, 200, 40), Bank(18, 45, 100, 50, 0), air};
    return r;
}

void BM_BlendAutomaticSixSources(benchmark::State& state) {
    const Request r = Shop();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanBlend(r));
}
BENCHMARK(BM_BlendAutomaticSixSources)->Unit(benchmark::kMillisecond);

// 50 bar of Tx 21/35 left in the twin set, EAN32 wanted: the plan bleeds down first.
void BM_BlendBleed(benchmark::State& state) {
    Request r = Shop();
    r.startPressure = 50;
    r.startO2 = 21;
    r.startHe = 35;
    r.targetO2 = 32;
    r.targetHe = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanBlend(r));
}
BENCHMARK(BM_BlendBleed)->Unit(benchmark::kMillisecond);

// A hard case: six different gases, nearly full with the wrong mix; many choices almost work
// at every pressure the bleed search tries.
void BM_BlendSixGasesBleed(benchmark::State& state) {
    Request r;
    r.volume = 28.7;
    r.startPressure = 216.9;
    r.startO2 = 30.85;
    r.startHe = 32.12;
    r.targetO2 = 18.74;
    r.targetHe = 44.82;
    r.targetPressure = 260.2;
    r.fillTemperature = 43.75;
    r.settledTemperature = 25.27;
    Source premix;
    premix.o2 = 34.56;
    premix.he = 16.83;
    premix.price = 6.16;
    r.sources = {Bank(32.8, 34.36, 174.4, 291.2, 49.47),
                 Bank(21, 0, 82.69, 224.3, 21.28),
                 Bank(17.31, 14.53, 230.5, 193.3, 29.26),
                 Bank(29.9, 3.15, 155.9, 333.8, 44.24),
                 premix,
                 Bank(0, 100, 172.6, 391.8, 22.36)};
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanBlend(r));
}
BENCHMARK(BM_BlendSixGasesBleed)->Unit(benchmark::kMillisecond);

} // namespace
