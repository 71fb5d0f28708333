#!/usr/bin/env bash
# Checks the formatting, then builds and runs the whole test suite twice:
# with warnings as errors (the ci preset, benchmarks included) and with the
# address and undefined-behaviour sanitizers (the sanitize preset). Arguments
# go to both ctest runs. Each step's time is printed.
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
