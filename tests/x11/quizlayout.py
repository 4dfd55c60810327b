# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Where the quiz window's controls are, as a user sees them."""

WIDTH, HEIGHT = 675, 358

# Centres of the widgets in window pixels at a scale of 1: the form places every widget at a fixed
# position, and a scaled desktop only multiplies them.
BACK = (425, 341)
NEXT = (525, 341)
FINISH = (625, 341)
CLOSE = (345, 91)

# The boxes of the texts, in window pixels at a scale of 1: left, top, width and height.
HEADER_BOX = (0, 0, WIDTH, 70)
QUESTION_BOX = (10, 80, 631, 41)
CORRECT_ANSWERS_BOX = (10, 80, 211, 21)
COUNT_BOX = (220, 80, 21, 21)
OUT_OF_TEN_BOX = (250, 80, 41, 21)


def radio_button(row):
    """The centre of the radio button of an option row, 1 at the top."""
    return 18, 140 + 40 * (row - 1)


def radio_box(row):
    """The radio button of an option row: left, top, width and height."""
    x, y = radio_button(row)
    return x - 8, y - 10, 16, 21


def button_box(centre):
    """A push button, by its centre: left, top, width and height."""
    return centre[0] - 45, centre[1] - 11, 91, 23


def option_box(row):
    """The wording of an option row, 1 at the top."""
    return 40, 120 + 40 * (row - 1), 631, 41


def caption_box(centre):
    """A push button's caption, by the button's centre: its face inside the border and the rounded corners."""
    left, top, width, height = button_box(centre)
    return left + 5, top + 2, width - 10, height - 4
