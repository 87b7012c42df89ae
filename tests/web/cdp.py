"""A small client of Chromium's DevTools protocol for the browser tests: a
headless Debian chromium on a private profile, driven over a WebSocket
(python3-websocket), and the site served on a free local port."""
import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request
import zlib

import websocket

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


# The page's store, in its data folder (IDBFS).
STORE_FILE = "/libsdl/Zemra/prefs.sqlite"


def save_dump(zemra, work, stored):
    """What zemra-puzzle save dump prints of a store file's bytes (a latin-1
    string); zemra is the desktop game, the tool beside it."""
    folder = tempfile.mkdtemp(dir=work)
    with open(os.path.join(folder, "prefs.sqlite"), "wb") as f:
        f.write(stored.encode("latin-1"))
    tool = os.path.join(os.path.dirname(zemra), "zemra-puzzle")
    return subprocess.run([tool, "save", "dump", "--data-dir", folder], check=True, capture_output=True,
                          text=True).stdout


class Site:
    """build-web/site served by scripts/web-serve.py on a free port."""

    def __init__(self, site_dir):
        self.directory = site_dir
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(ROOT, "scripts", "web-serve.py"), site_dir, "0"],
            stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait()


class Browser:
    """A headless chromium and one page of it."""

    def __init__(self, width, height, autoplay=True, headless=True):
        """With autoplay off, sound starts only after a touch or a key, as
        in a browser's default policy; without headless the browser opens a
        window on the display (DISPLAY), for looking at the page by hand."""
        self.profile = tempfile.mkdtemp(prefix="zemra-chromium-")
        policy = "no-user-gesture-required" if autoplay else "document-user-activation-required"
        self.process = subprocess.Popen(
            ["chromium"] + (["--headless=new"] if headless else []) + ["--no-sandbox", "--disable-gpu", "--no-first-run",
             "--remote-debugging-port=0", "--user-data-dir=" + self.profile,
             "--autoplay-policy=" + policy, "--window-size=%d,%d" % (width, height),
             "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        port = None
        deadline = time.time() + 30
        while time.time() < deadline:
            line = self.process.stderr.readline()
            match = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", line)
            if match:
                port = int(match.group(1))
                break
        if port is None:
            raise RuntimeError("chromium did not start its DevTools endpoint")
        self.port = port
        targets = json.load(urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port))
        page = next(t for t in targets if t["type"] == "page")
        self.socket = None
        self.attach(page["webSocketDebuggerUrl"])
        self.call("Emulation.setDeviceMetricsOverride",
                  width=width, height=height, deviceScaleFactor=1, mobile=False)

    def attach(self, url):
        """Drives the page of the DevTools WebSocket url from now on."""
        if self.socket:
            self.socket.close()
        self.socket = websocket.create_connection(url, timeout=60)
        self.next_id = 0
        self.events = []
        self.call("Page.enable")
        self.call("Runtime.enable")

    def new_tab(self):
        """Closes the page's tab as a player closes it and drives a new tab
        of the same browser (the same profile)."""
        base = "http://127.0.0.1:%d/json/" % self.port
        fresh = json.load(urllib.request.urlopen(urllib.request.Request(base + "new?about:blank", method="PUT")))
        old = self.call("Target.getTargetInfo")["targetInfo"]["targetId"]
        self.call("Target.closeTarget", targetId=old)
        self.attach(fresh["webSocketDebuggerUrl"])

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self.events.append(message)

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, expression, seconds=30):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.evaluate(expression):
                return True
            time.sleep(0.02)
        raise RuntimeError("timed out waiting for " + expression)

    def wait_event(self, method, seconds=30):
        """The parameters of the first event called method, received or to come."""
        deadline = time.time() + seconds
        while True:
            for i, message in enumerate(self.events):
                if message.get("method") == method:
                    del self.events[i]
                    return message.get("params", {})
            if time.time() > deadline:
                raise RuntimeError("timed out waiting for the event " + method)
            self.socket.settimeout(max(0.05, deadline - time.time()))
            try:
                self.events.append(json.loads(self.socket.recv()))
            except websocket.WebSocketTimeoutException:
                pass
            finally:
                self.socket.settimeout(60)

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def console(self):
        return [m["params"] for m in self.events if m.get("method") == "Runtime.consoleAPICalled"]

    def tree(self):
        """The game's scene tree (window.zemra.tree(): a script's tree JSON,
        rects in canvas pixels from the canvas's top-left corner)."""
        return json.loads(self.evaluate("JSON.stringify(window.zemra.tree())"))

    def emulate_device(self, width, height, ratio, touch=True):
        """A phone or tablet (touch) or a desktop: its viewport, pixel ratio
        and, for touch, a touch screen."""
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
                  mobile=touch)
        self.call("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5 if touch else 1)

    def touch(self, points):
        """A finger's path, in the page's pixels: down at the first point,
        through the others, up at the last."""
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": points[0][0], "y": points[0][1]}])
        for x, y in points[1:]:
            time.sleep(0.03)
            self.call("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": x, "y": y}])
        time.sleep(0.05)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        time.sleep(0.05)

    def store_file(self):
        """The bytes of the page's store file (its copy in memory), as a
        latin-1 string."""
        return self.evaluate("Array.from(FS.readFile('%s')).map(b => String.fromCharCode(b)).join('')" % STORE_FILE)

    def reload_offline(self, site_dir, path):
        """A first visit of path on a server of its own, until the service
        worker controls the page; then, with that server gone, a reload,
        until the game has drawn its first frame again."""
        own = Site(site_dir)
        try:
            self.navigate(own.url + path)
            self.wait_for("typeof Module !== 'undefined' && (Module.zemraFrames || 0) >= 1")
            self.wait_for("navigator.serviceWorker.controller !== null ||"
                          " (navigator.serviceWorker.ready.then(() => location.reload()), false)", 30)
            self.wait_for("typeof Module !== 'undefined' && (Module.zemraFrames || 0) >= 1 &&"
                          " navigator.serviceWorker.controller !== null", 30)
        finally:
            own.close()
        self.call("Page.reload", ignoreCache=False)
        time.sleep(0.2)
        self.wait_for("typeof Module !== 'undefined' && (Module.zemraFrames || 0) >= 1", 30)

    def canvas_pixels(self):
        """(width, height, RGBA bytes) of the game's canvas."""
        value = self.evaluate(
            "(() => { const c = Module.canvas; const d = Module.zemraContext.getImageData(0, 0, c.width, c.height).data;"
            " let s = ''; for (let i = 0; i < d.length; i += 32768) s += String.fromCharCode.apply(null, d.subarray(i, i + 32768));"
            " return [c.width, c.height, btoa(s)]; })()")
        return value[0], value[1], base64.b64decode(value[2])

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)


