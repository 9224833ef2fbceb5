# Debian packages of the web build and its test, shared by scripts/web.sh and web-test.sh.
# What the art and sound generators of the native build need:
NATIVE_TOOL_PACKAGES=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libbox2d-dev libstb-dev
  librsvg2-bin fonts-noto-core fonts-noto-cjk libgtest-dev libgmock-dev libbenchmark-dev)
# Emscripten (offline, from Debian), dpkg-source for the libraries' sources, the font
# subsetter, the Ogg encoder, the picture squeezer, bc for the figures.
WEB_PACKAGES=(emscripten dpkg-dev fonttools python3-fonttools vorbis-tools pngquant bc)
# The browser test: Debian's chromium, driven by playwright-core from npm. A machine with a
# Node of its own (with npm inside) keeps it; Debian's would conflict with it.
WEB_TEST_PACKAGES=(chromium curl)
command -v npm >/dev/null 2>&1 || WEB_TEST_PACKAGES+=(nodejs npm)
