#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang, libFuzzer, ASan + UBSan, build/fuzz/) and runs each
# over its committed seed corpus for a fixed number of runs; any crash, leak, undefined
# behaviour or broken invariant fails the script. FUZZ_RUNS sets the runs per target (default
# 20000); FUZZ_TIME=SECONDS runs each target for that long instead (a long run). An input that
# fails is kept as build/fuzz/crash-TARGET-*; replay it with build/fuzz/fuzz/fuzz_TARGET FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

limit=(-runs="${FUZZ_RUNS:-20000}")
[ -n "${FUZZ_TIME:-}" ] && limit=(-max_total_time="$FUZZ_TIME")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

total=0
for target in save plist dictionary levelscript script options; do
  mkdir -p "$work/$target"
  # New inputs go to the scratch directory; the committed seeds are only read. The readers'
  # own log lines are dropped (close_fd_mask=2); sanitizer reports still come through.
  if ! "build/fuzz/fuzz/fuzz_$target" "${limit[@]}" -close_fd_mask=2 -print_final_stats=1 \
       -artifact_prefix="build/fuzz/crash-$target-" \
       "$work/$target" "fuzz/corpus/$target" >"$work/$target.log" 2>&1; then
    tail -n 60 "$work/$target.log"
    echo "fuzz_$target failed" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
  total=$((total + runs))
  echo "fuzz_$target: $runs runs, clean"
done
echo "fuzzing: $total runs in all, clean"