def read_png(path):
    """(width, height, RGBA bytes) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height = int.from_bytes(header[0:4], "big"), int.from_bytes(header[4:8], "big")
    depth, color, interlace = header[8], header[9], header[12]
    assert depth == 8 and color in (2, 6) and interlace == 0, "unsupported PNG " + path
    channels = 4 if color == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    pixels = b"".join(rows)
    if channels == 3:
        out = bytearray()
        for i in range(0, len(pixels), 3):
            out += pixels[i:i + 3] + b"\xff"
        pixels = bytes(out)
    return width, height, pixels


def same_rgb(a, b):
    """How many pixels differ in red, green or blue."""
    return sum(1 for i in range(0, min(len(a), len(b)), 4) if a[i:i + 3] != b[i:i + 3])


def write_png(path, width, height, rgba):
    """An 8-bit RGBA PNG of the pixels (for looking at a failed frame)."""
    def chunk(kind, body):
        return (len(body).to_bytes(4, "big") + kind + body +
                (zlib.crc32(kind + body) & 0xffffffff).to_bytes(4, "big"))
    rows = b"".join(b"\x00" + rgba[y * width * 4:(y + 1) * width * 4] for y in range(height))
    header = width.to_bytes(4, "big") + height.to_bytes(4, "big") + bytes([8, 6, 0, 0, 0])
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) +
                chunk(b"IEND", b""))
