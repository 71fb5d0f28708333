#!/usr/bin/env bash
# Builds the release configuration and runs the stand-in host with the given
# arguments (default: pick a colour, starting from mid grey).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh"
cmake --preset release -S "$here" >/dev/null
cmake --build --preset release >/dev/null
[ $# -gt 0 ] || set -- pick --rgb 128,128,128
exec "$here/build/release/bin/brindel-host" "$@"
