# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""What a blind student hears: a whole session of the quiz played by keyboard under Orca, the screen reader of
a Debian desktop, with Orca's speech read back from speech-dispatcher.

usage: test_screen_reader.py QUIZ_PROGRAM QT_VERSION PATH [late]

QT_VERSION is the toolkit's version the program was built with; PATH is the way the accessibility bus
is found, root-window or session-bus (quiztest.accessibilitybus). With late, accessibility is off as
the quiz starts and Orca is started a few seconds after it, as by a student who switches the screen
reader on once the quiz is open; Orca then reads the window it finds with the focus. It runs in a
D-Bus session of its own, on an X server of its own, and presses the keys at a person's pace: Orca 48
keeps speaking a description for up to two seconds and drops a change of it once the focus has moved
on.
"""

import time
import unittest

from quiztest import x11test
from quiztest.accessibilitybus import PATHS, AccessibilityBus
from quiztest.quizfacts import TITLE
from quiztest.quizwindow import QuizWindow
from quiztest.screenreader import ScreenReader
from quiztest.xserver import XServer

PROGRAM = None
PATH = None
LATE = False
ORCA_AFTER_S = 3
# Whether the toolkit's AT-SPI bridge sends the text of a changed description, which Orca then speaks
# for the focused widget: Qt 6.8 does; Qt 5.15 and 6.4 send the widget in its place, and Orca drops it.
SENDS_DESCRIPTION_TEXT = False
# Orca 43 (Debian 12) calls a push button so, Orca 48 (Debian 13) a button.
BUTTON = "push button"
KEY_DELAY_MS = 400
# Orca 48 speaks a widget's description again from a cache of its own, which it empties every two
# seconds, whatever the widget said meanwhile. ДАЛІ and НАЗАД stay while the question under them
# changes, so one brought back with a new question within that time is heard with the old one. A step
# that does so first waits out the cache, and half a second more for a busy machine's clock.
DESCRIPTION_KEPT_S = 0

QUESTIONS = {
    1: "1. Статистика це:",
    2: "2. Правова статистика це:",
    3: "3. Що є галуззю правової статистики?",
    4: "4. Предмет правової статистики складає:",
    5: "5. Методом правової статистики є:",
    6: "6. Що є загальним об’єктом спостереження в правовій статистиці?",
    7: "7. Процес виникнення, становлення і розвитку правової статистики складається:",
    8: "8. Підгалуззю правової статистики є:",
    9: "9. Кримінально-правова статистика в своїх показниках відображає:",
    10: "10. Що є об’єктом цивільно-правової статистики:",
}

# The option Tab reaches first on each page: the first one created, the top one only on page 1.
# Marking it on every page answers pages 1, 2, 4, 9 and 10 right.
FIRST_REACHED = {
    1: "самостійна наука, яка вивчає кількісну сторону масових явищ",
    2: "система положень і прийомів загальної теорії статистики",
    3: "статистика виконання судових рішень.",
    4: "кількісна сторона тих правових явищ, які входять в сферу діяльності правоохоронних органів",
    5: "вивчення і узагальнення кримінальних справ.",
    6: "злочини та особи, що їх вчинили.",
    7: "І етапу.",
    8: "статистика економічного характеру;",
    9: "всі вищевказані стадії.",
    10: "цивільні спори, сторони цивільного процесу, судові рішення по цим спорам.",
}
SCORE = "ПРАВИЛЬНИХ ВІДПОВІДЕЙ 5 З 10."


def mark_first_option(page):
    return [
        ("question %d: Tab into the options" % page, ["Tab"],
         [FIRST_REACHED[page], "not selected radio button", QUESTIONS[page]]),
        ("question %d: Space marks the option" % page, ["space"], ["selected"]),
    ]


def press_then_tab(name, page, shown, tab_step, tab_words):
    """Pressing ДАЛІ or НАЗАД (name) on question page, which shows question shown under the focus that
    stays on the button, then Tab (tab_step, tab_words).

    Where the toolkit sends the button's new description, Orca says the new question at once. Elsewhere
    it is heard only with the next Tab."""
    if SENDS_DESCRIPTION_TEXT:
        return [("question %d: %s" % (page, name), ["space"], [QUESTIONS[shown]]),
                ("question %d: %s" % (shown, tab_step), ["Tab"], tab_words)]
    return [("question %d: %s, then %s" % (page, name, tab_step), ["space", "Tab"], tab_words)]


def to_next_page(page):
    """From a marked option over ДАЛІ to the next page."""
    return ([("question %d: Tab to ДАЛІ" % page, ["Tab"], ["ДАЛІ " + BUTTON, QUESTIONS[page]])]
            + press_then_tab("ДАЛІ", page, page + 1, "Tab to НАЗАД", ["НАЗАД " + BUTTON, QUESTIONS[page + 1]]))


# One row a step: what it is, the keys pressed, and the words Orca must say after the first key and
# before the next step.
def session():
    return (
        [("start", [], [TITLE, "frame", "ДАЛІ " + BUTTON, QUESTIONS[1]])]
        + mark_first_option(1)
        + to_next_page(1)
        # НАЗАД hides on the first page and hands the focus to its options, so question 1 is heard at once.
        + [("question 2: НАЗАД", ["space"], [FIRST_REACHED[1], "selected radio button", QUESTIONS[1]]),
           ("question 1: Tab to ДАЛІ", ["Tab"], ["ДАЛІ " + BUTTON, QUESTIONS[1]])]
        + press_then_tab("ДАЛІ", 1, 2, "Tab to НАЗАД", ["НАЗАД " + BUTTON, QUESTIONS[2]])
        + [("question 2: Tab into the options", ["Tab"],
            [FIRST_REACHED[2], "not selected radio button", QUESTIONS[2]]),
           ("question 2: Space marks the option", ["space"], ["selected"])]
        + to_next_page(2)
        # Back from question 3 the focus stays on НАЗАД; Tab goes on into question 2's options.
        + press_then_tab("НАЗАД", 3, 2, "Tab into the options",
                         [FIRST_REACHED[2], "selected radio button", QUESTIONS[2]])
        + [("question 2: Tab to ДАЛІ", ["Tab"], ["ДАЛІ " + BUTTON, QUESTIONS[2]])]
        + press_then_tab("ДАЛІ", 2, 3, "Tab to НАЗАД", ["НАЗАД " + BUTTON, QUESTIONS[3]])
        + sum((mark_first_option(page) + to_next_page(page) for page in range(3, 10)), [])
        + mark_first_option(10)
        + [("question 10: Tab to ЗАВЕРШИТИ", ["Tab"], ["ЗАВЕРШИТИ " + BUTTON]),
           ("question 10: ЗАВЕРШИТИ", ["space"], ["ЗАКРИТИ " + BUTTON, SCORE])]
    )


def described_buttons(words):
    """The navigation buttons a step's words speak, each with the question it is spoken with."""
    questions = [word for word in words if word in QUESTIONS.values()]
    return {name: questions[0] for name in ("ДАЛІ", "НАЗАД") if questions and name + " " + BUTTON in words}


