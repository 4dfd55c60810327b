# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""What a blind student hears: a whole session of the quiz played by keyboard under Orca, the screen reader of
a Debian desktop, with Orca's speech read back from speech-dispatcher.

usage: test_screen_reader.py QUIZ_PROGRAM

It runs in a D-Bus session of its own, on an X server of its own.
"""

import unittest

from quiztest import x11test
from quiztest.quizfacts import TITLE
from quiztest.quizwindow import QuizWindow
from quiztest.screenreader import ScreenReader
from quiztest.xserver import XServer

PROGRAM = None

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


def to_next_page(page):
    """From a marked option over ДАЛІ to the next page.

    Its question cannot be heard at once: the focus stays on ДАЛІ, whose description becomes the new
    question, but the toolkit's AT-SPI bridge sends that change with the button instead of the new text,
    and Orca drops it. The next Tab, onto НАЗАД, says it."""
    return [
        ("question %d: Tab to ДАЛІ" % page, ["Tab"], ["ДАЛІ push button", QUESTIONS[page]]),
        ("question %d: ДАЛІ, then Tab to НАЗАД" % page, ["space", "Tab"],
         ["НАЗАД push button", QUESTIONS[page + 1]]),
    ]


# One row a step: what it is, the keys pressed, and the words Orca must say after the first key and
# before the next step.
SESSION = (
    [("start", [], [TITLE, "frame", "ДАЛІ push button", QUESTIONS[1]])]
    + mark_first_option(1)
    + to_next_page(1)
    # НАЗАД hides on the first page and hands the focus to its options, so question 1 is heard at once.
    + [("question 2: НАЗАД", ["space"], [FIRST_REACHED[1], "selected radio button", QUESTIONS[1]]),
       ("question 1: Tab to ДАЛІ", ["Tab"], ["ДАЛІ push button", QUESTIONS[1]]),
       ("question 1: ДАЛІ, then Tab to НАЗАД", ["space", "Tab"], ["НАЗАД push button", QUESTIONS[2]])]
    + [("question 2: Tab into the options", ["Tab"],
        [FIRST_REACHED[2], "not selected radio button", QUESTIONS[2]]),
       ("question 2: Space marks the option", ["space"], ["selected"])]
    + to_next_page(2)
    # Back from question 3 the focus stays on НАЗАД; question 2 comes with the next Tab, into its options.
    + [("question 3: НАЗАД, then Tab into question 2's options", ["space", "Tab"],
        [FIRST_REACHED[2], "selected radio button", QUESTIONS[2]]),
       ("question 2: Tab to ДАЛІ", ["Tab"], ["ДАЛІ push button", QUESTIONS[2]]),
       ("question 2: ДАЛІ, then Tab to НАЗАД", ["space", "Tab"], ["НАЗАД push button", QUESTIONS[3]])]
    + sum((mark_first_option(page) + to_next_page(page) for page in range(3, 10)), [])
    + mark_first_option(10)
    + [("question 10: Tab to ЗАВЕРШИТИ", ["Tab"], ["ЗАВЕРШИТИ push button"]),
       ("question 10: ЗАВЕРШИТИ", ["space"], ["ЗАКРИТИ push button", SCORE])]
)


class ScreenReaderTest(unittest.TestCase):

    def test_a_keyboard_session_is_spoken(self):
        with XServer(dpi=96) as server, ScreenReader(server) as reader:
            since = reader.speech.mark()
            with QuizWindow(server, [PROGRAM], QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1") as quiz:
                quiz.focus()
                for step, keys, words in SESSION:
                    if keys:
                        since = reader.speech.mark()
                        quiz.press_only(*keys)
                    heard = reader.speech.wait_for(words, since, what=step)
                    print("%s: %s" % (step, " / ".join(heard)), flush=True)
                quiz.press_only("space")
                self.assertEqual(quiz.wait_for_exit(), 0, "ЗАКРИТИ did not end the quiz cleanly")


if __name__ == "__main__":
    (PROGRAM,) = x11test.arguments(__doc__, 1)
    x11test.run()
