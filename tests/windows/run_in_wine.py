# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Runs one command with a Wine prefix on a private X server at the prefix's resolution, with the
cross-built toolkit's and the compiler's DLLs where Windows looks for them.

usage: run_in_wine.py PREFIX DPI [--dll-dir DIR]... [--desktop-holder EXE] -- COMMAND [ARGUMENT...]

With a desktop holder, a program that stays on the prefix's desktop until its input closes, the
desktop lasts from one short process to the next.
"""

import argparse
import contextlib
import os
import select
import subprocess
import sys

from wine import DLL_OVERRIDES, WINE, windows_path, wine_environment
from quiztest.xserver import XServer

SERVER_LINGER = 30
# Qt asks Direct3D 9 which screen its adapter drives the first time it places a window, and under Wine
# that makes an OpenGL context on the X server's software renderer: a third of a short test's time.
# The answer only moves OpenGL windows, which the tests make none of, so they run without it.
NO_DIRECT3D9 = "d3d9="
HOLDER_TIMEOUT = 120


def main(arguments):
    if "--" not in arguments:
        sys.exit(__doc__)
    split = arguments.index("--")
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("prefix")
    parser.add_argument("dpi", type=int)
    parser.add_argument("--dll-dir", action="append", default=[])
    parser.add_argument("--desktop-holder")
    options = parser.parse_args(arguments[:split])
    extra = {"WINEPATH": ";".join(windows_path(d) for d in options.dll_dir),
             "WINEDLLOVERRIDES": DLL_OVERRIDES + ";" + NO_DIRECT3D9}
    with XServer(dpi=options.dpi) as server:
        environment = wine_environment(options.prefix, server, **extra)
        # A test that starts many short processes would otherwise pay for the prefix's start-up
        # with every one of them; a server already running says so and stays.
        subprocess.run(["wineserver", "-p%d" % SERVER_LINGER], env=environment, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        with desktop_held(options.desktop_holder, environment):
            return run_relaying_output(arguments[split + 1:], environment)


@contextlib.contextmanager
def desktop_held(holder, environment):
    """Runs the body with the holder on the prefix's desktop. The command starts once the holder is
    there, so that the holder, not the command, starts the prefix's service processes: a process
    of the command's would leave them its output, which would then not end with the command."""
    if not holder:
        yield
        return
    process = subprocess.Popen([WINE, holder], env=environment, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)
    try:
        if not select.select([process.stdout], [], [], HOLDER_TIMEOUT)[0] or not os.read(process.stdout.fileno(), 1):
            print("the desktop holder was not there within %d s; going on without it" % HOLDER_TIMEOUT, flush=True)
        yield
    finally:
        process.stdout.close()
        process.stdin.close()
        try:
            process.wait(timeout=60)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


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
