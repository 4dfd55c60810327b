# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Plays the SCORM 1.2 package where a learning platform opens it: unzipped under a path of its own, in
the frame of a page that offers scorm-again's run-time, played by mouse in Chromium, Firefox and WebKitGTK.
After each session: what the run-time holds, and every call the page made on it, in order.

Usage: test_scorm_platform.py PACKAGE_ZIP SCORM12_JS
"""

import os
import re
import sys
import time
import unittest

from quiztest.browser import Chromium
from quiztest.firefox import Firefox
from quiztest.scormplatform import FRAME_ELEMENT, PageInFrame, Platform, calls, held
from quiztest.waiting import wait_until
from quiztest.webkit import WebKit
from quiztest.quizlayout import radio_box
from quiztest.webquiz import ANSWER_PLANS, BUTTON_CLOSE, BUTTON_NEXT, Quiz
from quiztest.xserver import XServer

PACKAGE = None
RUN_TIME = None

NOTICE = "Результат не вдалося зберегти на навчальній платформі. Повідомте про це викладача."
SESSION_TIME = re.compile(r"(\d{4}):(\d{2}):(\d{2})\.(\d{2})")
KEY, KEY_COUNT = ANSWER_PLANS["all right"]
MIXED, MIXED_COUNT = ANSWER_PLANS["one right, the rest wrong or blank"]
NONE_MARKED, _ = ANSWER_PLANS["none marked"]


def started_calls():
    return [["LMSInitialize", "", "true"], ["LMSSetValue", "cmi.core.lesson_status", "incomplete", "true"]]


def recorded_calls(mastery, count, status):
    return started_calls() + [
        ["LMSGetValue", "cmi.student_data.mastery_score", mastery],
        ["LMSSetValue", "cmi.core.score.raw", count, "true"],
        ["LMSSetValue", "cmi.core.score.min", "0", "true"],
        ["LMSSetValue", "cmi.core.score.max", "10", "true"],
        ["LMSSetValue", "cmi.core.lesson_status", status, "true"],
        ["LMSSetValue", "cmi.core.session_time", "SESSION TIME", "true"],
        ["LMSCommit", "", "true"],
        ["LMSFinish", "", "true"],
    ]


# Sessions played to ЗАКРИТИ: name, the platform's options, the answer plan, and the status it gets.
GRADED = {
    "answer key, no pass mark": ({}, KEY, "completed"),
    "answer key, pass mark 80": ({"mastery": "80"}, KEY, "passed"),
    "mixed plan, pass mark 80": ({"mastery": "80"}, MIXED, "failed"),
    "mixed plan, pass mark 10, met exactly": ({"mastery": "10"}, MIXED, "passed"),
    "mixed plan, pass mark 11": ({"mastery": "11"}, MIXED, "failed"),
}
# A platform's frame on a phone held upright.
UPRIGHT_FRAME = (360, 520)
# Pass marks a platform may hand that are none: each would pass or fail a count of 0 if taken as a number.
BAD_PASS_MARKS = ("", "abc", "150", "-5", " ")


class PlatformTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.platform = Platform(PACKAGE, RUN_TIME)
        cls.xserver = XServer().__enter__()
        os.environ["DISPLAY"] = cls.xserver.display

    @classmethod
    def tearDownClass(cls):
        cls.xserver.__exit__(None, None, None)
        cls.platform.close()

    def launch(self, browser, **options):
        """The platform's page with the package in its frame; returns the quiz once its window is drawn."""
        browser.navigate(self.platform.url(**options))
        frame = PageInFrame(browser)
        wait_until(lambda: browser.evaluate("(() => { const f = %s;"
                                            " return !!(f && f.contentDocument && f.contentDocument.getElementById('screen')); })()"
                                            % FRAME_ELEMENT), "the package's page in the frame", 60, 0.1)
        return Quiz(frame), frame

    def launch_window(self, browser):
        """The package opened from the platform's button in a window of its own, as a platform's pop-up."""
        browser.navigate(self.platform.url(launch="window"))
        wait_until(lambda: browser.evaluate("document.readyState") == "complete", "the platform's page", 30, 0.1)
        x, y = browser.evaluate("(() => { const r = document.getElementById('open').getBoundingClientRect();"
                                " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        browser.click(x, y)
        opened = browser.opened_window("/index.html")
        self.addCleanup(opened.close)
        return opened

    def assert_calls(self, browser, expected, elapsed=None):
        """The page's calls as expected, the session time it gave within the time the session took."""
        made = calls(browser)
        times = [c for c in made if c[:2] == ["LMSSetValue", "cmi.core.session_time"]]
        for call in times:
            match = SESSION_TIME.fullmatch(call[2])
            self.assertTrue(match, "session time %r" % call[2])
            hours, minutes, seconds, hundredths = (int(g) for g in match.groups())
            taken = hours * 3600 + minutes * 60 + seconds + hundredths / 100
            self.assertGreater(taken, 0)
            if elapsed is not None:
                self.assertLessEqual(taken, elapsed)
            call[2] = "SESSION TIME"
        self.assertEqual(expected, made)

    def assert_whole_window_in_the_frame(self, quiz, frame):
        left, top, width, height = quiz.box
        _, _, frame_width, frame_height = frame.box()
        self.assertGreaterEqual(min(left, top), 0)
        self.assertLessEqual(left + width, frame_width + 0.5)
        self.assertLessEqual(top + height, frame_height + 0.5)
        self.assertEqual([0, 0], frame.evaluate("[window.scrollX, window.scrollY]"), "the frame scrolled")

    def assert_no_notice(self, frame):
        self.assertEqual("", frame.evaluate("document.getElementById('platform-notice').textContent"))

    def assert_notice_shown_once(self, frame):
        shown = frame.evaluate(
            "(() => { const n = document.getElementById('platform-notice'), r = n.getBoundingClientRect();"
            " return [n.textContent, n.getAttribute('role'), r.height > 0 && r.bottom <= window.innerHeight,"
            " document.body.textContent.split(%r).length - 1]; })()" % NOTICE)
        self.assertEqual([NOTICE, "alert", True, 1], shown)

    def assert_errors_name_the_platform(self, browser, *words):
        errors = browser.page_errors()
        self.assertTrue(errors, "nothing in the console says what the platform answered")
        for error in errors:
            self.assertIn("The learning platform did not take", error)
            for word in words:
                self.assertIn(word, error)

    def play_graded(self, browser, names):
        for name in names:
            options, plan, status = GRADED[name]
            count = str(sum(1 for row, key in zip(plan, KEY) if row == key))
            with self.subTest(session=name):
                begun = time.monotonic()
                quiz, frame = self.launch(browser, **options)
                self.assert_whole_window_in_the_frame(quiz, frame)
                quiz.play(plan)
                self.assertEqual(count, quiz.count())
                wait_until(lambda: ["LMSCommit", "", "true"] in calls(browser), "the commit", 10)
                elapsed = time.monotonic() - begun
                self.assertEqual([count, "0", "10", status], [held(browser, "cmi.core.score." + e) for e in
                                                            ("raw", "min", "max")] + [held(browser, "cmi.core.lesson_status")])
                self.assertTrue(held(browser, "cmi.core.session_time"))
                self.assertEqual("", held(browser, "cmi.core.exit"), "the attempt is left to be resumed")
                quiz.click(BUTTON_CLOSE)
                wait_until(lambda: ["LMSFinish", "", "true"] in calls(browser), "the finish", 10)
                self.assertIn("Тест закрито", frame.evaluate("document.getElementById('status').textContent"))
                # Leaving the page once closed finishes nothing more.
                browser.evaluate("%s.src = 'about:blank'" % FRAME_ELEMENT)
                wait_until(lambda: browser.evaluate("%s.contentDocument.URL === 'about:blank'" % FRAME_ELEMENT),
                           "the frame's next page", 10)
                self.assert_calls(browser, recorded_calls(options.get("mastery", ""), count, status), elapsed)
                self.assertEqual([], browser.page_errors())

    def leave_after_three_pages(self, browser):
        quiz, frame = self.launch(browser, mastery="80")
        for row in KEY[:3]:
            quiz.click(radio_box(row))
            quiz.click(BUTTON_NEXT)
        browser.evaluate("%s.src = 'about:blank'" % FRAME_ELEMENT)
        wait_until(lambda: any(c[0] == "LMSFinish" for c in calls(browser)), "the finish as the student leaves", 10)
        self.assert_calls(browser, started_calls() + [["LMSSetValue", "cmi.core.session_time", "SESSION TIME", "true"],
                                                      ["LMSFinish", "", "true"]])
        self.assertEqual(["", "incomplete"], [held(browser, "cmi.core.score.raw"), held(browser, "cmi.core.lesson_status")])
        self.assertEqual([], browser.page_errors())

    def asks_to_turn_an_upright_frame(self, browser):
        """A frame shaped as a phone held upright shows the page's notice to turn it, over all of the frame."""
        browser.navigate(self.platform.url(size=UPRIGHT_FRAME))
        frame = PageInFrame(browser)
        covers = ("(() => { const notice = document.getElementById('turn');"
                  " if (!notice || window.getComputedStyle(notice).display === 'none') return false;"
                  " const w = window.innerWidth, h = window.innerHeight;"
                  " return [[1, 1], [w - 2, 1], [1, h - 2], [w - 2, h - 2], [w / 2, h / 2]]"
                  "  .every(([x, y]) => notice.contains(document.elementFromPoint(x, y))); })()")
        wait_until(lambda: browser.evaluate("!!(%s && %s.contentDocument && %s.contentDocument.body)"
                                            % ((FRAME_ELEMENT,) * 3)) and frame.evaluate(covers),
                   "the notice to turn the phone over the frame", 60, 0.1)

    def refused_at_start(self, browser):
        quiz, frame = self.launch(browser, refuse="LMSInitialize")
        quiz.play(KEY)
        self.assertEqual(KEY_COUNT, quiz.count())
        self.assert_notice_shown_once(frame)
        quiz.click(BUTTON_CLOSE)
        self.assertEqual([["LMSInitialize", "", "false"]], calls(browser))
        self.assert_errors_name_the_platform(browser, "LMSInitialize", "101")

    def play_every_engines_sessions(self, browser, graded):
        """The sessions every engine plays: the graded plans named, a student who leaves, a platform that
        refuses to start and a frame held upright."""
        self.play_graded(browser, graded)
        with self.subTest(session="leaves after three pages"):
            self.leave_after_three_pages(browser)
        with self.subTest(session="a platform that refuses to start"):
            self.refused_at_start(browser)
        with self.subTest(session="a frame upright as a phone"):
            self.asks_to_turn_an_upright_frame(browser)

    def test_chromium(self):
        chromium = Chromium()
        self.addCleanup(chromium.close)
        self.play_every_engines_sessions(chromium, GRADED)
        for hands in BAD_PASS_MARKS:
            with self.subTest(session="pass mark %r" % hands):
                quiz, frame = self.launch(chromium, hands=hands)
                quiz.play(NONE_MARKED)
                wait_until(lambda: ["LMSCommit", "", "true"] in calls(chromium), "the commit", 10)
                self.assertEqual(["0", "completed"], [held(chromium, "cmi.core.score.raw"),
                                                      held(chromium, "cmi.core.lesson_status")])
                self.assertEqual([], chromium.page_errors())
        with self.subTest(session="a platform that refuses the count"):
            quiz, frame = self.launch(chromium, refuse="cmi.core.score.raw")
            quiz.play(KEY)
            wait_until(lambda: ["LMSCommit", "", "true"] in calls(chromium), "the commit", 10)
            quiz.click(BUTTON_CLOSE)
            wait_until(lambda: ["LMSFinish", "", "true"] in calls(chromium), "the finish", 10)
            self.assertIn(["LMSSetValue", "cmi.core.score.raw", "10", "false"], calls(chromium))
            self.assertEqual(["", "completed"], [held(chromium, "cmi.core.score.raw"),
                                                 held(chromium, "cmi.core.lesson_status")])
            self.assert_notice_shown_once(frame)
            self.assert_errors_name_the_platform(chromium, "cmi.core.score.raw", "101", "General Exception")
        with self.subTest(session="a platform that throws on the commit"):
            quiz, frame = self.launch(chromium, throws="LMSCommit")
            quiz.play(KEY)
            wait_until(lambda: ["LMSCommit", "", "threw"] in calls(chromium), "the commit", 10)
            self.assertEqual(KEY_COUNT, quiz.count())
            self.assert_notice_shown_once(frame)
            self.assert_errors_name_the_platform(chromium, "LMSCommit", "the platform lost its session")
        with self.subTest(session="an API without LMSCommit"):
            quiz, frame = self.launch(chromium, lacking="LMSCommit")
            quiz.play(KEY)
            self.assertEqual(KEY_COUNT, quiz.count())
            quiz.click(BUTTON_CLOSE)
            self.assertEqual([], calls(chromium))
            self.assert_no_notice(frame)
            self.assertEqual([], chromium.page_errors())
        with self.subTest(session="in a window of its own, answer key"):
            opened = self.launch_window(chromium)
            quiz = Quiz(opened)
            quiz.play(KEY)
            wait_until(lambda: ["LMSCommit", "", "true"] in calls(chromium), "the commit", 10)
            quiz.click(BUTTON_CLOSE)
            wait_until(lambda: ["LMSFinish", "", "true"] in calls(chromium), "the finish", 10)
            opened.shut()
            self.assert_calls(chromium, recorded_calls("", KEY_COUNT, "completed"))
            self.assertEqual([KEY_COUNT, "completed"], [held(chromium, "cmi.core.score.raw"),
                                                        held(chromium, "cmi.core.lesson_status")])
        with self.subTest(session="in a window of its own, closed after three pages"):
            opened = self.launch_window(chromium)
            quiz = Quiz(opened)
            for row in KEY[:3]:
                quiz.click(radio_box(row))
                quiz.click(BUTTON_NEXT)
            opened.shut()
            wait_until(lambda: any(c[0] == "LMSFinish" for c in calls(chromium)), "the finish as the window shuts", 10)
            self.assert_calls(chromium, started_calls() + [
                ["LMSSetValue", "cmi.core.session_time", "SESSION TIME", "true"], ["LMSFinish", "", "true"]])
            self.assertEqual("incomplete", held(chromium, "cmi.core.lesson_status"))
        with self.subTest(session="no service worker from the package"):
            quiz, frame = self.launch(chromium)
            self.assertEqual(0, frame.evaluate("window.navigator.serviceWorker.getRegistrations().then(r => r.length)"))

    def test_firefox(self):
        firefox = Firefox()
        self.addCleanup(firefox.close)
        self.play_every_engines_sessions(firefox, ("answer key, no pass mark", "mixed plan, pass mark 80"))

    def test_webkitgtk(self):
        webkit = WebKit()
        self.addCleanup(webkit.close)
        self.play_every_engines_sessions(webkit, ("answer key, pass mark 80", "mixed plan, pass mark 10, met exactly"))


def main():
    global PACKAGE, RUN_TIME
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    PACKAGE, RUN_TIME = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
