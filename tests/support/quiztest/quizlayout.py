# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Where the quiz window's controls are, as a user sees them: the layout of quiz.json in window
pixels at a scale of 1. The form places every widget at a fixed position, and a scaled desktop only
multiplies them. A box is left, top, width and height; option rows count from 1 at the top."""

from .quizfacts import LAYOUT, WINDOW

WIDTH, HEIGHT = WINDOW["width"], WINDOW["height"]
WINDOW_COLOUR = tuple(WINDOW["colour"])
_STACK_LEFT, STACK_TOP = LAYOUT["stack"][:2]
_ROW_STEP = LAYOUT["rowStep"]


def _on_page(box, row=1):
    """A box the form places on a page of the stack, in the window."""
    x, y, width, height = box
    return _STACK_LEFT + x, STACK_TOP + y + _ROW_STEP * (row - 1), width, height


def centre(box):
    x, y, width, height = box
    return x + width // 2, y + height // 2


# The stack of pages, as far as it shows in the window.
STACK_BOX = (_STACK_LEFT, STACK_TOP, min(LAYOUT["stack"][2], WIDTH), LAYOUT["stack"][3])
# The header reaches past the window's right edge and shows down to where the stack begins over it.
HEADER_BOX = tuple(LAYOUT["header"][:2]) + (min(LAYOUT["header"][2], WIDTH), STACK_TOP)
QUESTION_BOX = _on_page(LAYOUT["question"])
CORRECT_ANSWERS_BOX = _on_page(LAYOUT["correctAnswers"])
COUNT_BOX = _on_page(LAYOUT["count"])
OUT_OF_TEN_BOX = _on_page(LAYOUT["outOfTen"])

# The centres of the push buttons.
BACK = centre(LAYOUT["back"])
NEXT = centre(LAYOUT["next"])
FINISH = centre(LAYOUT["finish"])
CLOSE = centre(_on_page(LAYOUT["close"]))
_BUTTON_SIZE = tuple(LAYOUT["back"][2:])


def radio_box(row):
    """The radio button of an option row."""
    return _on_page(LAYOUT["firstRadioButton"], row)


def radio_button(row):
    """The centre of the radio button of an option row."""
    return centre(radio_box(row))


def option_box(row):
    """The wording of an option row."""
    return _on_page(LAYOUT["firstOption"], row)


def button_box(button):
    """A push button, by its centre."""
    width, height = _BUTTON_SIZE
    return button[0] - width // 2, button[1] - height // 2, width, height


def caption_box(button):
    """A push button's caption, by the button's centre: its face inside the border and the rounded corners."""
    left, top, width, height = button_box(button)
    return left + 5, top + 2, width - 10, height - 4
