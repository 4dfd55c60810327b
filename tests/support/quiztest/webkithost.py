# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The browser process behind quiztest.webkit: one WebKitGTK view filling an undecorated Gtk window on
$DISPLAY, driven by one JSON command a line on stdin and answering each with one JSON line on stdout.

Usage: webkithost.py WIDTH HEIGHT PROFILE_DIR
"""

import base64
import io
import json
import math
import os
import subprocess
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("GdkX11", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GdkX11, GLib, Gtk, WebKit2  # noqa: E402

# Set before the page's own scripts, so that the errors of its first script tags are caught too.
RECORD_ERRORS = """(() => {
  const handler = window.webkit.messageHandlers.quizPageError;
  const report = (prefix, value) => {
    let text;
    try { text = String(value); } catch (e) { text = Object.prototype.toString.call(value); }
    handler.postMessage(prefix + text);
  };
  window.addEventListener('error', event => report('', event.message || event.error));
  window.addEventListener('unhandledrejection', event => report('unhandled rejection: ', event.reason));
  const error = console.error;
  console.error = function (...args) {
    report('console.error: ', args.map(a => { try { return String(a); } catch (e) { return typeof a; } }).join(' '));
    return error.apply(this, args);
  };
})();"""

# WebKit hands back no function nor node, not even inside an array: the page makes the JSON itself.
EVALUATE = """const value = await (%s
);
return typeof value === 'number' ? value : JSON.stringify(value);"""


def plain(value):
    """What EVALUATE returned as Python, a number as an int where it is a whole one."""
    if value.is_number():
        number = value.to_double()
        return int(number) if number.is_integer() and abs(number) < 2 ** 53 else number
    return json.loads(value.to_string()) if value.is_string() else None


RELEASE_TIMEOUT_MS = 10000


class Host:
    """The window, its view and the commands: each do_NAME answers exactly once, now or when WebKit is done."""

    def __init__(self, width, height, profile, answers):
        self.width, self.height, self.answers = width, height, answers
        data = WebKit2.WebsiteDataManager(base_data_directory=os.path.join(profile, "data"),
                                          base_cache_directory=os.path.join(profile, "cache"))
        context = WebKit2.WebContext(website_data_manager=data)
        self.scripts = WebKit2.UserContentManager()
        self.scripts.connect("script-message-received::quizPageError", self._on_page_error)
        self.scripts.register_script_message_handler("quizPageError")
        self._add_script(RECORD_ERRORS)
        self.view = WebKit2.WebView(web_context=context, user_content_manager=self.scripts)
        settings = self.view.get_settings()
        # Xvfb shows no GPU's buffers: painting in software needs none, and is quicker than Mesa's GL in software.
        settings.set_hardware_acceleration_policy(WebKit2.HardwareAccelerationPolicy.NEVER)
        self.view.connect("load-changed", self._on_load_changed)
        self.view.connect("load-failed", self._on_load_failed)
        self.view.connect("button-release-event", self._on_release)
        self.view.connect("key-release-event", self._on_release)
        self.view.set_size_request(width, height)
        self.window = Gtk.Window()
        self.window.set_decorated(False)
        self.window.set_resizable(False)
        self.window.move(0, 0)
        self.window.add(self.view)
        self.errors = []
        self.blank_loaded = False
        self.navigating = False
        self.releasing = None
        self.view.load_uri("about:blank")
        self.window.show_all()
        # Keys go where a browser sends them before anything is clicked: to the page.
        self.view.grab_focus()
        GLib.timeout_add(20, self._announce_when_shown)

    def _add_script(self, source):
        self.scripts.add_script(WebKit2.UserScript(source, WebKit2.UserContentInjectedFrames.ALL_FRAMES,
                                                   WebKit2.UserScriptInjectionTime.START, None, None))

    def _announce_when_shown(self):
        # The first navigate() must not take the commit of the blank page for its own.
        gdk_window = self.window.get_window()
        size = self.view.get_allocated_width(), self.view.get_allocated_height()
        shown = gdk_window is not None and gdk_window.is_viewable()
        if not (shown and self.blank_loaded and size == (self.width, self.height)):
            return True
        self.answer({"window": GdkX11.X11Window.get_xid(gdk_window)})
        return False

    def answer(self, message):
        self.answers.write(json.dumps(message) + "\n")
        self.answers.flush()

    def fail(self, error):
        self.answer({"error": str(error)})

    def command(self, line):
        request = json.loads(line)
        name, argument = request["command"], request.get("argument")
        try:
            getattr(self, "do_" + name)(argument)
        except Exception as error:
            self.fail("%s: %s" % (type(error).__name__, error))

    def do_navigate(self, url):
        here = self.view.get_uri() or ""
        self.view.load_uri(url)
        if "#" in url and url.split("#")[0] == here.split("#")[0]:
            # A move within the page commits nothing; it is done when a script run after it has run.
            self._run("return 0;", lambda value: self._navigated())
        else:
            self.navigating = True

    def _navigated(self):
        self.errors = []
        self.answer({"value": None})

    def _on_load_changed(self, view, event):
        self.blank_loaded = self.blank_loaded or event == WebKit2.LoadEvent.FINISHED
        if event == WebKit2.LoadEvent.COMMITTED and self.navigating:
            self.navigating = False
            self._navigated()

    def _on_load_failed(self, view, event, uri, error):
        if self.navigating:
            self.navigating = False
            self.fail("loading %s: %s" % (uri, error.message))
        # WebKit's own error page would be one more load, and a script sent while it loads is lost.
        return True

    def _on_page_error(self, manager, result):
        self.errors.append(result.get_js_value().to_string())

    def do_evaluate(self, expression):
        self._run(EVALUATE % expression, lambda value: self.answer({"value": plain(value)}))

    def _run(self, body, then):
        def finished(view, result):
            try:
                value = view.call_async_javascript_function_finish(result)
            except GLib.Error as error:
                self.fail(error.message)
                return
            try:
                then(value)
            except Exception as error:
                self.fail("%s: %s" % (type(error).__name__, error))

        self.view.call_async_javascript_function(body, -1, None, None, None, None, finished)

    def do_run_on_every_page(self, source):
        self._add_script(source)
        self.answer({"value": None})

    def do_page_errors(self, argument):
        # The page's messages come in order with the answer of a script run after them.
        self._run("return 0;", lambda value: self.answer({"value": list(self.errors)}))

    def do_click(self, point):
        x, y = (math.floor(c) for c in point)
        subprocess.run(["xdotool", "mousemove", "--window", str(GdkX11.X11Window.get_xid(self.window.get_window())),
                        "--sync", str(x), str(y), "mousedown", "1", "mouseup", "1"],
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=True, timeout=30)
        self.releasing = GLib.timeout_add(RELEASE_TIMEOUT_MS, self._release_missed)

    def do_press(self, key):
        # The X server sends keys to the window with its input focus; without a window manager, none has it.
        subprocess.run(["xdotool", "windowfocus", "--sync", str(GdkX11.X11Window.get_xid(self.window.get_window())),
                        "key", key], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=True, timeout=30)
        self.releasing = GLib.timeout_add(RELEASE_TIMEOUT_MS, self._release_missed)

    def do_resize(self, size):
        self.width, self.height = size
        self.view.set_size_request(*size)
        # A window that cannot be resized keeps the size it had, whatever its view asks for.
        self.window.set_resizable(True)
        self.window.resize(*size)
        GLib.timeout_add(20, self._answer_once_resized)

    def _answer_once_resized(self):
        if (self.view.get_allocated_width(), self.view.get_allocated_height()) != (self.width, self.height):
            return True

        def taken(value):
            if plain(value) == [self.width, self.height]:
                self.answer({"value": None})
            else:
                GLib.timeout_add(20, self._answer_once_resized)

        self._run("return JSON.stringify([innerWidth, innerHeight]);", taken)
        return False

    def do_zoom(self, factor):
        self.view.set_zoom_level(factor)
        self._run("return 0;", lambda value: self.answer({"value": None}))

    def _on_release(self, view, event):
        if self.releasing is not None:
            GLib.source_remove(self.releasing)
            self.releasing = None
            GLib.idle_add(self._after_release)
        return False

    def _after_release(self):
        # WebKit holds the release back until the page has taken the press; the page has both once
        # a script run after the first answer has come back.
        self._run("return 0;", lambda value: self._run("return 0;", lambda value: self.answer({"value": None})))
        return False

    def _release_missed(self):
        self.releasing = None
        self.fail("the release of the click or key did not reach the page's window")
        return False

    def do_screenshot(self, argument):
        def finished(view, result):
            try:
                surface = view.get_snapshot_finish(result)
            except GLib.Error as error:
                self.fail(error.message)
                return
            png = io.BytesIO()
            surface.write_to_png(png)
            self.answer({"value": base64.b64encode(png.getvalue()).decode()})

        self.view.get_snapshot(WebKit2.SnapshotRegion.VISIBLE, WebKit2.SnapshotOptions.NONE, None, finished)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    width, height, profile = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    # Answers go on a stdout of their own, and what WebKit and Gtk print goes to stderr.
    answers = os.fdopen(os.dup(1), "w")
    os.dup2(2, 1)
    Gtk.init(None)
    host = Host(width, height, profile, answers)
    pending = b""

    def readable(channel, condition):
        nonlocal pending
        chunk = os.read(0, 65536)
        if not chunk:
            Gtk.main_quit()
            return False
        pending += chunk
        while b"\n" in pending:
            line, pending = pending.split(b"\n", 1)
            host.command(line.decode())
        return True

    GLib.io_add_watch(GLib.IOChannel.unix_new(0), GLib.PRIORITY_DEFAULT, GLib.IO_IN | GLib.IO_HUP, readable)
    Gtk.main()


if __name__ == "__main__":
    main()
