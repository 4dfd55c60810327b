# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""One whole scripted session of the quiz window, clicked through with xdotool on a private X server,
for runs too slow or too many to watch pixel by pixel."""

import shutil
import subprocess

from quizlayout import BACK, CLOSE, FINISH, NEXT, WIDTH, radio_button
from xdotool import find_window, window_geometry, xdotool
from xserver import die_with_parent, kill_if_running

ANSWER_ROWS = (1, 4, 2, 4, 3, 1, 3, 1, 4, 2)
SKIPPED = 77


def missing_tools(*extra):
    return [tool for tool in ("Xvfb", "xrdb", "xdotool") + extra if shutil.which(tool) is None]


def session_clicks():
    clicks = []
    for page, row in enumerate(ANSWER_ROWS):
        clicks.append(radio_button(row))
        if page == 1:
            clicks += [BACK, NEXT]
        clicks.append(NEXT if page < len(ANSWER_ROWS) - 1 else FINISH)
    return clicks + [CLOSE]


def click_all(server, window, points, scale, timeout):
    chain = []
    for point in points:
        x, y = (round(coordinate * scale) for coordinate in point)
        chain += ["mousemove", "--window", str(window), str(x), str(y), "mousedown", "1", "mouseup", "1"]
    xdotool(server, *chain, timeout=timeout)


def click_through(command, server, environment, startup_timeout, exit_timeout):
    """Starts command, answers every question, finishes, closes and returns the exit status.

    The X server queues the clicks in order and the toolkit handles them in order, so each
    click meets the page that the clicks before it left, however slowly the program runs."""
    process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL, preexec_fn=die_with_parent)
    try:
        window = find_window(server, process, timeout=startup_timeout)
        _, size = window_geometry(server, window)
        click_all(server, window, session_clicks(), size[0] / WIDTH, exit_timeout)
        return process.wait(timeout=exit_timeout)
    finally:
        kill_if_running(process)
