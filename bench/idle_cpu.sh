#!/bin/sh
# Idle CPU of the game's window: starts zemra in a game (the clock running)
# on a virtual display (Xvfb) with SDL's software renderer, waits for the
# start, samples the process's user and system time over a span and prints
# the share of one core, per run and the median of the runs.
#
#   bench/idle_cpu.sh [ZEMRA_BINARY] [RUNS] [SECONDS]
#
# Defaults: build/bin/zemra, 5 runs, 10 s. Needs Xvfb (Debian: xvfb).
# IDLE_WINDOW=WxH sets the window's size (the game's default otherwise);
# IDLE_AUDIO=none turns the sound off (SDL's dummy audio driver otherwise).
set -eu

binary=${1:-build/bin/zemra}
runs=${2:-5}
span=${3:-10}
settle=${IDLE_SETTLE_SECONDS:-3}
audio=${IDLE_AUDIO:-dummy}
windowOption=${IDLE_WINDOW:+--window $IDLE_WINDOW}

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "idle_cpu: Xvfb is missing (apt-get install xvfb)" >&2
    exit 2
fi
if [ ! -x "$binary" ]; then
    echo "idle_cpu: no game binary at $binary" >&2
    exit 2
fi

. "$(dirname "$0")/xvfb.sh"

ticks=$(getconf CLK_TCK)
# utime + stime of a process, in clock ticks (fields 14 and 15 of its stat,
# counted after the command name, which may hold spaces).
cpuTicks() {
    sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

results=""
i=1
while [ "$i" -le "$runs" ]; do
    rm -rf "$work/data"
    mkdir -p "$work/data"
    # shellcheck disable=SC2086
    DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=$audio \
        "$binary" --size 6 --seed 1 $windowOption --data-dir "$work/data" >"$work/log" 2>&1 &
    gamePid=$!
    sleep "$settle"
    if ! kill -0 "$gamePid" 2>/dev/null; then
        echo "idle_cpu: the game ended at start-up:" >&2
        cat "$work/log" >&2
        exit 1
    fi
    before=$(cpuTicks "$gamePid")
    sleep "$span"
    after=$(cpuTicks "$gamePid")
    kill "$gamePid" 2>/dev/null || true
    wait "$gamePid" 2>/dev/null || true
    gamePid=""
    share=$(awk -v a="$before" -v b="$after" -v t="$ticks" -v s="$span" 'BEGIN { printf "%.2f", 100 * (b - a) / t / s }')
    echo "run $i: $share% of one core"
    results="$results $share"
    i=$((i + 1))
done

median=$(echo "$results" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
echo "median: $median% of one core over ${span} s ($runs runs)"
