#!/usr/bin/env python3
"""Browser tests of the web edition in Debian's headless chromium: the page
loads, its frames are the desktop's headless frames pixel for pixel (main
menu, a 9x9 game, after a click and a key), the store survives a reload, and
the service worker lets the page reload offline.

Usage: browser_test.py SITE_DIR DESKTOP_ZEMRA [CASE...]
"""
import json
import os
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

WIDTH, HEIGHT = 540, 720
SEED = 7


def desktop_frame(zemra, args, script_lines, work):
    """The desktop's headless frame after the script lines."""
    shot = os.path.join(work, "desktop.png")
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write("\n".join(script_lines + ["screenshot " + shot]) + "\n")
    subprocess.run([zemra, "--headless", "--window", "%dx%d" % (WIDTH, HEIGHT), "--script", script] + args,
                   check=True, env={**os.environ, "SDL_AUDIODRIVER": "dummy"})
    return cdp.read_png(shot)


def settle(browser, seconds=0.15):
    """Waits until the page draws no new frame for a while (the game clock
    draws a frame a second, the house ads arrive after 1.5 s: the cases
    compare what the page shows before either)."""
    count = browser.evaluate("Module.zemraFrames || 0")
    still = time.time()
    deadline = time.time() + 20
    while time.time() < deadline:
        time.sleep(0.05)
        now = browser.evaluate("Module.zemraFrames || 0")
        if now != count:
            count, still = now, time.time()
        elif time.time() - still >= seconds:
            return count
    raise RuntimeError("the page kept drawing")


def open_page(browser, site, query):
    browser.navigate(site.url + "index.html?nosw&window=%dx%d%s" % (WIDTH, HEIGHT, query))
    browser.wait_for("typeof Module !== 'undefined' && (Module.zemraFrames || 0) >= 1")


def assert_same(pixels, size, expected, what, slack=False):
    """The frame has the desktop's pixels; with slack, at most 0.01 % of
    them may be off by 1 in a channel."""
    width, height = size
    assert (width, height) == expected[:2], "%s: canvas %dx%d, desktop %dx%d" % (what, width, height, *expected[:2])
    differ = cdp.same_rgb(pixels, expected[2])
    keep = os.environ.get("ZEMRA_WEB_TEST_OUT")
    if differ and keep:
        os.makedirs(keep, exist_ok=True)
        name = what.replace(" ", "-")
        cdp.write_png(os.path.join(keep, name + "-browser.png"), width, height, pixels)
        cdp.write_png(os.path.join(keep, name + "-desktop.png"), width, height, expected[2])
    if slack and differ <= width * height // 10000:
        differ = sum(1 for i in range(len(pixels))
                     if i % 4 != 3 and abs(pixels[i] - expected[2][i]) > 1)
    assert differ == 0, "%s: %d pixels differ from the desktop's headless frame" % (what, differ)


def click(browser, x, y):
    for kind in ("mousePressed", "mouseReleased"):
        browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)
        time.sleep(0.05)


def key(browser, text, code, keycode):
    for kind in ("keyDown", "keyUp"):
        browser.call("Input.dispatchKeyEvent", type=kind, key=text, code=code, windowsVirtualKeyCode=keycode,
                     nativeVirtualKeyCode=keycode, text=text if kind == "keyDown" else "")
        time.sleep(0.05)


def case_menu(browser, site, zemra, work):
    open_page(browser, site, "")
    settle(browser)
    width, height, pixels = browser.canvas_pixels()
    assert_same(pixels, (width, height), desktop_frame(zemra, [], ["wait 30"], work), "main menu")


def case_game(browser, site, zemra, work):
    # The game clock runs on the page's time: each frame is the desktop's
    # after the same lines and a whole number of seconds more (0 to 3).
    open_page(browser, site, "&size=9&seed=%d" % SEED)
    settle(browser)
    frames = [("9x9 game", browser.canvas_pixels(), ["wait 20"])]
    # A click on the board opens the number pad, a key enters a number.
    x, y = WIDTH // 2, HEIGHT // 2
    click(browser, x, y)
    settle(browser)
    frames.append(("9x9 game after a click", browser.canvas_pixels(), ["wait 20", "tap %d %d" % (x, y), "wait 10"]))
    key(browser, "5", "Digit5", 53)
    settle(browser)
    frames.append(("9x9 game after a key", browser.canvas_pixels(),
                   ["wait 20", "tap %d %d" % (x, y), "wait 10", "key 5", "wait 10"]))
    board = ["--size", "9", "--seed", str(SEED)]
    for what, (width, height, pixels), lines in frames:
        for seconds in range(4):
            try:
                later = lines + ["wait 60"] * seconds
                assert_same(pixels, (width, height), desktop_frame(zemra, board, later, work), what)
                break
            except AssertionError:
                if seconds == 3:
                    raise


def desktop_frames_match(pixels, size, zemra, args, lines, work, what, slack=False):
    """The frame is the desktop's after the lines and 0 to 3 seconds more."""
    for seconds in range(4):
        try:
            assert_same(pixels, size, desktop_frame(zemra, args, lines + ["wait 60"] * seconds, work), what, slack)
            return
        except AssertionError:
            if seconds == 3:
                raise


