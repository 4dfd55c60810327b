# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""One whole scripted session of the quiz window, clicked through with xdotool on a private X server,
for runs too slow or too many to watch pixel by pixel."""

import subprocess

from .quizfacts import QUESTIONS, SESSION_ROWS
from .quizlayout import BACK, CLOSE, FINISH, NEXT, radio_button
from .xdotool import find_window, xdotool
from .xserver import die_with_parent, kill_if_running


def session_clicks():
    clicks = []
    for question, row in enumerate(SESSION_ROWS, start=1):
        clicks.append(radio_button(row))
        if question == 2:
            clicks += [BACK, NEXT]
        clicks.append(NEXT if question < QUESTIONS else FINISH)
    return clicks + [CLOSE]


def click_all(server, window, points, timeout):
    # The layout scales with the desktop's resolution, whatever size the window was given.
    scale = server.dpi / 96
    chain = []
    for point in points:
        x, y = (round(coordinate * scale) for coordinate in point)
        chain += ["mousemove", "--window", str(window), str(x), str(y), "mousedown", "1", "mouseup", "1"]
    xdotool(server, *chain, timeout=timeout)


def click_through(command, server, environment, startup_timeout, exit_timeout, errors=None):
    """Starts command, answers every question, finishes, closes and returns the exit status; the
    program's standard error goes to errors where given.

    The X server queues the clicks in order and the toolkit handles them in order, so each
    click meets the page that the clicks before it left, however slowly the program runs."""
    process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL, stderr=errors,
                               preexec_fn=die_with_parent)
    try:
        window = find_window(server, process, timeout=startup_timeout)
        click_all(server, window, session_clicks(), exit_timeout)
        return process.wait(timeout=exit_timeout)
    finally:
        kill_if_running(process)
