# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The built quiz in a real X window, driven only from outside with xdotool and judged by its pixels.

usage: test_real_window.py QUIZ_PROGRAM COUNT_REFERENCE_PROGRAM
"""

import unittest

from quiztest import x11test
from quiztest.quizfacts import OPTIONS, QUESTIONS, score
from quiztest.quizlayout import (BACK, CLOSE, COUNT_BOX, FINISH, HEIGHT, NEXT, QUESTION_BOX, STACK_BOX, WIDTH,
                                 WINDOW_COLOUR, button_box, radio_box, radio_button)
from quiztest.quizwindow import QuizWindow
from quiztest.screen import near
from quiztest.xserver import XServer

PROGRAM = COUNT_REFERENCE = None
ROWS = range(1, OPTIONS + 1)
# The row of the option each question is answered with in the keyboard session, and the row the
# keyboard enters a page's options at: the first radio button made, the top one on the first page only.
KEYBOARD_PLAN = (1, 4, 3, 1, 3, 2, 1, 1, 4, 2)


def entry_row(question):
    return 1 if question == 1 else 4


def button_column(picture, centre):
    """The colours down a button's face, clear of its caption, rounded corners and border."""
    left = button_box(centre)[0] + 8
    return [picture.pixel(left, y) for y in range(centre[1] - 8, centre[1] + 9)]


def radio_picture(picture, row):
    return picture.crop(*radio_box(row))


def marked_rows(picture, unmarked):
    return {row for row in ROWS if radio_picture(picture, row).differs(unmarked[row])}


class RealWindowTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.server = XServer(dpi=96).__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__(None, None, None)

    def quiz(self, *arguments, **environment):
        return QuizWindow(self.server, [PROGRAM, *arguments], **environment)

    def assertBlueBand(self, picture):
        _, stack_top, _, stack_height = STACK_BOX
        for y in range(stack_top + stack_height, button_box(NEXT)[1]):
            for x in range(picture.width):
                self.assertEqual(picture.pixel(x, y), WINDOW_COLOUR, "pixel (%d, %d) between the pages and the buttons"
                                 % (x, y))

    def assertStackGradient(self, picture):
        _, stack_top, _, stack_height = STACK_BOX
        column = [picture.pixel(3, y) for y in range(stack_top + 1, stack_top + stack_height)]
        self.assertTrue(all(r == g == b for r, g, b in column), "the page background is not grey: %s" % column[::50])
        levels = [r for r, _, _ in column]
        self.assertTrue(all(a >= b for a, b in zip(levels, levels[1:])),
                        "the page background darkens and lightens again")
        self.assertTrue(levels[0] >= 250 and levels[-1] <= 206,
                        "the page background runs from %d to %d, not from white to grey" % (levels[0], levels[-1]))

    def assertButton(self, picture, centre, top, bottom, name):
        column = button_column(picture, centre)
        self.assertTrue(near(column[0], top, 40) and near(column[-1], bottom, 40),
                        "%s runs from %s to %s, not from about %s to %s" % (name, column[0], column[-1], top, bottom))
        self.assertEqual(picture.pixel(button_box(centre)[0], centre[1]), (0, 0, 0), "%s has no black border" % name)

    def assertHidden(self, picture, centre, name):
        self.assertEqual(button_column(picture, centre), [WINDOW_COLOUR] * 17, "%s is shown" % name)

    def assertNavigationButtons(self, picture, back, finish):
        self.assertButton(picture, NEXT, (0, 138, 255), (0, 0, 91), "Next")
        if back:
            self.assertButton(picture, BACK, (0, 138, 255), (0, 0, 91), "Back")
        else:
            self.assertHidden(picture, BACK, "Back")
        if finish:
            self.assertButton(picture, FINISH, (0, 255, 0), (0, 79, 0), "Finish")
        else:
            self.assertHidden(picture, FINISH, "Finish")

    def assertMarked(self, picture, unmarked, question, chosen):
        """Only the chosen row's radio button looks other than an unmarked one without the focus."""
        shown = marked_rows(picture, unmarked)
        for row in ROWS:
            marked = row in shown
            self.assertEqual(marked, row == chosen, "question %d: row %d looks %s, the answer given is row %s"
                             % (question, row, "marked" if marked else "unmarked", chosen))

    def assertCount(self, results, count):
        """The count shown matches the picture of count and of no neighbour of it.

        Called once the quiz has ended: a reference drawn over a results window that looks just
        like it would leave nothing to see when it closes."""
        shown = results.crop(*COUNT_BOX)
        for candidate in (count - 1, count, count + 1):
            matches = not shown.differs(self.reference_count(candidate))
            self.assertEqual(matches, candidate == count, "the count shown %s the picture of %d (%d right)"
                             % ("matches" if matches else "differs from", candidate, count))

    def reference(self, count):
        """The window of the program that shows the results page for count, as the quiz draws it."""
        return QuizWindow(self.server, [COUNT_REFERENCE, str(count)])

    def reference_count(self, count):
        with self.reference(count) as reference:
            picture = reference.picture().crop(*COUNT_BOX)
            self.assertEqual(reference.close(), 0, "the reference for %d did not end cleanly" % count)
        return picture

    def test_answers_navigation_score_and_close(self):
        with self.quiz() as quiz:
            start = quiz.picture()
            self.assertEqual(quiz.size, (WIDTH, HEIGHT))
            self.assertBlueBand(start)
            self.assertStackGradient(start)
            self.assertNavigationButtons(start, back=False, finish=False)
            unmarked = {row: radio_picture(start, row) for row in ROWS}
            question = 1
            answers = {}

            def answer(row):
                answers[question] = row
                quiz.click(radio_button(row))
                shown = quiz.wait_for_look(lambda picture: marked_rows(picture, unmarked) == {row})
                self.assertMarked(shown, unmarked, question, row)

            def move(button, step):
                nonlocal question
                after = quiz.click(button, where=QUESTION_BOX)
                question += step
                self.assertNavigationButtons(after, back=question > 1, finish=question == QUESTIONS)
                self.assertMarked(after, unmarked, question, answers.get(question))

            for rows in [[1], [1], [3], [4, 1], [], [2], [3]]:
                for row in rows:
                    answer(row)
                move(NEXT, +1)
            move(BACK, -1)
            move(BACK, -1)
            answer(1)
            move(NEXT, +1)
            move(NEXT, +1)
            for row in [1, 4]:
                answer(row)
                move(NEXT, +1)
            answer(1)

            results = quiz.click(FINISH, where=QUESTION_BOX)
            for row in ROWS:
                self.assertTrue(radio_picture(results, row).differs(unmarked[row]), "the question page is still shown")
            self.assertButton(results, CLOSE, (255, 0, 0), (158, 0, 0), "Close")
            self.assertNavigationButtons(results, back=True, finish=True)

            quiz.click_only(CLOSE)
            self.assertEqual(quiz.wait_for_exit(), 0, "Close ended the program with a failure")
        self.assertCount(results, score(answers.get(q) for q in range(1, QUESTIONS + 1)))

    def test_keyboard_only_session(self):
        """Tab, the arrow keys and Space alone answer every question, finish, show the score and close.

        While none is marked, each option of a page takes the focus in turn, and an arrow key moves
        the focus without marking."""
        with self.quiz() as quiz:
            quiz.focus()
            start = quiz.picture()
            unmarked = {row: radio_picture(start, row) for row in ROWS}
            for question, row in enumerate(KEYBOARD_PLAN, start=1):
                quiz.press("Tab")
                if question > 1:
                    quiz.press("Tab")
                entered = entry_row(question)
                for _ in range(abs(row - entered)):
                    quiz.press("Up" if row < entered else "Down")
                quiz.press("space")
                self.assertMarked(quiz.press("Tab"), unmarked, question, row)
                results = quiz.press("space", where=QUESTION_BOX, pressed_look=False)
            quiz.press_only("space")
            self.assertEqual(quiz.wait_for_exit(), 0, "Space on Close ended the program with a failure")
        self.assertCount(results, score(KEYBOARD_PLAN))

    def test_window_manager_close_on_a_question_page(self):
        with self.quiz() as quiz:
            quiz.click(NEXT, where=QUESTION_BOX)
            self.assertNavigationButtons(quiz.click(NEXT, where=QUESTION_BOX), back=True, finish=False)
            quiz.close_by_window_manager()
            self.assertEqual(quiz.wait_for_exit(), 0, "WM_DELETE_WINDOW ended the program with a failure")

    def test_scaled_desktop(self):
        """The program's own scaling doubles the window at 192 dpi; a user's QT_* variable still turns it off."""
        with XServer(dpi=192) as server:
            for environment, size in [({}, (2 * WIDTH, 2 * HEIGHT)), ({"QT_ENABLE_HIGHDPI_SCALING": "0"}, (WIDTH, HEIGHT))]:
                with self.subTest(environment=environment), QuizWindow(server, [PROGRAM], **environment) as quiz:
                    self.assertEqual(quiz.size, size)
                    self.assertBlueBand(quiz.picture().sampled(round(quiz.scale)))
                    quiz.close_by_window_manager()
                    self.assertEqual(quiz.wait_for_exit(), 0, "the scaled window did not end cleanly")


if __name__ == "__main__":
    PROGRAM, COUNT_REFERENCE = x11test.arguments(__doc__, 2)
    x11test.run()
