#!/bin/sh
# Wake-ups of a still window: starts zemra windowed on a virtual display
# (Xvfb, SDL's software renderer) on a screen, waits for it to settle and
# counts over a span the main thread's context switches (voluntary and not,
# from /proc/PID/task/PID/status), those of the process's other threads, and
# the process's CPU time; prints per screen and sound setting the median of
# the runs, per second and as a share of one core.
#
#   bench/idle_wakeups.sh [ZEMRA_BINARY] [RUNS] [SECONDS]
#
# Defaults: build/bin/zemra, 3 runs, 10 s. Needs Xvfb (Debian: xvfb). Sound
# on uses SDL's dummy audio driver; its device thread counts among the others.
set -eu

binary=${1:-build/bin/zemra}
runs=${2:-3}
span=${3:-10}
settle=${IDLE_SETTLE_SECONDS:-3}

command -v Xvfb >/dev/null 2>&1 || { echo "idle_wakeups: Xvfb is missing" >&2; exit 2; }
[ -x "$binary" ] || { echo "idle_wakeups: no game binary at $binary" >&2; exit 2; }

. "$(dirname "$0")/xvfb.sh"

ticks=$(getconf CLK_TCK)
switches() {
    awk '/ctxt_switches/ { n += $2 } END { print n + 0 }' "/proc/$1/task/$2/status"
}
otherSwitches() {
    n=0
    for task in /proc/$1/task/*; do
        t=${task##*/}
        [ "$t" = "$1" ] && continue
        n=$((n + $(switches "$1" "$t" 2>/dev/null || echo 0)))
    done
    echo "$n"
}
cpuTicks() {
    sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}
median() {
    tr ' ' '\n' | sed '/^$/d' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# A screen: its name, the game's options and the script that reaches it.
measure() {
    name=$1 options=$2 script=$3 audio=$4
    printf '%s' "$script" >"$work/script.txt"
    mains="" others="" cpus=""
    i=1
    while [ "$i" -le "$runs" ]; do
        rm -rf "$work/data" && mkdir -p "$work/data"
        # shellcheck disable=SC2086
        DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=$audio \
            "$binary" $options --data-dir "$work/data" --script "$work/script.txt" >"$work/log" 2>&1 &
        gamePid=$!
        sleep "$settle"
        kill -0 "$gamePid" 2>/dev/null || { echo "idle_wakeups: the game ended:" >&2; cat "$work/log" >&2; exit 1; }
        m0=$(switches "$gamePid" "$gamePid"); o0=$(otherSwitches "$gamePid"); c0=$(cpuTicks "$gamePid")
        sleep "$span"
        m1=$(switches "$gamePid" "$gamePid"); o1=$(otherSwitches "$gamePid"); c1=$(cpuTicks "$gamePid")
        kill "$gamePid" 2>/dev/null || true
        wait "$gamePid" 2>/dev/null || true
        gamePid=""
        mains="$mains $(awk -v a="$m0" -v b="$m1" -v s="$span" 'BEGIN { printf "%.1f", (b - a) / s }')"
        others="$others $(awk -v a="$o0" -v b="$o1" -v s="$span" 'BEGIN { printf "%.1f", (b - a) / s }')"
        cpus="$cpus $(awk -v a="$c0" -v b="$c1" -v t="$ticks" -v s="$span" 'BEGIN { printf "%.2f", 100 * (b - a) / t / s }')"
        i=$((i + 1))
    done
    printf '| %-22s | %-9s | %8s | %8s | %6s |\n' "$name" "$( [ "$audio" = none ] && echo off || echo on )" \
        "$(echo "$mains" | median)" "$(echo "$others" | median)" "$(echo "$cpus" | median)"
}

echo "| screen                 | sound     | main/s   | others/s | CPU %  |"
echo "|------------------------|-----------|----------|----------|--------|"
for audio in none dummy; do
    measure "menu" "" "wait 1
" "$audio"
    measure "information" "" "wait 2
tap-text Information
" "$audio"
    measure "start panel" "" "wait 2
tap-text Play
" "$audio"
    measure "level list" "" "wait 2
tap-text Play
wait 40
tap-text New puzzle
wait 40
tap-text 6x6
" "$audio"
    measure "game (clock running)" "--size 6 --seed 1" "wait 1
" "$audio"
done
