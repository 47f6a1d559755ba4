#!/usr/bin/env bash
# Installs the Debian packages that Tonalux needs to build, test and run.
# Installs only what is missing; uses sudo only when not root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev libfftw3-dev
  qt6-base-dev qt6-base-private-dev libsdl2-dev libturbojpeg0-dev libpng-dev zlib1g-dev libdeflate-dev libsndfile1-dev
  fonts-dejavu-core xvfb xauth
  sox time imagemagick python3
  dpkg-dev scdoc librsvg2-bin desktop-file-utils appstream lintian man-db bash-completion parallel rsync
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
