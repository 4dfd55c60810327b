# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""What a screen reader hears: the quiz's radio buttons read over AT-SPI, the bus screen readers use.

usage: test_atspi_names.py QUIZ_PROGRAM

It runs in a D-Bus session of its own: the accessibility bus is started on demand within it and goes with it.
"""

import sys
import time

from dbussession import rerun_in_private_session
from quizlayout import NEXT
from quizwindow import QuizWindow
from xserver import XServer

QUESTIONS = 10
ROWS = 4


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def find_application(registry, name, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    raise AssertionError("no application %r on the accessibility bus within %d s" % (name, timeout))


def descendants(node, role):
    found = []
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child.getRole() == role:
            found.append(child)
        found.extend(descendants(child, role))
    return found


def extents(pyatspi, node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def check_shown_page(pyatspi, application, question):
    """Each radio button that is on screen is named by the option label whose box it sits in front of."""
    on_screen = [node for node in descendants(application, pyatspi.ROLE_RADIO_BUTTON)
                 if extents(pyatspi, node).width > 0]
    labels = [(extents(pyatspi, node), node.name) for node in descendants(application, pyatspi.ROLE_LABEL)]
    check(len(on_screen) == ROWS, "question %d: %d radio buttons on screen" % (question, len(on_screen)))
    for radio_button in on_screen:
        box = extents(pyatspi, radio_button)
        beside = [name for label, name in labels
                  if label.width > 0 and label.x == box.x + 30 and label.y == box.y - 10]
        check(len(beside) == 1, "question %d: no one option beside the radio button at y %d" % (question, box.y))
        check(radio_button.name == beside[0], "question %d: the radio button at y %d is named %r, its option reads %r"
              % (question, box.y, radio_button.name, beside[0]))


def main(arguments):
    rerun_in_private_session()
    if len(arguments) != 1:
        sys.exit(__doc__)
    with XServer(dpi=96) as server:
        with QuizWindow(server, arguments, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1") as quiz:
            import pyatspi
            application = find_application(pyatspi.Registry, "legal-statistics-quiz")
            radio_buttons = descendants(application, pyatspi.ROLE_RADIO_BUTTON)
            check(len(radio_buttons) == QUESTIONS * ROWS, "%d radio buttons exposed" % len(radio_buttons))
            unnamed = [index for index, node in enumerate(radio_buttons) if not node.name]
            check(not unnamed, "radio buttons %s have no name" % unnamed)
            for question in range(1, QUESTIONS + 1):
                check_shown_page(pyatspi, application, question)
                if question < QUESTIONS:
                    quiz.click(NEXT)
            quiz.close_by_window_manager()
            check(quiz.wait_for_exit() == 0, "the quiz did not end cleanly")
    print("all %d radio buttons are named by their options" % (QUESTIONS * ROWS))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
