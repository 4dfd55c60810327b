# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Plays the static site in headless Chromium: the page, the window, navigation, scores and text fit.

Usage: test_browser.py SITE_DIR [SCREENSHOT_DIR]
"""

import os
import sys
import unittest

from quiztest.browser import Chromium, SiteServer
from quiztest.quizfacts import KEY_ROWS, OPTIONS, QUESTIONS, TITLE
from quiztest.quizlayout import (BACK, CLOSE, CORRECT_ANSWERS_BOX, COUNT_BOX, FINISH, HEIGHT, NEXT, OUT_OF_TEN_BOX,
                                 QUESTION_BOX, WIDTH, WINDOW_COLOUR, button_box, centre, option_box, radio_box)
from quiztest.waiting import wait_until

SITE = None
SCREENSHOTS = None

BUTTON_BACK, BUTTON_NEXT, BUTTON_FINISH, BUTTON_CLOSE = (button_box(c) for c in (BACK, NEXT, FINISH, CLOSE))


class Quiz:
    """The quiz's window inside the page, in window coordinates."""

    def __init__(self, chromium, url):
        self.chromium = chromium
        chromium.navigate(url)
        wait_until(lambda: chromium.evaluate("document.readyState") == "complete", "the page's loading", 60, 0.1)
        self.origin = None
        wait_until(self._window_drawn, "the window's first frame", 60, 0.1)
        self.shot = self.settle()

    def _window_drawn(self):
        box = self.chromium.evaluate(
            "(() => { const c = document.getElementById('qtcanvas');"
            " if (!c || c.style.display === 'none') return null;"
            " const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
        if not box:
            return False
        self.origin = (round(box[0]), round(box[1]))
        self.canvas_size = (round(box[2]), round(box[3]))
        shot = self.chromium.screenshot()
        return self._is_blue(shot.pixel(self.origin[0] + 5, self.origin[1] + HEIGHT - 10))

    @staticmethod
    def _is_blue(rgb):
        return all(abs(a - b) <= 3 for a, b in zip(rgb, WINDOW_COLOUR))

    def window_shot(self):
        return self.chromium.screenshot().crop(self.origin[0], self.origin[1], WIDTH, HEIGHT)

    def settle(self):
        """The window once two frames 50 ms apart agree, that is once a repaint begun has ended.

        Two alike frames say nothing about a click the page has not handled yet: click waits for
        the change it brings first."""
        frames = [self.window_shot()]

        def still():
            frames.append(self.window_shot())
            return frames[-1] if frames[-1] == frames[-2] else None

        return wait_until(still, "a still window", 10)

    def click(self, box):
        """Clicks the middle of box and returns the window once it has changed and settled."""
        before = self.shot
        self._press(box)
        wait_until(lambda: self.window_shot() != before, "a change in the window after a click at %s" % (box,), 10)
        self.shot = self.settle()
        return self.shot

    def click_only(self, box):
        """Clicks the middle of box where nothing is to change, and returns the window once still."""
        self._press(box)
        self.shot = self.settle()
        return self.shot

    def _press(self, box):
        x, y = centre(box)
        self.chromium.click(self.origin[0] + x, self.origin[1] + y)

    def button_shown(self, box):
        x, y, w, h = box
        return not all(self._is_blue(self.shot.pixel(x + dx, y + h // 2)) for dx in range(2, w - 2, 4))

    def question(self):
        return self.shot.crop(*QUESTION_BOX)

    def radio(self, row):
        return self.shot.crop(*radio_box(row))


def ink_columns(shot, box, background_x):
    """For each column of a label on the light stack, whether dark text covers some pixel of it."""
    x, y, w, h = box
    columns = []
    for i in range(w):
        columns.append(any(shot.pixel(x + i, y + j)[0] < shot.pixel(background_x, y + j)[0] * 0.5
                           for j in range(h)))
    return columns


def glyphs(shot, box, background_x):
    """The label's glyphs, left to right, each as the set of its dark pixels relative to its top left."""
    x, y, w, h = box
    columns = ink_columns(shot, box, background_x)
    runs, start = [], None
    for i, inked in enumerate(columns + [False]):
        if inked and start is None:
            start = i
        elif not inked and start is not None:
            runs.append((start, i))
            start = None
    found = []
    for a, b in runs:
        dark = [(i - a, j) for i in range(a, b) for j in range(h)
                if shot.pixel(x + i, y + j)[0] < shot.pixel(background_x, y + j)[0] * 0.5]
        top = min(j for _, j in dark)
        found.append(frozenset((i, j - top) for i, j in dark))
    return found


def width(glyph):
    return max(i for i, _ in glyph) + 1


def similar(a, b):
    """Whether two glyphs have one shape, forgiving the pixel that a fractional position moves."""
    def covered(glyph, by):
        near = sum(1 for i, j in glyph if any((i + di, j + dj) in by for di in (-1, 0, 1) for dj in (-1, 0, 1)))
        return near >= 0.9 * len(glyph)
    return abs(width(a) - width(b)) <= 1 and covered(a, b) and covered(b, a)


class BrowserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(SITE)
        cls.chromium = Chromium()

    @classmethod
    def tearDownClass(cls):
        cls.chromium.close()
        cls.server.close()

    def open_quiz(self):
        quiz = Quiz(self.chromium, self.server.url)
        self.addCleanup(lambda: self.assertEqual([], self.chromium.console_errors()))
        return quiz

    def play(self, quiz, plan):
        """Marks plan[i] (None for none) on question i + 1, moving with ДАЛІ, then presses ЗАВЕРШИТИ."""
        for number, choice in enumerate(plan, start=1):
            if choice is not None:
                quiz.click(radio_box(choice))
            quiz.click(BUTTON_NEXT if number < len(plan) else BUTTON_FINISH)

    def read_count(self, quiz):
        """The score on the results page, read against the digits of 'З 10.' beside it."""
        shot = quiz.shot
        out_of_ten = glyphs(shot, OUT_OF_TEN_BOX, 246)
        self.assertEqual(4, len(out_of_ten), "'З 10.' should show four glyphs")
        digits = {"1": out_of_ten[1], "0": out_of_ten[2]}
        read = ""
        for glyph in glyphs(shot, COUNT_BOX, 246):
            matches = [d for d, template in digits.items() if similar(glyph, template)]
            self.assertEqual(1, len(matches), "the count shows a glyph that is neither 1 nor 0")
            read += matches[0]
        return read

    def test_page_loads_titled_as_the_window(self):
        quiz = self.open_quiz()
        self.assertEqual(TITLE, self.chromium.evaluate("document.title"))
        answered = dict(self.server.answers)
        for name in ("legal-statistics-quiz.js", "legal-statistics-quiz.wasm", "qtloader.js"):
            self.assertIn(answered.get("/" + name), (200, 304), name)
        self.assertEqual("Завантаження тесту…", self.chromium.evaluate("document.getElementById('status').textContent"))
        self.assertEqual("none", self.chromium.evaluate("document.getElementById('status').style.display"),
                         "the loading line gives way to the window")

    def test_window_sits_at_its_own_size_at_the_top_of_the_page(self):
        quiz = self.open_quiz()
        self.assertEqual((WIDTH, HEIGHT), quiz.canvas_size)
        self.assertLess(quiz.origin[1], 40)
        page_width = self.chromium.evaluate("document.documentElement.clientWidth")
        self.assertLessEqual(abs(quiz.origin[0] - (page_width - WIDTH) / 2), 1)
        for corner in ((1, 1), (WIDTH - 2, 1), (1, HEIGHT - 2), (WIDTH - 2, HEIGHT - 2)):
            self.assertTrue(Quiz._is_blue(quiz.shot.pixel(*corner)), "window corner %s" % (corner,))
        whole = self.chromium.screenshot()
        below = whole.pixel(quiz.origin[0] + 5, quiz.origin[1] + HEIGHT + 5)
        self.assertFalse(Quiz._is_blue(below), "the window reaches past its height")
        if SCREENSHOTS:
            whole.save(os.path.join(SCREENSHOTS, "question.png"))

    def test_answer_plans_give_their_count(self):
        right = KEY_ROWS
        wrong = [k % OPTIONS + 1 for k in KEY_ROWS]
        plans = [
            ("all right", right, "10"),
            ("none marked", [None] * QUESTIONS, "0"),
            ("one right, the rest wrong or blank", [right[0]] + wrong[1:5] + [None] * (QUESTIONS - 5), "1"),
            ("all wrong", wrong, "0"),
        ]
        for name, plan, expected in plans:
            with self.subTest(plan=name):
                quiz = self.open_quiz()
                self.play(quiz, plan)
                self.assertEqual(expected, self.read_count(quiz))
                if SCREENSHOTS and name == "all right":
                    self.chromium.screenshot().save(os.path.join(SCREENSHOTS, "results.png"))

    def test_back_and_next_move_as_on_the_desktop(self):
        quiz = self.open_quiz()
        first = quiz.question()
        unmarked = quiz.radio(2)
        self.assertFalse(quiz.button_shown(BUTTON_BACK))
        self.assertTrue(quiz.button_shown(BUTTON_NEXT))
        self.assertFalse(quiz.button_shown(BUTTON_FINISH))

        quiz.click(radio_box(2))
        marked = quiz.radio(2)
        self.assertNotEqual(unmarked, marked)
        quiz.click(BUTTON_NEXT)
        second = quiz.question()
        self.assertNotEqual(first, second)
        self.assertTrue(quiz.button_shown(BUTTON_BACK))
        self.assertFalse(quiz.button_shown(BUTTON_FINISH))

        quiz.click(BUTTON_BACK)
        self.assertEqual(first, quiz.question())
        self.assertEqual(marked, quiz.radio(2), "the mark on question 1 is kept")
        self.assertFalse(quiz.button_shown(BUTTON_BACK))

        questions = [first]
        for _ in range(QUESTIONS - 1):
            quiz.click(BUTTON_NEXT)
            questions.append(quiz.question())
        self.assertEqual(QUESTIONS, len(set(q.picture.tobytes() for q in questions)), "every question differs")
        self.assertTrue(quiz.button_shown(BUTTON_FINISH))
        quiz.click_only(BUTTON_NEXT)
        self.assertEqual(questions[-1], quiz.question(), "ДАЛІ on the last question stays there")
        quiz.click(BUTTON_BACK)
        self.assertEqual(questions[-2], quiz.question())
        self.assertFalse(quiz.button_shown(BUTTON_FINISH))

        # Change the answer on question 1 from a wrong one to the right one, then answer the rest right.
        for _ in range(QUESTIONS - 2):
            quiz.click(BUTTON_BACK)
        self.assertEqual(first, quiz.question())
        quiz.click(radio_box(KEY_ROWS[0]))
        self.assertEqual(unmarked, quiz.radio(2), "marking another option clears the first")
        for number in range(2, QUESTIONS + 1):
            quiz.click(BUTTON_NEXT)
            quiz.click(radio_box(KEY_ROWS[number - 1]))
        quiz.click(BUTTON_FINISH)
        self.assertEqual("10", self.read_count(quiz))
        results = quiz.shot
        quiz.click_only(BUTTON_BACK)
        quiz.click_only(BUTTON_FINISH)
        self.assertEqual(results, quiz.shot, "the buttons do nothing once the score is shown")

    def test_no_text_is_cut(self):
        quiz = self.open_quiz()
        for number in range(1, QUESTIONS + 1):
            shot = quiz.shot
            for name, box in [("question", QUESTION_BOX)] + [("option %d" % r, option_box(r)) for r in range(1, OPTIONS + 1)]:
                x, y, w, h = box
                visible = (x, y, min(w, WIDTH - x), h)
                with self.subTest(question=number, label=name):
                    self.assertFalse(ink_columns(shot, visible, 5)[-1], "text reaches the right edge")
                    top = (x, y, visible[2], 1)
                    bottom = (x, y + h - 1, visible[2], 1)
                    self.assertFalse(any(ink_columns(shot, top, 5)), "text reaches the top edge")
                    self.assertFalse(any(ink_columns(shot, bottom, 5)), "text reaches the bottom edge")
            quiz.click(radio_box(KEY_ROWS[number - 1]))
            quiz.click(BUTTON_NEXT if number < QUESTIONS else BUTTON_FINISH)

        shot = quiz.shot
        for name, box in (("caption", CORRECT_ANSWERS_BOX), ("out of ten", OUT_OF_TEN_BOX)):
            with self.subTest(label=name):
                self.assertFalse(ink_columns(shot, box, 246)[-1], "text reaches the right edge")
        # "10" fills its box to the last column, so its digits are held to the width of those in "З 10.".
        with self.subTest(label="count"):
            self.assertEqual("10", self.read_count(quiz))
            out_of_ten = glyphs(shot, OUT_OF_TEN_BOX, 246)
            count = glyphs(shot, COUNT_BOX, 246)
            for digit, template in zip(count, out_of_ten[1:3]):
                self.assertGreaterEqual(width(digit), width(template), "a digit of the count is cut")
        for name, box, is_text in (
                ("ЗАВЕРШИТИ", BUTTON_FINISH, lambda p: p[1] < 40),
                ("ДАЛІ", BUTTON_NEXT, lambda p: min(p) > 200),
                ("НАЗАД", BUTTON_BACK, lambda p: min(p) > 200),
                ("ЗАКРИТИ", BUTTON_CLOSE, lambda p: min(p) > 200)):
            x, y, w, h = box
            with self.subTest(button=name):
                # Inside the border and the focus cue that the style draws along it.
                inside = [shot.pixel(x + dx, y + dy) for dx in (4, 5, w - 6, w - 5) for dy in range(6, h - 6)]
                self.assertFalse(any(is_text(p) for p in inside), "the text reaches the button's border")


def main():
    global SITE, SCREENSHOTS
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SITE = os.path.abspath(sys.argv[1])
    SCREENSHOTS = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    if SCREENSHOTS:
        os.makedirs(SCREENSHOTS, exist_ok=True)
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    failed = len({getattr(test, "test_case", test).id() for test, _ in result.failures + result.errors})
    print("web: %d passed, %d failed" % (result.testsRun - failed, failed))
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
