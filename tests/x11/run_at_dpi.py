# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Runs one command on a private X server whose desktop is set to the given dpi.

usage: run_at_dpi.py DPI -- COMMAND [ARGUMENT...]

The command gets no QT_* variable, so it scales the way its own code sets the toolkit up.
"""

import subprocess
import sys

from quiztest.xserver import XServer


def main(arguments):
    if "--" not in arguments or not arguments[0].isdigit():
        sys.exit(__doc__)
    command = arguments[arguments.index("--") + 1:]
    with XServer(dpi=int(arguments[0])) as server:
        return subprocess.run(command, env=server.environment(), stdin=subprocess.DEVNULL).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
