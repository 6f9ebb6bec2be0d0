#include "fillplan/gergfillplancalc.h"
#include "gas/breathinggasdensity.h"

#include <benchmark/benchmark.h>

namespace {

// Parse, compute and format of one GERG-2008 plan, 18/45 over 1 bar of air, filled at 40 °C:
// five density solves and four pressures.
void BM_GergFillPlanCalculate(benchmark::State& state) {
    auto texts = marivo::FillPlanDefaults(marivo::Twin::German);
    texts.Edit1 = "18";
    texts.Edit2 = "37";
    texts.Edit3 = "45";
    for (auto _ : state)
        benchmark::DoNotOptimize(
            marivo::CalculateGergFillPlan(texts, "40", "20", marivo::Twin::German, U','));
}
BENCHMARK(BM_GergFillPlanCalculate);

// The gas-choice density line: 18/37/45 at 60 m, 10 °C.
void BM_GasDensityAtDepth(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(marivo::gas::DensityOfMix(18, 37, 45, 7.01325, 10));
}
BENCHMARK(BM_GasDensityAtDepth);

} // namespace
