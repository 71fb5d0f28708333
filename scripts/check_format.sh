#!/usr/bin/env bash
# Fails when a tracked C++ source does not match .clang-format. Every source is
# checked, so the result does not depend on which commit a clone starts from.
# Tables that keep their own layout sit between "// clang-format off" and "on".
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
git ls-files -z -- 'plugin/*' 'hostapp/*' 'tools/*' 'tests/*' 'bench/*' |
  grep -zE '\.(c|cc|cpp|h|hpp)$' |
  xargs -0 "$format" --dry-run -Werror
