# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Plays the static site in headless Chromium: the page, the window, navigation, scores and text fit.

Usage: test_browser.py SITE_DIR [SCREENSHOT_DIR]
"""

import os
import re
import sys
import unittest

from quiztest.browser import Chromium, Device, SiteServer
from quiztest.quizfacts import KEY_ROWS, OPTIONS, QUESTIONS, TITLE, score
from quiztest.quizlayout import (BACK, CLOSE, CORRECT_ANSWERS_BOX, COUNT_BOX, FINISH, HEIGHT, NEXT, OUT_OF_TEN_BOX,
                                 QUESTION_BOX, WIDTH, WINDOW_COLOUR, button_box, centre, option_box, radio_box)
from quiztest.waiting import wait_until

SITE = None
SCREENSHOTS = None

BUTTON_BACK, BUTTON_NEXT, BUTTON_FINISH, BUTTON_CLOSE = (button_box(c) for c in (BACK, NEXT, FINISH, CLOSE))


LAPTOP = Device("laptop", 1280, 720)
PHONE_UPRIGHT = Device("phone upright", 360, 740, 3, mobile=True)
PHONE_SIDEWAYS = Device("phone sideways", 740, 360, 3, mobile=True)
# Screens that show the whole window, played by touch where they have it and by mouse elsewhere.
FITTING_DEVICES = [
    PHONE_SIDEWAYS,
    Device("phone sideways under the browser's toolbar", 740, 300, 3, mobile=True),
    Device("tablet", 1024, 768, 2, mobile=True),
    LAPTOP,
]
# The room the page leaves around the window on a screen it has to fit the window to.
FIT_MARGIN = 4


class Quiz:
    """The quiz's window inside the page, in window coordinates, at whatever scale the page shows it."""

    def __init__(self, chromium, url=None, device=None):
        """Opens the page at url, or takes the window of the page already open."""
        self.chromium = chromium
        self.touch = bool(device and device.mobile)
        if url:
            chromium.navigate(url)
        wait_until(lambda: chromium.evaluate("document.readyState") == "complete", "the page's loading", 60, 0.1)
        self.origin = None
        wait_until(self._window_drawn, "the window's first frame", 60, 0.1)
        self.shot = self.settle()

    def measure(self):
        """Where the canvas is in CSS pixels from the top left of what the screen shows, the page's scale
        and the device pixels to each CSS pixel at a scale of 1; None while the canvas is hidden."""
        return self.chromium.evaluate(
            "(() => { const c = document.getElementById('qtcanvas');"
            " if (!c || c.style.display === 'none') return null;"
            " const r = c.getBoundingClientRect(), v = window.visualViewport;"
            " return [r.left - v.offsetLeft, r.top - v.offsetTop, r.width, r.height, v.scale,"
            "         window.devicePixelRatio]; })()")

    def _window_drawn(self):
        measured = self.measure()
        if not measured:
            return False
        self.css_box, self.scale, self.ratio = measured[:4], measured[4], measured[5]
        # On the screen, in CSS pixels at a scale of 1, as a device's size is given.
        self.box = tuple(v * self.scale for v in self.css_box)
        self.origin = (round(self.box[0]), round(self.box[1]))
        self.canvas_size = (round(self.box[2]), round(self.box[3]))
        return self._is_blue(self.window_shot().pixel(5, HEIGHT - 10))

    @staticmethod
    def _is_blue(rgb):
        return all(abs(a - b) <= 3 for a, b in zip(rgb, WINDOW_COLOUR))

    def screen_box(self):
        """The window's box in the screenshot's pixels."""
        return tuple(round(v * self.ratio) for v in self.box)

    def window_shot(self):
        """The window as the screen shows it, brought to its own size if the page scales it."""
        x, y, w, h = self.screen_box()
        shot = self.chromium.screenshot().crop(x, y, w, h)
        return shot if (w, h) == (WIDTH, HEIGHT) else shot.scaled(WIDTH, HEIGHT)

    def settle(self):
        """The window once two frames 50 ms apart agree, that is once a repaint begun has ended.

        Two alike frames say nothing about a click the page has not handled yet: click waits for
        the change it brings first."""
        frames = [self.window_shot()]

        def still():
            frames.append(self.window_shot())
            return frames[-1] if frames[-1] == frames[-2] else None

        return wait_until(still, "a still window", 10)

    def follow(self, device):
        """Takes the window again where the page shows it now the screen is the device's."""
        wait_until(lambda: self._window_drawn() and abs(self.ratio - device.scale) < 0.001,
                   "the window on the %s" % device.name, 10, 0.1)
        self.shot = self.settle()

    def click(self, box):
        """Clicks (or taps) the middle of box and returns the window once it has changed and settled."""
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
        """Input events land in CSS pixels, as the page lays them out."""
        x, y = centre(box)
        left, top, width, height = self.css_box
        at = (left + x * width / WIDTH, top + y * height / HEIGHT)
        if self.touch:
            self.chromium.tap(*at)
        else:
            self.chromium.click(*at)

    def button_shown(self, box):
        x, y, w, h = box
        return not all(self._is_blue(self.shot.pixel(x + dx, y + h // 2)) for dx in range(2, w - 2, 4))

    def question(self):
        return self.shot.crop(*QUESTION_BOX)

    def radio(self, row):
        return self.shot.crop(*radio_box(row))


def differing_tiles(shot, reference, size=15, tolerance=40):
    """The tiles of a window whose average colour is off the reference's by more than tolerance."""
    tiles = []
    for y in range(0, HEIGHT, size):
        for x in range(0, WIDTH, size):
            box = (x, y, min(size, WIDTH - x), min(size, HEIGHT - y))
            colours = zip(shot.crop(*box).mean_colour(), reference.crop(*box).mean_colour())
            if max(abs(a - b) for a, b in colours) > tolerance:
                tiles.append(box[:2])
    return tiles


def mark_and_move_on(quiz):
    """Marks an option of the first question and moves on: what repaints the stack and the buttons only."""
    quiz.click(radio_box(2))
    quiz.click(BUTTON_NEXT)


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

    def open_quiz(self, device=None, server=None):
        """The quiz as a first visit opens it, on the device if one is named."""
        url = (server or self.server).url
        if device:
            self.chromium.emulate(device)
            self.addCleanup(self.chromium.emulate, self.chromium.default_device)
        self.chromium.forget(url)
        quiz = Quiz(self.chromium, url, device)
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
        self.assertEqual("none", self.chromium.evaluate("document.getElementById('status').style.display"),
                         "the loading line gives way to the window")
        # A phone's keyboard stays away from a canvas the browser must keep editable for the clipboard.
        self.assertEqual("none", self.chromium.evaluate("document.getElementById('qtcanvas').getAttribute('inputmode')"))

    def test_loading_line_counts_what_has_arrived(self):
        self.chromium.run_on_every_page(
            "window.statusShown = [];"
            "new MutationObserver(() => { const s = document.getElementById('status');"
            " if (s && s.textContent !== window.statusShown[window.statusShown.length - 1])"
            "  window.statusShown.push(s.textContent); })"
            ".observe(document, { subtree: true, childList: true, characterData: true });")
        self.chromium.throttle(download=3000000)
        self.addCleanup(self.chromium.throttle)
        self.open_quiz()
        shown = self.chromium.evaluate("window.statusShown")
        counted = [line for line in shown if line != "Завантаження тесту…"]
        self.assertTrue(counted, "the loading line showed no count: %s" % shown)
        percents = []
        for line in counted:
            match = re.fullmatch(r"Завантаження тесту… (\d+) %", line)
            self.assertTrue(match, "the loading line reads %r" % line)
            percents.append(int(match.group(1)))
        self.assertEqual(sorted(percents), percents, "the count goes back")
        self.assertGreaterEqual(len(set(percents)), 5, "the count moves in too few steps: %s" % percents)
        self.assertEqual(100, percents[-1])

    def assert_whole_window_on_screen(self, quiz, device):
        left, top, width, height = quiz.box
        self.assertEqual(0, self.chromium.evaluate("window.scrollY"), "the page scrolled to show the window")
        self.assertGreaterEqual(left, 0)
        self.assertGreaterEqual(top, 0)
        self.assertLessEqual(left + width, device.width + 0.5)
        self.assertLessEqual(top + height, device.height + 0.5)
        largest = min(1, device.width / (WIDTH + 2 * FIT_MARGIN), device.height / (HEIGHT + 2 * FIT_MARGIN))
        self.assertAlmostEqual(largest, width / WIDTH, delta=0.02, msg="the window is not shown as large as fits")
        rendered = self.chromium.evaluate("document.getElementById('qtcanvas').width")
        self.assertAlmostEqual(width * quiz.ratio, rendered, delta=2,
                               msg="the toolkit draws the window at another scale than the screen shows it")
        shot = quiz.settle()
        for corner in ((1, 1), (WIDTH - 2, 1), (1, HEIGHT - 2), (WIDTH - 2, HEIGHT - 2)):
            self.assertTrue(Quiz._is_blue(shot.pixel(*corner)), "window corner %s" % (corner,))

    def test_whole_window_shows_and_plays_on_each_device(self):
        for device in FITTING_DEVICES:
            with self.subTest(device=device.name):
                quiz = self.open_quiz(device)
                self.assert_whole_window_on_screen(quiz, device)
                self.play(quiz, KEY_ROWS)
                self.assertEqual("10", self.read_count(quiz))
                if SCREENSHOTS:
                    name = "results-%s.png" % re.sub(r"\W+", "-", device.name.replace("'", ""))
                    self.chromium.screenshot().save(os.path.join(SCREENSHOTS, name))

    def notice_covers_the_screen(self):
        return self.chromium.evaluate(
            "(() => { const notice = document.getElementById('turn'), v = window.visualViewport;"
            " if (getComputedStyle(notice).display === 'none') return false;"
            " const points = [[1, 1], [v.width - 2, 1], [1, v.height - 2], [v.width - 2, v.height - 2],"
            "                 [v.width / 2, v.height / 2]];"
            " return points.every(([x, y]) => notice.contains(document.elementFromPoint(x, y))); })()")

    def test_upright_phone_asks_to_be_turned_then_plays_sideways(self):
        reference = self.open_quiz(LAPTOP)
        mark_and_move_on(reference)
        self.chromium.emulate(PHONE_UPRIGHT)
        self.addCleanup(self.chromium.emulate, self.chromium.default_device)
        self.addCleanup(lambda: self.assertEqual([], self.chromium.console_errors()))
        self.chromium.forget(self.server.url)
        self.chromium.navigate(self.server.url)
        wait_until(lambda: self.chromium.evaluate("typeof qtLoader !== 'undefined' && qtLoader.status") == "Running",
                   "the quiz's start", 60, 0.1)
        self.assertTrue(self.notice_covers_the_screen(), "the notice does not cover the upright screen")
        self.assertEqual(1, self.chromium.evaluate("window.visualViewport.scale"), "the notice is not shown at its size")
        self.assertIn("Поверніть телефон", self.chromium.evaluate("document.getElementById('turn').textContent"))
        if SCREENSHOTS:
            self.chromium.screenshot().save(os.path.join(SCREENSHOTS, "phone-upright.png"))

        self.chromium.emulate(PHONE_SIDEWAYS)
        wait_until(lambda: not self.notice_covers_the_screen(), "the notice's leaving", 10)
        quiz = Quiz(self.chromium, device=PHONE_SIDEWAYS)
        self.assert_whole_window_on_screen(quiz, PHONE_SIDEWAYS)
        # Turning changed the pixel ratio: the window must be drawn whole, not just where it changes.
        mark_and_move_on(quiz)
        off = differing_tiles(quiz.shot, reference.shot)
        self.assertEqual([], off, "%d tiles of 15 px differ from the window on a laptop" % len(off))
        quiz.click(BUTTON_BACK)
        self.play(quiz, KEY_ROWS)
        self.assertEqual("10", self.read_count(quiz))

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

    def test_plays_offline_after_one_visit_and_installs(self):
        server = SiteServer(SITE)
        self.addCleanup(server.close)
        self.open_quiz(server=server)
        self.assertTrue(self.chromium.evaluate(
            "navigator.serviceWorker.ready.then(() => new Promise(done => navigator.serviceWorker.controller ? done(true)"
            " : navigator.serviceWorker.addEventListener('controllerchange', () => done(true))))"))
        self.assertEqual([], self.chromium.send("Page.getInstallabilityErrors")["installabilityErrors"])

        self.chromium.send("Network.clearBrowserCache")
        server.close()
        self.chromium.throttle(offline=True)
        self.addCleanup(self.chromium.throttle)
        quiz = Quiz(self.chromium, server.url)
        self.play(quiz, KEY_ROWS)
        self.assertEqual("10", self.read_count(quiz))

    def test_screen_reader_hears_the_focused_option_its_state_and_the_question(self):
        """What the browser's tree holds after each key, as Orca says it on the desktop, in the page's language."""
        quiz = self.open_quiz()
        first_option = "самостійна наука, яка вивчає кількісну сторону масових явищ суспільного життя в нерозривному" \
                       " зв’язку з їх якісною стороною в конкретних умовах простору і часу;"
        steps = [
            ("Tab into the options", "Tab", first_option + ", перемикач, не вибрано, 1. Статистика це:"),
            ("Space marks the option", "space", first_option + ", перемикач, вибрано, 1. Статистика це:"),
            ("Tab to ДАЛІ", "Tab", "ДАЛІ, кнопка, 1. Статистика це:"),
            ("Space on ДАЛІ", "space", "ДАЛІ, кнопка, 2. Правова статистика це:"),
        ]
        tree = self.chromium.accessibility_tree()
        self.assertIn("application", [role for role, name in tree if name and name.startswith("Тест. Tab")],
                      "the canvas does not tell its keys")
        self.assertIn("status", [role for role, _ in tree], "the page has no live region")
        for step, key, heard in steps:
            with self.subTest(step=step):
                self.chromium.press(key)
                wait_until(lambda: ("StaticText", heard) in self.chromium.accessibility_tree(),
                           "%r in the accessibility tree" % heard, 10, 0.1)
        with self.subTest(step="ЗАВЕРШИТИ, the rest answered right by mouse"):
            quiz.shot = quiz.settle()
            for number in range(2, QUESTIONS + 1):
                quiz.click(radio_box(KEY_ROWS[number - 1]))
                quiz.click(BUTTON_NEXT if number < QUESTIONS else BUTTON_FINISH)
            heard = "ЗАКРИТИ, кнопка, ПРАВИЛЬНИХ ВІДПОВІДЕЙ %d З 10." % score((1,) + KEY_ROWS[1:])
            wait_until(lambda: ("StaticText", heard) in self.chromium.accessibility_tree(),
                       "%r in the accessibility tree" % heard, 10, 0.1)

    def test_zoom_draws_the_whole_window_again(self):
        reference = self.open_quiz(LAPTOP)
        mark_and_move_on(reference)
        # Zooming changes the pixel ratio and the page's size together; a screen with more pixels only the first.
        changes = [("zoom-125", LAPTOP.zoomed(1.25)), ("zoom-150", LAPTOP.zoomed(1.5)),
                   ("screen-of-twice-the-pixels", Device("laptop on a finer screen", LAPTOP.width, LAPTOP.height, 2))]
        for name, device in changes:
            with self.subTest(device=device.name):
                quiz = self.open_quiz(LAPTOP)
                self.chromium.emulate(device)
                quiz.follow(device)
                mark_and_move_on(quiz)
                off = differing_tiles(quiz.shot, reference.shot)
                if SCREENSHOTS:
                    self.chromium.screenshot().save(os.path.join(SCREENSHOTS, name + ".png"))
                self.assertEqual([], off, "%d tiles of 15 px differ from the window at 100 %%" % len(off))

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
