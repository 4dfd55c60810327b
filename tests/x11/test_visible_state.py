# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""What a student sees of the option they marked and of where the keyboard is: the real window on
a private X server, driven by the keyboard alone, under each style the toolkit may take from a
Linux desktop, at 96 and at 192 dpi.

usage: test_visible_state.py QUIZ_PROGRAM STYLE...

Each change a student must notice has to turn enough of the control's pixels into colours that
stand at least 3:1 against what was there before, as WCAG 2.1 asks of a control's state and focus.
"""

import sys
import unittest

from Xlib import X

import x11test
from contrast import strong_changes
from quizfacts import QUESTIONS
from quizlayout import BACK, CLOSE, FINISH, NEXT, button_box, radio_box
from quizwindow import QuizWindow
from xserver import XServer

PROGRAM = None
STYLES = ()
RESOLUTIONS = (96, 192)
# Pixels per pixel of the design at 96 dpi: a 192-dpi screen draws each as four.
STRONG_PIXELS_AT_96_DPI = 12


class Pictures:
    """The window's pictures at each step of one keyboard walk, by name."""

    def __init__(self, quiz):
        self.quiz = quiz
        self.taken = {"Next focused": quiz.focus()}
        self.take("first option focused", "Tab")
        self.take("first option marked and focused", "space")
        self.take("first option marked, Next focused", "shift+Tab")
        self.take("question 2, Next focused", "space")
        self.take("question 2, Back focused", "Tab")
        self.take("question 2, Next focused again", "shift+Tab")
        for _ in range(QUESTIONS - 2):
            self.take("question 10, Next focused", "space")
        self.take("question 10, Finish focused", "shift+Tab")
        self.take("results, Close focused", "space")
        before = quiz.picture()
        display = quiz.screen.display
        display.set_input_focus(X.NONE, X.RevertToNone, X.CurrentTime)
        display.sync()
        self.taken["results, window inactive"] = quiz.wait_for_change(before, "when the window lost the keyboard")

    def take(self, name, key):
        self.taken[name] = self.quiz.press(key)

    def __getitem__(self, name):
        return self.taken[name]


# What changes, the picture before and after it, and the box it must show in.
CHANGES = [
    ("marking an option", "Next focused", "first option marked, Next focused", radio_box(1)),
    ("focus onto an unmarked option", "Next focused", "first option focused", radio_box(1)),
    ("focus onto a marked option", "first option marked, Next focused", "first option marked and focused",
     radio_box(1)),
    ("marking the focused option", "first option focused", "first option marked and focused", radio_box(1)),
    ("focus onto Next", "first option focused", "Next focused", button_box(NEXT)),
    ("focus onto Back", "question 2, Next focused", "question 2, Back focused", button_box(BACK)),
    ("focus onto Finish", "question 10, Next focused", "question 10, Finish focused", button_box(FINISH)),
    ("focus onto Close", "results, window inactive", "results, Close focused", button_box(CLOSE)),
]


class VisibleStateTest(unittest.TestCase):

    def test_every_change_stands_out(self):
        for style in STYLES:
            for dpi in RESOLUTIONS:
                with XServer(dpi=dpi) as server, QuizWindow(server, [PROGRAM, "-style", style]) as quiz:
                    pictures = Pictures(quiz)
                    scale = round(quiz.scale)
                    needed = STRONG_PIXELS_AT_96_DPI * scale * scale
                    for change, before, after, box in CHANGES:
                        with self.subTest(style=style, dpi=dpi, change=change):
                            strong = strong_changes(pictures[before], pictures[after],
                                                    tuple(scale * value for value in box))
                            self.assertGreaterEqual(strong, needed, "%s: %d pixels at 3:1 or more, %d needed"
                                                    % (change, strong, needed))
                    quiz.close_by_window_manager()
                    self.assertEqual(quiz.wait_for_exit(), 0, "%s at %d dpi did not end cleanly" % (style, dpi))


if __name__ == "__main__":
    PROGRAM, *STYLES = x11test.arguments(__doc__, 1)
    if not STYLES:
        sys.exit(__doc__)
    x11test.run()
