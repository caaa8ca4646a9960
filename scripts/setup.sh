#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run. Safe to run again:
# it only asks apt-get for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpugixml-dev libcairo2-dev libvorbis-dev libmp3lame-dev
  libjpeg-dev libpng-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev
  # Mesa's GL without a window system, for the tests of what the graphics card keeps
  libegl-mesa0 libgl1-mesa-dri
  # the fuzz targets (clang's libFuzzer)
  clang libclang-rt-14-dev
  # the manual page, the Debian package (dpkg-shlibdeps needs file) and the checks of the
  # menu entry and the metainfo
  help2man dpkg-dev file appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
