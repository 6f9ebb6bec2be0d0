#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest: in the release build
# (the Debian package built and checked too), in the soft build (the software extended type in
# place of the x87 unit, as on processors without it) and under AddressSanitizer and
# UndefinedBehaviorSanitizer.
#   scripts/test.sh          all three builds
#   scripts/test.sh --quick  the release build only
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --package
scripts/build.sh -DMARIVO_PACKAGE_TEST=ON
QT_QPA_PLATFORM=offscreen ctest --preset release -j "$(nproc)"
if [ "${1:-}" != "--quick" ]; then
    cmake --preset soft >/dev/null
    cmake --build --preset soft -j "$(nproc)"
    QT_QPA_PLATFORM=offscreen ctest --preset soft -j "$(nproc)"
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j "$(nproc)"
    QT_QPA_PLATFORM=offscreen ctest --preset asan -j "$(nproc)"
fi
