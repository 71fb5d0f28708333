#!/usr/bin/env bash
# Checks the formatting, then builds and runs the whole test suite twice:
# with warnings as errors (the ci preset, benchmarks included) and with the
# address and undefined-behaviour sanitizers (the sanitize preset). Arguments
# go to both ctest runs. Then every other script runs in a short form on the
# builds just made, so a script that stops working on a fresh clone fails
# here. Each step's time is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/check_format.sh
export QT_QPA_PLATFORM=offscreen

timed() {
  local what=$1 start=$SECONDS
  shift
  "$@"
  echo "test.sh: $what took $((SECONDS - start)) s"
}

for preset in ci sanitize; do
  cmake --preset "$preset" >/dev/null
  timed "the $preset build" cmake --build --preset "$preset"
  timed "the $preset tests" ctest --preset "$preset" --parallel "$(nproc)" "$@"
done

scripts_check() (
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  scripts/deps.sh # a second time: nothing left to install, and quiet
  # A screenshot run ends the picker as cancelled: exit code 1.
  XDG_CONFIG_HOME=$out scripts/run.sh --preset ci --offscreen --screenshot "$out/run.png" >/dev/null ||
    [ $? -eq 1 ]
  scripts/doc_pictures.sh --preset ci --out "$out" >/dev/null
  for picture in run.png picker.png palette-sheet.png; do
    [ -s "$out/$picture" ] || { echo "test.sh: no $picture was written" >&2; return 1; }
  done
  scripts/random_sessions.sh --preset sanitize --first-seed 500 --seeds 3
)
timed "the scripts" scripts_check
