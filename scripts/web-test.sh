#!/usr/bin/env bash
# Builds the web version (scripts/web.sh) and plays it in Debian's chromium, headless, in a
# phone's landscape viewport with touch (tests/web/browser_test.js): menu, introduction, hub,
# the first story world steered by an emulated tilt, the progress kept over a reload.
# Pictures and figures go to build-web/test/. VERBOSE=1 prints the page's log too.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/.."

source "$here/lib/ensure-packages.sh"
source "$here/lib/web-packages.sh"
ensure_packages "${WEB_TEST_PACKAGES[@]}"

start=$(date +%s)
"$here/web.sh"
echo "web build: $(($(date +%s) - start)) s"

# playwright-core drives the system's chromium (it downloads no browser of its own); kept in
# the user's cache folder, one folder per version.
PLAYWRIGHT_VERSION=1.66.1
node_dir="${XDG_CACHE_HOME:-$HOME/.cache}/mini-worlds/web-test-node/playwright-core-$PLAYWRIGHT_VERSION"
if [[ ! -f $node_dir/node_modules/playwright-core/package.json ]]; then
  mkdir -p "$node_dir"
  echo '{"private": true}' >"$node_dir/package.json"
  (cd "$node_dir" && npm install --no-audit --no-fund --silent "playwright-core@$PLAYWRIGHT_VERSION")
fi
# The binary itself: the chromium on PATH is a shell wrapper.
chromium_bin=/usr/lib/chromium/chromium
[[ -x $chromium_bin ]] || chromium_bin=$(command -v chromium)

# A free port on the loopback, then the server; stopped however the test ends.
port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web >build-web/server.log 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  curl -sf -o /dev/null "http://127.0.0.1:$port/index.html" 2>/dev/null && break
  sleep 0.1
done

PLAYWRIGHT="$node_dir/node_modules/playwright-core" CHROMIUM="$chromium_bin" URL="http://127.0.0.1:$port/" \
  OUT="$PWD/build-web/test" node tests/web/browser_test.js
