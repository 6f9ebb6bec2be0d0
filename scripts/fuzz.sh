#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each one for a while, starting from the seeds in fuzz/corpus/<target>.
#   scripts/fuzz.sh [seconds-per-target] [targets-at-once] [target...]   defaults: 120, 1, all
# New corpus entries, logs and any failing input land in fuzz/corpus-run/ (not committed).
# Exits non-zero when a target crashed, took more than 5 seconds on one input, exceeded 2 GB
# or drew a sanitizer report; copy the failing input into fuzz/regressions/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-120}
jobs=${2:-1}
targets=(parse_number format_fixed format_one_decimal calculate_correction calculate_bestmix
         calculate_fillplan calculate_fillplan_accurate calculate_mixcheck)
if (($# > 2)); then targets=("${@:3}"); fi

scripts/setup.sh --fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

# Seconds one input may take. The slowest committed input (calculate_bestmix's
# both-loops-near-cap: both adjustment loops run close to their pass cap) needs 1.06 s in the
# sanitizer build when two fuzzers share two cores; 5 s leaves room for a loaded machine and
# still stops a runaway loop.
input_timeout=5

run=fuzz/corpus-run
mkdir -p "$run/logs" "$run/findings"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

fuzz_one() {
    local t=$1
    mkdir -p "$run/$t"
    local rc=0
    "build/fuzz/fuzz/fuzz_$t" "$run/$t" "fuzz/corpus/$t" \
        -max_total_time="$seconds" -timeout="$input_timeout" -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$run/findings/$t-" >"$run/logs/$t.log" 2>&1 || rc=$?
    local execs
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/logs/$t.log")
    if [ "$rc" -eq 0 ]; then
        echo "$t: ok, ${execs:-?} executions in ${seconds} s"
    else
        echo "$t: FAILED (exit $rc), see $run/logs/$t.log and $run/findings/"
    fi
    return "$rc"
}

failed=0
running=0
for t in "${targets[@]}"; do
    if ((running >= jobs)); then
        wait -n || failed=1
        running=$((running - 1))
    fi
    fuzz_one "$t" &
    running=$((running + 1))
done
while ((running > 0)); do
    wait -n || failed=1
    running=$((running - 1))
done
exit "$failed"