def case_back(browser, site, zemra, work):
    # The page's back (a phone's back gesture) is the game's back key.
    open_page(browser, site, "&size=9&seed=%d" % SEED)
    settle(browser)
    browser.evaluate("history.back()")
    browser.wait_for("(Module.zemraFrames || 0) > %d" % browser.evaluate("Module.zemraFrames"), 5)
    settle(browser)
    width, height, pixels = browser.canvas_pixels()
    desktop_frames_match(pixels, (width, height), zemra, ["--size", "9", "--seed", str(SEED)],
                         ["wait 20", "key Escape", "wait 10"], work, "9x9 game after the page's back")
    assert browser.evaluate("history.state && history.state.zemra") == "guard", "the guard entry is not back"


def case_resize(browser, site, zemra, work):
    # The canvas follows the viewport, in device pixels: a turn to landscape,
    # then portrait again at twice the pixel ratio. At twice the ratio a few
    # edge pixels of the scaled clock digits (15 of 1.5 million) come out 1
    # lower on the desktop, whose scaling and blending take SSE2 and MMX
    # paths of SDL2 that the browser's C code copies only in the main: that
    # frame may differ by 1 in at most 0.01 % of its pixels.
    open_page(browser, site, "&size=9&seed=%d" % SEED)
    settle(browser)
    board = ["--size", "9", "--seed", str(SEED)]
    lines = ["wait 20"]
    for width, height, ratio, slack in ((HEIGHT, WIDTH, 1, False), (WIDTH, HEIGHT, 2, True)):
        browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
                     mobile=False)
        browser.wait_for("Module.canvas.width === %d" % (width * ratio), 5)
        settle(browser)
        shown, high, pixels = browser.canvas_pixels()
        assert (shown, high) == (width * ratio, height * ratio), "canvas %dx%d" % (shown, high)
        lines += ["resize %d %d" % (width * ratio, height * ratio), "wait 10"]
        desktop_frames_match(pixels, (shown, high), zemra, board, lines, work,
                             "9x9 game at %dx%d, pixel ratio %d" % (width, height, ratio), slack)


def case_store(browser, site, zemra, work):
    # A move, then the page is hidden: the game keeps it as a minimised
    # window's does, in IndexedDB, and a reload finds it there; the store
    # file is the desktop's, which zemra-puzzle reads and deciphers.
    open_page(browser, site, "&size=9&seed=%d" % SEED)
    settle(browser)
    click(browser, WIDTH // 2, HEIGHT // 2)
    settle(browser)
    key(browser, "5", "Digit5", 53)
    settle(browser)
    browser.evaluate("Module._ZemraWebBackground(1)")
    browser.wait_for("Module.zemraHidden === 1 && Module.zemraSync && Module.zemraSync.pending === 0", 10)
    browser.call("Page.reload", ignoreCache=True)
    time.sleep(0.2)
    browser.wait_for("typeof Module !== 'undefined' && (Module.zemraFrames || 0) >= 1")
    stored = browser.evaluate("Array.from(FS.readFile('/libsdl/Zemra/prefs.sqlite')).map(b => String.fromCharCode(b)).join('')")
    folder = os.path.join(work, "data")
    os.makedirs(folder)
    with open(os.path.join(folder, "prefs.sqlite"), "wb") as f:
        f.write(stored.encode("latin-1"))
    tool = os.path.join(os.path.dirname(zemra), "zemra-puzzle")
    dump = subprocess.run([tool, "save", "dump", "--data-dir", folder], check=True, capture_output=True, text=True)
    saved = json.loads(dump.stdout)
    assert saved.get("SaveGame"), "no saved game after the reload: " + dump.stdout[:300]
    assert "5" in json.dumps(saved["SaveGame"].get("BoardInput")), "the move is not in the saved game"


def case_offline(browser, site, zemra, work):
    # With the service worker's copy the page reloads with no server.
    own = cdp.Site(site.directory)
    try:
        browser.navigate(own.url + "index.html?window=%dx%d" % (WIDTH, HEIGHT))
        browser.wait_for("typeof Module !== 'undefined' && (Module.zemraFrames || 0) >= 1")
        browser.wait_for("navigator.serviceWorker.controller !== null ||"
                         " (navigator.serviceWorker.ready.then(() => location.reload()), false)", 30)
        browser.wait_for("typeof Module !== 'undefined' && (Module.zemraFrames || 0) >= 1 &&"
                         " navigator.serviceWorker.controller !== null", 30)
    finally:
        own.close()
    browser.call("Page.reload", ignoreCache=False)
    time.sleep(0.2)
    browser.wait_for("typeof Module !== 'undefined' && (Module.zemraFrames || 0) >= 1", 30)
    settle(browser)
    width, height, pixels = browser.canvas_pixels()
    assert_same(pixels, (width, height), desktop_frame(zemra, [], ["wait 30"], work), "main menu offline")


CASES = {"menu": case_menu, "game": case_game, "back": case_back, "resize": case_resize, "store": case_store, "offline": case_offline}


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    site_dir, zemra = sys.argv[1], sys.argv[2]
    chosen = sys.argv[3:] or list(CASES)
    site = cdp.Site(site_dir)
    passed = failed = 0
    try:
        for name in chosen:
            browser = cdp.Browser(WIDTH, HEIGHT)
            try:
                with tempfile.TemporaryDirectory() as work:
                    CASES[name](browser, site, zemra, work)
                print("PASS", name)
                passed += 1
            except Exception:
                print("FAIL", name)
                traceback.print_exc()
                for entry in browser.console()[-20:]:
                    print("  console:", " ".join(str(a.get("value", a.get("description", ""))) for a in entry["args"]))
                failed += 1
            finally:
                browser.close()
    finally:
        site.close()
    print("%d passed, %d failed" % (passed, failed))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
