#!/usr/bin/env bash
# Refreshes the pictures of every window under docs/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
LC_ALL=de_DE.UTF-8 build/release/tools/screenshots/marivo-screenshots docs/screenshots
# The cylinder label and the fill sheet, as marivo-calc writes them, rendered with poppler.
pdfs=$(mktemp -d)
trap 'rm -rf "$pdfs"' EXIT
calc=build/release/src/cli/marivo-calc
LC_ALL=de_DE.UTF-8 $calc check --sep , --o2 18 --he 45 --fill-pressure 200 \
    --label "$pdfs/label.pdf" >/dev/null
pdftoppm -r 150 -png -singlefile "$pdfs/label.pdf" docs/screenshots/label-de
LC_ALL=de_DE.UTF-8 $calc fillplan --lang en --sep , --target-o2 18 --target-n2 37 \
    --target-he 45 --paper a4 --sheet "$pdfs/sheet.pdf" >/dev/null
pdftoppm -r 75 -png -singlefile "$pdfs/sheet.pdf" docs/screenshots/fillsheet-en
