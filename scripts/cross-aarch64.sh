#!/usr/bin/env bash
# Builds the Qt-free core (the calculators, the number rules, the fuzz checks) and its tests
# for 64-bit ARM Linux with Debian's cross compiler, and runs the tests under qemu user
# emulation. There long double is a 128-bit quad, so every calculation goes through the
# software extended type. Installs what it needs; the build tree is build/aarch64.
#   scripts/cross-aarch64.sh            build and run every core test
#   scripts/cross-aarch64.sh ARGS...    ARGS go to ctest (e.g. -R bestmix)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=build/aarch64
toolchain=$root/cmake/aarch64-linux-gnu.cmake

scripts/setup.sh --cross

echo "aarch64 long double: $(echo __LDBL_MANT_DIG__ | aarch64-linux-gnu-g++ -E -P -x c++ -) bits of significand"

# GoogleTest for aarch64, from the sources Debian's libgtest-dev ships.
gtest=$root/$build/gtest
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$build/gtest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
        -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
    cmake --build "$build/gtest-build" -j "$(nproc)"
    cmake --install "$build/gtest-build" >/dev/null
fi

cmake -S . -B "$build/core" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DMARIVO_BUILD_APP=OFF -DMARIVO_BUILD_CLI=OFF \
    -DMARIVO_BUILD_BENCH=OFF -DGTest_DIR="$gtest/lib/cmake/GTest" >/dev/null
cmake --build "$build/core" -j "$(nproc)"
ctest --test-dir "$build/core" -j "$(nproc)" --output-on-failure "$@"
