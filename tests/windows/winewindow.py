# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The quiz's window as Wine shows a Windows build of it on the X server: its title and its icon as
the window manager reads them."""

import time

from exeresources import program_icons
from quiztest.quizwindow import QuizWindow
from quiztest.screen import near
from quiztest.xdotool import xdotool

OPAQUE = 200


class WineQuizWindow(QuizWindow):

    # Wine hands the program Space's going down and up as messages it reads together, and paints
    # what the program drew only once it is idle, in parts. Held down a while, the pressed look came
    # in parts some tenths of a second apart, and one part passed for the button's acting (an option
    # 'marked' with 0 pixels at 3:1). The box a step names still tells its change from an earlier key's.
    holds_space = False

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
