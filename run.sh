#!/usr/bin/env bash
# Installs what is missing, builds Corvelo (Release, in build/) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCORVELO_BUILD_TESTS=OFF -DCORVELO_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)" --target corvelo
exec ./build/corvelo "$@"
