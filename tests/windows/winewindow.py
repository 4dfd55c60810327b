# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The quiz's window as Wine shows a Windows build of it on the X server: its title and its icon as
the window manager reads them."""

import os
import re
import sys
import tempfile
import time
import unittest

from exeresources import program_icons
from quiztest import quizsession
from quiztest.quizwindow import QuizWindow
from quiztest.screen import near
from quiztest.waiting import wait_until
from quiztest.xdotool import xdotool

OPAQUE = 200
# Wine's trace of the messages a window gets, which the prefix's SpyInclude (make_prefix) narrows to
# the close, and its word on a process left without a display driver.
DIAGNOSTICS = "-all,err+winediag"
TRACE = DIAGNOSTICS + ",trace+message"
# A process waits a while for the desktop's own process to start, and where that takes longer, as on
# a starved machine, goes on without a display driver: the toolkit's every window then fails
# ("CreateWindowEx failed"). So it went with the desktop's process held stopped for 12 s (2 runs of 2),
# and not for 9 s (2 of 2). A user would start the program again.
_NO_DISPLAY_DRIVER = "nodrv_CreateWindow"
STARTS = 3
_TRACE_LINE = re.compile(r"^[0-9a-f]+:trace:message:")
_CLOSE_RECEIVED = re.compile(r"\[0010\] WM_CLOSE (sent|dispatched)")
# On a busy machine Wine 8's X11 driver now and then never reads a window manager's close request
# while the program goes on handling its timers and input: with 13 busy loops on 13 cores in 10 runs
# of 48, Wine's own notepad too. A second request some seconds later was read in 7 of 11 such runs.
CLOSE_REQUESTS = 3
CLOSE_WAIT = 5


class WineQuizWindow(QuizWindow):

    # Wine hands the program Space's going down and up as messages it reads together, and paints
    # what the program drew only once it is idle, in parts. Held down a while, the pressed look came
    # in parts some tenths of a second apart, and one part passed for the button's acting (an option
    # 'marked' with 0 pixels at 3:1). The box a step names still tells its change from an earlier key's.
    holds_space = False

    def __init__(self, server, command, **environment):
        super().__init__(server, command, **dict(environment, WINEDEBUG=TRACE))
        self.errors_path = None

    def close_by_window_manager(self):
        """Asks the window to close as a window manager does, again where Wine has not handed the
        window the toolkit's close (WM_CLOSE) some seconds later, and returns once it has or the
        program has ended, for the test to judge what the program does with it. Where Wine never
        delivers any request, the program is closed from the keyboard and the test skipped, saying
        so: a close the program never got tells nothing of the program."""
        if self.request_close():
            return
        status = self.close_from_keyboard()
        if status != 0:
            raise AssertionError("Wine never delivered the window manager's %d close requests, and Alt+F4 "
                                 "then ended the program with status %d" % (CLOSE_REQUESTS, status))
        raise unittest.SkipTest("Wine never delivered the window manager's close request, sent %d times %d s "
                                "apart; Alt+F4 closed the program" % (CLOSE_REQUESTS, CLOSE_WAIT))

    def close(self):
        """Closes the window as a user would where a close is lost: the window manager's request,
        again some seconds later, then Alt+F4."""
        if self.request_close():
            return self.wait_for_exit()
        return self.close_from_keyboard()

    def request_close(self):
        """Whether the toolkit's close reached the window, or the program ended, after up to
        CLOSE_REQUESTS requests CLOSE_WAIT seconds apart."""
        for request in range(1, CLOSE_REQUESTS + 1):
            received = self.closes_received()
            super().close_by_window_manager()
            try:
                wait_until(lambda: self.process.poll() is not None or self.closes_received() > received,
                           "the toolkit's close", CLOSE_WAIT)
                return True
            except AssertionError:
                print("close request %d of %d: Wine had not delivered it %d s later"
                      % (request, CLOSE_REQUESTS, CLOSE_WAIT), file=sys.stderr, flush=True)
        return False

    def close_from_keyboard(self):
        xdotool(self.server, "windowfocus", "--sync", str(self.window))
        self.press_only("alt+F4")
        return self.wait_for_exit()

    def closes_received(self):
        with open(self.errors_path, encoding="utf-8", errors="replace") as errors:
            return len(_CLOSE_RECEIVED.findall(errors.read()))

    def focus(self):
        """With no window manager Wine makes a new window the active one, as Windows does, and the
        window shows the keyboard from its first frame: there is no change to wait for. The keys
        still go to whichever window the X server gives them to."""
        xdotool(self.server, "windowfocus", "--sync", str(self.window))
        return self.wait_until_still()

    def wait_until_still(self, timeout=10, interval=0.5):
        """Wine paints a window through its own server, on a busy machine in parts some tenths of a
        second apart: two pictures half a second apart must agree."""
        return super().wait_until_still(timeout, interval)

    def click_only(self, position):
        """Wine tells the program that the pointer has left its window from a timer of its own, which
        on a busy machine fires late: a click soon after the last found that click's option still
        under the pointer, lit, beside the option it marked (seen on two cores). The pointer now
        stays away long enough for the timer."""
        super().click_only(position)
        if self.process.poll() is None:
            time.sleep(1.5)

    def _start(self):
        for start in range(1, STARTS + 1):
            self.errors_path, self.errors = errors_file()
            try:
                return super()._start()
            except AssertionError:
                if start == STARTS or not lacked_display_driver(self.errors_path):
                    raise
            self._stop()
            self.screen = self.process = None
            say_started_again(start)

    def _stop(self):
        super()._stop()
        if self.errors is not None:
            self.errors.close()
            pass_errors_on(self.errors_path)
            self.errors = None


def errors_file():
    """A file for the standard error of Wine's processes, which they append to while the test reads
    it from the start: its path, and the file open for them."""
    descriptor, path = tempfile.mkstemp(prefix="quiz-wine-", suffix=".log")
    os.close(descriptor)
    return path, open(path, "ab")


def lacked_display_driver(errors_path):
    with open(errors_path, encoding="utf-8", errors="replace") as errors:
        return _NO_DISPLAY_DRIVER in errors.read()


def say_started_again(start):
    print("start %d of %d: Wine gave the program no display driver; started again" % (start, STARTS),
          file=sys.stderr, flush=True)


def pass_errors_on(errors_path):
    """Writes what Wine's processes wrote but the message trace to the test's standard error, and
    removes the file."""
    with open(errors_path, encoding="utf-8", errors="replace") as errors:
        sys.stderr.writelines(line for line in errors if not _TRACE_LINE.match(line))
    os.remove(errors_path)


def click_through(command, server, environment, timeout):
    """quizsession.click_through under Wine, started again where Wine gave the program no display
    driver."""
    for start in range(1, STARTS + 1):
        errors_path, errors = errors_file()
        try:
            with errors:
                return quizsession.click_through(command, server, dict(environment, WINEDEBUG=DIAGNOSTICS),
                                                 timeout, timeout, errors)
        except AssertionError:
            if start == STARTS or not lacked_display_driver(errors_path):
                raise
        finally:
            pass_errors_on(errors_path)
        say_started_again(start)


def window_title(quiz):
    display = quiz.screen.display
    window = display.create_resource_object("window", quiz.window)
    name = window.get_full_property(display.intern_atom("_NET_WM_NAME"), display.intern_atom("UTF8_STRING"))
    return name.value.decode() if name else None


def window_icon(quiz, size):
    """The window's icon of size pixels square, as RGBA pixels row by row, from _NET_WM_ICON."""
    display = quiz.screen.display
    window = display.create_resource_object("window", quiz.window)
    found = window.get_full_property(display.intern_atom("_NET_WM_ICON"), 0)
    values = list(found.value) if found else []
    start = 0
    while start + 2 <= len(values):
        width, height = values[start:start + 2]
        if (width, height) == (size, size):
            pixels = values[start + 2:start + 2 + width * height]
            return [((value >> 16) & 255, (value >> 8) & 255, value & 255, value >> 24) for value in pixels]
        start += 2 + width * height
    raise AssertionError("the window has no %d px icon" % size)


def title_bar_icon_likeness(quiz, exe, size=32):
    """How many of the opaque pixels of the exe's icon the window's title bar shows in their colour,
    and how many there are. The toolkit gives its windows the exe's IDI_ICON1, which Wine hands the
    X server as the window's icon."""
    shown = window_icon(quiz, size)
    own, = [pixels for picture_size, pixels in program_icons(exe) if picture_size == (size, size)]
    alike = sum(1 for a, b in zip(shown, own) if a[3] > OPAQUE and b[3] > OPAQUE and near(a[:3], b[:3], 24))
    return alike, sum(1 for pixel in own if pixel[3] > OPAQUE)
