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
from quiztest.quizfacts import score
from quiztest.scormplatform import (CONTENT, FRAME_ELEMENT, PageInFrame, Platform, calls, held, score_and_status,
                                    wait_for_call)
from quiztest.waiting import wait_until
from quiztest.webkit import WebKit
from quiztest.quizlayout import radio_box
from quiztest.webquiz import ANSWER_PLANS, BUTTON_CLOSE, BUTTON_NEXT, Quiz
from quiztest.xserver import XServer

PACKAGE = None
RUN_TIME = None

NOTICE = "Результат не вдалося зберегти на навчальній платформі. Повідомте про це викладача."
SESSION_TIME = re.compile(r"(\d{4}):([0-5]\d):([0-5]\d)\.(\d{2})")
TIME_OF_DAY = re.compile(r"([01]\d|2[0-3]):[0-5]\d:[0-5]\d")
KEY, KEY_COUNT = ANSWER_PLANS["all right"]
MIXED, MIXED_COUNT = ANSWER_PLANS["one right, the rest wrong or blank"]
NONE_MARKED, _ = ANSWER_PLANS["none marked"]
SEVEN_RIGHT = tuple(KEY[:7]) + (None,) * 3
# The counts the kit reads from the window's pixels; the others are read from what the platform holds.
READABLE_COUNTS = (0, 1, 10)
# What SCORM 1.2 says a run-time keeps of each interaction.
INTERACTION_PARTS = "id,objectives,time,type,correct_responses,weighting,student_response,result,latency"
OPTION_NAMES = "abcd"
PACKED_PROGRAM = "legal-statistics-quiz.wasm.gz"


def started_calls():
    return [["LMSInitialize", "", "true"], ["LMSSetValue", "cmi.core.lesson_status", "incomplete", "true"]]


def answer_calls(plan):
    """An interaction for each question in order, the time each was handed in written as TIME."""
    made = [["LMSGetValue", "cmi.interactions._children", INTERACTION_PARTS]]
    for index, (marked, right) in enumerate(zip(plan, KEY)):
        for part, value in (("id", "question-%d" % (index + 1)), ("time", "TIME"), ("type", "choice"),
                            ("correct_responses.0.pattern", OPTION_NAMES[right - 1]), ("weighting", "1"),
                            ("student_response", OPTION_NAMES[marked - 1] if marked else ""),
                            ("result", "correct" if marked == right else "wrong")):
            made.append(["LMSSetValue", "cmi.interactions.%d.%s" % (index, part), value, "true"])
    return made


def recorded_calls(mastery, percent, status, answers):
    return started_calls() + [
        ["LMSGetValue", "cmi.student_data.mastery_score", mastery],
        ["LMSSetValue", "cmi.core.score.raw", percent, "true"],
        ["LMSSetValue", "cmi.core.score.min", "0", "true"],
        ["LMSSetValue", "cmi.core.score.max", "100", "true"],
        ["LMSSetValue", "cmi.core.lesson_status", status, "true"],
    ] + answers + [
        ["LMSSetValue", "cmi.core.session_time", "SESSION TIME", "true"],
        ["LMSCommit", "", "true"],
    ]


def finished_calls(status, last="LMSFinish"):
    """ЗАКРИТИ once recorded: the session still the page's, its whole time, and its end."""
    return [["LMSGetValue", "cmi.core.lesson_status", status],
            ["LMSSetValue", "cmi.core.session_time", "SESSION TIME", "true"], [last, "", "true"]]


def moodle_grade(browser):
    """The grade Moodle gives by its defaults (grading method "Highest grade", Maximum grade 100): the
    attempt's score.raw as points out of 100, whatever its score.max says."""
    raw = held(browser, "cmi.core.score.raw")
    return None if raw == "" else min(100.0, float(raw))


