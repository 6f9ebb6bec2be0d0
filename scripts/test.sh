#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest: in the release build
# (the Debian package built and checked too), in the soft build (the software extended type in
# place of the x87 unit, as on processors without it), under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the Qt-free core's tests built for 64-bit ARM under qemu;
# then the web build: the core's tests under node, marivo-calc.js against marivo-calc and the
# page in headless Chromium.
#   scripts/test.sh          all four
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
    scripts/cross-aarch64.sh
    scripts/web.sh --test
    scripts/windows.sh # the core's tests and marivo-calc.exe for 64-bit Windows, under Wine
fi
