#!/usr/bin/env bash
# Builds the calculators for the web with emscripten: build/web/marivo.html (one file, opens
# from disk), build/web/site/ (the same page with manifest, icons and service worker, for
# hosting) and build/web/marivo-calc.js (marivo-calc for node); and the Qt-free core's tests
# for WebAssembly, run by node. Installs what it needs; the build tree is build/web/wasm.
#   scripts/web.sh              build
#   scripts/web.sh --test ARGS  build, then run the core's tests under node (ARGS go to ctest)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/web

scripts/setup.sh --web

# Debian's emscripten keeps a read-only cache; its libraries are built once into ours, kept
# outside the tree: building them takes minutes, and a fresh clone would build them again.
export EM_CACHE=${MARIVO_EM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/marivo/emscripten-$(emcc --version | sed -n '1s/.*) \([0-9.]*\).*/\1/p')} EM_FROZEN_CACHE=
# Its optimizer needs acorn, which Debian ships for its own node.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
mkdir -p "$out/site"
echo "emscripten $(emcc --version | sed -n '1s/.*) \([0-9.]*\).*/\1/p'), node $(node --version)"

# GoogleTest for WebAssembly, from the sources Debian's libgtest-dev ships.
gtest=$out/gtest
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    emcmake cmake -S /usr/src/googletest -B "$out/gtest-build" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON \
        -DCMAKE_CXX_FLAGS=-fexceptions -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
    cmake --build "$out/gtest-build" -j "$(nproc)"
    cmake --install "$out/gtest-build" >/dev/null
fi

# marivo-calc.js is compared with the release build's marivo-calc where there is one.
native=$root/build/release/src/cli/marivo-calc
[ -x "$native" ] || native=

# The emulator emscripten's toolchain sets passes node an option that node 20 no longer knows.
emcmake cmake -S . -B "$out/wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DMARIVO_BUILD_APP=OFF -DMARIVO_BUILD_BENCH=OFF -DMARIVO_BUILD_CLI=ON \
    -DCMAKE_CXX_FLAGS=-fexceptions -DCMAKE_EXE_LINKER_FLAGS=-fexceptions \
    -DMARIVO_WEB_OUTPUT_DIR="$out" -DGTest_DIR="$gtest/lib/cmake/GTest" \
    -DMARIVO_NATIVE_CALC="$native" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
cmake --build "$out/wasm" -j "$(nproc)"
cp "$out/wasm/src/cli/marivo-calc.js" "$out/marivo-calc.js"
ls -l "$out/marivo.html" "$out/marivo-calc.js" "$out/site"

if [ "${1:-}" = --test ]; then
    shift
    ctest --test-dir "$out/wasm" -j "$(nproc)" --output-on-failure "$@"
fi
