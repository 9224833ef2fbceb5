#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan and plays every
# mini-game with random input, replaying each run to check it replays bit for bit (ctest -L soak);
# the replays of runs that diverge are kept in build-asan/soak-replays. Extra arguments go to ctest.
set -euo pipefail
if [[ "${1:-}" == "-h" || "${1:-}" == "--help" ]]; then
  cat <<'EOF2'
usage: scripts/soak.sh [ctest arguments]
  Builds build-asan (sanitizers on; CMAKE_BUILD_PARALLEL_LEVEL=N limits the build's jobs), then
  runs the soak tests: every registered mini-game and variant with random input, each run
  replayed and compared. For one mini-game or more seeds run the tool itself, for example
  build-asan/bin/soak --level Level45 --seeds 10 (its usage: build-asan/bin/soak --help).
EOF2
  exit 0
fi
cd "$(dirname "$0")/.."
BUILD_DIR=build-asan BUILD_TYPE=RelWithDebInfo scripts/setup.sh -DMW_SANITIZE=ON -DMW_BUILD_BENCH=OFF
cd build-asan
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --output-on-failure -L soak "$@"
