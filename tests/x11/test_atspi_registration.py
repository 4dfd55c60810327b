# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Whether a screen reader can find the quiz at all: the program joins the accessibility bus on every
start, the bus found one way a desktop offers it.

usage: test_atspi_registration.py QUIZ_PROGRAM PATH [later] [wayland]

PATH is root-window, session-bus or late-session-bus (quiztest.accessibilitybus); with later,
accessibility is off as the quiz starts and turned on a few seconds after, as a student does who
switches the screen reader on once the quiz is open; with wayland the quiz shows natively on a headless
Weston rather than on an X server. The bus is up before the quiz starts, as it is on a desktop, and
the quiz starts many times in a row, since how a toolkit's bridge meets a bus whose address comes back
later is a race. It runs in a D-Bus session of its own.
"""

import contextlib
import subprocess
import time
import unittest

from quiztest import x11test
from quiztest.accessibilitybus import PATHS, AccessibilityBus
from quiztest.quizwindow import QuizWindow
from quiztest.waiting import wait_until
from quiztest.wayland import WaylandCompositor
from quiztest.xserver import XServer, die_with_parent, terminate

PROGRAM = None
PATH = None
LATER = False
WAYLAND = False
STARTS = 12
# Fewer starts where each waits, as a student does, before accessibility is turned on.
STARTS_LATER = 5
TURNED_ON_AFTER_S = 3
NAME = "legal-statistics-quiz"


class RegistrationTest(unittest.TestCase):

    def start_and_end(self, server, start):
        """One start of the quiz, shown until the check has run, then ended as its display ends it."""
        if not WAYLAND:
            return QuizWindow(server, [PROGRAM])
        quiz = subprocess.Popen([PROGRAM], env=server.environment(), stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
        return contextlib.closing(WaylandQuiz(quiz, start))

    def test_the_quiz_joins_the_bus_on_every_start(self):
        display = WaylandCompositor() if WAYLAND else XServer(dpi=96)
        starts = STARTS_LATER if LATER else STARTS
        with display as server, AccessibilityBus(server, PATH) as bus:
            if not LATER:
                bus.turn_on()
            missed = []
            for start in range(1, starts + 1):
                if LATER:
                    bus.turn_off()
                with self.start_and_end(server, start) as quiz:
                    if LATER:
                        time.sleep(TURNED_ON_AFTER_S)
                        bus.turn_on_for_screen_reader()
                    try:
                        wait_until(lambda: NAME in bus.application_names(), "the quiz on the accessibility bus", 10, 0.2)
                    except AssertionError:
                        missed.append(start)
                    if not WAYLAND:
                        quiz.close_by_window_manager()
                        self.assertEqual(quiz.wait_for_exit(), 0, "start %d: the quiz did not end cleanly" % start)
                wait_until(lambda: NAME not in bus.application_names(), "start %d: the quiz gone from the bus" % start)
            self.assertEqual(missed, [], "with the bus found through the %s and accessibility turned on %s, the quiz "
                             "did not join it within 10 s on these of %d starts"
                             % (PATH, "%d s after its start" % TURNED_ON_AFTER_S if LATER else "before it", starts))


class WaylandQuiz:
    """The quiz on Weston, which no window manager of the tests' closes: it is asked to end instead."""

    def __init__(self, process, start):
        self.process = process
        self.start = start

    def close(self):
        if self.process.poll() is not None:
            raise AssertionError("start %d: the quiz ended by itself with status %s" % (self.start, self.process.returncode))
        terminate(self.process)


if __name__ == "__main__":
    given = x11test.arguments(__doc__, 1)
    options = given[2:]
    if len(given) < 2 or given[1] not in PATHS or options not in ([], ["later"], ["wayland"], ["later", "wayland"]):
        raise SystemExit(__doc__)
    PROGRAM, PATH = given[:2]
    LATER = "later" in options
    WAYLAND = "wayland" in options
    x11test.run()
