// One step of the software extended type against the x87 unit; the calculators' figures in
// each build show what it costs per Calculate.

#include "common/softextended.h"

#include <benchmark/benchmark.h>

#include <cfloat>

namespace {

using marivo::SoftExtended;

template <class T> void Steps(benchmark::State& state, T a, T b) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        T s = a + b;
        benchmark::DoNotOptimize(s);
        T p = a * b;
        benchmark::DoNotOptimize(p);
        T q = a / b;
        benchmark::DoNotOptimize(q);
    }
}

void BM_SoftAddMulDiv(benchmark::State& state) {
    Steps(state, SoftExtended::FromLiteral("36.545"), SoftExtended::FromLiteral("0.79"));
}
BENCHMARK(BM_SoftAddMulDiv);

#if LDBL_MANT_DIG == 64
void BM_X87AddMulDiv(benchmark::State& state) {
    Steps(state, 36.545L, 0.79L);
}
BENCHMARK(BM_X87AddMulDiv);
#endif

void BM_SoftReadDecimal(benchmark::State& state) {
    const char text[] = "208e-1";
    for (auto _ : state) {
        SoftExtended v;
        benchmark::DoNotOptimize(SoftExtended::FromChars(text, text + sizeof text - 1, v));
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_SoftReadDecimal);

void BM_SoftWriteDecimal(benchmark::State& state) {
    const SoftExtended v = SoftExtended::FromLiteral("164.10714285714285714");
    char buf[64];
    for (auto _ : state)
        benchmark::DoNotOptimize(SoftExtended::ToChars(buf, buf + sizeof buf, v, 17));
}
BENCHMARK(BM_SoftWriteDecimal);

} // namespace
