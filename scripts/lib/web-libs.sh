# Sourced by scripts/web.sh: builds SDL2, SDL_image, SDL_ttf (FreeType, HarfBuzz), SDL_mixer and
# Box2D for Emscripten from Debian's source packages, once, into the user's cache folder. The
# folder's name carries the packages' versions and this recipe's hash, so a new version or a
# changed option builds afresh and an unchanged one is reused by every checkout.
# Emscripten's own ports would download these, and our machines reach no such server.

WEB_LIB_SOURCES=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer box2d freetype harfbuzz)

# Debian keeps the source entries off by default; apt-get source needs them.
enable_source_entries() {
  apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:' && return 0
  if [[ $(id -u) -ne 0 ]]; then
    echo "The Debian source entries are off. As root, add deb-src to the Types of"
    echo "/etc/apt/sources.list.d/debian.sources (or deb-src lines to sources.list), then apt-get update."
    exit 1
  fi
  if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    sed -i 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
  fi
  if [[ -f /etc/apt/sources.list ]]; then
    grep -q '^deb-src' /etc/apt/sources.list || sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >>/etc/apt/sources.list
  fi
  apt-get update -qq
}

# The newest version of a source package that the archive offers.
source_version() {
  apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1
}

# Prints the prefix the libraries are installed in, building them first when it is not there.
web_libs_prefix() {
  enable_source_entries
  local key="" p v
  for p in "${WEB_LIB_SOURCES[@]}"; do
    v=$(source_version "$p")
    [[ -n $v ]] || { echo "no source package $p in the archive" >&2; exit 1; }
    key+="$p=$v;"
  done
  key+="emcc=$(emcc --version | head -1);recipe=$(sha1sum "${BASH_SOURCE[0]}" | cut -c1-12)"
  local hash
  hash=$(echo "$key" | sha1sum | cut -c1-16)
  local root="${XDG_CACHE_HOME:-$HOME/.cache}/mini-worlds/web-libs"
  local prefix="$root/$hash"
  if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    return 0
  fi
  echo "Building the libraries for the web (once; logs in $prefix/logs)..." >&2
  rm -rf "$prefix"
  mkdir -p "$prefix/logs" "$prefix/src"
  echo "$key" >"$prefix/versions.txt"
  (
    cd "$prefix/src"
    for p in "${WEB_LIB_SOURCES[@]}"; do
      apt-get source -qq --download-only "$p=$(source_version "$p")" >"$prefix/logs/fetch-$p.log" 2>&1 ||
        { echo "apt-get source $p failed (see $prefix/logs/fetch-$p.log)" >&2; exit 1; }
    done
    for dsc in *.dsc; do dpkg-source -x --skip-patches "$dsc" >>"$prefix/logs/unpack.log" 2>&1 || exit 1; done
  ) || exit 1
  local jobs=${WEB_LIB_JOBS:-6}
  build_one() {  # name source-dir-glob cmake-options...
    local name=$1 glob=$2
    shift 2
    local src
    src=$(ls -d "$prefix"/src/$glob 2>/dev/null | head -1)
    [[ -d $src ]] || { echo "no source folder for $name" >&2; return 1; }
    local b="$prefix/build/$name"
    {
      emcmake cmake -S "$src" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_POLICY_DEFAULT_CMP0077=NEW "$@" &&
        ninja -C "$b" -j"$jobs" && ninja -C "$b" install
    } >"$prefix/logs/$name.log" 2>&1 || { echo "building $name failed (see $prefix/logs/$name.log)" >&2; return 1; }
    echo "  $name built" >&2
  }
  local sdl=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF)
  # SDL2 has by far the longest configure step; the font libraries and Box2D build beside it.
  (
    build_one sdl2 'libsdl2-2*' "${sdl[@]}" &&
      build_one sdl2-image 'libsdl2-image-*' -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF &&
      build_one sdl2-mixer 'libsdl2-mixer-*' -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF \
        -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF
  ) &
  local sdlJob=$!
  (
    build_one freetype 'freetype-*' -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
      -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &&
      build_one harfbuzz 'harfbuzz-*' -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF
  ) &
  local fontJob=$!
  build_one box2d 'box2d-*' -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF || exit 1
  wait $sdlJob || exit 1
  wait $fontJob || exit 1
  build_one sdl2-ttf 'libsdl2-ttf-*' -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF || exit 1
  rm -rf "$prefix/build" "$prefix/src"
  touch "$prefix/.complete"
  echo "$prefix"
}
