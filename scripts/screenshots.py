# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Takes the README's pictures from the real program on a private X server.

usage: screenshots.py QUIZ_PROGRAM OUTPUT_DIRECTORY
"""

import os
import subprocess
import sys

from quiztest.quizfacts import KEY_ROWS
from quiztest.quizlayout import FINISH, NEXT, radio_button
from quiztest.quizwindow import QuizWindow
from quiztest.xserver import XServer


def save(quiz, path):
    subprocess.run(["import", "-window", str(quiz.window), path], env=quiz.server.environment(), check=True,
                   stdin=subprocess.DEVNULL, timeout=60)
    print("wrote", path)


def main(arguments):
    if len(arguments) != 2:
        sys.exit(__doc__)
    program, output = arguments
    os.makedirs(output, exist_ok=True)
    with XServer(dpi=96) as server:
        with QuizWindow(server, [program]) as quiz:
            for question, row in enumerate(KEY_ROWS, start=1):
                if question == 2:
                    # The picture must not give the right answer away.
                    quiz.click(radio_button(1))
                    save(quiz, os.path.join(output, "question.png"))
                quiz.click(radio_button(row))
                if question < len(KEY_ROWS):
                    quiz.click(NEXT)
            quiz.click(FINISH)
            save(quiz, os.path.join(output, "results.png"))
            quiz.close_by_window_manager()
            quiz.wait_for_exit()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
