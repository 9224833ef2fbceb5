#!/usr/bin/env bash
# Builds everything and runs every test headless (no display, no sound card needed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd build
ctest --output-on-failure --parallel "$(nproc)" -LE 'soak|fuzz' "$@"
