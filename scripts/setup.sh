#!/usr/bin/env bash
# Installs what building and testing Marivo needs on Debian 12, skipping what is there.
#   setup.sh [--package]   with --package also what building and checking the .deb needs
#   setup.sh --fuzz        only what building the fuzz targets needs (clang and libFuzzer)
#   setup.sh --cross       only what scripts/cross-aarch64.sh needs
#   setup.sh --web         only what scripts/web.sh and the page's tests need
#   setup.sh --windows     only what scripts/windows.sh needs
set -euo pipefail

packages=(
    g++ cmake ninja-build             # toolchain
    ccache                            # compiler cache shared by the build trees
    qt6-base-dev libqt6svg6           # Qt 6 Widgets; the SVG image-format plugin draws the
                                      # icon's PNGs at build time (tools/iconrender)
    fonts-liberation2                 # metric-compatible Times New Roman and Arial
    qt6-translations-l10n             # Qt's own dialogs in German (qtbase_de.qm)
    libgtest-dev libbenchmark-dev     # tests and benchmarks
    xvfb openbox                      # the end-to-end test's X server and window manager,
    xdotool xclip x11-utils           # its keyboard and mouse, clipboard reader and xprop
    poppler-utils                     # the print tests read the label's and sheet's PDFs back
)
if [ "${1:-}" = --fuzz ]; then
    packages=(clang libclang-rt-14-dev cmake ninja-build)
elif [ "${1:-}" = --cross ]; then
    # The aarch64 cross compiler and qemu's user emulation; GoogleTest is built from the
    # sources libgtest-dev ships.
    packages=(g++-aarch64-linux-gnu qemu-user-static cmake ninja-build libgtest-dev)
elif [ "${1:-}" = --web ]; then
    # emscripten for the WebAssembly build; Chromium driven by selenium for the page's tests;
    # rsvg-convert draws the site's icons; GoogleTest is built from libgtest-dev's sources.
    packages=(emscripten chromium chromium-driver python3-selenium librsvg2-bin cmake ninja-build
              libgtest-dev)
    if ! command -v node >/dev/null; then packages+=(nodejs); fi
elif [ "${1:-}" = --windows ]; then
    # MinGW-w64's cross compiler for 64-bit Windows and Wine to run its programs; GoogleTest
    # is built from the sources libgtest-dev ships; python3 runs the comparison of marivo-calc.
    packages=(g++-mingw-w64-x86-64-posix wine64 cmake ninja-build libgtest-dev python3)
elif [ "${1:-}" = --package ]; then
    packages+=(
        dpkg-dev file                 # dpkg-shlibdeps computes the dependencies; CPack finds
                                      # the binaries with file
        desktop-file-utils appstream  # validators of the desktop entry and the metainfo
        groff-base                    # formats the man pages to check them
        lintian                       # checks the package against Debian's policy
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi
