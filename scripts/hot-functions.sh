#!/usr/bin/env bash
# Writes cmake/hot-functions.txt: the functions that the heaviest battle frame's step runs,
# hottest first, which the release build links side by side (see cmake/HotCode.cmake). Run it
# when the step's code has changed much: a stale list does no harm, it only leaves the new
# functions where they fall. Needs valgrind; takes a few minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v valgrind >/dev/null; then
    echo "hot-functions.sh: valgrind is missing (sudo apt-get install valgrind)" >&2
    exit 1
fi
cmake --preset release >/dev/null
cmake --build --preset release --target frame_bench
profile=$(mktemp)
trap 'rm -f "$profile"' EXIT
# Only the timed steps are counted; names stay mangled, as the sections are named.
(cd build/release && MG_BENCH_FRAMES=40 valgrind --tool=callgrind --demangle=no \
    --toggle-collect='*timedStep*' --callgrind-out-file="$profile" \
    bench/frame_bench --benchmark_filter=BM_RealFrameStepLevel42 >/dev/null 2>&1)
list=cmake/hot-functions.txt
{
    echo "# The functions the step of the heaviest battle frame runs, hottest first: one section"
    echo "# name a line for the gold linker. Written by scripts/hot-functions.sh; do not edit."
    callgrind_annotate --threshold=100 --show=Ir "$profile" |
        sed -nE 's/^ *[0-9,]+ \([ 0-9.]+%\) +.*:([^: ]+) \[[^]]*frame_bench\]$/.text.\1/p'
} >"$list.new"
mv "$list.new" "$list"
echo "$(grep -c '^\.text\.' "$list") functions in $list"
