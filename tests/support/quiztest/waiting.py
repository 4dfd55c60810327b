# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Waiting for the state a test expects, rather than for a time that seemed long enough."""

import time


def wait_until(find, what, timeout=10, interval=0.05):
    """Calls find until it returns something true, and returns that; fails naming what did not come."""
    deadline = time.monotonic() + timeout
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError("%s did not come within %g s" % (what, timeout))
        time.sleep(interval)
