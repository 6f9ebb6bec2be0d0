#!/usr/bin/env bash
# Reruns every performance figure of docs/performance.md on this machine.
#   scripts/bench.sh [start-up runs]   (default 61)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-61}
scripts/setup.sh
scripts/build.sh >/dev/null
export QT_QPA_PLATFORM=offscreen
b=build/release/bench

echo "## Machine"
echo "$(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "## Computations (Calculate functions, no window)"
$b/marivo_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=console 2>/dev/null | grep -E '^(Benchmark|-|BM_.*_median)'
echo
echo "## The same computations with the software extended type (soft build)"
cmake --preset soft -DMARIVO_BUILD_BENCH=ON >/dev/null
cmake --build build/soft --target marivo_bench -j "$(nproc)" >/dev/null
build/soft/bench/marivo_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=console 2>/dev/null | grep -E '^(Benchmark|-|BM_.*_median)'
echo
echo "## A Calculate click in each window, offscreen, up to the repaint"
$b/marivo_windows_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    2>/dev/null | grep -E '^(Benchmark|-|BM_.*_median)'
echo
echo "## Start-up to first paint and peak memory, alternating runs"
$b/startup-bench "$runs" $b/marivo-startup-probe $b/bare-window-probe 2>/dev/null
echo
echo "## The web page in headless Chromium (scripts/web.sh builds it)"
scripts/web.sh >/dev/null
bench/web/page_bench.py build/web/marivo.html
