# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""What a student sees of every text, of the option they marked and of where the keyboard is: the
real window on a private X server, driven by the keyboard alone, under a colour scheme set as a Linux
desktop sets it, under each style the toolkit may take from such a desktop, at 96 and at 192 dpi.

usage: test_visible_state.py QUIZ_PROGRAM THEME SCHEME STYLE...

THEME is the platform theme that hands the program the scheme (kde, qt5ct or qt6ct), SCHEME one of the
schemes of quiztest.colourschemes.

Every text has to stand at least 4.5:1 against what is drawn behind it, and each change a student
must notice has to turn enough of the control's pixels into colours that stand at least 3:1 against
what was there before, as WCAG 2.1 asks of texts and of a control's state and focus.
"""

import os
import sys
import tempfile
import unittest

from Xlib import X

from quiztest import colourschemes, x11test
from quiztest.contrast import strong_changes, text_contrast
from quiztest.quizfacts import OPTIONS, QUESTIONS
from quiztest.quizlayout import (BACK, CLOSE, CORRECT_ANSWERS_BOX, COUNT_BOX, FINISH, HEADER_BOX, NEXT,
                                 OUT_OF_TEN_BOX, QUESTION_BOX, button_box, caption_box, option_box, radio_box)
from quiztest.quizwindow import QuizWindow
from quiztest.xserver import XServer

PROGRAM = THEME = SCHEME = None
STYLES = ()
RESOLUTIONS = (96, 192)
# Pixels per pixel of the design at 96 dpi: a 192-dpi screen draws each as four.
STRONG_PIXELS_AT_96_DPI = 12
TEXT_PIXELS_AT_96_DPI = 8
TEXT_CONTRAST = 4.5


def without_animations(environment, folder):
    """The environment with the desktop's animations off, as a desktop set to reduce motion has it.

    Breeze eases a mark or a focus frame in over several frames; a picture between two of them,
    which a busy machine can hold still for longer than the test waits, is neither the state before
    nor the state after. Without animations each change is one repaint to its end state."""
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "kdeglobals"), "a", encoding="utf-8") as kdeglobals:
        kdeglobals.write("\n[KDE]\nAnimationDurationFactor=0\n")
    return dict(environment, XDG_CONFIG_HOME=folder)


class Pictures:
    """The window's pictures at each step of one keyboard walk, by name."""

    def __init__(self, quiz):
        self.quiz = quiz
        self.taken = {"Next focused": quiz.focus()}
        self.take("first option focused", "Tab", radio_box(1))
        self.take("first option marked and focused", "space", radio_box(1))
        self.take("first option marked, Next focused", "shift+Tab", button_box(NEXT))
        self.take("question 2, Next focused", "space", QUESTION_BOX, pressed_look=False)
        self.take("question 2, Back focused", "Tab", button_box(BACK))
        self.take("question 2, Next focused again", "shift+Tab", button_box(BACK))
        for question in range(3, QUESTIONS + 1):
            self.take("question %d, Next focused" % question, "space", QUESTION_BOX, pressed_look=False)
        self.take("question 10, Finish focused", "shift+Tab", button_box(FINISH))
        self.take("results, Close focused", "space", QUESTION_BOX, pressed_look=False)
        before = quiz.picture()
        display = quiz.screen.display
        display.set_input_focus(X.NONE, X.RevertToNone, X.CurrentTime)
        display.sync()
        self.taken["results, window inactive"] = quiz.wait_for_change(before, "when the window lost the keyboard")

    def take(self, name, key, where, pressed_look=True):
        """Presses key and takes the picture once the window has changed where the key acts."""
        self.taken[name] = self.quiz.press(key, where=where, pressed_look=pressed_look)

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




def question_page_texts(question):
    texts = [("the header", HEADER_BOX), ("question %d" % question, QUESTION_BOX)]
    texts += [("question %d, option %d" % (question, row), option_box(row)) for row in range(1, OPTIONS + 1)]
    return texts


# Each page's texts, in a picture of the page in which no button among them has the focus, whose
# cue would count as the caption's own pixels. On the results page the three buttons of the
# questions are disabled.
TEXTS = [("first option focused", question_page_texts(1) + [("Next", caption_box(NEXT))])]
TEXTS += [("question %d, Next focused" % question, question_page_texts(question) + [("Back", caption_box(BACK))])
          for question in range(2, QUESTIONS)]
TEXTS += [("question 10, Next focused", question_page_texts(QUESTIONS)
           + [("Back", caption_box(BACK)), ("Finish", caption_box(FINISH))])]
TEXTS += [("results, window inactive",
           [("the header", HEADER_BOX), ("the caption before the count", CORRECT_ANSWERS_BOX),
            ("the count", COUNT_BOX), ("the caption after the count", OUT_OF_TEN_BOX),
            ("Close", caption_box(CLOSE)), ("the disabled Back", caption_box(BACK)),
            ("the disabled Next", caption_box(NEXT)), ("the disabled Finish", caption_box(FINISH))])]


class VisibleStateChecks:
    """The checks of one keyboard walk, for a test case that starts the window in its own way."""

    def assertEveryTextReadable(self, pictures, scale, **where):
        enough = TEXT_PIXELS_AT_96_DPI * scale * scale
        for picture, texts in TEXTS:
            for text, box in texts:
                with self.subTest(text=text, picture=picture, **where):
                    ratio = text_contrast(pictures[picture], tuple(scale * value for value in box), enough)
                    self.assertGreaterEqual(ratio, TEXT_CONTRAST, "%s stands %.2f:1 against what is behind it"
                                            % (text, ratio))

    def assertEveryChangeStandsOut(self, pictures, scale, **where):
        needed = STRONG_PIXELS_AT_96_DPI * scale * scale
        for change, before, after, box in CHANGES:
            with self.subTest(change=change, **where):
                strong = strong_changes(pictures[before], pictures[after], tuple(scale * value for value in box))
                self.assertGreaterEqual(strong, needed, "%s: %d pixels at 3:1 or more, %d needed"
                                        % (change, strong, needed))


class VisibleStateTest(VisibleStateChecks, unittest.TestCase):

    def test_every_text_readable_and_every_change_seen(self):
        with tempfile.TemporaryDirectory(prefix="quiz-scheme-") as configuration:
            environment = without_animations(colourschemes.environment(SCHEME, THEME, configuration),
                                             configuration)
            for style in STYLES:
                for dpi in RESOLUTIONS:
                    with XServer(dpi=dpi) as server, \
                            QuizWindow(server, [PROGRAM, "-style", style], **environment) as quiz:
                        pictures = Pictures(quiz)
                        scale = round(quiz.scale)
                        self.assertEveryTextReadable(pictures, scale, style=style, dpi=dpi)
                        self.assertEveryChangeStandsOut(pictures, scale, style=style, dpi=dpi)
                        quiz.close_by_window_manager()
                        self.assertEqual(quiz.wait_for_exit(), 0, "%s at %d dpi did not end cleanly" % (style, dpi))


if __name__ == "__main__":
    arguments = x11test.arguments(__doc__, 1)
    if len(arguments) < 4 or arguments[1] not in colourschemes.THEMES or arguments[2] not in colourschemes.SCHEMES:
        sys.exit(__doc__)
    PROGRAM, THEME, SCHEME, *STYLES = arguments
    x11test.run()
