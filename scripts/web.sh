#!/usr/bin/env bash
# Builds the game for browsers (WebAssembly) into build-web/: index.html, index.js,
# index.wasm and index.data (the art, the sounds as Ogg, the fonts cut down to our texts).
#   scripts/web.sh            build
#   scripts/web.sh --serve    build, then serve build-web/ on localhost and print the address
# The libraries are built once from Debian's source packages into the user's cache folder
# (see scripts/lib/web-libs.sh); the art and sounds come from the native build in build/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/.."

serve=0 port=${WEB_PORT:-8080}
for arg in "$@"; do
  case $arg in
    --serve) serve=1 ;;
    --port=*) port=${arg#--port=} ;;
    -h | --help) sed -n '2,8p' "$0"; exit 0 ;;
    *) echo "web.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

source "$here/lib/ensure-packages.sh"
source "$here/lib/web-packages.sh"
ensure_packages "${NATIVE_TOOL_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
# Debian's emcc runs its tools under the system Node, whose modules it finds here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

source "$here/lib/web-libs.sh"
prefix=$(web_libs_prefix)

# The art and sounds, from the native build's generators.
NATIVE=${NATIVE_BUILD_DIR:-build}
if [[ ! -f $NATIVE/CMakeCache.txt ]]; then
  cmake -S . -B "$NATIVE" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} >/dev/null
fi
cmake --build "$NATIVE" --target assets --parallel

# The data package: every picture, each sound as Ogg Vorbis (re-encoded only when its WAV
# changed), the fonts cut down to the characters of the game's texts.
OUT=build-web
DATA=$OUT/data
rm -rf "$DATA/CMakeFiles" "$DATA/cmake_install.cmake"
mkdir -p "$DATA"
(cd "$NATIVE/assets" && tar cf - --exclude=./sounds --exclude='./.*' --exclude=./CMakeFiles --exclude='*.cmake' \
  --exclude='*.png' .) | (cd "$DATA" && tar xf -)
# Pictures with a palette of at most 256 colours (pngquant), about a third of the bytes: flat
# vector art loses nothing visible (~49 dB). Redone only when the native picture is newer;
# one pngquant cannot keep to the quality is copied as it is.
quantise() {
  local src=$1 dst=$2
  mkdir -p "$(dirname "$dst")"
  pngquant --quality=75-95 --speed 3 --strip --force --output "$dst" "$src" 2>/dev/null || cp "$src" "$dst"
  touch "$dst"
}
export -f quantise
(cd "$NATIVE/assets" && find . -name '*.png' ! -path './CMakeFiles/*') | while read -r png; do
  [[ -f $DATA/$png && $DATA/$png -nt $NATIVE/assets/$png ]] || printf '%s\0%s\0' "$NATIVE/assets/$png" "$DATA/$png"
done | xargs -0 -r -n 2 -P "${WEB_JOBS:-4}" bash -c 'quantise "$0" "$1"'
(cd "$DATA" && find . -name '*.png') | while read -r png; do
  [[ -f $NATIVE/assets/$png ]] || rm -f "$DATA/$png"
done
mkdir -p "$DATA/sounds"
encoded=0
for wav in "$NATIVE"/assets/sounds/*.wav; do
  ogg="$DATA/sounds/$(basename "${wav%.wav}").ogg"
  if [[ ! -f $ogg || $wav -nt $ogg ]]; then
    # Quality 3 (about 110 kb/s stereo): synthesised tones and noise lose nothing audible.
    oggenc -Q -q 3 -o "$ogg" "$wav"
    encoded=$((encoded + 1))
  fi
done
for ogg in "$DATA"/sounds/*.ogg; do
  [[ -f $NATIVE/assets/sounds/$(basename "${ogg%.ogg}").wav ]] || rm -f "$ogg"
done
((encoded == 0)) || echo "Encoded $encoded sounds as Ogg"
fonts_stamp=$DATA/fonts/.sources
fonts_key=$( (cat tools/web/subset_fonts.py; find game engine \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z | xargs -0 cat) | sha1sum)
if [[ ! -f $fonts_stamp || $(cat "$fonts_stamp") != "$fonts_key" ]]; then
  /usr/bin/python3 tools/web/subset_fonts.py "$DATA/fonts" game engine
  echo "$fonts_key" >"$fonts_stamp"
fi

# The program.
BUILD=$OUT/cmake
# Libraries of other versions: their paths sit in CMake's cache, so configure afresh.
if [[ -f $BUILD/.libraries && $(cat "$BUILD/.libraries") != "$prefix" ]]; then
  rm -rf "$BUILD"
fi
mkdir -p "$BUILD"
echo "$prefix" >"$BUILD/.libraries"
# Optimised for size: the download is a phone's first wait, and the frames have time to spare.
emcmake cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-Os -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-Os" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DMW_WEB_DATA="$PWD/$DATA" -DMW_WEB_OUT="$PWD/$OUT" >/dev/null
# The data package is written at link time: a changed asset relinks.
find "$DATA" -type f -newer "$OUT/index.data" 2>/dev/null | grep -q . && rm -f "$OUT/index.html"
cmake --build "$BUILD" --parallel "${WEB_JOBS:-4}"

total=$(du -cb "$OUT"/index.{html,js,wasm,data} | tail -1 | cut -f1)
printf 'Built %s: %s (download %.1f MB)\n' "$OUT" "$(cd "$OUT" && ls index.*)" "$(echo "$total / 1000000" | bc -l)"

if ((serve)); then
  echo "Serving on http://localhost:$port/ (Ctrl+C stops)"
  exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$OUT"
fi