class DescriptionPace:
    """When each navigation button was last heard, and with which question."""

    def __init__(self):
        self.heard = {}

    def wait_to_describe(self, words):
        for name, question in described_buttons(words).items():
            said, when = self.heard.get(name, (question, 0))
            if said != question:
                time.sleep(max(0, when + DESCRIPTION_KEPT_S - time.monotonic()))

    def note_heard(self, words):
        for name, question in described_buttons(words).items():
            self.heard[name] = (question, time.monotonic())


def orca_version():
    # Read from Orca's own module rather than by running orca, whose launcher another run's Orca kills
    # by name, whatever it was asked to do.
    from orca import orca_platform
    return int(orca_platform.version.split(".")[0])


class ScreenReaderTest(unittest.TestCase):

    def test_a_keyboard_session_is_spoken(self):
        with XServer(dpi=96) as server, AccessibilityBus(server, PATH) as bus:
            if LATE:
                bus.turn_off()
                with QuizWindow(server, [PROGRAM]) as quiz:
                    quiz.focus()
                    time.sleep(ORCA_AFTER_S)
                    with ScreenReader(server) as reader:
                        self.play_session(quiz, reader, 0)
                return
            with ScreenReader(server) as reader:
                since = reader.speech.mark()
                with QuizWindow(server, [PROGRAM], QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1") as quiz:
                    quiz.focus()
                    self.play_session(quiz, reader, since)

    def play_session(self, quiz, reader, since):
        """Plays the session from what Orca has said since the mark since, and ends the quiz."""
        pace = DescriptionPace()
        for step, keys, words in session():
            if keys:
                pace.wait_to_describe(words)
                since = reader.speech.mark()
                quiz.press_only(*keys, delay_ms=KEY_DELAY_MS)
            heard = reader.speech.wait_for(words, since, what=step)
            pace.note_heard(words)
            print("%s: %s" % (step, " / ".join(heard)), flush=True)
        quiz.press_only("space")
        self.assertEqual(quiz.wait_for_exit(), 0, "ЗАКРИТИ did not end the quiz cleanly")


if __name__ == "__main__":
    given = x11test.arguments(__doc__, 1)
    if len(given) not in (3, 4) or given[2] not in PATHS or given[3:] not in ([], ["late"]):
        raise SystemExit(__doc__)
    PROGRAM, qt_version, PATH = given[:3]
    LATE = len(given) == 4
    SENDS_DESCRIPTION_TEXT = tuple(int(part) for part in qt_version.split(".")[:2]) >= (6, 8)
    if orca_version() >= 48:
        BUTTON = "button"
        DESCRIPTION_KEPT_S = 2.5
    x11test.run()
