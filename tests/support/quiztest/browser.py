# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Headless Chromium over its DevTools protocol, a static server on 127.0.0.1, and screenshots as pixels."""

import base64
import email.utils
import functools
import http.server
import io
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.parse
import urllib.request

import PIL.Image
import PIL.ImageStat
import websocket

from .waiting import wait_until


class SiteServer:
    """Serves a folder on 127.0.0.1 as a static web server with static compression would: the brotli or
    gzip copy beside a file where there is one and the browser takes it, each to be revalidated before use
    (Cache-Control: no-cache). Remembers every answer, and counts the bytes of their bodies in body_bytes."""

    def __init__(self, root, slow=None, encodings=("br", "gzip"), page_headers=None, types=None, gzip_marked=False):
        """slow names files to send at so many bytes a second, each as a link that slow would, counting in
        sent what has gone out of each: [bytes sent, bytes in all]; encodings are the copies it sends;
        page_headers are sent with the page alone; types the Content-Type of files by their last extension,
        where it differs from a common server's; with gzip_marked a .gz file goes out as gzip's encoding of
        what it packs, as Apache's AddEncoding sends it."""
        answers = self.answers = []
        slow = slow or {}
        sent = self.sent = {}
        page_headers = page_headers or {}
        delivered = self._delivered = [0]

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                              ".webmanifest": "application/manifest+json", **(types or {})}

            def send_head(self):
                path = self.translate_path(self.path)
                if os.path.isdir(path):
                    path = os.path.join(path, "index.html")
                if gzip_marked and path.endswith(".gz") and os.path.isfile(path):
                    return self._send_copy(path[:-3], path, "gzip")
                taken = [e.strip().split(";")[0] for e in self.headers.get("Accept-Encoding", "").split(",")]
                for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
                    if encoding in taken and encoding in encodings and os.path.isfile(path + suffix):
                        return self._send_copy(path, path + suffix, encoding)
                return super().send_head()

            def _send_copy(self, path, copy, encoding):
                """The copy, or only its word that it has not changed since the browser's, as a server that
                validates (nginx, Caddy) answers a browser revalidating what it keeps."""
                modified = email.utils.formatdate(os.stat(copy).st_mtime, usegmt=True)
                if self.headers.get("If-Modified-Since") == modified:
                    self.send_response(304)
                    self.send_header("Vary", "Accept-Encoding")
                    self.end_headers()
                    return None
                body = open(copy, "rb")
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
                self.send_header("Last-Modified", modified)
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                return body

            def end_headers(self):
                self.send_header("Cache-Control", "no-cache")
                if urllib.parse.urlsplit(self.path).path.endswith(("/", "/index.html")):
                    for name, value in page_headers.items():
                        self.send_header(name, value)
                super().end_headers()

            def copyfile(self, source, outputfile):
                delivered[0] += os.fstat(source.fileno()).st_size
                rate = slow.get(self.path.rsplit("/", 1)[-1])
                if not rate:
                    return super().copyfile(source, outputfile)
                chunk = max(1, rate // 50)
                counted = sent[self.path] = [0, os.fstat(source.fileno()).st_size]
                while True:
                    data = source.read(chunk)
                    if not data:
                        return
                    # Counted before it goes out: on a busy machine the browser had shown the last piece
                    # before this thread, descheduled after writing it, had counted it.
                    counted[0] += len(data)
                    outputfile.write(data)
                    outputfile.flush()
                    time.sleep(len(data) / rate)

            def log_request(self, code="-", size="-"):
                answers.append((self.path, int(code) if str(code).isdigit() else code))

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=root))
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]

    @property
    def body_bytes(self):
        return self._delivered[0]

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Device:
    """A screen the quiz is played on: its size in CSS pixels, its device pixels to each, and its input."""

    def __init__(self, name, width, height, scale=1, mobile=False):
        self.name, self.width, self.height, self.scale, self.mobile = name, width, height, scale, mobile

    def zoomed(self, factor):
        """The device under the browser's zoom: more device pixels to each CSS pixel, and fewer CSS pixels."""
        return Device("%s at %d %%" % (self.name, round(factor * 100)), round(self.width / factor),
                      round(self.height / factor), self.scale * factor, self.mobile)


