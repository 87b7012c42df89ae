#!/usr/bin/env python3
"""Browser tests of the web edition in Debian's headless chromium: the page
loads, its frames are the desktop's headless frames pixel for pixel (main
menu, a 9x9 game, after a click and a key), the store survives a reload, the
service worker lets the page reload offline, a save the browser refuses is
told and retried, sound waits for a gesture and follows the game's setting,
and a phone's touches and turns work.

Sections: the desktop's frames and the comparison (desktop_frame,
assert_same), mouse and keys, the cases of frames (menu, game, back, resize),
the store and the offline reload, the screen's texts and a finger (texts,
tap_text), the refused save, sound, touch, and the
runner (main).

Usage: browser_test.py SITE_DIR DESKTOP_ZEMRA [CASE...]
"""
import json
import os
import sqlite3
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
    saved = stored_data(zemra, work, browser.store_file())
    assert saved.get("SaveGame"), "no saved game after the reload: " + json.dumps(saved)[:300]
    assert "5" in json.dumps(saved["SaveGame"].get("BoardInput")), "the move is not in the saved game"


def stored_data(zemra, work, stored):
    """The player's data of a store file's bytes (a latin-1 string), as
    zemra-puzzle save dump reads them."""
    return json.loads(cdp.save_dump(zemra, work, stored))


def case_offline(browser, site, zemra, work):
    # With the service worker's copy the page reloads with no server.
    browser.reload_offline(site.directory, "index.html?window=%dx%d" % (WIDTH, HEIGHT))
    settle(browser)
    width, height, pixels = browser.canvas_pixels()
    assert_same(pixels, (width, height), desktop_frame(zemra, [], ["wait 30"], work), "main menu offline")


def texts(browser):
    return [o["text"] for o in browser.tree() if o["shown"] and "text" in o]


