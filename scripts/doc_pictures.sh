#!/usr/bin/env bash
# Makes the README's two pictures: the picker window (picker.png) and a
# palette swatch sheet (palette-sheet.png), into docs/ by default. Run it
# again after a change that shows in either picture.
#
#   scripts/doc_pictures.sh [--preset NAME] [--out FOLDER]
#
# The preset defaults to release; CI runs it on its own build into a
# temporary folder, so the script is known to work without touching docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=release
out=docs
while [ $# -gt 0 ]; do
  case "$1" in
    --preset | --out)
      [ $# -ge 2 ] || { echo "doc_pictures.sh: $1 needs a value" >&2; exit 2; }
      if [ "$1" = --preset ]; then preset=$2; else out=$2; fi
      shift 2 ;;
    -h | --help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "doc_pictures.sh: unknown option \"$1\" (try --help)" >&2; exit 2 ;;
  esac
done
log=build/doc-pictures-build.log
mkdir -p build "$out"
if ! { cmake --preset "$preset" && cmake --build --preset "$preset" --target brindel-host brindel_module brindel; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "doc_pictures.sh: the build failed; the whole log is in $log" >&2
  exit 1
fi
bin=build/$preset/bin
# A settings folder of its own, so the picture shows the picker's defaults.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
# A screenshot run ends the picker as cancelled: exit code 1.
XDG_CONFIG_HOME=$settings "$bin/brindel-host" pick --offscreen --rgb 160,82,45 --screenshot "$out/picker.png" ||
  [ $? -eq 1 ]
"$bin/brindel" palette --base '#A0522D' --contrast 20 --depth 0 --columns 7 \
  --name 'Range 20 from sienna (#A0522D), depth 0' -o "$out/palette-sheet.png"
echo "wrote $out/picker.png and $out/palette-sheet.png"
