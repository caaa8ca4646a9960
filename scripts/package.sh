#!/usr/bin/env bash
# Builds the release preset and packs it as build/package/marshguard_<version>_<arch>.deb.
# Install it with: sudo apt-get install ./build/package/marshguard_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
rm -f build/package/marshguard_*.deb
cpack --config build/release/CPackConfig.cmake -B build/package
ls build/package/marshguard_*.deb
