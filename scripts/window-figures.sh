#!/usr/bin/env bash
# Takes the window figures of the desktop program: launch to the title page, peak resident
# memory on the title page and in a level-42 battle, and the step / batches of that battle's
# frames, in a real window under a virtual X server with Mesa's GL. Each figure is run
# several times (the machine may be shared); the min and the median are printed.
#   bash scripts/window-figures.sh [RUNS] [BATTLE_RUNS]     (defaults 5 and 3)
# MG_PROGRAM=path/to/marshguard measures another build (an older one, to compare) as it is.
# Installs the virtual X server and Mesa's GL only when missing. The audio runs on SDL's dummy
# device, so the sounds are opened and decoded as on a machine with a sound card.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-5}
BATTLE_RUNS=${2:-3}

if ! command -v Xvfb >/dev/null || ! ls /usr/lib/*/dri/swrast_dri.so >/dev/null 2>&1; then
    apt-get update -qq && apt-get install -y -qq xvfb libgl1-mesa-dri >/dev/null
fi
PROGRAM=${MG_PROGRAM:-}
if [ -z "$PROGRAM" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j 6 --target marshguard >/dev/null
    PROGRAM=$PWD/build/release/marshguard
fi

WORK=$(mktemp -d)
DISPLAY_NUMBER=$((100 + RANDOM % 400))
Xvfb :$DISPLAY_NUMBER -screen 0 1280x800x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT
sleep 1
export DISPLAY=:$DISPLAY_NUMBER SDL_AUDIODRIVER=dummy

# One run in the window; extra arguments go to the program. Stops it (SIGTERM) once the stats
# file shows "$1", after $2 more seconds. The program writes its peak memory as it ends; the
# resident high-water mark is also read from /proc while it runs (for builds that do not).
run() {
    local until=$1 linger=$2 stats=$3
    shift 3
    rm -rf "$WORK/data" "$WORK/config"
    XDG_CONFIG_HOME=$WORK/config "$PROGRAM" --data-dir "$WORK/data" --seed 1 --frame-stats "$stats" "$@" \
        >"$stats.out" 2>&1 &
    local pid=$! left=-1
    for _ in $(seq 1 1800); do
        awk '/^VmHWM/ {print $2}' /proc/$pid/status >"$stats.hwm.new" 2>/dev/null && [ -s "$stats.hwm.new" ] &&
            mv "$stats.hwm.new" "$stats.hwm"
        kill -0 $pid 2>/dev/null || break
        if [ $left -lt 0 ] && grep -q "$until" "$stats" 2>/dev/null; then left=$((${linger%.*} * 10)); fi
        if [ $left -eq 0 ]; then break; fi
        [ $left -gt 0 ] && left=$((left - 1))
        sleep 0.1
    done
    kill -TERM $pid 2>/dev/null || true
    wait $pid || true
}

# min and median of numbers on standard input
minmed() { sort -n | awk '{v[NR]=$1} END {if (NR) printf "min %s  median %s  (%d runs)", v[1], v[int((NR+1)/2)], NR}'; }
# The milestone's time; "X on screen" falls back to "X shown" of builds without the former.
milestone() {
    awk -F'\t' -v n="$2" -v m="${2% on screen} shown" '$1=="milestone" && $4==n {print $2; f=1; exit}
        $1=="milestone" && $4==m && !g {g=$2} END {if (!f && g) print g}' "$1"
}
peak_mb() {
    local kb
    kb=$(awk -F'\t' '$1=="peak" {print $2}' "$1")
    [ -n "$kb" ] || kb=$(cat "$1.hwm" 2>/dev/null)
    [ -n "$kb" ] && awk -v k="$kb" 'BEGIN {printf "%.1f\n", k/1024}'
}

for i in $(seq 1 "$RUNS"); do run "title page shown" 1 "$WORK/title$i.txt"; done
echo "renderer: $(grep -o 'display open ([a-z0-9_]*)' "$WORK/title1.txt" | head -1) $(grep -o 'renderer: .*' "$WORK/title1.txt.out" | head -1)"
echo "launch to the title page on screen, ms: $(for i in $(seq 1 "$RUNS"); do milestone "$WORK/title$i.txt" "title page on screen"; done | minmed)"
echo "  of which before the loading scene, ms: $(for i in $(seq 1 "$RUNS"); do milestone "$WORK/title$i.txt" "loading start"; done | minmed)"
echo "  beyond the bar's 2.0 s, ms: $(for i in $(seq 1 "$RUNS"); do milestone "$WORK/title$i.txt" "title page on screen"; done | awk '{print $1-2000}' | minmed)"
echo "peak memory on the title page, MB: $(for i in $(seq 1 "$RUNS"); do peak_mb "$WORK/title$i.txt"; done | minmed)"

# The bot plays level 42 at the real pace until the battle ends (at most three minutes).
for i in $(seq 1 "$BATTLE_RUNS"); do run "no such line: until the bot ends" 0 "$WORK/battle$i.txt" --level 42 --autoplay; done
echo "peak memory in a level-42 battle, MB: $(for i in $(seq 1 "$BATTLE_RUNS"); do peak_mb "$WORK/battle$i.txt"; done | minmed)"
# Column $1 of the battle's frames (after "battle on screen"), sorted.
battle_column() {
    awk -F'\t' -v c="$2" '$1=="milestone" && ($4=="battle on screen" || $4=="battle shown") {on=1; next}
        on && $1=="frame" {if (c=="total") print $3+$4+$5+$6; else print $c}' "$1" | sort -n
}
pick() { awk -v q="$1" '{v[NR]=$1} END {i=int(NR*q)+1; if (i>NR) i=NR; print v[i]}'; }
for i in $(seq 1 "$BATTLE_RUNS"); do
    f=$WORK/battle$i.txt
    echo "battle $i: $(battle_column "$f" 3 | wc -l) frames; step median $(battle_column "$f" 3 | pick 0.5) us," \
        "p99 $(battle_column "$f" 3 | pick 0.99) us; whole frame median $(battle_column "$f" total | pick 0.5) us," \
        "p99 $(battle_column "$f" total | pick 0.99) us; batches median $(battle_column "$f" 7 | pick 0.5)," \
        "max $(battle_column "$f" 7 | pick 1)"
done
grep -h "^autoplay" "$WORK"/battle*.txt.out || true
