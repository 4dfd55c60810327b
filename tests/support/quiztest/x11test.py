# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""How each test here starts: in a D-Bus session of its own, with the programs under test named on
its command line, its cases run by unittest."""

import os
import sys
import unittest

from .dbussession import rerun_in_private_session


def arguments(usage, count):
    """The test's command-line arguments, after moving the run into a private D-Bus session; the
    first count of them must name programs that can run."""
    rerun_in_private_session()
    given = sys.argv[1:]
    if len(given) < count or not all(os.access(program, os.X_OK) for program in given[:count]):
        sys.exit(usage)
    return given


def run():
    unittest.main(argv=sys.argv[:1], verbosity=2)
