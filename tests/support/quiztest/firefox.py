# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Headless Firefox over WebDriver BiDi, with WebGL turned off, in a profile that reaches no network."""

import base64
import json
import math
import os
import shutil
import subprocess
import tempfile

import websocket

from .browser import Image, read_once_written
from .xserver import terminate

# What a fresh profile would otherwise fetch or show at start: welcome pages, updates, telemetry,
# remote settings, safe browsing lists and the new tab's stories. A release build takes the remote
# settings server from here only with MOZ_DISABLE_NONLOCAL_CONNECTIONS, which also refuses any
# connection beyond this machine.
PREFERENCES = {
    "webgl.disabled": True,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.page": 0,
    "browser.startup.homepage": "about:blank",
    "browser.startup.homepage_override.mstone": "ignore",
    "startup.homepage_welcome_url": "about:blank",
    "startup.homepage_welcome_url.additional": "",
    "browser.aboutwelcome.enabled": False,
    "browser.newtabpage.enabled": False,
    "browser.newtab.preload": False,
    "browser.newtabpage.activity-stream.feeds.system.topstories": False,
    "browser.newtabpage.activity-stream.feeds.section.topstories": False,
    "browser.newtabpage.activity-stream.default.sites": "",
    "browser.topsites.contile.enabled": False,
    "browser.tabs.warnOnClose": False,
    "browser.sessionstore.resume_from_crash": False,
    "browser.uitour.enabled": False,
    "browser.discovery.enabled": False,
    "browser.translations.enable": False,
    "browser.search.update": False,
    "browser.region.update.enabled": False,
    "browser.region.network.url": "",
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.blockedURIs.enabled": False,
    "browser.safebrowsing.downloads.remote.enabled": False,
    "browser.safebrowsing.provider.mozilla.updateURL": "",
    "browser.safebrowsing.provider.google4.updateURL": "",
    "browser.crashReports.unsubmittedCheck.enabled": False,
    "app.update.disabledForTesting": True,
    "app.update.auto": False,
    "app.normandy.enabled": False,
    "app.normandy.api_url": "",
    "app.shield.optoutstudies.enabled": False,
    "messaging-system.rsexperimentloader.enabled": False,
    "services.settings.server": "data:,#remote-settings-dummy/v1",
    "security.remote_settings.crlite_filters.enabled": False,
    "security.remote_settings.intermediates.enabled": False,
    "security.OCSP.enabled": 0,
    "extensions.update.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "extensions.blocklist.enabled": False,
    "extensions.systemAddon.update.enabled": False,
    "extensions.pocket.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "datareporting.policy.firstRunURL": "",
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.unified": False,
    "toolkit.telemetry.archive.enabled": False,
    "toolkit.telemetry.server": "",
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "toolkit.startup.max_resumed_crashes": -1,
    "identity.fxaccounts.enabled": False,
    "media.eme.enabled": False,
    "media.gmp-provider.enabled": False,
    "media.gmp-manager.updateEnabled": False,
    "media.gmp-manager.url": "",
    "media.gmp-manager.chromium-update-url": "",
    "media.gmp-gmpopenh264.enabled": False,
    "media.gmp-widevinecdm.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "captivedetect.canonicalURL": "",
    "network.trr.mode": 5,
    "network.dns.disablePrefetch": True,
    "network.prefetch-next": False,
    "network.http.speculative-parallel-limit": 0,
    "dom.push.connection.enabled": False,
    "dom.push.serverURL": "",
    "geo.provider.network.url": "",
}


