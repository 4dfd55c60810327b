# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Plays the static site in headless Chromium: the page, the window, navigation, scores and text fit.

Usage: test_browser.py SITE_DIR [SCREENSHOT_DIR]
"""

import json
import os
import re
import sys
import time
import unittest

from quiztest.browser import WEBGL_AVAILABLE, Chromium, Device, SiteServer
from quiztest.quizfacts import KEY_ROWS, OPTIONS, QUESTIONS, TITLE, score
from quiztest.quizlayout import (CORRECT_ANSWERS_BOX, COUNT_BOX, HEIGHT, OUT_OF_TEN_BOX, QUESTION_BOX, WIDTH,
                                 option_box, radio_box)
from quiztest.waiting import wait_until
from quiztest.webquiz import (ANNOUNCED, ANSWER_PLANS, BUTTON_BACK, BUTTON_CLOSE, BUTTON_FINISH, BUTTON_NEXT, CANVAS,
                              NOTICE_COVERS_SCREEN, RECORD_SESSION_EVENTS, SESSION_EVENTS, STARTED, Quiz, differing_tiles,
                              finished_detail, follow_focus, glyphs, ink_columns, is_blue, width)

SITE = None
SCREENSHOTS = None

LAPTOP = Device("laptop", 1280, 720)
PHONE_UPRIGHT = Device("phone upright", 360, 740, 3, mobile=True)
# Upright screens too narrow for the window, from the smallest phones still in use to a small tablet.
UPRIGHT_DEVICES = [
    Device("small phone upright", 320, 568, 2, mobile=True),
    PHONE_UPRIGHT,
    Device("large phone upright", 412, 823, 2.625, mobile=True),
    Device("small tablet upright", 600, 960, 2, mobile=True),
]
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


def mark_and_move_on(quiz):
    """Marks an option of the first question and moves on: what repaints the stack and the buttons only."""
    quiz.click(radio_box(2))
    quiz.click(BUTTON_NEXT)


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
        quiz = Quiz(self.chromium, url, touch=bool(device and device.mobile))
        self.addCleanup(lambda: self.assertEqual([], self.chromium.page_errors()))
        return quiz

    def test_page_loads_titled_as_the_window(self):
        quiz = self.open_quiz()
        self.assertEqual(TITLE, self.chromium.evaluate("document.title"))
        answered = dict(self.server.answers)
        for name in ("legal-statistics-quiz.js", "legal-statistics-quiz.wasm", "qtloader.js"):
            self.assertIn(answered.get("/" + name), (200, 304), name)
        self.assertEqual("none", self.chromium.evaluate("document.getElementById('status').style.display"),
                         "the loading line gives way to the window")
        # A phone's keyboard stays away from a canvas the browser must keep editable for the clipboard.
        self.assertEqual("none", self.chromium.evaluate(CANVAS + ".inputMode"))

    def test_loading_line_counts_what_has_arrived(self):
        """The loading line read while a slow link sends the program, each packed copy in turn, against what the
        server has sent before and after each reading."""
        self.chromium.run_on_every_page(
            "window.statusShown = [];"
            "new MutationObserver(() => { const s = document.getElementById('status');"
            " if (s && s.textContent !== window.statusShown[window.statusShown.length - 1])"
            "  window.statusShown.push(s.textContent); })"
            ".observe(document, { subtree: true, childList: true, characterData: true });")
        program = "/legal-statistics-quiz.wasm"
        for encoding in ("br", "gzip", "identity"):
            with self.subTest(encoding=encoding):
                server = SiteServer(SITE, slow={program[1:]: 600000}, encodings=(encoding,))
                self.addCleanup(server.close)
                self.chromium.navigate(server.url)
                readings = []
                while not self.chromium.evaluate(STARTED):
                    before = list(server.sent.get(program, (0, 1)))
                    shown = self.chromium.evaluate("document.getElementById('status').textContent")
                    after = server.sent.get(program, (0, 1))
                    match = re.fullmatch(r"Завантаження тесту… (\d+) %", shown)
                    if match:
                        readings.append((100 * before[0] / before[1], int(match.group(1)), 100 * after[0] / after[1]))
                    time.sleep(0.02)
                self.assertGreaterEqual(len(readings), 20, "too few readings of the count")
                for low, percent, high in readings:
                    reading = "%d %% shown, %.1f to %.1f %% sent" % (percent, low, high)
                    self.assertLessEqual(low - 3, percent, "the count lags what has arrived: " + reading)
                    self.assertLessEqual(percent, high + 3, "the count runs ahead of what has arrived: " + reading)
                    if percent == 100:
                        self.assertEqual(100, low, "100 %% before the whole program had arrived")
                shown = self.chromium.evaluate("window.statusShown")
                percents = [int(re.fullmatch(r"Завантаження тесту… (\d+) %", line).group(1))
                            for line in shown if line != "Завантаження тесту…"]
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
        rendered = self.chromium.evaluate(CANVAS + ".width")
        self.assertAlmostEqual(width * quiz.ratio, rendered, delta=2,
                               msg="the toolkit draws the window at another scale than the screen shows it")
        shot = quiz.settle()
        for corner in ((1, 1), (WIDTH - 2, 1), (1, HEIGHT - 2), (WIDTH - 2, HEIGHT - 2)):
            self.assertTrue(is_blue(shot.pixel(*corner)), "window corner %s" % (corner,))

    def test_whole_window_shows_and_plays_on_each_device(self):
        for device in FITTING_DEVICES:
            with self.subTest(device=device.name):
                quiz = self.open_quiz(device)
                self.assert_whole_window_on_screen(quiz, device)
                quiz.play(KEY_ROWS)
                self.assertEqual("10", quiz.count())
                if SCREENSHOTS:
                    name = "results-%s.png" % re.sub(r"\W+", "-", device.name.replace("'", ""))
                    self.chromium.screenshot().save(os.path.join(SCREENSHOTS, name))

    def notice_covers_the_screen(self):
        return self.chromium.evaluate(NOTICE_COVERS_SCREEN)

    def test_notice_covers_every_upright_screen_too_narrow_for_the_window(self):
        for device in UPRIGHT_DEVICES:
            with self.subTest(device=device.name):
                self.open_upright(device)
                self.assertTrue(self.notice_covers_the_screen(), "the window shows beside or over the notice")
                self.assertEqual(0, self.chromium.evaluate("window.scrollX + window.scrollY"), "the page scrolled")
                self.chromium.evaluate("window.scrollTo(1000, 1000)")
                self.assertTrue(self.notice_covers_the_screen(), "scrolling brings the window out")

    def open_upright(self, device):
        """Opens the quiz on an upright device and waits for it to start under the notice."""
        self.chromium.emulate(device)
        self.addCleanup(self.chromium.emulate, self.chromium.default_device)
        self.addCleanup(lambda: self.assertEqual([], self.chromium.page_errors()))
        self.chromium.forget(self.server.url)
        self.chromium.navigate(self.server.url)
        wait_until(lambda: self.chromium.evaluate(STARTED), "the quiz's start", 60, 0.1)

    def test_upright_phone_asks_to_be_turned_then_plays_sideways(self):
        reference = self.open_quiz(LAPTOP)
        mark_and_move_on(reference)
        self.open_upright(PHONE_UPRIGHT)
        self.assertTrue(self.notice_covers_the_screen(), "the notice does not cover the upright screen")
        self.assertEqual(1, self.chromium.evaluate("window.visualViewport.scale"), "the notice is not shown at its size")
        self.assertIn("Поверніть телефон", self.chromium.evaluate("document.getElementById('turn').textContent"))
        if SCREENSHOTS:
            self.chromium.screenshot().save(os.path.join(SCREENSHOTS, "phone-upright.png"))

        self.chromium.emulate(PHONE_SIDEWAYS)
        wait_until(lambda: not self.notice_covers_the_screen(), "the notice's leaving", 10)
        quiz = Quiz(self.chromium, touch=True)
        self.assert_whole_window_on_screen(quiz, PHONE_SIDEWAYS)
        # Turning changed the pixel ratio: the window must be drawn whole, not just where it changes.
        mark_and_move_on(quiz)
        off = differing_tiles(quiz.shot, reference.shot)
        self.assertEqual([], off, "%d tiles of 15 px differ from the window on a laptop" % len(off))
        quiz.click(BUTTON_BACK)
        quiz.play(KEY_ROWS)
        self.assertEqual("10", quiz.count())

    def test_window_sits_at_its_own_size_at_the_top_of_the_page(self):
        quiz = self.open_quiz()
        self.assertEqual((WIDTH, HEIGHT), quiz.canvas_size)
        self.assertLess(quiz.origin[1], 40)
        page_width = self.chromium.evaluate("document.documentElement.clientWidth")
        self.assertLessEqual(abs(quiz.origin[0] - (page_width - WIDTH) / 2), 1)
        for corner in ((1, 1), (WIDTH - 2, 1), (1, HEIGHT - 2), (WIDTH - 2, HEIGHT - 2)):
            self.assertTrue(is_blue(quiz.shot.pixel(*corner)), "window corner %s" % (corner,))
        whole = self.chromium.screenshot()
        below = whole.pixel(quiz.origin[0] + 5, quiz.origin[1] + HEIGHT + 5)
        self.assertFalse(is_blue(below), "the window reaches past its height")
        if SCREENSHOTS:
            whole.save(os.path.join(SCREENSHOTS, "question.png"))

    def test_plays_without_webgl_and_with_it(self):
        for name, webgl in (("without WebGL", False), ("with WebGL drawn in software", True)):
            with self.subTest(browser=name):
                chromium = self.chromium if not webgl else Chromium(webgl=True)
                if webgl:
                    self.addCleanup(chromium.close)
                self.assertEqual(webgl, chromium.evaluate(WEBGL_AVAILABLE))
                chromium.forget(self.server.url)
                quiz = Quiz(chromium, self.server.url)
                quiz.play(KEY_ROWS)
                self.assertEqual("10", quiz.count())
                self.assertEqual([], chromium.page_errors())

    def test_dark_colour_scheme_draws_the_window_as_in_light(self):
        reference = self.open_quiz()
        mark_and_move_on(reference)
        dark = [{"name": "prefers-color-scheme", "value": "dark"}]
        self.chromium.send("Emulation.setEmulatedMedia", {"features": dark})
        self.addCleanup(self.chromium.send, "Emulation.setEmulatedMedia", {"features": []})
        self.assertTrue(self.chromium.evaluate("matchMedia('(prefers-color-scheme: dark)').matches"))
        quiz = self.open_quiz()
        mark_and_move_on(quiz)
        off = differing_tiles(quiz.shot, reference.shot)
        self.assertEqual([], off, "%d tiles of 15 px differ from the window in the light scheme" % len(off))

    def test_answer_plans_give_their_count(self):
        for name, (plan, expected) in ANSWER_PLANS.items():
            with self.subTest(plan=name):
                quiz = self.open_quiz()
                quiz.play(plan)
                self.assertEqual(expected, quiz.count())
                if SCREENSHOTS and name == "all right":
                    self.chromium.screenshot().save(os.path.join(SCREENSHOTS, "results.png"))

    def test_page_hears_the_session_start_finish_and_close(self):
        """The events a page embedding the quiz listens to, and what the page shows once ЗАКРИТИ has ended it."""
        self.chromium.run_on_every_page(RECORD_SESSION_EVENTS)
        for name in ("all right", "one right, the rest wrong or blank", "none marked"):
            plan, expected = ANSWER_PLANS[name]
            with self.subTest(plan=name):
                quiz = self.open_quiz()
                wait_until(lambda: self.chromium.evaluate(SESSION_EVENTS), "the page's word that the quiz started")
                for number, choice in enumerate(plan, start=1):
                    if choice is not None:
                        quiz.click(radio_box(choice))
                    if number < QUESTIONS:
                        quiz.click(BUTTON_NEXT)
                # ДАЛІ on the last question shows the results page for a moment only.
                quiz.click_only(BUTTON_NEXT)
                self.assertEqual([["quizstarted", None]], self.chromium.evaluate(SESSION_EVENTS))
                quiz.click(BUTTON_FINISH)
                finished = ["quizfinished", finished_detail(plan)]
                wait_until(lambda: len(self.chromium.evaluate(SESSION_EVENTS)) > 1, "the page's word of the score")
                self.assertEqual([["quizstarted", None], finished], self.chromium.evaluate(SESSION_EVENTS))

                shown = quiz.close()
                self.assertEqual([["quizstarted", None], finished, ["quizclosed", None]],
                                 self.chromium.evaluate(SESSION_EVENTS))
                self.assertTrue(shown.startswith("Тест закрито."), shown)
                self.assertIn("Правильних відповідей: %s з 10." % expected, shown)
                self.assertIn("оновіть сторінку", shown)
                self.assertIn(self.chromium.evaluate(ANNOUNCED), shown)
                self.assertEqual("Пройти знову", self.chromium.evaluate("document.activeElement.textContent"))
                if SCREENSHOTS and name == "all right":
                    self.chromium.screenshot().save(os.path.join(SCREENSHOTS, "closed.png"))

    def test_page_holds_to_a_strict_content_security_policy(self):
        """A whole session under the page's own policy, which runs no JavaScript made from text."""
        self.chromium.run_on_every_page(RECORD_SESSION_EVENTS)
        quiz = self.open_quiz()
        policy = self.chromium.evaluate(
            "document.querySelector('meta[http-equiv=Content-Security-Policy]')?.content ?? ''")
        for directive in ("default-src 'self'", "object-src 'none'", "base-uri 'none'"):
            self.assertIn(directive, policy)
        script_sources = re.search(r"script-src([^;]*)", policy).group(1).split()
        for loose in ("'unsafe-eval'", "'unsafe-inline'", "*", "data:", "blob:"):
            self.assertNotIn(loose, script_sources)
        quiz.play(KEY_ROWS)
        quiz.close()
        refused = [event for event in self.chromium.evaluate(SESSION_EVENTS) if event[0] == "securitypolicyviolation"]
        self.assertEqual([], refused)

    def test_plays_offline_after_one_visit_and_installs(self):
        server = SiteServer(SITE)
        self.addCleanup(server.close)
        self.open_quiz(server=server)
        self.assertTrue(self.chromium.evaluate(
            "navigator.serviceWorker.ready.then(() => new Promise(done => navigator.serviceWorker.controller ? done(true)"
            " : navigator.serviceWorker.addEventListener('controllerchange', () => done(true))))"))
        self.assertEqual([], self.chromium.send("Page.getInstallabilityErrors")["installabilityErrors"])
        downloads = {}
        for path, code in server.answers:
            downloads[path] = downloads.get(path, 0) + (code == 200)
        self.assertEqual({}, {path: n for path, n in downloads.items() if n > 1}, "files downloaded more than once")

        self.chromium.send("Network.clearBrowserCache")
        server.close()
        self.chromium.throttle(offline=True)
        self.addCleanup(self.chromium.throttle)
        quiz = Quiz(self.chromium, server.url)
        quiz.play(KEY_ROWS)
        self.assertEqual("10", quiz.count())

    def test_worker_given_up_leaves_no_error(self):
        """The site's data cleared while the page still registers its worker (as a browser's "clear site
        data" may, or a test's forget) ends the registration; the page goes on online, with no error."""
        server = SiteServer(SITE, slow={"sw.js": 100})
        self.addCleanup(server.close)
        self.open_quiz(server=server)
        self.chromium.forget(server.url)
        wait_until(self.worker_registration_ended, "the end of the worker's registration", 30, 0.2)

    def worker_registration_ended(self):
        self.chromium.evaluate("0")
        return any("ServiceWorker" in json.dumps(event.get("params", {})) for event in self.chromium.events
                   if event.get("method") in ("Runtime.exceptionThrown", "Runtime.consoleAPICalled"))

    def test_installed_app_is_named_in_ukrainian(self):
        """The names a phone shows under the icon and in its settings, as the browser reads the manifest."""
        self.open_quiz()
        manifest = self.chromium.send("Page.getAppManifest")
        self.assertEqual([], manifest["errors"])
        parsed = json.loads(manifest["data"])
        for field, longest in (("name", None), ("short_name", 12), ("description", None)):
            with self.subTest(field=field):
                value = parsed.get(field, "")
                self.assertRegex(value, r"^[А-ЩЬЮЯҐЄІЇа-щьюяґєії’ :,.-]+$", "not in Ukrainian")
                if longest:
                    self.assertLessEqual(len(value), longest, "cut under the icon")
        self.assertEqual(self.server.url, self.chromium.send("Page.getAppId").get("appId"))

    def assert_one_page_in_ukrainian(self, tree):
        """The page speaks through its live region alone: none of the toolkit's own controls, named or not,
        and no word in another language."""
        self.assertEqual([], [(role, name) for role, name in tree if role in ("button", "radio", "textbox")],
                         "the toolkit's controls stand in the accessibility tree")
        latin = {word for _, name in tree if name for word in re.findall("[A-Za-z]+", name)}
        self.assertEqual({"Tab"}, latin, "the accessibility tree holds words in Latin letters but the key's name")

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
                      "the window does not tell its keys")
        self.assertIn("status", [role for role, _ in tree], "the page has no live region")
        for step, key, heard in steps:
            with self.subTest(step=step):
                self.chromium.press(key)
                wait_until(lambda: ("StaticText", heard) in self.chromium.accessibility_tree(),
                           "%r in the accessibility tree" % heard, 10, 0.1)
                self.assert_one_page_in_ukrainian(self.chromium.accessibility_tree())
        with self.subTest(step="ЗАВЕРШИТИ, the rest answered right by mouse"):
            quiz.shot = quiz.settle()
            for number in range(2, QUESTIONS + 1):
                quiz.click(radio_box(KEY_ROWS[number - 1]))
                quiz.click(BUTTON_NEXT if number < QUESTIONS else BUTTON_FINISH)
            heard = "ЗАКРИТИ, кнопка, ПРАВИЛЬНИХ ВІДПОВІДЕЙ %d З 10." % score((1,) + KEY_ROWS[1:])
            wait_until(lambda: ("StaticText", heard) in self.chromium.accessibility_tree(),
                       "%r in the accessibility tree" % heard, 10, 0.1)

    def test_tree_holds_the_quiz_named_and_no_unnamed_control(self):
        """With the focus in the window, where browsers overrule the toolkit's hiding of its canvas."""
        self.open_quiz()
        self.chromium.press("Tab")
        nodes = self.chromium.accessibility_nodes()
        self.assertEqual([], [(role, name) for role, name, properties in nodes if properties.get("editable")],
                         "editable nodes")
        self.assertEqual([], [role for role, name, properties in nodes if properties.get("focusable") and not name],
                         "unnamed focusable nodes")
        focused = [(role, name) for role, name, properties in nodes if properties.get("focused") and role != "RootWebArea"]
        self.assertEqual(1, len(focused), focused)
        self.assertEqual("application", focused[0][0])
        self.assertTrue(focused[0][1].startswith("Тест. Tab"), focused)
        self.assertIn(("main", None), [(role, name or None) for role, name, _ in nodes])
        self.assertIn(("heading", TITLE, 1), [(role, name, properties.get("level")) for role, name, properties in nodes])

    def test_keys_are_told_where_they_are_seen_and_heard(self):
        """Tab alone reaches only one option of each question: the arrows must be told too."""
        self.open_quiz(LAPTOP)
        heard = [name for role, name in self.chromium.accessibility_tree() if role == "application"]
        seen = self.chromium.evaluate(
            "(() => { const keys = document.getElementById('keys'), r = keys.getBoundingClientRect();"
            " const shown = r.height > 0 && r.bottom <= innerHeight"
            "  && keys.contains(document.elementFromPoint(r.left + 2, r.top + r.height / 2));"
            " return shown ? keys.textContent : null; })()")
        for where, text in (("in the window's name", heard[0] if heard else None), ("under the window", seen)):
            with self.subTest(where=where):
                self.assertTrue(text, "no keys told")
                for words in ("Tab", "стрілки вгору й униз", "між варіантами", "пробіл"):
                    self.assertIn(words, " ".join(text.split()))

    def test_focus_stays_in_view_when_the_window_does_not_fit(self):
        """Zoomed in far, the keyboard's way through a question: each widget it lands on is scrolled to."""
        for device in (LAPTOP.zoomed(2), LAPTOP.zoomed(4), Device("small browser window", 400, 300)):
            with self.subTest(device=device.name):
                self.open_quiz(LAPTOP)
                self.chromium.emulate(device)
                follow_focus(self.chromium)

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
                quiz.follow(device.scale, "the window on the %s" % device.name)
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
        self.assertEqual("10", quiz.count())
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
            self.assertEqual("10", quiz.count())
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
