#!/usr/bin/env bash
# Figures of the browser edition (build-web/site, made by scripts/web) in
# Debian's headless chromium: bytes of a first visit compressed, page load
# to the main menu's first frame, a 9x9 game's frames with both pads open,
# and the CPU of a still page with the clock running; medians of RUNS.
# Usage: bench/web.sh [SITE_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exec /usr/bin/python3 "$root/bench/web_bench.py" "${1:-$root/build-web/site}" "${2:-5}"
