#!/usr/bin/env bash
# Installs what is missing, builds, and starts Marivo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -x build/release/src/app/marivo ]; then
    exec build/release/src/app/marivo "$@"
fi
exec build/release/src/cli/marivo-calc correction "$@"
