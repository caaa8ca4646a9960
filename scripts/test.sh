#!/usr/bin/env bash
# Sets up the machine, builds the game in the given preset (release by default) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
