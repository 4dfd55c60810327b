# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Plays the static site in the engines of students' other browsers, each for whole sessions by mouse
with nothing thrown on the page: Firefox ESR headless, which gives pages no WebGL, and WebKitGTK,
Safari's engine, on a private X server.

Usage: test_engines.py SITE_DIR
"""

import os
import sys
import unittest

from quiztest.browser import WEBGL_AVAILABLE, SiteServer
from quiztest.firefox import Firefox
from quiztest.webkit import WebKit
from quiztest.waiting import wait_until
from quiztest.webquiz import (ANSWER_PLANS, NOTICE_COVERS_SCREEN, RECORD_SESSION_EVENTS, SESSION_EVENTS, STARTED,
                              Quiz, finished_detail, follow_focus)
from quiztest.xserver import XServer

SITE = None

PLANS = ("all right", "one right, the rest wrong or blank")
ENGINES = (("Firefox", Firefox), ("WebKitGTK", WebKit))
# A laptop's browser window, and what leaves it too small for the quiz's window once the quiz has started.
LAPTOP = (1280, 720)
NOT_FITTING = (("zoomed to 200 %", lambda browser: browser.zoom(2)),
               ("zoomed to 400 %", lambda browser: browser.zoom(4)),
               ("in a 400×300 window", lambda browser: browser.resize(400, 300)))


class EnginesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(SITE)
        cls.xserver = XServer().__enter__()
        os.environ["DISPLAY"] = cls.xserver.display

    @classmethod
    def tearDownClass(cls):
        cls.xserver.__exit__(None, None, None)
        cls.server.close()

    def play_each_plan(self, browser):
        """Each plan played to its count, then ЗАКРИТИ, which the page must say ended the test."""
        browser.run_on_every_page(RECORD_SESSION_EVENTS)
        for plan in PLANS:
            answers, expected = ANSWER_PLANS[plan]
            with self.subTest(plan=plan):
                quiz = Quiz(browser, self.server.url)
                quiz.play(answers)
                self.assertEqual(expected, quiz.count())
                shown = quiz.close()
                self.assertIn("Тест закрито. Правильних відповідей: %s з 10." % expected, shown)
                self.assertEqual([["quizstarted", None], ["quizfinished", finished_detail(answers)],
                                  ["quizclosed", None]], browser.evaluate(SESSION_EVENTS))
                self.assertEqual([], browser.page_errors())

    def test_upright_screens_show_only_the_notice(self):
        """A browser window of an upright phone's size, in each engine: the notice, and none of the window."""
        for name, engine in ENGINES:
            for width, height in ((320, 568), (412, 823)):
                with self.subTest(engine=name, size="%d×%d" % (width, height)):
                    browser = engine(width, height)
                    try:
                        browser.navigate(self.server.url)
                        wait_until(lambda: browser.evaluate("document.readyState === 'complete' && " + STARTED),
                                   "the quiz's start", 60, 0.1)
                        self.assertTrue(browser.evaluate(NOTICE_COVERS_SCREEN),
                                        "the window shows beside or over the notice")
                    finally:
                        browser.close()

    def test_focus_stays_in_view_when_the_window_does_not_fit(self):
        """The keyboard's way through a question where the window does not fit, in each engine: each widget the
        focus lands on is scrolled to. WebKitGTK zooms the page itself; Firefox's driver cannot, so its view is
        made what the zoom makes it, as Chromium's test does."""
        for name, engine in ENGINES:
            for screen, make_too_small in NOT_FITTING:
                with self.subTest(engine=name, screen=screen):
                    browser = engine(*LAPTOP)
                    try:
                        Quiz(browser, self.server.url)
                        make_too_small(browser)
                        follow_focus(browser)
                        self.assertEqual([], browser.page_errors())
                    finally:
                        browser.close()

    def test_firefox_without_webgl(self):
        firefox = Firefox()
        self.addCleanup(firefox.close)
        self.assertFalse(firefox.evaluate(WEBGL_AVAILABLE), "Firefox gives the page WebGL")
        self.play_each_plan(firefox)

    def test_webkitgtk(self):
        webkit = WebKit()
        self.addCleanup(webkit.close)
        self.play_each_plan(webkit)


def main():
    global SITE
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SITE = os.path.abspath(sys.argv[1])
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
