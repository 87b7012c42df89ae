#!/usr/bin/env bash
# Resident memory over many scene changes: plays a script in a window on a
# virtual display (Xvfb) that goes from the main menu to a level list and
# back (Play, New puzzle, 4x4, Escape: two scene changes a round), and reads
# the process's VmRSS (/proc/PID/status) after WARMUP scene changes and again
# after CHANGES more; per renderer (ZEMRA_RENDERER=software, accelerated:
# OpenGL, on a machine without a GPU Mesa's llvmpipe) the median over RUNS
# runs of both readings and of their difference.
#
#   bench/scene_memory.sh [ZEMRA_BINARY] [RUNS] [CHANGES] [WARMUP]
#
# Defaults: build/bin/zemra, 3 runs, 500 changes, 100 warm-up changes. The
# script keeps the frame pace (60 a second), so a run of 500 changes takes
# about a minute. Needs Xvfb (Debian: xvfb).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
zemra=${1:-$root/build/bin/zemra}
runs=${2:-3}
changes=${3:-500}
warmup=${4:-100}
command -v Xvfb >/dev/null 2>&1 || { echo "scene_memory: Xvfb is missing" >&2; exit 2; }

XVFB_SCREEN=1400x1000x24 . "$(dirname "$0")/xvfb.sh"

DISPLAY=":$display" python3 - "$zemra" "$runs" "$changes" "$warmup" "$work" <<'PY'
import os, statistics, subprocess, sys, time
zemra, runs, changes, warmup, work = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
round_lines = "tap-text Play\nwait 2\ntap-text New puzzle\nwait 2\ntap-text 4x4\nwait 2\nkey Escape\nwait 2\n"

def script(marks):
    # The tree files mark the moments to read the memory; the waits after
    # them leave the reader the time.
    lines = ["wait 2"]
    lines.append(round_lines * (warmup // 2))
    lines.append(f"tree {marks}/warm.json\nwait 30")
    lines.append(round_lines * (changes // 2))
    lines.append(f"tree {marks}/end.json\nwait 30\nquit")
    return "\n".join(lines) + "\n"

def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0

def run(renderer, index):
    marks = os.path.join(work, f"{renderer}-{index}")
    os.makedirs(marks)
    path = os.path.join(marks, "script.txt")
    with open(path, "w") as out:
        out.write(script(marks))
    env = dict(os.environ, ZEMRA_RENDERER=renderer, SDL_AUDIODRIVER="dummy")
    game = subprocess.Popen([zemra, "--window", "720x1000", "--data-dir", os.path.join(marks, "data"),
                             "--script", path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    readings = {}
    while game.poll() is None:
        for mark in ("warm", "end"):
            if mark not in readings and os.path.exists(os.path.join(marks, mark + ".json")):
                readings[mark] = rss_kib(game.pid)
        time.sleep(0.005)
    if game.returncode != 0 or len(readings) != 2:
        sys.exit(f"scene_memory: the run failed ({game.returncode}): {game.stderr.read().decode().strip()}")
    return readings["warm"], readings["end"]

print(f"{changes} scene changes after {warmup}, medians of {runs} runs (KiB of VmRSS)")
print(f"{'renderer':<12} {'after warm-up':>14} {'at the end':>11} {'growth':>8}")
for renderer in ("software", "accelerated"):
    results = [run(renderer, i) for i in range(runs)]
    warm = statistics.median(r[0] for r in results)
    end = statistics.median(r[1] for r in results)
    growth = statistics.median(r[1] - r[0] for r in results)
    print(f"{renderer:<12} {warm:>14.0f} {end:>11.0f} {growth:>8.0f}")
PY
