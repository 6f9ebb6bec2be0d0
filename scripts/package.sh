#!/usr/bin/env bash
# Builds the Debian package from a release build and prints its path.
#   package.sh   then, as root: apt-get install ./build/release/package/marivo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --package >&2
scripts/build.sh >&2
rm -f build/release/package/marivo_*.deb
cpack --preset release >&2
debs=("$PWD"/build/release/package/marivo_*.deb)
[ -f "${debs[0]}" ] || { echo "package.sh: cpack made no package" >&2; exit 1; }
echo "${debs[0]}"
