"""The quiz program on a private X server, found and driven only from outside, as a user would."""

import subprocess
import time

from Xlib import X
from Xlib.protocol import event

from screen import Screen
from xserver import die_with_parent

WIDTH, HEIGHT = 675, 358

# Centres of the widgets in window pixels at a scale of 1, from the window's fixed layout.
BACK = (425, 341)
NEXT = (525, 341)
FINISH = (625, 341)
CLOSE = (345, 91)


def radio_button(row):
    """The centre of the radio button of an option row, 1 at the top."""
    return 18, 140 + 40 * (row - 1)


def xdotool(server, *arguments):
    result = subprocess.run(["xdotool", *arguments], env=server.environment(), stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60, check=True)
    return result.stdout.decode()


class QuizWindow:
    """One run of a program showing the quiz window; closing it is up to the test."""

    def __init__(self, server, command, **environment):
        self.server = server
        self.command = command
        self.environment = environment
        self.process = None
        self.screen = None
        self.window = None
        self.origin = (0, 0)
        self.size = (0, 0)

    def __enter__(self):
        self.process = subprocess.Popen(self.command, env=self.server.environment(**self.environment),
                                        stdin=subprocess.DEVNULL, preexec_fn=die_with_parent)
        try:
            self.screen = Screen(self.server.display)
            self.window = self._find_window()
            self._read_geometry()
            self.wait_until_still()
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, *exc_info):
        self._stop()
        return False

    @property
    def scale(self):
        return self.size[0] / WIDTH

    def picture(self):
        """The whole window, in its own pixels."""
        return self.screen.picture(*self.origin, *self.size)

    def click(self, position):
        x, y = (self.origin[i] + round(position[i] * self.scale) for i in range(2))
        xdotool(self.server, "mousemove", "--sync", str(x), str(y), "click", "1")
        # The pointer leaves the window so that no hover look stays in the pictures.
        xdotool(self.server, "mousemove", "--sync", str(self.origin[0] + self.size[0] + 50),
                str(self.origin[1] + self.size[1] + 50))
        self.wait_until_still()

    def close_by_window_manager(self):
        """Asks the window to close the way a window manager's close control does."""
        display = self.screen.display
        protocols = display.intern_atom("WM_PROTOCOLS")
        delete = display.intern_atom("WM_DELETE_WINDOW")
        window = display.create_resource_object("window", self.window)
        message = event.ClientMessage(window=window, client_type=protocols,
                                      data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        display.flush()

    def wait_for_exit(self, timeout=15):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program is still running %d s after it was asked to close" % timeout)

    def wait_until_still(self, timeout=10, interval=0.1):
        """Waits until two pictures in a row are alike, that is until the window has been repainted."""
        deadline = time.monotonic() + timeout
        previous = self.picture()
        while time.monotonic() < deadline:
            time.sleep(interval)
            current = self.picture()
            if current.difference(previous) == 0:
                return current
            previous = current
        raise AssertionError("the window kept changing for %d s" % timeout)

    def _find_window(self):
        found = xdotool(self.server, "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid)).split()
        if not found:
            raise AssertionError("no visible window of process %d" % self.process.pid)
        return int(found[-1])

    def _read_geometry(self):
        values = dict(line.split("=", 1) for line in
                      xdotool(self.server, "getwindowgeometry", "--shell", str(self.window)).split())
        self.origin = int(values["X"]), int(values["Y"])
        self.size = int(values["WIDTH"]), int(values["HEIGHT"])

    def _stop(self):
        if self.screen is not None:
            self.screen.close()
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