def read_once_written(process, path, parse, what):
    """What parse makes of the file a browser writes at path to say where it listens, once it has; fails
    if the browser ends first."""
    def read():
        if process.poll() is not None:
            raise RuntimeError("the browser exited with status %d before %s" % (process.returncode, what))
        try:
            with open(path) as f:
                return parse(f)
        except (OSError, ValueError, KeyError):
            return None

    return wait_until(read, what, 60, 0.1)


def find_chromium():
    for name in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise RuntimeError("no chromium on PATH; set CHROMIUM to its path")


WEBGL_AVAILABLE = "!!document.createElement('canvas').getContext('webgl')"


def page_targets(port):
    """The pages of the Chromium whose DevTools listen on port."""
    with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port) as answer:
        return [target for target in json.load(answer) if target["type"] == "page"]


class Chromium:
    """One headless browser with one page, spoken to over the DevTools protocol.

    Without webgl the page has no WebGL, as on a student's machine whose GPU the browser refuses, where
    Chromium 139 and later no longer fall back to drawing it in software; with webgl it does (SwiftShader)."""

    def __init__(self, width=1000, height=600, webgl=False):
        self.default_device = Device("desktop", width, height)
        self.profile = tempfile.mkdtemp(prefix="quiz-chromium-")
        args = [
            find_chromium(), "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + self.profile, "--remote-debugging-port=0",
            "--force-device-scale-factor=1", "--window-size=%d,%d" % (width, height), "about:blank",
        ]
        args[-1:-1] = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"] if webgl else ["--disable-webgl"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        port = self._wait_for_port()

        pages = wait_until(lambda: page_targets(port), "a page in Chromium", 30, 0.1)
        self._connect(pages[0]["webSocketDebuggerUrl"])
        self.emulate(self.default_device)

    def _connect(self, address):
        self.socket = websocket.create_connection(address, suppress_origin=True, timeout=60)
        self.next_id = 0
        self.events = []
        self.send("Page.enable")
        self.send("Runtime.enable")

    def opened_window(self, address_part):
        """The window a page of this browser opened, at an address holding address_part, driven as this
        one is; closing it closes only the connection to it."""
        port = self._wait_for_port()

        def opened():
            return [target for target in page_targets(port) if address_part in target["url"]]

        return OpenedWindow(wait_until(opened, "the window opened at %s" % address_part, 30, 0.1)[0], port,
                            self.default_device)

    def _wait_for_port(self):
        return read_once_written(self.process, os.path.join(self.profile, "DevToolsActivePort"),
                                 lambda f: int(f.readline()), "Chromium's DevTools port")

    def send(self, method, params=None):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params or {}}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self.events.append(message)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True})
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def navigate(self, url):
        """Loads url, returning once its document has been parsed, as Firefox's navigate does: until then an
        evaluation may meet the page before it, or the new one without its elements."""
        self.events.clear()
        self.send("Page.navigate", {"url": url})
        while not any(event.get("method") == "Page.domContentEventFired" for event in self.events):
            self.events.append(json.loads(self.socket.recv()))

    def page_errors(self):
        """What went wrong in the page since the last navigate(): uncaught errors, promise rejections nobody
        handled (DevTools reports both as exceptions thrown) and console.error messages."""
        errors = []
        for event in self.events:
            params = event.get("params", {})
            if event.get("method") == "Runtime.exceptionThrown":
                details = params["exceptionDetails"]
                errors.append(details.get("exception", {}).get("description") or details.get("text", ""))
            elif event.get("method") == "Runtime.consoleAPICalled" and params["type"] == "error":
                words = (str(a.get("value", a.get("description", ""))) for a in params["args"])
                errors.append("console.error: " + " ".join(words))
        return errors

    def emulate(self, device):
        """Makes the page the screen of a device: its CSS size and pixel ratio, and touch for a mobile one."""
        angle = 90 if device.width > device.height else 0
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": device.width, "height": device.height, "deviceScaleFactor": device.scale,
                   "mobile": device.mobile,
                   "screenOrientation": {"type": "landscapePrimary" if angle else "portraitPrimary", "angle": angle}})
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": device.mobile, "maxTouchPoints": 5})

    def throttle(self, download=-1, latency=0, offline=False, upload=None):
        """Slows the page's network to download (and upload) bytes a second and latency ms (-1: as fast
        as it goes)."""
        self.send("Network.enable")
        self.send("Network.emulateNetworkConditions",
                  {"offline": offline, "latency": latency, "downloadThroughput": download,
                   "uploadThroughput": download if upload is None else upload})

    def forget(self, url):
        """Forgets what the site at url has kept in the browser: its service worker and its caches."""
        origin = "/".join(url.split("/")[:3])
        self.send("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "service_workers,cache_storage"})

    def run_on_every_page(self, source):
        """Runs the script in every page loaded from now on, before the page's own."""
        self.send("Page.addScriptToEvaluateOnNewDocument", {"source": source})

    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent",
                      {"type": kind, "x": x, "y": y, "button": "left" if kind != "mouseMoved" else "none",
                       "buttons": 1 if kind == "mousePressed" else 0, "clickCount": 1})

    _KEYS = {"Tab": ("Tab", "Tab", 9, None), "space": (" ", "Space", 32, " "), "Down": ("ArrowDown", "ArrowDown", 40, None)}

    def press(self, name):
        """Presses and releases a key of _KEYS, named as xdotool names it."""
        key, code, number, text = self._KEYS[name]
        event = {"key": key, "code": code, "windowsVirtualKeyCode": number, "nativeVirtualKeyCode": number}
        self.send("Input.dispatchKeyEvent", dict(event, type="keyDown", text=text) if text
                  else dict(event, type="rawKeyDown"))
        self.send("Input.dispatchKeyEvent", dict(event, type="keyUp"))

    def accessibility_tree(self):
        """The page's accessibility tree as the browser hands it to a screen reader: (role, name) of each node."""
        return [(role, name) for role, name, _ in self.accessibility_nodes()]

    def accessibility_nodes(self):
        """(role, name, properties) of each node of the accessibility tree, properties as {name: value}."""
        self.send("Accessibility.enable")
        nodes = self.send("Accessibility.getFullAXTree")["nodes"]
        return [(node.get("role", {}).get("value"), node.get("name", {}).get("value"),
                 {p["name"]: p.get("value", {}).get("value") for p in node.get("properties", [])})
                for node in nodes if not node.get("ignored")]

    def tap(self, x, y):
        self.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def screenshot(self):
        # Tests wait on screenshots taken back to back; a faster, larger PNG holds the same pixels.
        data = self.send("Page.captureScreenshot", {"format": "png", "optimizeForSpeed": True})["data"]
        return Image.from_png(base64.b64decode(data))

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)


