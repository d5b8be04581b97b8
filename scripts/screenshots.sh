#!/usr/bin/env bash
# Renders the README pictures (main window with a demo project, coding dialog, reports, the
# three charts) into docs/images, and the same in English into docs/images/en, without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build -j"$(nproc)" --target corvelo_screenshots
QT_QPA_PLATFORM=offscreen ./build/tools/corvelo_screenshots docs/images | grep -v '^\[DEBUG\]'
QT_QPA_PLATFORM=offscreen ./build/tools/corvelo_screenshots --lang en docs/images/en |
    grep -v '^\[DEBUG\]'
