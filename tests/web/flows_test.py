#!/usr/bin/env python3
"""A player's flows through the web edition in Debian's headless chromium,
on a phone (390x844 at pixel ratio 3, touch), a tablet (820x1180 at 2, touch)
and a desktop (1280x800, mouse). The page's window.zemra.tree() tells where
things are; every input is a real touch, mouse or key event of the browser.

  progress  first visit: Play, New puzzle, 4x4, level 1 solved by touch, the
            winning panel's OK: level 1 done and level 2 open; a reload keeps it
  continue  a game left mid-way by closing the tab comes back with Continue
  german    the page in German when the browser's language is German
  offline   after the first visit the page reloads and plays with no server
  exchange  the progress exported on one page and imported on a fresh
            profile: both stores give the same dump, which is the file

Usage: flows_test.py SITE_DIR DESKTOP_ZEMRA [DEVICE:CASE ...]
"""
import base64
import json
import os
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

# name: (CSS width, height, pixel ratio, touch)
DEVICES = {
    "phone": (390, 844, 3, True),
    "tablet": (820, 1180, 2, True),
    "desktop": (1280, 800, 1, False),
}
# Level 1 of 4x4 (the first seed of assets/resources/4x4seeds.txt).
LEVEL_ONE_SEED = 338


class Page:
    """One device's browser and what a player does on its page."""

    def __init__(self, device, language=None):
        self.device = device
        self.width, self.height, self.ratio, self.touch = DEVICES[device]
        self.browser = cdp.Browser(self.width, self.height)
        self.emulate(language)

    def emulate(self, language=None):
        b = self.browser
        b.emulate_device(self.width, self.height, self.ratio, self.touch)
        if language:
            agent = b.evaluate("navigator.userAgent")
            b.call("Network.setUserAgentOverride", userAgent=agent, acceptLanguage=language)
            b.call("Emulation.setLocaleOverride", locale=language)

    def open(self, url):
        self.browser.navigate(url)
        self.browser.wait_for("window.zemra && window.zemra.frame >= 1", 30)

    def tree(self):
        return self.browser.tree()

    def wait(self, find, what, seconds=20):
        """The first non-empty answer of find(tree) once the page is still:
        the answer the same and no frame drawn for 0.3 s. Screens slide and
        fade in (a panel takes taps once it is in), a dialog fits its card
        to its text, and a control is tapped where it comes to rest; in a
        game the clock draws once a second, which leaves such pauses."""
        deadline = time.time() + seconds
        last, since = None, 0
        while time.time() < deadline:
            found = find(self.tree())
            now = (json.dumps(found, sort_keys=True), self.browser.evaluate("window.zemra.frame")) if found else None
            if now != last:
                last, since = now, time.time()
            elif found and time.time() - since >= 0.3:
                return found
            time.sleep(0.05)
        raise AssertionError("timed out waiting for " + what)

    def level_cells(self, tree):
        size = self.browser.evaluate("[Module.canvas.width, Module.canvas.height]")
        return level_cells(tree, size) or None

    def tap_at(self, x, y):
        """A tap or click at a point in canvas pixels."""
        x, y = x / self.ratio, y / self.ratio
        b = self.browser
        if self.touch:
            b.touch([(x, y)])
        else:
            b.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
            for kind in ("mousePressed", "mouseReleased"):
                b.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)
                time.sleep(0.05)
        time.sleep(0.1)

    def tap(self, entry):
        x, y, w, h = entry["rect"]
        self.tap_at(x + w / 2, y + h / 2)

    def tap_text(self, text, seconds=20):
        """Waits for a shown control's caption and taps it."""
        self.tap(self.wait(lambda t: shown_text(t, text), "the text " + repr(text), seconds))

    def dump(self, zemra, work):
        """The page's store, read by zemra-puzzle save dump."""
        self.browser.wait_for("!Module.zemraSync || Module.zemraSync.pending === 0", 10)
        return cdp.save_dump(zemra, work, self.browser.store_file())

    def fresh(self):
        """The same device's page on a fresh profile, in place of this one."""
        self.browser.close()
        self.browser = cdp.Browser(self.width, self.height)
        self.emulate()
        return self

    def close(self):
        self.browser.close()


def shown_text(tree, text):
    """The last shown entry whose text is text (the topmost drawn)."""
    found = [e for e in tree if e.get("shown") and e.get("rect") and e.get("text") == text]
    return found[-1] if found else None


def entry(tree, path):
    found = [e for e in tree if e.get("shown") and e.get("rect") and e["path"] == path]
    return found[-1] if found else None


