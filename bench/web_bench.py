#!/usr/bin/env python3
"""Figures of the browser edition in headless chromium (see bench/web.sh):
the bytes of a first visit compressed, the page load to the main menu's
first frame, the time of a 9x9 game's frames with both pads open, and the
CPU of a still page with the game clock running; medians.

Usage: web_bench.py SITE_DIR [RUNS]
"""
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "web"))
import cdp  # noqa: E402

WIDTH, HEIGHT = 540, 720


def site_bytes(site):
    raw = packed = 0
    for folder, _, files in os.walk(site):
        for name in files:
            with open(os.path.join(folder, name), "rb") as f:
                data = f.read()
            raw += len(data)
            packed += len(gzip.compress(data, 9))
    return raw, packed


def chromium_cpu_seconds(browser):
    """User and system CPU of chromium and all its children so far."""
    total = 0
    pids = {browser.process.pid}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                if int(fields[1]) in pids or int(entry) in pids:
                    pids.add(int(entry))
            except OSError:
                pass
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
        except OSError:
            pass
    return total


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    site_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    raw, packed = site_bytes(site_dir)
    print("first visit: %.2f MB, %.2f MB compressed (gzip -9)" % (raw / 1e6, packed / 1e6))
    site = cdp.Site(site_dir)
    loads, frames, cpu_page, cpu_all = [], [], [], []
    try:
        for _ in range(runs):
            browser = cdp.Browser(WIDTH, HEIGHT)
            try:
                browser.call("Network.enable")
                browser.call("Network.setCacheDisabled", cacheDisabled=True)
                browser.navigate(site.url + "index.html?nosw&window=%dx%d" % (WIDTH, HEIGHT))
                browser.wait_for("typeof Module !== 'undefined' && Module.zemraFirstFrameAt !== undefined")
                loads.append(browser.evaluate("Module.zemraFirstFrameAt"))
                # A 9x9 game, a cell selected: the number pad and the notes
                # pad are open; the clock draws a frame a second.
                browser.navigate(site.url + "index.html?nosw&window=%dx%d&size=9&seed=7" % (WIDTH, HEIGHT))
                browser.wait_for("typeof Module !== 'undefined' && (Module.zemraFrames || 0) >= 1")
                time.sleep(0.3)
                for kind in ("mousePressed", "mouseReleased"):
                    browser.call("Input.dispatchMouseEvent", type=kind, x=WIDTH // 2, y=HEIGHT // 2,
                                 button="left", clickCount=1)
                time.sleep(1.0)
                browser.evaluate("Module.zemraFrameTimes = []")
                browser.call("Performance.enable")
                before = {m["name"]: m["value"] for m in browser.call("Performance.getMetrics")["metrics"]}
                cpu_before, wall_before = chromium_cpu_seconds(browser), time.time()
                time.sleep(10)
                after = {m["name"]: m["value"] for m in browser.call("Performance.getMetrics")["metrics"]}
                cpu_after, wall_after = chromium_cpu_seconds(browser), time.time()
                wall = wall_after - wall_before
                cpu_page.append(100 * (after["TaskDuration"] - before["TaskDuration"]) / wall)
                cpu_all.append(100 * (cpu_after - cpu_before) / wall)
                frames.extend(browser.evaluate("Module.zemraFrameTimes"))
            finally:
                browser.close()
    finally:
        site.close()
    print("page load to the main menu's first frame: median %.0f ms (%s)" %
          (statistics.median(loads), ", ".join("%.0f" % v for v in loads)))
    print("9x9 game with both pads open, frames run: median %.2f ms, max %.2f ms (%d frames)" %
          (statistics.median(frames), max(frames), len(frames)))
    print("still 9x9 game, clock running: page main thread %.2f %% of a core, all chromium processes %.2f %%"
          % (statistics.median(cpu_page), statistics.median(cpu_all)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
