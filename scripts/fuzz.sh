#!/usr/bin/env bash
# Fuzzes the saved-file decoder with libFuzzer (clang, AddressSanitizer, UBSan) in build-fuzz/.
#   scripts/fuzz.sh                         the opt-in ctest entry (a 60 s run)
#   scripts/fuzz.sh -max_total_time=3600    the fuzzer itself, with libFuzzer's options
# The rest of the project's packages come from scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(clang libclang-rt-14-dev)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Run this once, then try again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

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
