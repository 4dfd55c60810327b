# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The built quiz started with the toolkit's X11 options, which only a real process on a real X
server can take: each command line plays one whole session to Close and exit status 0, or, without
a display to reach, stops at once with the toolkit's own message and a failure.

usage: test_hostile_command_line.py PROGRAM

Every other hostile command line, environment and locale runs in-process, in tst_hostileinput.
"""

import os
import subprocess
import unittest

from quiztest import quizsession
from quiztest import x11test
from quiztest.xserver import XServer, clean_environment

PROGRAM = None
NO_PLATFORM_MESSAGE = b"no Qt platform plugin could be initialized"
# Hang guards only: a session takes about a second, several under the sanitizers.
SESSION_TIMEOUT = 120
NO_DISPLAY_TIMEOUT = 60

# Each command line, with DISPLAY set or not; "{display}" stands for the private server's name.
SESSIONS = [
    ("plain", [], True),
    ("-display naming the server", ["-display", "{display}"], False),
    ("-display overriding another DISPLAY", ["-display", "{display}"], ":12345"),
    ("-geometry", ["-geometry", "900x500+40+30"], True),
    ("-geometry not a geometry", ["-geometry", "huge"], True),
    ("-geometry without a value", ["-geometry"], True),
    ("-display and -geometry with -reverse", ["-display", "{display}", "-geometry", "+0+0", "-reverse"], False),
]
NO_DISPLAY = [
    ("no DISPLAY", []),
    ("-display naming no server", ["-display", ":12345"]),
    ("-display empty", ["-display", ""]),
    ("-display not a display name", ["-display", "\xff\xfe not a display"]),
]


class HostileCommandLineTest(unittest.TestCase):

    def test_sessions_play_to_the_end(self):
        with XServer() as server:
            for name, arguments, display in SESSIONS:
                with self.subTest(name):
                    environment = server.environment()
                    if display is False:
                        del environment["DISPLAY"]
                    elif display is not True:
                        environment["DISPLAY"] = display
                    command = [PROGRAM] + [argument.format(display=server.display) for argument in arguments]
                    status = quizsession.click_through(command, server, environment, SESSION_TIMEOUT, SESSION_TIMEOUT)
                    self.assertEqual(status, 0)

    def test_no_display_stops_with_the_toolkits_message(self):
        environment = {name: value for name, value in clean_environment().items() if name != "XDG_SESSION_TYPE"}
        for name, arguments in NO_DISPLAY:
            with self.subTest(name):
                result = subprocess.run([os.fsencode(PROGRAM)] + [os.fsencode(a) for a in arguments],
                                        env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, timeout=NO_DISPLAY_TIMEOUT)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(NO_PLATFORM_MESSAGE, result.stdout)


if __name__ == "__main__":
    (PROGRAM,) = x11test.arguments(__doc__, 1)
    x11test.run()
