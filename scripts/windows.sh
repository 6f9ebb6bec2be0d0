#!/usr/bin/env bash
# Builds the Qt-free core, its tests and marivo-calc.exe for 64-bit Windows with Debian's
# MinGW-w64 cross compiler, and runs them under Wine: the core's tests (each program starting
# at 53-bit x87 precision, as Windows starts it) and marivo-calc.exe against the native
# marivo-calc on many inputs. There long double is the x87 format, so the hardware computes.
# Installs what it needs; the build tree is build/windows, marivo-calc.exe lands in it.
#   scripts/windows.sh            build and run every test
#   scripts/windows.sh ARGS...    ARGS go to ctest (e.g. -R bestmix)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=build/windows
toolchain=$root/cmake/x86_64-w64-mingw32.cmake

scripts/setup.sh           # the native build, for the native marivo-calc
scripts/setup.sh --windows

# Wine keeps its Windows installation here; one wineserver serves every run (each start
# takes seconds without it) and is stopped however the script ends.
export WINEPREFIX=$root/$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wineserver -p
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
# Wine's own services start with the first program and stay as long as the server: start them
# here, away from the pipes through which CTest reads a test's output (it would wait for them).
/usr/lib/wine/wine64 wineboot --init </dev/null >/dev/null 2>&1

# GoogleTest for Windows, from the sources Debian's libgtest-dev ships.
gtest=$root/$build/gtest
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$build/gtest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
        -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
    cmake --build "$build/gtest-build" -j "$(nproc)"
    cmake --install "$build/gtest-build" >/dev/null
fi

# The native marivo-calc of the release build, which marivo-calc.exe must match.
native=$root/build/release/src/cli/marivo-calc
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target marivo-calc

cmake -S . -B "$build/core" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DMARIVO_BUILD_APP=OFF -DMARIVO_CLI_WITH_QT=OFF \
    -DMARIVO_BUILD_BENCH=OFF -DMARIVO_TEST_START_53_BITS=ON -DMARIVO_NATIVE_CALC="$native" \
    -DGTest_DIR="$gtest/lib/cmake/GTest" >/dev/null
cmake --build "$build/core" -j "$(nproc)"
cp "$build/core/src/cli/marivo-calc.exe" "$build/marivo-calc.exe"
ctest --test-dir "$build/core" -j "$(nproc)" --output-on-failure "$@"