# Sessions played to ЗАКРИТИ: name, the platform's options, the answer plan, and the status it gets.
GRADED = {
    "answer key, no pass mark": ({}, KEY, "completed"),
    "answer key, pass mark 70": ({"mastery": "70"}, KEY, "passed"),
    "seven right, pass mark 70, met exactly": ({"mastery": "70"}, SEVEN_RIGHT, "passed"),
    "mixed plan, pass mark 80": ({"mastery": "80"}, MIXED, "failed"),
    "mixed plan, pass mark 11": ({"mastery": "11"}, MIXED, "failed"),
    "no answer, no pass mark": ({}, NONE_MARKED, "completed"),
}
# How long a student stays on the results page before ЗАКРИТИ.
RESULTS_PAUSE = 3
# A session's clock set forward by 1 h 15 min 30 s, in the package's frame, once the platform says so.
CLOCK_AHEAD = 4530
CLOCK_SET_FORWARD = ("if (window !== window.top) { const now = Date.now.bind(Date);"
                     " Date.now = () => now() + 1000 * (window.top.quizClockAhead || 0); }")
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

    def launch(self, browser, platform=None, **options):
        """The platform's page with the package in its frame; returns the quiz once its window is drawn."""
        browser.navigate((platform or self.platform).url(**options))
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
        """The page's calls as expected, each session time it gave within the time the session took and
        none shorter than the one before; returns those times in seconds."""
        made = calls(browser)
        taken = []
        for call in made:
            if call[:2] == ["LMSSetValue", "cmi.core.session_time"]:
                match = SESSION_TIME.fullmatch(call[2])
                self.assertTrue(match, "session time %r" % call[2])
                hours, minutes, seconds, hundredths = (int(g) for g in match.groups())
                taken.append(hours * 3600 + minutes * 60 + seconds + hundredths / 100)
                self.assertGreater(taken[-1], 0)
                if elapsed is not None:
                    self.assertLessEqual(taken[-1], elapsed)
                call[2] = "SESSION TIME"
            elif call[0] == "LMSSetValue" and call[1].endswith(".time"):
                self.assertRegex(call[2], TIME_OF_DAY)
                call[2] = "TIME"
        self.assertEqual(sorted(taken), taken, "a later session time is shorter")
        self.assertEqual(expected, made)
        return taken

    def assert_answers_held(self, browser, plan):
        """Each question stands in the run-time as an interaction, as its report of them shows it."""
        stored = held(browser, "cmi.interactions")
        self.assertEqual(len(plan), len(stored))
        for index, (marked, right) in enumerate(zip(plan, KEY)):
            with self.subTest(question=index + 1):
                answer = stored[str(index)]
                self.assertEqual(["question-%d" % (index + 1), "choice", OPTION_NAMES[marked - 1] if marked else "",
                                  "correct" if marked == right else "wrong", OPTION_NAMES[right - 1]],
                                 [answer["id"], answer["type"], answer["student_response"], answer["result"],
                                  answer["correct_responses"]["0"]["pattern"]])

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
            count = score(plan)
            with self.subTest(session=name):
                begun = time.monotonic()
                quiz, frame = self.launch(browser, **options)
                self.assert_whole_window_in_the_frame(quiz, frame)
                quiz.play(plan)
                if count in READABLE_COUNTS:
                    self.assertEqual(str(count), quiz.count())
                wait_for_call(browser, ["LMSCommit", "", "true"], "the commit")
                self.assertEqual(["0", "100"], [held(browser, "cmi.core.score." + e) for e in ("min", "max")])
                self.assertEqual(10 * count, moodle_grade(browser))
                self.assertEqual(status, held(browser, "cmi.core.lesson_status"))
                self.assert_answers_held(browser, plan)
                self.assertEqual("", held(browser, "cmi.core.exit"), "the attempt is left to be resumed")
                quiz.click(BUTTON_CLOSE)
                wait_for_call(browser, ["LMSFinish", "", "true"], "the finish")
                elapsed = time.monotonic() - begun
                self.assertIn("Тест закрито", frame.evaluate("document.getElementById('status').textContent"))
                # Held against the pass mark again at the end, as Moodle does, the status stands.
                self.assertEqual(status, held(browser, "cmi.core.lesson_status"))
                # Leaving the page once closed finishes nothing more.
                browser.evaluate("%s.src = 'about:blank'" % FRAME_ELEMENT)
                wait_until(lambda: browser.evaluate("%s.contentDocument.URL === 'about:blank'" % FRAME_ELEMENT),
                           "the frame's next page", 10)
                self.assert_calls(browser, recorded_calls(options.get("mastery", ""), str(10 * count), status,
                                                          answer_calls(plan)) + finished_calls(status), elapsed)
                self.assertEqual([], browser.page_errors())

    def leave_after_three_pages(self, browser):
        quiz, frame = self.launch(browser, mastery="80")
        for row in KEY[:3]:
            quiz.click(radio_box(row))
            quiz.click(BUTTON_NEXT)
        browser.evaluate("%s.src = 'about:blank'" % FRAME_ELEMENT)
        wait_until(lambda: any(c[0] == "LMSFinish" for c in calls(browser)), "the finish as the student leaves", 10)
        self.assert_calls(browser, started_calls() + finished_calls("incomplete"))
        self.assertEqual(["", "incomplete"], score_and_status(browser))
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
                wait_for_call(chromium, ["LMSCommit", "", "true"], "the commit")
                self.assertEqual(["0", "completed"], score_and_status(chromium))
                self.assertEqual([], chromium.page_errors())
        with self.subTest(session="a platform that refuses the count"):
            quiz, frame = self.launch(chromium, refuse="cmi.core.score.raw")
            quiz.play(KEY)
            wait_for_call(chromium, ["LMSCommit", "", "true"], "the commit")
            quiz.click(BUTTON_CLOSE)
            wait_for_call(chromium, ["LMSFinish", "", "true"], "the finish")
            self.assertIn(["LMSSetValue", "cmi.core.score.raw", "100", "false"], calls(chromium))
            self.assertEqual(["", "completed"], score_and_status(chromium))
            self.assert_notice_shown_once(frame)
            self.assert_errors_name_the_platform(chromium, "cmi.core.score.raw", "101", "General Exception")
        with self.subTest(session="a platform that throws on the commit"):
            quiz, frame = self.launch(chromium, throws="LMSCommit")
            quiz.play(KEY)
            wait_for_call(chromium, ["LMSCommit", "", "threw"], "the commit")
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
            wait_for_call(chromium, ["LMSCommit", "", "true"], "the commit")
            quiz.click(BUTTON_CLOSE)
            wait_for_call(chromium, ["LMSFinish", "", "true"], "the finish")
            opened.shut()
            self.assert_calls(chromium, recorded_calls("", "100", "completed", answer_calls(KEY))
                              + finished_calls("completed"))
            self.assertEqual(["100", "completed"], score_and_status(chromium))
        with self.subTest(session="in a window of its own, closed after three pages"):
            opened = self.launch_window(chromium)
            quiz = Quiz(opened)
            for row in KEY[:3]:
                quiz.click(radio_box(row))
                quiz.click(BUTTON_NEXT)
            opened.shut()
            wait_until(lambda: any(c[0] == "LMSFinish" for c in calls(chromium)), "the finish as the window shuts", 10)
            self.assert_calls(chromium, started_calls() + finished_calls("incomplete"))
            self.assertEqual("incomplete", held(chromium, "cmi.core.lesson_status"))
        with self.subTest(session="no service worker from the package"):
            quiz, frame = self.launch(chromium)
            self.assertEqual(0, frame.evaluate("window.navigator.serviceWorker.getRegistrations().then(r => r.length)"))
        with self.subTest(session="seven right, pass mark 70 in the manifest"):
            content = self.platform.with_mastery_score_in_manifest(70)
            quiz, frame = self.recorded_to_the_commit(chromium, SEVEN_RIGHT, content=content, manifest=1)
            quiz.click(BUTTON_CLOSE)
            wait_for_call(chromium, ["LMSFinish", "", "true"], "the finish")
            self.assert_calls(chromium, recorded_calls("70", "70", "passed", answer_calls(SEVEN_RIGHT))
                              + finished_calls("passed"))
            self.assertEqual([70.0, "passed"], [moodle_grade(chromium), held(chromium, "cmi.core.lesson_status")])
        self.play_platforms_that_differ(chromium)
        self.play_long_sessions(chromium)
        with self.subTest(session="the program sent as gzip's encoding, of no type"):
            platform = Platform(PACKAGE, RUN_TIME, types={".gz": "application/octet-stream"}, gzip_marked=True)
            self.addCleanup(platform.close)
            quiz, frame = self.launch(chromium, platform)
            quiz.play(KEY)
            wait_for_call(chromium, ["LMSCommit", "", "true"], "the commit")
            self.assertIn(("/" + CONTENT + PACKED_PROGRAM, 200), platform.server.answers)
            # Unpacked by the browser, not by the page.
            self.assertEqual(True, frame.evaluate(
                "(() => { const e = window.performance.getEntriesByType('resource').find(r => r.name.endsWith('/%s'));"
                " return e.decodedBodySize > e.encodedBodySize; })()" % PACKED_PROGRAM))
            self.assertEqual(["100", "completed"], score_and_status(chromium))
            self.assertEqual([], chromium.page_errors())

    def recorded_to_the_commit(self, browser, plan, **options):
        quiz, frame = self.launch(browser, **options)
        quiz.play(plan)
        wait_for_call(browser, ["LMSCommit", "", "true"], "the commit")
        return quiz, frame

    def assert_score_kept_quietly(self, browser, frame, percent, status):
        self.assertEqual([percent, status], score_and_status(browser))
        self.assert_no_notice(frame)
        self.assertEqual([], browser.page_errors())

    def play_platforms_that_differ(self, chromium):
        """Platforms whose API lacks the end of a session, that keep no answers or refuse one, or whose own
        page ends the session before the package's does."""
        with self.subTest(session="an API without LMSFinish"):
            quiz, frame = self.recorded_to_the_commit(chromium, KEY, lacking="LMSFinish")
            quiz.click(BUTTON_CLOSE)
            wait_until(lambda: [c[0] for c in calls(chromium)].count("LMSCommit") == 2, "the last commit", 10)
            self.assert_calls(chromium, recorded_calls("", "100", "completed", answer_calls(KEY))
                              + finished_calls("completed", last="LMSCommit"))
            self.assert_score_kept_quietly(chromium, frame, "100", "completed")
        with self.subTest(session="a platform that keeps no answers"):
            quiz, frame = self.recorded_to_the_commit(chromium, MIXED, interactions="none")
            self.assert_calls(chromium, recorded_calls("", "10", "completed",
                                                       [["LMSGetValue", "cmi.interactions._children", ""]]))
            self.assert_score_kept_quietly(chromium, frame, "10", "completed")
        with self.subTest(session="a platform that refuses an answer"):
            quiz, frame = self.recorded_to_the_commit(chromium, KEY, refuse="cmi.interactions.0.id")
            self.assert_calls(chromium, recorded_calls("", "100", "completed", answer_calls(KEY)[:1] + [
                ["LMSSetValue", "cmi.interactions.0.id", "question-1", "false"]]))
            self.assert_score_kept_quietly(chromium, frame, "100", "completed")
        with self.subTest(session="a platform that ends the session first"):
            quiz, frame = self.recorded_to_the_commit(chromium, SEVEN_RIGHT, mastery="70")
            chromium.evaluate("window.leaveActivity()")
            wait_until(lambda: chromium.evaluate("%s.contentDocument.URL === 'about:blank'" % FRAME_ELEMENT),
                       "the frame's next page", 10)
            self.assertEqual(True, chromium.evaluate("window.platformEnded"))
            self.assert_calls(chromium, recorded_calls("70", "70", "passed", answer_calls(SEVEN_RIGHT))
                              + [["LMSGetValue", "cmi.core.lesson_status", ""]])
            self.assertEqual(["70", "passed"], score_and_status(chromium))
            self.assertEqual([], chromium.page_errors())

    def play_long_sessions(self, chromium):
        """The session's time counts the results page up to ЗАКРИТИ, and past an hour still reads as SCORM's
        timespan, on a clock the test sets forward as the session goes."""
        with self.subTest(session="a pause on the results page"):
            begun = time.monotonic()
            quiz, frame = self.recorded_to_the_commit(chromium, KEY)
            time.sleep(RESULTS_PAUSE)
            quiz.click(BUTTON_CLOSE)
            wait_for_call(chromium, ["LMSFinish", "", "true"], "the finish")
            elapsed = time.monotonic() - begun
            at_results, at_end = self.assert_calls(chromium, recorded_calls("", "100", "completed", answer_calls(KEY))
                                                   + finished_calls("completed"), elapsed)
            self.assertGreaterEqual(at_end - at_results, RESULTS_PAUSE)
        chromium.run_on_every_page(CLOCK_SET_FORWARD)
        with self.subTest(session="past an hour"):
            begun = time.monotonic()
            quiz, frame = self.launch(chromium)
            chromium.evaluate("window.quizClockAhead = %d" % CLOCK_AHEAD)
            quiz.play(MIXED)
            quiz.click(BUTTON_CLOSE)
            wait_for_call(chromium, ["LMSFinish", "", "true"], "the finish")
            elapsed = time.monotonic() - begun
            times = self.assert_calls(chromium, recorded_calls("", "10", "completed", answer_calls(MIXED))
                                      + finished_calls("completed"), CLOCK_AHEAD + elapsed)
            self.assertGreaterEqual(min(times), CLOCK_AHEAD)

    def test_firefox(self):
        firefox = Firefox()
        self.addCleanup(firefox.close)
        self.play_every_engines_sessions(firefox, ("answer key, no pass mark", "mixed plan, pass mark 80",
                                                   "no answer, no pass mark"))

    def test_webkitgtk(self):
        webkit = WebKit()
        self.addCleanup(webkit.close)
        self.play_every_engines_sessions(webkit, ("answer key, pass mark 70", "seven right, pass mark 70, met exactly"))


def main():
    global PACKAGE, RUN_TIME
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    PACKAGE, RUN_TIME = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
