# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The built quiz in a real X window, driven only from outside with xdotool and judged by its pixels.

usage: test_real_window.py QUIZ_PROGRAM COUNT_REFERENCE_PROGRAM
"""

import os
import sys
import traceback

from dbussession import rerun_in_private_session
from quizlayout import BACK, CLOSE, FINISH, HEIGHT, KEY_ROWS, NEXT, WIDTH, radio_button
from quizwindow import QuizWindow
from xdotool import xdotool
from xserver import XServer

BLUE = (30, 82, 139)
# The count on the results page, in window pixels.
COUNT_AREA = (220, 80, 21, 21)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def near(colour, expected, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def check_blue_band(picture):
    for y in range(321, 330):
        for x in range(picture.width):
            check(picture.pixel(x, y) == BLUE, "pixel (%d, %d) between the pages and the buttons is %s, not %s"
                  % (x, y, picture.pixel(x, y), BLUE))


def check_stack_gradient(picture):
    column = [picture.pixel(3, y) for y in range(71, 321)]
    check(all(r == g == b for r, g, b in column), "the page background is not grey: %s" % column[::50])
    levels = [r for r, _, _ in column]
    check(all(a >= b for a, b in zip(levels, levels[1:])), "the page background darkens and lightens again")
    check(levels[0] >= 250 and levels[-1] <= 206, "the page background runs from %d to %d, not from white to grey"
          % (levels[0], levels[-1]))


def button_column(picture, centre):
    """The colours down a button's face, clear of its caption, rounded corners and border."""
    left = centre[0] - 45 + 8
    return [picture.pixel(left, y) for y in range(centre[1] - 8, centre[1] + 9)]


def check_button(picture, centre, top, bottom, name):
    column = button_column(picture, centre)
    check(near(column[0], top, 40) and near(column[-1], bottom, 40),
          "%s runs from %s to %s, not from about %s to %s" % (name, column[0], column[-1], top, bottom))
    check(picture.pixel(centre[0] - 45, centre[1]) == (0, 0, 0), "%s has no black border" % name)


def check_hidden(picture, centre, name):
    check(button_column(picture, centre) == [BLUE] * 17, "%s is shown" % name)


def check_navigation_buttons(picture, back, finish):
    check_button(picture, NEXT, (0, 138, 255), (0, 0, 91), "Next")
    if back:
        check_button(picture, BACK, (0, 138, 255), (0, 0, 91), "Back")
    else:
        check_hidden(picture, BACK, "Back")
    if finish:
        check_button(picture, FINISH, (0, 255, 0), (0, 79, 0), "Finish")
    else:
        check_hidden(picture, FINISH, "Finish")


def radio_picture(picture, row):
    x, y = radio_button(row)
    return picture.crop(x - 8, y - 10, 16, 21)


class Answering:
    """Clicks through the quiz, remembering the answers given and how an unchecked radio button looks."""

    def __init__(self, quiz):
        self.quiz = quiz
        self.question = 1
        self.answers = {}
        start = quiz.picture()
        self.unchecked = {row: radio_picture(start, row) for row in range(1, 5)}

    def score(self):
        return sum(self.answers.get(question) == row for question, row in enumerate(KEY_ROWS, start=1))

    def answer(self, row):
        self.quiz.click(radio_button(row))
        self.answers[self.question] = row
        self.check_selection(self.quiz.picture())

    def move(self, button, step):
        before = self.quiz.picture()
        self.quiz.click(button)
        after = self.quiz.picture()
        check(after.crop(0, 71, WIDTH, 250).difference(before.crop(0, 71, WIDTH, 250)) > 0,
              "question %d: the page did not change" % self.question)
        self.question += step
        check_navigation_buttons(after, back=self.question > 1, finish=self.question == 10)
        self.check_selection(after)

    def check_selection(self, picture):
        chosen = self.answers.get(self.question)
        for row in range(1, 5):
            checked = radio_picture(picture, row).difference(self.unchecked[row]) > 0
            check(checked == (row == chosen), "question %d: row %d looks %s, the answer given is row %s"
                  % (self.question, row, "checked" if checked else "unchecked", chosen))


def reference_count(server, program, count):
    with QuizWindow(server, [program, str(count)]) as reference:
        picture = reference.picture().crop(*COUNT_AREA)
        reference.close_by_window_manager()
        check(reference.wait_for_exit() == 0, "the reference for %d did not end cleanly" % count)
    return picture


