#!/usr/bin/env bash
# Fuzzes the saved-file decoder with libFuzzer (clang, AddressSanitizer, UBSan) in build-fuzz/.
#   scripts/fuzz.sh                         the opt-in ctest entry (a 60 s run)
#   scripts/fuzz.sh -max_total_time=3600    the fuzzer itself, with libFuzzer's options
# The rest of the project's packages come from scripts/setup.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$(dirname "$0")/.."

PACKAGES=(clang libclang-rt-14-dev)
source "$here/lib/ensure-packages.sh"
ensure_packages "${PACKAGES[@]}"

BUILD_DIR=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMW_BUILD_FUZZ=ON -DMW_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --target fuzz_nrbf
if (($#)); then
  mkdir -p "$BUILD_DIR/fuzz/corpus"
  exec "$BUILD_DIR/bin/fuzz_nrbf" "$@" "$BUILD_DIR/fuzz/corpus" fuzz/corpus
fi
cd "$BUILD_DIR"
exec ctest --output-on-failure -L fuzz