def cell_number(tree, column, row):
    """The number shown in a board cell, or None."""
    cell = entry(tree, "Board/Field [%d,%d]" % (column, row))
    if not cell:
        return None
    x, y, w, h = cell["rect"]
    for e in tree:
        if e.get("shown") and e.get("rect") and e["path"].endswith("NumberText/Label") and e.get("text"):
            cx, cy = e["rect"][0] + e["rect"][2] / 2, e["rect"][1] + e["rect"][3] / 2
            if x <= cx < x + w and y <= cy < y + h:
                return e["text"]
    return None


def level_cells(tree, size=None):
    """The level list's cells on the canvas (width, height), in the order of
    their numbers: (number, state, cell), state one of 'done', 'open' and
    'locked'. The grid keeps spare cells off the canvas; they are left out."""
    cells, current = [], None
    for e in tree:
        path = e["path"]
        if path.endswith("/Content/LevelCell"):
            current = {"rect": e["rect"], "shown": e.get("shown"), "parts": {}}
            cells.append(current)
        elif current is not None and "/Content/LevelCell/" in path:
            current["parts"][path.rsplit("/", 1)[1]] = e
    out = []
    for cell in cells:
        parts = cell["parts"]
        x, y, w, h = cell["rect"]
        if not cell["shown"] or (size and (x < 0 or y < 0 or x + w > size[0] or y + h > size[1])):
            continue
        if parts.get("LockedText", {}).get("shown"):
            out.append((parts["LockedText"].get("text"), "locked", cell))
        elif parts.get("Checkmark", {}).get("shown"):
            out.append((parts["LevelText"].get("text"), "done", cell))
        elif parts.get("LevelText", {}).get("shown"):
            out.append((parts["LevelText"].get("text"), "open", cell))
    return sorted(out, key=lambda c: int(c[0]))


def to_level_list(page):
    page.tap_text("Play")
    page.tap_text("New puzzle")
    page.tap_text("4x4")
    return page.wait(lambda t: page.level_cells(t), "the level list")


def solution(zemra, size, seed):
    tool = os.path.join(os.path.dirname(zemra), "zemra-puzzle")
    out = subprocess.run([tool, "json", str(size), str(seed)], check=True, capture_output=True, text=True).stdout
    return json.loads(out)["solution"]


def enter(page, column, row, value):
    """A tap on a cell, then on the number pad's key."""
    page.tap(page.wait(lambda t: entry(t, "Board/Field [%d,%d]" % (column, row)), "the cell"))
    key = page.wait(lambda t: [e for e in t if e.get("shown") and e.get("rect") and
                               e["path"].endswith("/Key %d" % value) and "KeyPad" in e["path"]],
                    "the number pad")[-1]
    page.tap(key)


def start_level_one(page):
    cells = to_level_list(page)
    first = cells[0]
    assert first[:2] == ("1", "open"), "level 1 is not open on a first visit: %s" % (cells[:3],)
    page.tap(first[2])
    page.wait(lambda t: entry(t, "Board/Field [0,0]"), "the board")


def case_progress(page, site, zemra, work):
    page.open(site.url + "index.html?nosw")
    start_level_one(page)
    square = solution(zemra, 4, LEVEL_ONE_SEED)
    for row in range(4):
        for column in range(4):
            enter(page, column, row, square[row][column])
    page.tap_text("OK", 30)
    # An interstitial may come between the win and the level list: closed.
    def ad_or_list(tree):
        close = [e for e in tree if e.get("shown") and e.get("rect") and "Interstitial" in e["path"] and
                 e["path"].endswith("/CloseButton")]
        return ("ad", close[-1]) if close else ("list", page.level_cells(tree)) if page.level_cells(tree) else None
    kind, found = page.wait(ad_or_list, "the interstitial or the level list", 30)
    if kind == "ad":
        page.tap(found)
    cells = page.wait(lambda t: page.level_cells(t), "the level list after the win", 30)
    states = [c[:2] for c in cells[:3]]
    assert states == [("1", "done"), ("2", "open"), ("3", "locked")], states
    page.browser.wait_for("!Module.zemraSync || Module.zemraSync.pending === 0", 10)
    page.browser.call("Page.reload", ignoreCache=True)
    time.sleep(0.2)
    page.browser.wait_for("window.zemra && window.zemra.frame >= 1", 30)
    states = [c[:2] for c in to_level_list(page)[:3]]
    assert states == [("1", "done"), ("2", "open"), ("3", "locked")], "after a reload: %s" % states


def case_continue(page, site, zemra, work):
    page.open(site.url + "index.html?nosw")
    start_level_one(page)
    square = solution(zemra, 4, LEVEL_ONE_SEED)
    enter(page, 0, 0, square[0][0])
    page.wait(lambda t: cell_number(t, 0, 0) == str(square[0][0]), "the number in the cell")
    # The tab is closed as a player closes it; a new tab of the same browser
    # opens the page again.
    page.browser.new_tab()
    page.emulate()
    page.open(site.url + "index.html?nosw")
    page.tap_text("Play")
    page.tap_text("Continue puzzle")
    page.wait(lambda t: cell_number(t, 0, 0) == str(square[0][0]), "the saved number after Continue")


