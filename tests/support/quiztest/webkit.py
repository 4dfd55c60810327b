# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""WebKitGTK in a real window on the X server of $DISPLAY, driven through a child process of its own
(webkithost.py), since a Gtk main loop does not share the test's process well."""

import base64
import json
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile

from .browser import Image
from .waiting import wait_until
from .xserver import die_with_parent, terminate

HOST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "webkithost.py")
TIMEOUT = 60


class WebKit:
    """One WebKitGTK view filling an undecorated window on $DISPLAY, clicked with the X server's mouse."""

    def __init__(self, width=1000, height=600):
        if not os.environ.get("DISPLAY"):
            raise RuntimeError("WebKit needs an X server: set DISPLAY")
        self.profile = tempfile.mkdtemp(prefix="quiz-webkit-")
        self.log = open(os.path.join(self.profile, "host.log"), "wb")
        # Should anything turn WebKit's sandbox on: bubblewrap cannot make its mounts in a chroot, and the
        # web process then never starts.
        env = dict(os.environ, GDK_BACKEND="x11", GDK_SCALE="1", GDK_DPI_SCALE="1", NO_AT_BRIDGE="1",
                   WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS="1")
        self.process = subprocess.Popen([sys.executable, HOST, str(width), str(height), self.profile], env=env,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log,
                                        start_new_session=True, preexec_fn=die_with_parent)
        self.pending = b""
        try:
            self.window = self._answer("the window")["window"]
        except BaseException:
            self.close()
            raise

    def _answer(self, what):
        while b"\n" not in self.pending:
            ready, _, _ = select.select([self.process.stdout], [], [], TIMEOUT)
            chunk = os.read(self.process.stdout.fileno(), 65536) if ready else None
            if not chunk:
                self.log.flush()
                with open(self.log.name, errors="replace") as f:
                    tail = f.read()[-4000:]
                raise RuntimeError("WebKit gave no answer for %s within %d s (status %s):\n%s"
                                   % (what, TIMEOUT, self.process.poll(), tail))
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError("%s: %s" % (what, answer["error"]))
        return answer

    def send(self, command, argument=None):
        """Has the host carry out a command and returns its answer; a host that has ended says why in its log."""
        try:
            self.process.stdin.write(json.dumps({"command": command, "argument": argument}).encode() + b"\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            pass  # _answer tells what the host's log says of its end.
        return self._answer("%s %s" % (command, "" if argument is None else json.dumps(argument)[:200]))["value"]

    def navigate(self, url):
        """Loads url, returning once the new page is committed: its scripts run from then on."""
        self.send("navigate", url)

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, awaited if it is a promise, as its JSON would be."""
        return self.send("evaluate", expression)

    def run_on_every_page(self, source):
        """Runs the script in every page loaded from now on, before the page's own."""
        self.send("run_on_every_page", source)

    def page_errors(self):
        """What went wrong in the page since the last navigate(): uncaught errors, promise rejections nobody
        handled and console.error messages."""
        return self.send("page_errors")

    def click(self, x, y):
        """A left click of the X server's mouse at CSS pixel (x, y) of the view, once the page has had it."""
        self.send("click", [x, y])

    def press(self, name):
        """Presses and releases a key of the X server's keyboard, named as xdotool names it, once the page
        has had it."""
        self.send("press", name)

    def resize(self, width, height):
        """Makes the window and its view so many CSS pixels wide and high, once the page has taken the size."""
        self.send("resize", [width, height])

    def zoom(self, factor):
        """Zooms the page as the browser's own zoom does: its CSS pixels grow, and fewer of them fit."""
        self.send("zoom", factor)

    def screenshot(self):
        """The view as WebKit draws it, one pixel to each CSS pixel."""
        return Image.from_png(base64.b64decode(self.send("screenshot")))

    def _group_alive(self):
        """Whether a process of the host's group still runs; one that has ended and waits to be reaped by
        whoever took it on after the host does not."""
        for entry in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/stat" % entry) as f:
                    state, _, group = f.read().rsplit(")", 1)[1].split()[:3]
            except OSError:
                continue
            if int(group) == self.process.pid and state != "Z":
                return True
        return False

    def close(self):
        """Ends the browser and removes its profile."""
        try:
            # The host quits when its stdin closes; WebKit's own processes follow it a moment later, and
            # may write to the profile until then.
            if not self.process.stdin.closed:
                self.process.stdin.close()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                terminate(self.process)
            try:
                wait_until(lambda: not self._group_alive(), "WebKit's processes to end", 10, 0.05)
            except AssertionError:
                os.killpg(self.process.pid, signal.SIGKILL)
        finally:
            self.log.close()
            shutil.rmtree(self.profile, ignore_errors=True)
