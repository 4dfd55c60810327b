# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""A private D-Bus session for one test run, so that nothing it starts meets another run's buses."""

import os
import subprocess
import sys
import tempfile

_MARK = "QUIZ_TEST_PRIVATE_SESSION"


def rerun_in_private_session():
    """Runs this script again inside a D-Bus session of its own and exits with its status.

    The accessibility bus that the session starts on demand keeps its socket in XDG_RUNTIME_DIR,
    or in a fixed place under the home directory without one, so each run gets a fresh directory.
    """
    if os.environ.get(_MARK):
        return
    with tempfile.TemporaryDirectory(prefix="quiz-session-") as runtime:
        environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, **{_MARK: "1"})
        environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
        status = subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv],
                                env=environment, stdin=subprocess.DEVNULL).returncode
    sys.exit(status)
