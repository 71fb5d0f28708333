#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12, only when missing.
# ccache is there so a second build of the same sources costs little; the
# build uses it when present and never requires it.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev liblcms2-dev libgs-common
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-xserver-utils clang-14 clang-format-14 libclang-rt-14-dev
          python3 fonts-dejavu-core fonts-dejavu-extra ccache)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}" >&2
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
