# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The X server's input and window queries, through xdotool as a user's automation would use them."""

import subprocess

from .waiting import wait_until


def xdotool(server, *arguments, timeout=60, check=True):
    result = subprocess.run(["xdotool", *arguments], env=server.environment(), stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=None if check else subprocess.DEVNULL,
                            timeout=timeout, check=check)
    return result.stdout.decode()


def find_window(server, process, timeout=60):
    """The visible window of a process, waiting until it is shown.

    A window that goes away while xdotool looks at it ends the search with an X error, and Wine
    makes and drops windows of its own while a program starts: so the search is made again."""
    search = ["search", "--onlyvisible", "--pid", str(process.pid)]
    found = wait_until(lambda: xdotool(server, *search, check=False).split(),
                       "a visible window of process %d" % process.pid, timeout, interval=0.1)
    return int(found[-1])


def window_geometry(server, window):
    """The window's top left corner on the screen and its size, in screen pixels."""
    values = dict(line.split("=", 1) for line in
                  xdotool(server, "getwindowgeometry", "--shell", str(window)).split())
    return (int(values["X"]), int(values["Y"])), (int(values["WIDTH"]), int(values["HEIGHT"]))