class OpenedWindow(Chromium):
    """A window that a page opened in a Chromium of the kit."""

    def __init__(self, target, port, default_device):
        self.default_device = default_device
        self.target, self.port = target, port
        self._connect(target["webSocketDebuggerUrl"])

    def shut(self):
        """Closes the window as a student would, its page's pagehide and all, and waits until it has gone."""
        try:
            self.send("Page.close")
        except websocket.WebSocketException:
            pass  # The window may go before it answers.
        wait_until(lambda: all(t["id"] != self.target["id"] for t in page_targets(self.port)), "the window's end", 10)

    def close(self):
        self.socket.close()


class Image:
    """RGB pixels of a screenshot."""

    def __init__(self, picture, png=None):
        self.picture, self.png = picture.convert("RGB"), png
        self.width, self.height = self.picture.size
        self.pixels = self.picture.load()

    def pixel(self, x, y):
        return self.pixels[x, y]

    def crop(self, x, y, width, height):
        return Image(self.picture.crop((x, y, x + width, y + height)))

    def scaled(self, width, height):
        """The picture shrunk or grown to a size, each pixel the average of those it covers."""
        return Image(self.picture.resize((width, height), PIL.Image.BOX))

    def mean_colour(self):
        return tuple(PIL.ImageStat.Stat(self.picture).mean)

    def __eq__(self, other):
        return self.picture.tobytes() == other.picture.tobytes() and self.picture.size == other.picture.size

    def save(self, path):
        self.picture.save(path)

    @staticmethod
    def from_png(data):
        return Image(PIL.Image.open(io.BytesIO(data)), data)