def case_german(page, site, zemra, work):
    page.open(site.url + "index.html?nosw")
    assert page.browser.evaluate("navigator.language").startswith("de"), page.browser.evaluate("navigator.language")
    page.wait(lambda t: shown_text(t, "Spielen"), "the German main menu")
    page.tap_text("Spielen")
    page.wait(lambda t: shown_text(t, "Neues Rätsel"), "the German start panel")


def case_offline(page, site, zemra, work):
    page.browser.reload_offline(site.directory, "index.html")
    start_level_one(page)


def case_exchange(page, site, zemra, work):
    # Some progress: a number in level 1, kept as the saved game.
    page.open(site.url + "index.html?nosw")
    start_level_one(page)
    square = solution(zemra, 4, LEVEL_ONE_SEED)
    enter(page, 1, 0, square[0][1])
    page.browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=work, eventsEnabled=True)
    page.tap(page.wait(lambda t: entry(t, "Canvas/HudButtons/PauseButton"), "the pause button"))
    page.tap_text("End game")
    page.tap_text("Yes")
    page.tap_text("Information")
    page.tap_text("Export progress")
    files = []
    deadline = time.time() + 20
    while time.time() < deadline and not files:
        files = [f for f in os.listdir(work) if f.startswith("zemra-progress-") and f.endswith(".json")]
        time.sleep(0.1)
    assert files, "no file was downloaded: %s" % os.listdir(work)
    exported = open(os.path.join(work, files[0])).read()
    assert json.loads(exported)["SaveGame"], "the export holds no saved game: " + exported[:200]
    assert page.dump(zemra, work) == exported, "the export is not the first page's dump"

    # A fresh profile imports it.
    other = page.fresh()
    other.open(site.url + "index.html?nosw")
    other.browser.call("DOM.enable")
    other.browser.call("Page.setInterceptFileChooserDialog", enabled=True)
    other.tap_text("Information")
    other.tap_text("Import progress")
    chooser = other.browser.wait_event("Page.fileChooserOpened", 10)
    other.browser.call("DOM.setFileInputFiles", files=[os.path.join(work, files[0])],
                       backendNodeId=chooser["backendNodeId"])
    other.tap_text("Yes")
    other.tap_text("OK")
    # The main menu starts anew: the information screen is gone with the old one.
    other.wait(lambda t: shown_text(t, "Play") and not shown_text(t, "Import progress"),
               "the new main menu after the import")
    assert other.dump(zemra, work) == exported, "the imported store's dump is not the file"
    other.tap_text("Play")
    other.wait(lambda t: shown_text(t, "Continue puzzle"), "Continue after the import")


CASES = {"progress": case_progress, "continue": case_continue, "german": case_german,
         "offline": case_offline, "exchange": case_exchange}


def run(name, site, zemra):
    """Plays one DEVICE:CASE on a fresh browser; True when it passed. A
    failure prints its trace, the page's last console lines and, with
    ZEMRA_WEB_TEST_OUT, a screenshot."""
    device, case = name.split(":")
    page = Page(device, "de-DE" if case == "german" else None)
    try:
        with tempfile.TemporaryDirectory() as work:
            CASES[case](page, site, zemra, work)
        return True
    except Exception:
        traceback.print_exc()
        keep = os.environ.get("ZEMRA_WEB_TEST_OUT")
        if keep:
            os.makedirs(keep, exist_ok=True)
            shot = page.browser.call("Page.captureScreenshot", format="png")["data"]
            with open(os.path.join(keep, name.replace(":", "-") + ".png"), "wb") as out:
                out.write(base64.b64decode(shot))
        for entry_ in page.browser.console()[-20:]:
            print("  console:", " ".join(str(a.get("value", a.get("description", ""))) for a in entry_["args"]))
        return False
    finally:
        page.close()


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    site_dir, zemra = sys.argv[1], sys.argv[2]
    chosen = sys.argv[3:] or ["%s:%s" % (d, c) for d in DEVICES for c in CASES]
    site = cdp.Site(site_dir)
    passed = failed = retried = 0
    try:
        for name in chosen:
            # On a loaded machine headless chromium now and then fails a
            # flow for its timing (one case in some sixty runs here): a case
            # that fails is played once more, and a pass on the second try
            # is reported as such, its first failure printed above it.
            if run(name, site, zemra):
                print("PASS", name)
                passed += 1
            elif run(name, site, zemra):
                print("PASS", name, "(on the second try; the first failure is above)")
                passed += 1
                retried += 1
            else:
                print("FAIL", name)
                failed += 1
    finally:
        site.close()
    print("%d passed (%d on a second try), %d failed" % (passed, retried, failed))
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
