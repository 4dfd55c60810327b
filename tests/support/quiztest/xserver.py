# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""A private Xvfb for one test: a free display number, a fixed resolution, and cleanup on any exit,
for it and for the programs a test starts on it."""

import ctypes
import os
import select
import signal
import subprocess
import tempfile

from .running import Running

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def die_with_parent():
    """Makes a child process go when the test process goes, even when the test is killed."""
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def clean_environment():
    """The environment for programs under test, without any scaling the caller's desktop asks for.

    All else passes through, so that the sanitizers' options reach a sanitized program under test."""
    return {name: value for name, value in os.environ.items()
            if not name.startswith("QT_") and name not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY")}


def terminate(process, timeout=10):
    """Asks a process to end and kills it when it has not within timeout seconds."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def kill_if_running(process):
    if process.poll() is None:
        process.kill()
        process.wait()


class XServer(Running):
    """Xvfb on a display it picks itself, with Xft.dpi set the way a desktop session sets it."""

    def __init__(self, dpi=96, size="1600x1000x24", start_timeout=30):
        self.dpi = dpi
        self.size = size
        self.start_timeout = start_timeout
        self.process = None
        self.display = None
        self.log = None

    def environment(self, **extra):
        env = clean_environment()
        env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        env.update(extra)
        return env

    def _start(self):
        # Xvfb reports every display number it finds taken; that is only worth showing when it fails.
        self.log = tempfile.TemporaryFile()
        self._start_xvfb()
        self._set_resources()

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        try:
            # -noreset keeps the resources set below alive after xrdb, the first client, disconnects.
            # A key the tests hold down never repeats.
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp",
                 "-screen", "0", self.size, "-dpi", str(self.dpi), "-ardelay", "60000"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log,
                preexec_fn=die_with_parent)
            os.close(write_end)
            write_end = None
            self.display = ":" + self._read_display_number(read_end)
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def _read_display_number(self, read_end):
        text = b""
        while not text.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], self.start_timeout)
            if not ready:
                raise RuntimeError("Xvfb named no display within %d s" % self.start_timeout)
            chunk = os.read(read_end, 64)
            if not chunk:
                raise RuntimeError("Xvfb ended before naming its display (status %s):\n%s"
                                   % (self.process.wait(), self._log_text()))
            text += chunk
        return text.decode().strip()

    def _log_text(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")

    def _set_resources(self):
        subprocess.run(["xrdb", "-nocpp", "-merge"], input=("Xft.dpi: %d\n" % self.dpi).encode(),
                       env=self.environment(), check=True, timeout=30)

    def _stop(self):
        if self.log is not None:
            self.log.close()
        if self.process is not None:
            terminate(self.process)
