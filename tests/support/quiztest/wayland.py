# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""A private, headless Weston for one test, with a runtime folder of its own."""

import os
import shutil
import subprocess
import tempfile

from .running import Running
from .waiting import wait_until
from .xserver import clean_environment, die_with_parent, terminate

SOCKET = "wayland-quiz"


class WaylandCompositor(Running):
    """Weston drawing into memory only; clients reach it through environment()."""

    def __init__(self, start_timeout=30):
        self.start_timeout = start_timeout
        self.runtime_dir = None
        self.process = None
        self.log = None

    def environment(self, **extra):
        env = clean_environment()
        env.update(XDG_RUNTIME_DIR=self.runtime_dir, WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland")
        env.update(extra)
        return env

    def log_text(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")

    def _start(self):
        self.runtime_dir = tempfile.mkdtemp(prefix="quiz-wayland-")
        self.log = tempfile.TemporaryFile()
        env = clean_environment()
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=" + SOCKET, "--idle-time=0"],
            env=env, stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log, preexec_fn=die_with_parent)
        wait_until(self._listening, "Weston's socket", timeout=self.start_timeout)

    def _listening(self):
        if self.process.poll() is not None:
            raise RuntimeError("Weston ended with status %s:\n%s" % (self.process.returncode, self.log_text()))
        return os.path.exists(os.path.join(self.runtime_dir, SOCKET))

    def _stop(self):
        if self.process is not None:
            terminate(self.process)
        if self.log is not None:
            self.log.close()
        if self.runtime_dir is not None:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)
