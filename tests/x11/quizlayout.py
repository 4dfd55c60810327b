# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Where the quiz window's controls are, and which option row is right, as a user sees them."""

WIDTH, HEIGHT = 675, 358

# Centres of the widgets in window pixels at a scale of 1: the form places every widget at a fixed
# position, and a scaled desktop only multiplies them.
BACK = (425, 341)
NEXT = (525, 341)
FINISH = (625, 341)
CLOSE = (345, 91)

# The row of the right option of each question, first to last.
KEY_ROWS = (1, 4, 3, 4, 3, 2, 3, 1, 4, 4)


def radio_button(row):
    """The centre of the radio button of an option row, 1 at the top."""
    return 18, 140 + 40 * (row - 1)
