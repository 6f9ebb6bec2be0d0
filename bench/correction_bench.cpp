#include "correction/correctioncalc.h"

#include <benchmark/benchmark.h>

namespace {

// Parse, compute and format of one correction, as the Calculate button does it.
void BM_CorrectionCalculate(benchmark::State& state) {
    const auto texts = marivo::CorrectionDefaults(marivo::Twin::German);
    for (auto _ : state)
        benchmark::DoNotOptimize(marivo::CalculateCorrection(texts, marivo::Twin::German, U','));
}
BENCHMARK(BM_CorrectionCalculate);

} // namespace
