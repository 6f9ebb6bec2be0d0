#!/usr/bin/env bash
# Builds the Debian package from this build tree into a scratch folder and checks it, so the
# test always sees the current binaries.
#   package_test.sh CPACK_CONFIG SCRATCH_DIR
set -euo pipefail
config=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$config" -B "$scratch/out" >"$scratch/cpack.log" ||
    { cat "$scratch/cpack.log" >&2; exit 1; }
debs=("$scratch"/out/marivo_*.deb)
[ -f "${debs[0]}" ] || { echo "cpack made no marivo_*.deb" >&2; exit 1; }
exec "$(dirname "$0")/check_deb.sh" "${debs[0]}" "$scratch"