def wait_text(browser, text, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if text in texts(browser):
            return
        time.sleep(0.05)
    raise AssertionError("no %r on the screen: %s" % (text, texts(browser)))


def place_of(browser, text):
    """The centre, in the page's pixels, of the last shown object that reads
    text (the tree's rectangles are in device pixels)."""
    found = [o for o in browser.tree() if o["shown"] and o.get("text") == text and o.get("rect")]
    assert found, "no %r on the screen: %s" % (text, texts(browser))
    x, y, w, h = found[-1]["rect"]
    ratio = browser.evaluate("window.devicePixelRatio")
    return (x + w / 2) / ratio, (y + h / 2) / ratio


def tap_text(browser, text):
    """A finger's tap on the control that reads text, once it shows."""
    wait_text(browser, text)
    settle(browser)
    browser.touch([place_of(browser, text)])
    settle(browser)


# The page's store as IndexedDB keeps it (not the page's copy in memory).
KEPT_STORE = ("new Promise(done => { const open = indexedDB.open('/libsdl/Zemra'); open.onsuccess = () => {"
              " const get = open.result.transaction(['FILE_DATA']).objectStore('FILE_DATA')"
              ".get('/libsdl/Zemra/prefs.sqlite');"
              " get.onsuccess = () => { const c = get.result && get.result.contents; open.result.close();"
              " let s = ''; if (c) for (let i = 0; i < c.length; i += 32768)"
              " s += String.fromCharCode.apply(null, c.subarray(i, i + 32768)); done(c ? s : null); }; }; })")


# A full quota as chromium meets it at a transaction's commit (an override
# of the origin's quota does not reach IndexedDB's writes): once the page
# sets zemraRefuseWrites, every read-write transaction that writes aborts,
# its error a QuotaExceededError.
REFUSE_WRITES = """(() => {
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function () {
    const request = put.apply(this, arguments);
    if (window.zemraRefuseWrites) {
      const transaction = this.transaction;
      const quota = new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      Object.defineProperty(transaction, 'error', {get: () => quota, configurable: true});
      request.addEventListener('success', () => { try { transaction.abort(); } catch (e) {} });
    }
    return request;
  };
})();"""


def case_refused_save(browser, site, zemra, work):
    # The browser refuses the store's commit once the page runs. A player's
    # move and the end of the game with its save (by touch) then bring
    # the save-failure dialog with the reason in plain words; the player
    # stays in the paused game and IndexedDB keeps no trace of the move.
    # Once the browser keeps data again, Retry saves and ends the game, and
    # the page opened anew offers to continue it.
    browser.call("Page.addScriptToEvaluateOnNewDocument", source=REFUSE_WRITES)
    open_page(browser, site, "&size=9&seed=%d" % SEED)
    settle(browser)
    browser.evaluate("window.zemraRefuseWrites = true")
    browser.touch([(WIDTH // 2, HEIGHT // 2)])
    settle(browser)
    key(browser, "5", "Digit5", 53)
    settle(browser)
    for text in ("Pause", "End game", "Yes"):
        tap_text(browser, text)
    wait_text(browser, "The game could not be saved: the disk is full.")
    shown = texts(browser)
    assert "Retry" in shown and "Cancel" in shown, "no Retry and Cancel: %s" % shown
    assert "Continue puzzle" not in shown, "the main menu shows after a refused save"
    assert browser.evaluate("Module.zemraSync.pending") == 0, "a write still waits for IndexedDB"
    kept = browser.evaluate(KEPT_STORE, await_promise=True)
    if kept is not None:
        game = stored_data(zemra, work, kept).get("SaveGame") or {}
        assert "5" not in json.dumps(game.get("BoardInput")), "IndexedDB kept the refused move"
    browser.evaluate("window.zemraRefuseWrites = false")
    tap_text(browser, "Retry")
    tap_text(browser, "Play")
    wait_text(browser, "Continue puzzle")
    # The page again, at its main menu (the query of a puzzle would start it).
    open_page(browser, site, "")
    settle(browser)
    tap_text(browser, "Play")
    wait_text(browser, "Continue puzzle")
    game = stored_data(zemra, work, browser.evaluate(KEPT_STORE, await_promise=True)).get("SaveGame") or {}
    assert "5" in json.dumps(game.get("BoardInput")), "the retried save is not in IndexedDB"


def mixer(browser):
    return json.loads(browser.evaluate("Module.UTF8ToString(Module._ZemraWebMixer())"))


AUDIO_STATE = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"


def case_sound(browser, site, zemra, work):
    # On a phone, under the browsers' rule that sound starts with a gesture
    # (the case's browser autoplays nothing): SDL's audio context waits
    # suspended until the first touch resumes it. The mixer is the
    # desktop's: music plays in a game and goes on while the page is hidden
    # (as a minimised window's, behind the pause panel the game shows), and
    # the game's Sound button silences sound and music, also after a reload.
    browser.emulate_device(390, 844, 3)
    open_page(browser, site, "&size=9&seed=%d" % SEED)
    settle(browser)
    assert browser.evaluate(AUDIO_STATE) == "suspended", "sound before a gesture: " + browser.evaluate(AUDIO_STATE)
    state = mixer(browser)
    assert state["open"] and state["musicPlaying"] and not state["musicPaused"], state
    assert state["sound"] == 1 and state["music"] == 1, state
    browser.touch([(WIDTH // 4, HEIGHT // 2)])
    browser.wait_for(AUDIO_STATE + " === 'running'", 5)
    for hidden in (1, 0):
        browser.evaluate("Module._ZemraWebBackground(%d)" % hidden)
        browser.wait_for("Module.zemraHidden === %d" % hidden, 10)
        state = mixer(browser)
        assert state["musicPlaying"] and not state["musicPaused"], "hidden %d: %s" % (hidden, state)
    tap_text(browser, "Resume")
    tap_text(browser, "Sound")
    settle(browser)
    state = mixer(browser)
    assert state["sound"] == 0 and state["music"] == 0 and not state["musicPlaying"], state
    browser.wait_for("Module.zemraSync && Module.zemraSync.pending === 0", 10)
    browser.call("Page.reload", ignoreCache=True)
    time.sleep(0.2)
    browser.wait_for("typeof Module !== 'undefined' && (Module.zemraFrames || 0) >= 1")
    settle(browser)
    # The game starts its music at the setting's volume, none (as on the
    # desktop).
    state = mixer(browser)
    assert state["open"] and state["sound"] == 0 and state["music"] == 0, state


def case_touch(browser, site, zemra, work):
    # A phone's finger: taps reach the game's controls, a drag scrolls the
    # level list's grid, and the page itself neither scrolls nor zooms; a
    # turn to landscape lays the screen out anew at the new size.
    browser.emulate_device(390, 844, 3)
    browser.navigate(site.url + "index.html?nosw")
    browser.wait_for("typeof Module !== 'undefined' && (Module.zemraFrames || 0) >= 1")
    settle(browser)
    for text in ("Play", "New puzzle", "4x4"):
        tap_text(browser, text)
    wait_text(browser, "1–40 of 120")
    x, y = place_of(browser, "40")
    browser.touch([(x, y - step * 25) for step in range(13)])
    settle(browser)
    moved = place_of(browser, "40")
    assert moved[1] < y - 100, "the grid did not follow the finger: %s -> %s" % ((x, y), moved)
    page = browser.evaluate("[window.scrollX, window.scrollY, document.scrollingElement.scrollTop,"
                            " window.visualViewport.scale]")
    assert page == [0, 0, 0, 1], "the page scrolled or zoomed: %s" % page
    for width, height in ((844, 390), (390, 844)):
        browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=3,
                     mobile=True)
        browser.wait_for("Module.canvas.width === %d && Module.canvas.height === %d" % (width * 3, height * 3), 5)
        settle(browser)
        right = max(o["rect"][0] + o["rect"][2] for o in browser.tree() if o["shown"] and o.get("rect"))
        assert width * 3 * 0.6 < right <= width * 3 + 1, "not laid out for %dx%d: right edge %s" % (width, height, right)


def case_damaged(browser, site, zemra, work):
    # A store whose profile was damaged (its cipher text no longer Base64):
    # the page starts as the desktop does, keeps the damaged value aside
    # and shows the main menu, where a throw that is not caught would end
    # the page at every start.
    folder = os.path.join(work, "desktop")
    subprocess.run([zemra, "--headless", "--data-dir", folder, "--frames", "5"], check=True,
                   env={**os.environ, "SDL_AUDIODRIVER": "dummy"}, capture_output=True)
    database = os.path.join(folder, "prefs.sqlite")
    db = sqlite3.connect(database, isolation_level=None)
    # The browser's SQLite keeps no write-ahead log.
    db.execute("PRAGMA journal_mode=DELETE")
    value = db.execute("SELECT value FROM prefs WHERE key = 'PlayerData'").fetchone()[0]
    db.execute("UPDATE prefs SET value = ? WHERE key = 'PlayerData'", (value[:20] + "@@@@" + value[24:],))
    db.close()
    with open(database, "rb") as f:
        damaged = list(f.read())
    open_page(browser, site, "")
    settle(browser)
    browser.evaluate("Module._ZemraWebBackground(1)")
    browser.wait_for("Module.zemraHidden === 1 && Module.zemraSync && Module.zemraSync.pending === 0", 10)
    browser.evaluate("FS.writeFile('/libsdl/Zemra/prefs.sqlite', new Uint8Array(%s)), 1" % json.dumps(damaged))
    assert browser.evaluate("new Promise(r => FS.syncfs(false, e => r(String(e))))", await_promise=True) == "null"
    browser.call("Page.reload", ignoreCache=True)
    time.sleep(0.2)
    browser.wait_for("typeof Module !== 'undefined' && (Module.zemraFrames || 0) >= 1")
    settle(browser)
    texts = [o.get("text") for o in browser.tree() if o["shown"]]
    assert "Play" in texts, "no main menu after a damaged store: %s" % texts[:20]
    logged = " ".join(" ".join(str(a.get("value", "")) for a in e["args"]) for e in browser.console())
    assert "Corrupt preference file for PlayerData" in logged, logged[-500:]
    assert not [m for m in browser.events if m.get("method") == "Runtime.exceptionThrown"], "the page threw"


CASES = {"menu": case_menu, "game": case_game, "back": case_back, "resize": case_resize, "store": case_store, "offline": case_offline,
         "refused-save": case_refused_save, "sound": case_sound, "touch": case_touch, "damaged": case_damaged}
# The cases whose browser differs: one that plays sound only after a gesture.
BROWSER_OPTIONS = {"sound": {"autoplay": False}}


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
            browser = cdp.Browser(WIDTH, HEIGHT, **BROWSER_OPTIONS.get(name, {}))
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
