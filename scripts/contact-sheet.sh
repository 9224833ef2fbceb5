#!/usr/bin/env bash
# Rasterises the vector art under assets/ and lays it out on one labelled PNG sheet.
#
#   scripts/contact-sheet.sh [SUBFOLDER] [OUTPUT.png]
#
# SUBFOLDER limits the sheet to assets/SUBFOLDER (default: all of assets/).
# OUTPUT defaults to /tmp/mw-contact-sheet.png. Environment:
#   TILE=220   largest thumbnail side in px (bigger sprites are shrunk, smaller kept)
#   COLS=8     thumbnails per row
#   BG=#9AA3B5 sheet colour (mid grey-blue, so white tintable sprites stay visible)
# Needs rsvg-convert (Debian: librsvg2-bin) and montage (Debian: imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."

sub=${1:-}
out=${2:-/tmp/mw-contact-sheet.png}
tile=${TILE:-220}
cols=${COLS:-8}
bg=${BG:-#9AA3B5}

for tool in rsvg-convert montage; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    case $tool in
      rsvg-convert) pkg=librsvg2-bin ;;
      montage) pkg=imagemagick ;;
    esac
    echo "contact-sheet: '$tool' is missing. Install it with:" >&2
    echo "  sudo apt-get install -y $pkg" >&2
    exit 1
  fi
done

root=assets${sub:+/$sub}
[[ -d $root ]] || { echo "contact-sheet: no folder $root" >&2; exit 1; }

work=$(mktemp -d /tmp/mw-sheet.XXXXXX)
trap 'rm -rf "$work"' EXIT

mapfile -t svgs < <(find "$root" -name '*.svg' | LC_ALL=C sort)
((${#svgs[@]})) || { echo "contact-sheet: no SVG under $root" >&2; exit 1; }

args=()
failed=0
for svg in "${svgs[@]}"; do
  rel=${svg#assets/}
  rel=${rel%.svg}
  png=$work/$(printf '%04d' ${#args[@]}).png
  # the size the build will produce: the root element's width and height
  root_tag=$(tr '\n' ' ' <"$svg" | grep -o '<svg[^>]*>' | head -1)
  w=$(sed -n 's/.* width="\([0-9.]*\)".*/\1/p' <<<"$root_tag")
  h=$(sed -n 's/.* height="\([0-9.]*\)".*/\1/p' <<<"$root_tag")
  fit=()
  if [[ -n $w && -n $h ]] && (( ${w%.*} > tile || ${h%.*} > tile )); then
    fit=(-a -w "$tile" -h "$tile")   # big sprites are drawn small, which is much faster
  fi
  if [[ -z $w || -z $h ]]; then
    echo "contact-sheet: $svg has no width/height in px" >&2
    failed=1
  fi
  if ! rsvg-convert "${fit[@]}" -o "$png" "$svg" 2>"$work/err"; then
    echo "contact-sheet: cannot rasterise $svg: $(cat "$work/err")" >&2
    failed=1
    continue
  fi
  args+=(-label "$rel  ${w:-?}x${h:-?}" "$png")
done

font=()
if fc-list 2>/dev/null | grep -q DejaVuSans.ttf; then
  font=(-font "$(fc-list | grep -m1 'DejaVuSans.ttf' | cut -d: -f1)")
fi

montage "${font[@]}" -pointsize 11 -background "$bg" -fill '#1E1828' \
  -geometry "${tile}x${tile}>+6+6" -tile "${cols}x" "${args[@]}" "$out"
echo "contact-sheet: ${#svgs[@]} sprites -> $out"
exit $failed
