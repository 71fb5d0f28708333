#!/usr/bin/env bash
# Builds the release configuration and runs the stand-in host with the given
# arguments (default: pick a colour, starting from mid grey).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
[ $# -gt 0 ] || set -- pick --rgb 128,128,128
exec build/release/bin/brindel-host "$@"
