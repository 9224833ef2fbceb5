#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan and plays every
# mini-game with random input, replaying each run to check it replays bit for bit (ctest -L soak);
# the replays of runs that diverge are kept in build-asan/soak-replays. Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-asan BUILD_TYPE=RelWithDebInfo scripts/setup.sh -DMW_SANITIZE=ON -DMW_BUILD_BENCH=OFF
cd build-asan
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --output-on-failure -L soak "$@"
