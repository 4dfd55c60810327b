# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Whether a screen reader can find the quiz at all: the program joins the accessibility bus on every
start, the bus found one way a desktop offers it.

usage: test_atspi_registration.py QUIZ_PROGRAM PATH

PATH is root-window or session-bus (quiztest.accessibilitybus). The bus is up before the quiz starts,
as it is on a desktop, and the quiz starts many times in a row, since how a toolkit's bridge meets a
bus whose address comes back later is a race. It runs in a D-Bus session of its own.
"""

import unittest

from quiztest import x11test
from quiztest.accessibilitybus import PATHS, AccessibilityBus
from quiztest.quizwindow import QuizWindow
from quiztest.waiting import wait_until
from quiztest.xserver import XServer

PROGRAM = None
PATH = None
STARTS = 12
NAME = "legal-statistics-quiz"


class RegistrationTest(unittest.TestCase):

    def test_the_quiz_joins_the_bus_on_every_start(self):
        with XServer(dpi=96) as server, AccessibilityBus(server, PATH) as bus:
            bus.turn_on()
            missed = []
            for start in range(1, STARTS + 1):
                with QuizWindow(server, [PROGRAM]) as quiz:
                    try:
                        wait_until(lambda: NAME in bus.application_names(), "the quiz on the accessibility bus", 10, 0.2)
                    except AssertionError:
                        missed.append(start)
                    quiz.close_by_window_manager()
                    self.assertEqual(quiz.wait_for_exit(), 0, "start %d: the quiz did not end cleanly" % start)
                wait_until(lambda: NAME not in bus.application_names(), "start %d: the quiz gone from the bus" % start)
            self.assertEqual(missed, [], "with the bus found through the %s, the quiz did not join it within "
                             "10 s on these of %d starts" % (PATH, STARTS))


if __name__ == "__main__":
    given = x11test.arguments(__doc__, 1)
    if len(given) != 2 or given[1] not in PATHS:
        raise SystemExit(__doc__)
    PROGRAM, PATH = given
    x11test.run()
