#!/usr/bin/env bash
# Prints what a resources directory lacks, checked against the game's asset name list
# (assets/asset-names.txt): frames in no sheet or in two, files, sounds, particle keys and
# texts that are missing or wrong, one name a line under each check. Exits 0 when nothing is.
#
# usage: tools/check-assets.sh [RESOURCES_DIR] [BUILD_DIR]
#   BUILD_DIR defaults to build/release, RESOURCES_DIR to BUILD_DIR/Resources. The build must
#   have made the asset test binary (cmake --build --preset release).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${2:-$root/build/release}"
resources="${1:-$build/Resources}"
binary="$build/tests/asset_tests"

if [ ! -x "$binary" ]; then
  echo "check-assets: $binary not found; build first" >&2
  exit 2
fi
if [ ! -d "$resources" ]; then
  echo "check-assets: no directory $resources" >&2
  exit 2
fi

output="$(MG_ASSET_RESOURCES="$(cd "$resources" && pwd)" "$binary" --gtest_filter='Resource*' --gtest_brief=1 2>&1)"
status=$?
# Keep the test's own messages; drop the test framework's bookkeeping lines.
grep -v -e '^\[' -e '^Value of:' -e '^  Actual:' -e '^Expected:' -e '^$' <<<"$output" | sed 's/^.*Failure$/--/'
if [ $status -eq 0 ]; then
  echo "check-assets: $resources has everything the game asks for"
fi
exit $status
