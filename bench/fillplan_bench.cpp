#include "fillplan/fillplancalc.h"

#include <benchmark/benchmark.h>

namespace {

// Parse, compute and format of one trimix plan with the helium real-gas correction, as the
// Calculate button does it.
void BM_FillPlanCalculateRealGas(benchmark::State& state) {
    auto texts = marivo::FillPlanDefaults(marivo::Twin::German);
    texts.Edit1 = "21";
    texts.Edit2 = "35";
    texts.Edit3 = "44";
    texts.CheckBox1 = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(marivo::CalculateFillPlan(texts, marivo::Twin::German, U','));
}
BENCHMARK(BM_FillPlanCalculateRealGas);

} // namespace
