#!/usr/bin/env bash
# The cost of starting the game: the median whole-process time of
# `zemra --version` over RUNS runs (after two warm-ups), and the number of
# shared libraries a headless one-frame run maps (every object the dynamic
# loader loads, those SDL opens while it runs included).
# Usage: bench/startup.sh [ZEMRA_BINARY] [RUNS]   (default build/bin/zemra, 20)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
zemra=${1:-$root/build/bin/zemra}
runs=${2:-20}

python3 - "$zemra" "$runs" <<'EOF'
import statistics, subprocess, sys, time
zemra, runs = sys.argv[1], int(sys.argv[2])
times = []
for i in range(runs + 2):
    start = time.perf_counter()
    subprocess.run([zemra, "--version"], stdout=subprocess.DEVNULL, check=True)
    if i >= 2:
        times.append((time.perf_counter() - start) * 1000)
print(f"--version: median {statistics.median(times):.2f} ms, "
      f"min {min(times):.2f} ms, max {max(times):.2f} ms over {runs} runs")
EOF

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LD_DEBUG=files LD_DEBUG_OUTPUT="$data/ld" \
  "$zemra" --headless --window 640x480 --data-dir "$data/home" >/dev/null 2>&1
count=$(cat "$data"/ld.* | grep -o 'file=[^ ]*  *\[0\];  generating link map' | sort -u | wc -l)
echo "headless one-frame run: $count shared libraries mapped"
