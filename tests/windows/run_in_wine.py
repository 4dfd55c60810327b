# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Runs one command with a Wine prefix on a private X server at the prefix's resolution, with the
cross-built toolkit's and the compiler's DLLs where Windows looks for them.

usage: run_in_wine.py PREFIX DPI [--dll-dir DIR]... -- COMMAND [ARGUMENT...]
"""

import argparse
import os
import select
import subprocess
import sys

from wine import windows_path, wine_environment
from quiztest.xserver import XServer

SERVER_LINGER = 30


def main(arguments):
    if "--" not in arguments:
        sys.exit(__doc__)
    split = arguments.index("--")
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("prefix")
    parser.add_argument("dpi", type=int)
    parser.add_argument("--dll-dir", action="append", default=[])
    options = parser.parse_args(arguments[:split])
    extra = {"WINEPATH": ";".join(windows_path(d) for d in options.dll_dir)}
    with XServer(dpi=options.dpi) as server:
        environment = wine_environment(options.prefix, server, **extra)
        # A test that starts many short processes would otherwise pay for the prefix's start-up
        # with every one of them; a server already running says so and stays.
        subprocess.run(["wineserver", "-p%d" % SERVER_LINGER], env=environment, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        return run_relaying_output(arguments[split + 1:], environment)


def run_relaying_output(command, environment):
    """Runs command and passes its output on until it ends, not until the end of its output: the
    first Wine process of a prefix starts the prefix's service processes with its own output, and
    they keep that open for as long as any other test uses the prefix."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL, stdout=write_end, stderr=write_end)
    os.close(write_end)
    with os.fdopen(read_end, "rb", buffering=0) as output:
        while True:
            running = process.poll() is None
            while select.select([output], [], [], 0.1 if running else 0)[0]:
                chunk = output.read(65536)
                if not chunk:
                    break
                sys.stdout.buffer.write(chunk)
                sys.stdout.flush()
            if not running:
                return process.returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
