#!/usr/bin/env bash
# Builds what the picker needs (the host, the plug-in module and the sample
# books) in the release configuration and runs the stand-in host with the
# given arguments (default: pick a colour, starting from mid grey).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# Quiet when all is well; the build's own messages when it is not.
log=build/run-build.log
mkdir -p build
if ! { cmake --preset release && cmake --build --preset release --target brindel-host brindel_module brindel_sample_books; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "run.sh: the build failed; the whole log is in $log" >&2
  exit 1
fi
[ $# -gt 0 ] || set -- pick --rgb 128,128,128
exec build/release/bin/brindel-host "$@"
