# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""What a screen reader hears: the quiz's radio buttons read over AT-SPI, the bus screen readers use.

usage: test_atspi_names.py QUIZ_PROGRAM

It runs in a D-Bus session of its own: the accessibility bus is started on demand within it and goes with it.
"""

import unittest

from quiztest import x11test
from quiztest.quizfacts import OPTIONS, QUESTIONS
from quiztest.quizlayout import NEXT, QUESTION_BOX, option_box, radio_box
from quiztest.quizwindow import QuizWindow
from quiztest.waiting import wait_until
from quiztest.xserver import XServer

PROGRAM = None


def find_application(registry, name):
    def application():
        desktop = registry.getDesktop(0)
        for index in range(desktop.childCount):
            found = desktop.getChildAtIndex(index)
            if found is not None and found.name == name:
                return found
        return None

    return wait_until(application, "the application %r on the accessibility bus" % name, timeout=30)


def descendants(node, role):
    found = []
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child.getRole() == role:
            found.append(child)
        found.extend(descendants(child, role))
    return found


class AccessibleNamesTest(unittest.TestCase):

    def extents(self, node):
        return node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)

    def shown_radio_buttons(self, application, question):
        """The radio buttons on screen once they are those of question: four, each on its own row."""
        def shown():
            boxes = [(self.extents(node), node) for node in descendants(application, self.pyatspi.ROLE_RADIO_BUTTON)]
            on_screen = [(box, node) for box, node in boxes if box.width > 0]
            names = {node.name for _, node in on_screen}
            return on_screen if len(on_screen) == OPTIONS and names != self.previous_names else None

        on_screen = wait_until(shown, "question %d's %d radio buttons on screen" % (question, OPTIONS))
        self.previous_names = {node.name for _, node in on_screen}
        return on_screen

    def assertShownPageNamed(self, application, question):
        """Each radio button that is on screen is named by the option label whose box it sits in front of."""
        labels = [(self.extents(node), node.name) for node in descendants(application, self.pyatspi.ROLE_LABEL)]
        right, down = (option - radio for option, radio in zip(option_box(1)[:2], radio_box(1)[:2]))
        for box, radio_button in self.shown_radio_buttons(application, question):
            beside = [name for label, name in labels
                      if label.width > 0 and label.x == box.x + right and label.y == box.y + down]
            self.assertEqual(len(beside), 1, "question %d: no one option beside the radio button at y %d"
                             % (question, box.y))
            self.assertEqual(radio_button.name, beside[0], "question %d: the radio button at y %d" % (question, box.y))

    def test_every_radio_button_is_named_by_its_option(self):
        with XServer(dpi=96) as server, \
                QuizWindow(server, [PROGRAM], QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1") as quiz:
            import pyatspi
            self.pyatspi = pyatspi
            self.previous_names = set()
            application = find_application(pyatspi.Registry, "legal-statistics-quiz")
            radio_buttons = descendants(application, pyatspi.ROLE_RADIO_BUTTON)
            self.assertEqual(len(radio_buttons), QUESTIONS * OPTIONS, "radio buttons exposed")
            unnamed = [index for index, node in enumerate(radio_buttons) if not node.name]
            self.assertFalse(unnamed, "radio buttons without a name")
            for question in range(1, QUESTIONS + 1):
                self.assertShownPageNamed(application, question)
                if question < QUESTIONS:
                    quiz.click(NEXT, where=QUESTION_BOX)
            quiz.close_by_window_manager()
            self.assertEqual(quiz.wait_for_exit(), 0, "the quiz did not end cleanly")


if __name__ == "__main__":
    (PROGRAM,) = x11test.arguments(__doc__, 1)
    x11test.run()
