#!/usr/bin/env bash
# Installs what is missing, builds, and starts Marivo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Only the program: the tests and benchmarks are the test command's to build.
cmake --preset release >/dev/null
cmake --build --preset release --target marivo -j "$(nproc)"
exec build/release/src/app/marivo "$@"
