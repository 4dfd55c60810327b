# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""What the tests know of the quiz, read from the file the C++ tests are generated from.
Questions and option rows count from 1, as a student counts them."""

import json
import os

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "quiz.json"), encoding="utf-8") as _file:
    _FACTS = json.load(_file)

TITLE = _FACTS["title"]
QUESTIONS = _FACTS["questions"]
OPTIONS = _FACTS["options"]
# The row of the right option of each question, first to last.
KEY_ROWS = tuple(_FACTS["answerKeyRows"])
# The rows of the session the whole-session tests play, with a step back and forth on question 2.
SESSION_ROWS = tuple(_FACTS["sessionRows"])
# The window's size and colour, and where the form places its widgets (quizlayout reads them).
WINDOW = _FACTS["window"]
LAYOUT = _FACTS["layout"]


def score(rows):
    """How many of the answers given, by row, question by question, are right."""
    return sum(row == key for row, key in zip(rows, KEY_ROWS))
