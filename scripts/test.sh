#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
# With MARIVO_PACKAGE_TEST=ON in the environment the Debian package is built and checked too.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${MARIVO_PACKAGE_TEST:-OFF}" = ON ]; then
    scripts/setup.sh --package
    scripts/build.sh -DMARIVO_PACKAGE_TEST=ON
else
    scripts/setup.sh
    scripts/build.sh
fi
QT_QPA_PLATFORM=offscreen ctest --preset release -j "$(nproc)"
