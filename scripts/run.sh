#!/usr/bin/env bash
# Builds what the picker needs (the host, the plug-in module and the sample
# books) and runs the stand-in host with the given arguments.
#
#   scripts/run.sh [--preset NAME] [COMMAND] [OPTIONS]
#
# With no arguments it picks a colour starting from mid grey; when the first
# argument is an option, the command is pick (scripts/run.sh --offscreen
# --screenshot picker.png). The preset defaults to release.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=release
if [ "${1:-}" = "--preset" ]; then
  [ $# -ge 2 ] || { echo "run.sh: --preset needs a name" >&2; exit 2; }
  preset=$2
  shift 2
fi
if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
  cat <<'USAGE'
Usage: scripts/run.sh [--preset NAME] [COMMAND] [OPTIONS]
       scripts/run.sh [--preset NAME] [OPTIONS]      (the command is pick)
Builds the host, the plug-in module and the sample books (preset release by
default) and runs brindel-host. Without arguments: pick --rgb 128,128,128.
Examples:
  scripts/run.sh
  scripts/run.sh --rgb 255,128,0 --json
  scripts/run.sh --offscreen --screenshot picker.png
  scripts/run.sh about

The host's own help follows.

USAGE
fi
scripts/deps.sh
# Quiet when all is well; the build's own messages when it is not.
log=build/run-build.log
mkdir -p build
if ! { cmake --preset "$preset" && cmake --build --preset "$preset" --target brindel-host brindel_module brindel_sample_books; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "run.sh: the build failed; the whole log is in $log" >&2
  exit 1
fi
case "${1:-}" in
  "") set -- pick --rgb 128,128,128 ;;
  -h | --help) ;;
  -*) set -- pick "$@" ;;
esac
exec "build/$preset/bin/brindel-host" "$@"
