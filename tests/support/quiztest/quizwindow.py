# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The quiz program on a private X server, found and driven only from outside, as a user would."""

import subprocess

from .quizlayout import WIDTH
from .running import Running
from .screen import Screen
from .waiting import wait_until
from .windowmanager import ask_to_close
from .xdotool import find_window, window_geometry, xdotool
from .xserver import die_with_parent, kill_if_running


class QuizWindow(Running):
    """One run of a program showing the quiz window; closing it is up to the test."""

    # Whether press_button may hold Space down until the pressed look has shown.
    holds_space = True

    def __init__(self, server, command, **environment):
        self.server = server
        self.command = command
        self.environment = environment
        self.process = None
        self.screen = None
        self.window = None
        self.origin = (0, 0)
        self.size = (0, 0)
        self.last_picture = None
        # Where the program's standard error goes; None leaves it the test's.
        self.errors = None

    @property
    def scale(self):
        return self.size[0] / WIDTH

    def picture(self):
        """The whole window, in its own pixels."""
        self.last_picture = self.screen.picture(*self.origin, *self.size)
        return self.last_picture

    def click(self, position, where=None):
        """Clicks a point of the window's layout and returns the window once it has changed, within
        where (a box of the layout) where given, and settled. A button may show its pressed or hover
        look a repaint before it acts: a page turn is told by the question it replaces."""
        before = self.picture()
        self.click_only(position)
        return self.wait_for_change(before, "after a click at %s" % (position,), where)

    def click_only(self, position):
        """Clicks a point of the window's layout and returns at once, for a click that ends the window."""
        x, y = (self.origin[i] + round(position[i] * self.scale) for i in range(2))
        xdotool(self.server, "mousemove", "--sync", str(x), str(y), "click", "1")
        if self.process.poll() is None:
            # The pointer leaves the window so that no hover look stays in the pictures.
            xdotool(self.server, "mousemove", "--sync", str(self.origin[0] + self.size[0] + 50),
                    str(self.origin[1] + self.size[1] + 50))

    def focus(self):
        """Gives the window the keyboard, as a window manager does for the window a user clicks, and
        returns the window once it shows where the keyboard is."""
        before = self.picture()
        xdotool(self.server, "windowfocus", "--sync", str(self.window))
        return self.wait_for_change(before, "when it got the keyboard")

    def press(self, *keys, where=None, pressed_look=True):
        """Presses keys and returns the window once it has changed, within where (a box of the
        layout) where given, and settled; Space as press_button presses it."""
        if keys == ("space",):
            return self.press_button(where, pressed_look)
        before = self.picture()
        self.press_only(*keys)
        return self.wait_for_change(before, "after %s" % " ".join(keys), where)

    def press_button(self, where=None, pressed_look=True, pressed_look_timeout=2):
        """Presses Space on the focused button and returns the window once the button has acted
        on it, within where where given, and has settled.

        A button draws itself pressed while Space is down and acts only when it comes up. Pressed
        and let go at once, a busy program could show the pressed look for longer than a settle
        takes, and the pressed look passed for the button's answer (an option marked showed only a
        pressed frame). So Space comes up once the pressed look has settled, anywhere in the window,
        or after pressed_look_timeout where the style draws none, and the window must then change
        again. Without pressed_look, where must be a box that only the button's acting changes, such
        as the question a page turn replaces: the quiz's own buttons look the same pressed.

        Where Space is not held, it goes down and up in one xdotool call, so that the program finds
        both keys waiting together: sent by two calls, on a busy machine the program could paint the
        pressed look before the key came up, and the box's change was that look."""
        before = self.picture()
        if not (pressed_look and self.holds_space):
            self.press_only("space", delay_ms=0)
            return self.wait_for_change(before, "after Space", where)
        xdotool(self.server, "keydown", "space")
        try:
            wait_until(lambda: self.changed(before), "the pressed look", pressed_look_timeout)
            down = self.wait_until_still()
        except AssertionError:
            down = self.picture()
        xdotool(self.server, "keyup", "space")
        return self.wait_for_change(down, "after Space came up", where)

    def press_only(self, *keys, delay_ms=50):
        xdotool(self.server, "key", "--delay", str(delay_ms), *keys)

    def close_by_window_manager(self):
        ask_to_close(self.screen.display, self.screen.display.create_resource_object("window", self.window))

    def close(self):
        """Closes the window as a user would, by its title bar's close control, and returns the
        program's exit status, for a test that needs the program ended."""
        self.close_by_window_manager()
        return self.wait_for_exit()

    def wait_for_exit(self, timeout=15):
        """Waits for the program to end and for its window to leave the screen, so that the next
        window a test shows in its place is not judged by what this one left there."""
        try:
            status = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program is still running %d s after it was asked to close" % timeout)
        shown = self.last_picture
        wait_until(lambda: self.screen.picture(*self.origin, *self.size).differs(shown),
                   "the window's leaving the screen after the program ended", timeout)
        return status

    def wait_for_change(self, before, what, where=None, timeout=10):
        """Waits until the window differs from the picture before, within where (a box of the
        layout) where given, then until it has settled. A busy program may still be showing what
        an earlier key did when the next one is pressed: the box the next one acts on tells that
        change from its own."""
        wait_until(lambda: self.changed(before, where), "a change in the window %s" % what, timeout)
        return self.wait_until_still()

    def wait_for_look(self, looks_right, timeout=10):
        """Returns the window once looks_right(picture) holds and the window has settled, or as it
        is after timeout, for the caller's own checks to judge. Wine paints what one click changed
        in parts some tenths of a second apart: the option a click marks may show before the one it
        replaces is cleared."""
        try:
            wait_until(lambda: looks_right(self.picture()), "the look awaited", timeout)
        except AssertionError:
            return self.last_picture
        return self.wait_until_still()

    def changed(self, before, where=None):
        """Whether the window now differs from the picture before, within where where given."""
        now = self.picture()
        if where is None:
            return now.differs(before)
        box = tuple(round(value * self.scale) for value in where)
        return now.crop(*box).differs(before.crop(*box))

    def wait_until_still(self, timeout=10, interval=0.1):
        """Waits until two pictures interval apart are alike, that is until a repaint begun has ended.

        Only a change the test has already seen is waited out this way: two alike pictures say
        nothing about an event the program has not handled yet."""
        pictures = [self.picture()]

        def still():
            pictures.append(self.picture())
            previous, current = pictures[-2:]
            return None if current.differs(previous) else current

        return wait_until(still, "a still window", timeout, interval)

    def _start(self):
        self.process = subprocess.Popen(self.command, env=self.server.environment(**self.environment),
                                        stdin=subprocess.DEVNULL, stderr=self.errors, preexec_fn=die_with_parent)
        self.screen = Screen(self.server.display)
        self.window = find_window(self.server, self.process)
        self.origin, self.size = window_geometry(self.server, self.window)
        # A window that is mapped but not yet painted shows one colour all over.
        wait_until(lambda: len(self.picture().sampled(4).colours()) > 1, "the window's first frame")
        self.wait_until_still()

    def _stop(self):
        if self.screen is not None:
            self.screen.close()
        if self.process is not None:
            kill_if_running(self.process)
