#!/usr/bin/env bash
# Start and quit, whole processes: for a window on a virtual display (Xvfb)
# with each renderer (ZEMRA_RENDERER=software, accelerated: OpenGL, without a
# GPU Mesa's llvmpipe) the time from starting the process to the main menu's
# first frame presented, and from the last frame (a script's `quit`, as a
# player closes the window) to the process's end; for a headless run of one
# frame with a screenshot the whole process's time and again from its last
# frame to its end. The game writes the moments of its frames to the file
# named by ZEMRA_TIMING_LOG (Engine::TimingLog, the monotonic clock); the
# start and the end are read here on the same clock. Medians of RUNS runs
# after two warm-ups, with a data folder of a player who played before; and
# the number of shared libraries each kind of run maps (LD_DEBUG=files).
#
#   bench/first_frame.sh [ZEMRA_BINARY] [RUNS]   (default build/bin/zemra, 20)
#
# Needs Xvfb (Debian: xvfb).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
zemra=${1:-$root/build/bin/zemra}
runs=${2:-20}
command -v Xvfb >/dev/null 2>&1 || { echo "first_frame: Xvfb is missing" >&2; exit 2; }

XVFB_SCREEN=1400x1000x24 . "$(dirname "$0")/xvfb.sh"

DISPLAY=":$display" python3 - "$zemra" "$runs" "$work" <<'PY'
import os, re, statistics, subprocess, sys, time
zemra, runs, work = sys.argv[1], int(sys.argv[2]), sys.argv[3]
log = os.path.join(work, "timing.log")
quit_script = os.path.join(work, "quit.txt")
with open(quit_script, "w") as out:
    out.write("quit\n")

def libraries(args, renderer):
    # Every shared object the dynamic loader loads in the run, those SDL and
    # OpenGL open included.
    out = os.path.join(work, "ld")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", LD_DEBUG="files", LD_DEBUG_OUTPUT=out)
    if renderer:
        env["ZEMRA_RENDERER"] = renderer
    subprocess.run([zemra] + args, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    names = set()
    for name in os.listdir(work):
        if name.startswith("ld."):
            with open(os.path.join(work, name)) as trace:
                names.update(re.findall(r"file=(\S+) +\[0\];  generating link map", trace.read()))
            os.remove(os.path.join(work, name))
    return len(names)

def run(args, renderer):
    if os.path.exists(log):
        os.remove(log)
    env = dict(os.environ, ZEMRA_TIMING_LOG=log, SDL_AUDIODRIVER="dummy")
    if renderer:
        env["ZEMRA_RENDERER"] = renderer
    start = time.monotonic_ns()
    subprocess.run([zemra] + args, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    end = time.monotonic_ns()
    marks = dict(line.split() for line in open(log))
    first, last = int(marks["first-frame"]), int(marks["last-frame"])
    return (first - start) / 1e6, (end - last) / 1e6, (end - start) / 1e6

def measure(name, args, renderer=None):
    for _ in range(2):
        run(args, renderer)
    results = [run(args, renderer) for _ in range(runs)]
    first, quit, whole = (statistics.median(r[i] for r in results) for i in range(3))
    print(f"{name:<34} {first:>10.1f} {quit:>10.2f} {whole:>9.1f} {libraries(args, renderer):>10}")

data = os.path.join(work, "data")
print(f"medians of {runs} runs, ms: start to first frame, last frame to exit, whole process; libraries mapped")
print(f"{'run':<34} {'1st frame':>10} {'quit':>10} {'whole':>9} {'libraries':>10}")
for renderer in ("software", "accelerated"):
    measure(f"window 720x1000, {renderer}", ["--window", "720x1000", "--data-dir", data, "--script", quit_script],
            renderer)
shot = os.path.join(work, "shot.png")
measure("headless frame + screenshot", ["--headless", "--screenshot", shot])
measure("headless frame, data folder", ["--headless", "--data-dir", data])
PY