def find_firefox():
    for name in (os.environ.get("FIREFOX"), "firefox-esr", "firefox"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise RuntimeError("no firefox on PATH; set FIREFOX to its path")


def _user_js(preferences):
    return "".join("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value))
                   for name, value in preferences.items())


def _plain(remote):
    """A BiDi remote value as plain Python; what has no value (a node, a function) is None."""
    kind, value = remote.get("type"), remote.get("value")
    if kind == "number" and isinstance(value, str):
        return {"NaN": math.nan, "-0": -0.0, "Infinity": math.inf, "-Infinity": -math.inf}[value]
    if kind == "bigint":
        return int(value)
    if kind in ("array", "set"):
        return [_plain(item) for item in value or []]
    if kind in ("object", "map"):
        return {key if isinstance(key, str) else _plain(key): _plain(item) for key, item in value or []}
    if kind in ("string", "boolean", "number", "date"):
        return value
    if kind == "regexp":
        return "/%s/%s" % (value["pattern"], value.get("flags", ""))
    return None


class Firefox:
    """One headless browser with one page, spoken to over WebDriver BiDi."""

    def __init__(self, width=1000, height=600):
        self.profile = tempfile.mkdtemp(prefix="quiz-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            f.write(_user_js(PREFERENCES))
        env = dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1", MOZ_DISABLE_NONLOCAL_CONNECTIONS="1")
        self.process = subprocess.Popen(
            [find_firefox(), "--headless", "--no-remote", "--new-instance", "--profile", self.profile,
             "--remote-debugging-port=0", "about:blank"],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.socket = None
        try:
            host, port = self._wait_for_server()
            self.socket = websocket.create_connection("ws://%s:%d/session" % (host, port), suppress_origin=True,
                                                      timeout=60)
            self.next_id = 0
            self.events = []
            self.send("session.new", {"capabilities": {}})
            self.send("session.subscribe", {"events": ["log.entryAdded"]})
            self.context = self.send("browsingContext.getTree", {})["contexts"][0]["context"]
            self.resize(width, height)
        except BaseException:
            self.close()
            raise

    def _wait_for_server(self):
        # Firefox names the port it took on stderr and, with fewer ways to misread it, in the profile.
        def server(f):
            found = json.load(f)
            return found["ws_host"], found["ws_port"]

        return read_once_written(self.process, os.path.join(self.profile, "WebDriverBiDiServer.json"), server,
                                 "Firefox's WebDriver BiDi port")

    def send(self, method, params=None):
        """Sends a BiDi command and returns its result, keeping the events that come before it."""
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params or {}}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if message.get("type") == "error":
                    raise RuntimeError("%s: %s: %s" % (method, message["error"], message.get("message")))
                return message["result"]
            if message.get("type") == "event":
                self.events.append(message)

    def navigate(self, url):
        """Loads url, returning once its document has been parsed."""
        self.events.clear()
        self.send("browsingContext.navigate", {"context": self.context, "url": url, "wait": "interactive"})

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, awaited if it is a promise, as plain Python."""
        result = self.send("script.evaluate", {"expression": expression, "target": {"context": self.context},
                                               "awaitPromise": True, "resultOwnership": "none"})
        if result["type"] == "exception":
            details = result["exceptionDetails"]
            raise RuntimeError("%s: %s" % (expression, details.get("text")))
        return _plain(result["result"])

    def run_on_every_page(self, source):
        """Runs the script in every page loaded from now on, before the page's own."""
        self.send("script.addPreloadScript", {"functionDeclaration": "() => {\n%s\n}" % source})

    def page_errors(self):
        """What went wrong in the page since the last navigate(): uncaught errors, promise rejections nobody
        handled (the log has both as errors of the page's script) and console.error messages."""
        # A round trip through the page brings in what its process logged before.
        self.evaluate("0")
        errors = []
        for event in self.events:
            entry = event["params"]
            if event["method"] == "log.entryAdded" and entry.get("level") == "error":
                errors.append(("console.error: " if entry.get("type") == "console" else "") + entry.get("text", ""))
        return errors

    def click(self, x, y):
        """A left click at CSS pixel (x, y) of the viewport."""
        self.send("input.performActions", {"context": self.context, "actions": [{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": x, "y": y, "origin": "viewport"},
                        {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}]})

    # WebDriver's code points for the keys of _KEYS that have no character.
    _KEYS = {"Tab": "\ue004", "space": " ", "Down": "\ue015"}

    def press(self, name):
        """Presses and releases a key of _KEYS, named as xdotool names it."""
        key = self._KEYS[name]
        self.send("input.performActions", {"context": self.context, "actions": [{
            "type": "key", "id": "keyboard",
            "actions": [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]}]})

    def resize(self, width, height):
        """Makes the view so many CSS pixels wide and high, at one device pixel each."""
        self.size = (width, height)
        self._set_viewport(width, height, 1)

    def zoom(self, factor):
        """Makes the page what the browser's zoom would, which the driver cannot set: so many device pixels to
        each CSS pixel, and fewer CSS pixels in the view."""
        self._set_viewport(round(self.size[0] / factor), round(self.size[1] / factor), factor)

    def _set_viewport(self, width, height, ratio):
        self.send("browsingContext.setViewport", {"context": self.context,
                                                  "viewport": {"width": width, "height": height},
                                                  "devicePixelRatio": ratio})

    def screenshot(self):
        """The viewport, one pixel to each CSS pixel."""
        data = self.send("browsingContext.captureScreenshot", {"context": self.context, "origin": "viewport"})
        return Image.from_png(base64.b64decode(data["data"]))

    def close(self):
        """Ends the browser and removes its profile."""
        try:
            if self.socket is not None:
                try:
                    self.send("browser.close")
                    self.process.wait(timeout=10)
                except (OSError, RuntimeError, websocket.WebSocketException, subprocess.TimeoutExpired):
                    pass  # terminate() below ends what did not end itself.
                self.socket.close()
                self.socket = None
        finally:
            terminate(self.process)
            shutil.rmtree(self.profile, ignore_errors=True)
