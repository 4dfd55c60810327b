"""Runs one command on a private X server whose desktop is set to the given dpi.

usage: run_at_dpi.py DPI [--scaled] -- COMMAND [ARGUMENT...]

--scaled turns the toolkit's high-DPI scaling on through its own environment variables, the
same way the quiz turns it on in code; without it the command gets no QT_* variable at all.
"""

import subprocess
import sys

from xserver import XServer

SCALING = {"QT_ENABLE_HIGHDPI_SCALING": "1", "QT_SCALE_FACTOR_ROUNDING_POLICY": "PassThrough"}


def main(arguments):
    if "--" not in arguments or not arguments[0].isdigit():
        sys.exit(__doc__)
    options, command = arguments[:arguments.index("--")], arguments[arguments.index("--") + 1:]
    extra = SCALING if "--scaled" in options else {}
    with XServer(dpi=int(options[0])) as server:
        return subprocess.run(command, env=server.environment(**extra), stdin=subprocess.DEVNULL).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
