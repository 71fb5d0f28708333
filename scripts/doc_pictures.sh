#!/usr/bin/env bash
# Makes the README's two pictures from a release build: the picker window
# (docs/picker.png) and a palette swatch sheet (docs/palette-sheet.png).
# Run it again after a change that shows in either picture.
set -euo pipefail
cd "$(dirname "$0")/.."
log=build/doc-pictures-build.log
mkdir -p build docs
if ! { cmake --preset release && cmake --build --preset release --target brindel-host brindel; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "doc_pictures.sh: the build failed; the whole log is in $log" >&2
  exit 1
fi
bin=build/release/bin
# A settings folder of its own, so the picture shows the picker's defaults.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
XDG_CONFIG_HOME=$settings "$bin/brindel-host" pick --offscreen --rgb 160,82,45 --screenshot docs/picker.png
"$bin/brindel" palette --base '#A0522D' --contrast 20 --depth 0 --columns 7 \
  --name 'Range 20 from sienna (#A0522D), depth 0' -o docs/palette-sheet.png
echo "wrote docs/picker.png and docs/palette-sheet.png"
