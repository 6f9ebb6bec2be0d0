#!/usr/bin/env bash
# Refreshes the pictures of every window under docs/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
LC_ALL=de_DE.UTF-8 build/release/tools/screenshots/marivo-screenshots docs/screenshots
