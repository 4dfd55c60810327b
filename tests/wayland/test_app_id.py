# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The quiz's window on a Wayland compositor, read from the requests the program sends it: the
compositor finds the window's desktop entry, and through it the icon, by the window's app id.

usage: test_app_id.py QUIZ_PROGRAM DESKTOP_ENTRY
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

from quiztest.quizfacts import TITLE
from quiztest.waiting import wait_until
from quiztest.wayland import WaylandCompositor
from quiztest.xserver import die_with_parent, terminate

PROGRAM = DESKTOP_ENTRY = None


# How the log names an object: libwayland 1.21 (Debian 12) as wl_surface@14, 1.23 (Debian 13) as
# wl_surface#14.
OBJECT_ID = r"[@#]\d+"


def requests(log, name):
    """The string arguments of every request of that name the client sent, in order."""
    return re.findall(r'-> xdg_toplevel%s\.%s\("(.*)"\)' % (OBJECT_ID, name), log)


def drawn(log):
    """Whether the window drew a frame after the compositor configured it."""
    acked = log.find(".ack_configure(")
    return acked >= 0 and re.search(r"-> wl_surface%s\.attach\(wl_buffer[@#]" % OBJECT_ID, log[acked:]) is not None


class AppIdTest(unittest.TestCase):

    def test_window_names_its_desktop_entry(self):
        compositor = self.enterContext(WaylandCompositor())
        log = self.enterContext(tempfile.TemporaryFile())
        # libwayland writes every request and event of the client to its standard error.
        quiz = subprocess.Popen([PROGRAM], env=compositor.environment(WAYLAND_DEBUG="client"),
                                stdin=subprocess.DEVNULL, stdout=log, stderr=log, preexec_fn=die_with_parent)
        self.addCleanup(terminate, quiz)

        def shown():
            self.assertIsNone(quiz.poll(), "the quiz ended with status %s" % quiz.returncode)
            log.seek(0)
            text = log.read().decode(errors="replace")
            return text if drawn(text) else None

        text = wait_until(shown, "the quiz's first frame on Weston", timeout=30)
        entry_name = os.path.basename(DESKTOP_ENTRY)[:-len(".desktop")]
        self.assertEqual(requests(text, "set_app_id"), [entry_name])
        self.assertEqual(requests(text, "set_title"), [TITLE])


if __name__ == "__main__":
    PROGRAM, DESKTOP_ENTRY = sys.argv[1:3]
    unittest.main(argv=sys.argv[:1])
