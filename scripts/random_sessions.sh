#!/usr/bin/env bash
# Long runs of seeded random user sessions against the real host: builds the
# host, the plug-in module and the session runner in a preset (default
# sanitize, where every pick also runs under the address and
# undefined-behaviour sanitizers) and runs sessions at low priority until the
# seeds or the minutes run out. Every failing session is printed whole, with
# its seed and scripts for replay.
#
#   scripts/random_sessions.sh [--preset NAME] [runner options]
#   e.g. scripts/random_sessions.sh --first-seed 1000 --minutes 45
#
# Runner options: see build/<preset>/bin/brindel_random_sessions --help.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=sanitize
if [ "${1:-}" = "--preset" ]; then
  preset=$2
  shift 2
fi
log=build/random-sessions-build.log
mkdir -p build
if ! { cmake --preset "$preset" &&
  nice -n 5 cmake --build --preset "$preset" --target brindel-host brindel_module brindel_random_sessions; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "random_sessions.sh: the build failed; the whole log is in $log" >&2
  exit 1
fi
export QT_QPA_PLATFORM=offscreen
# A sanitizer report fails the pick it happens in (the runner reads the host's
# error output); stack traces make it worth reading.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
exec nice -n 10 "build/$preset/bin/brindel_random_sessions" "$@"