def answers_navigation_score_and_close(server, programs):
    with QuizWindow(server, [programs[0]]) as quiz:
        start = quiz.picture()
        check(quiz.size == (WIDTH, HEIGHT), "the window is %dx%d, not %dx%d" % (*quiz.size, WIDTH, HEIGHT))
        check_blue_band(start)
        check_stack_gradient(start)
        check_navigation_buttons(start, back=False, finish=False)

        walk = Answering(quiz)
        for rows in [[1], [1], [3], [4, 1], [], [2], [3]]:
            for row in rows:
                walk.answer(row)
            walk.move(NEXT, +1)
        walk.move(BACK, -1)
        walk.move(BACK, -1)
        walk.answer(1)
        walk.move(NEXT, +1)
        walk.move(NEXT, +1)
        for row in [1, 4]:
            walk.answer(row)
            walk.move(NEXT, +1)
        walk.answer(1)
        right = walk.score()

        quiz.click(FINISH)
        results = quiz.picture()
        check(all(radio_picture(results, row).difference(walk.unchecked[row]) > 0 for row in range(1, 5)),
              "the question page is still shown")
        check_button(results, CLOSE, (255, 0, 0), (158, 0, 0), "Close")
        check_navigation_buttons(results, back=True, finish=True)
        shown = results.crop(*COUNT_AREA)
        for count in (right - 1, right, right + 1):
            difference = shown.difference(reference_count(server, programs[1], count))
            check((difference == 0) == (count == right), "the count shown %s the picture of %d (%d answers right)"
                  % ("matches" if difference == 0 else "differs from", count, right))

        quiz.click(CLOSE)
        status = quiz.wait_for_exit()
        check(status == 0, "Close ended the program with status %d" % status)


# The row of the option each question is answered with, and the row the keyboard enters a page's
# options at: the first radio button made, which is the top one on the first page only.
KEYBOARD_PLAN = (1, 4, 3, 1, 3, 2, 1, 1, 4, 2)


def entry_row(question):
    return 1 if question == 1 else 4


def keyboard_only_session(server, programs):
    """Tab, the arrow keys and Space alone answer every question, finish, show the score and close.

    Every key is waited on until the window shows its effect; while none is marked, each option of a
    page takes the focus in turn, and an arrow key moves the focus without marking."""
    with QuizWindow(server, [programs[0]]) as quiz:
        quiz.focus()
        start = quiz.picture()
        unmarked = {row: radio_picture(start, row) for row in range(1, 5)}
        for question, row in enumerate(KEYBOARD_PLAN, start=1):
            quiz.press("Tab")
            if question > 1:
                quiz.press("Tab")
            entered = entry_row(question)
            for _ in range(abs(row - entered)):
                quiz.press("Up" if row < entered else "Down")
            quiz.press("space")
            answered = quiz.press("Tab")
            for shown_row in range(1, 5):
                marked = radio_picture(answered, shown_row).difference(unmarked[shown_row]) > 0
                check(marked == (shown_row == row), "question %d: row %d looks %s, the answer given is row %d"
                      % (question, shown_row, "marked" if marked else "unmarked", row))
            quiz.press("space")
        right = sum(answer == key for answer, key in zip(KEYBOARD_PLAN, KEY_ROWS))
        shown = quiz.picture().crop(*COUNT_AREA)
        check(shown.difference(reference_count(server, programs[1], right)) == 0,
              "after the keyboard session the count shown is not %d" % right)
        xdotool(server, "key", "space")
        status = quiz.wait_for_exit()
        check(status == 0, "Space on Close ended the program with status %d" % status)


def window_manager_close_on_a_question_page(server, programs):
    with QuizWindow(server, [programs[0]]) as quiz:
        quiz.click(NEXT)
        quiz.click(NEXT)
        check_navigation_buttons(quiz.picture(), back=True, finish=False)
        quiz.close_by_window_manager()
        status = quiz.wait_for_exit()
        check(status == 0, "WM_DELETE_WINDOW ended the program with status %d" % status)


def scaled_desktop(programs):
    """The program's own scaling doubles the window at 192 dpi; a user's QT_* variable still turns it off."""
    with XServer(dpi=192) as server:
        for environment, size in [({}, (2 * WIDTH, 2 * HEIGHT)), ({"QT_ENABLE_HIGHDPI_SCALING": "0"}, (WIDTH, HEIGHT))]:
            with QuizWindow(server, [programs[0]], **environment) as quiz:
                check(quiz.size == size, "with %s at 192 dpi the window is %dx%d, not %dx%d"
                      % (environment or "no QT_* variable", *quiz.size, *size))
                check_blue_band(quiz.picture().sampled(round(quiz.scale)))
                quiz.close_by_window_manager()
                check(quiz.wait_for_exit() == 0, "the scaled window did not end cleanly")


def main(programs):
    rerun_in_private_session()
    if len(programs) != 2 or not all(os.access(p, os.X_OK) for p in programs):
        sys.exit(__doc__)
    failed = []
    with XServer(dpi=96) as server:
        for scenario in (answers_navigation_score_and_close, keyboard_only_session,
                         window_manager_close_on_a_question_page):
            failed += run(scenario.__name__, lambda: scenario(server, programs))
    failed += run(scaled_desktop.__name__, lambda: scaled_desktop(programs))
    print("%d failed" % len(failed))
    return 1 if failed else 0


def run(name, scenario):
    try:
        scenario()
    except Exception:
        print("FAIL %s\n%s" % (name, traceback.format_exc()), flush=True)
        return [name]
    print("PASS %s" % name, flush=True)
    return []


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
