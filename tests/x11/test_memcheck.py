# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Plays one whole session of the quiz under valgrind's memcheck and fails on any invalid
access and on any definitely lost block that the quiz's own code allocated.

usage: test_memcheck.py PROGRAM SUPPRESSIONS"""

import collections
import os
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from quiztest import quizsession
from quiztest import x11test
from quiztest.xserver import XServer

PROGRAM = SUPPRESSIONS = None

# Misused memory fails wherever it happens; a leak only when the quiz's code allocated it.
ACCESS_ERRORS = {'InvalidRead', 'InvalidWrite', 'InvalidFree', 'MismatchedFree', 'InvalidMemPool'}
OWN_CODE_ERRORS = {'Leak_DefinitelyLost', 'UninitCondition', 'UninitValue'}
# Valgrind slows the program down some thirty times; these only guard against a hang.
STARTUP_TIMEOUT = 300
EXIT_TIMEOUT = 300


# Where no session bus runs, libdbus forks to autolaunch one; the child must not append its own
# report to the program's.
def valgrind_command(program, suppressions, xml_path):
    return ['valgrind', '--tool=memcheck', '--leak-check=full', '--show-leak-kinds=definite,possible',
            '--num-callers=50', '--suppressions=' + suppressions, '--child-silent-after-fork=yes',
            '--xml=yes', '--xml-file=' + xml_path, program]


def frames(error):
    return error.findall('./stack/frame')


def in_program(error, program):
    return any(frame.findtext('obj') == program for frame in frames(error))


def describe(error):
    lines = [error.findtext('kind') + ': ' + (error.findtext('what') or error.findtext('xwhat/text') or '')]
    for frame in frames(error):
        place = frame.findtext('file')
        place = place + ':' + frame.findtext('line') if place else frame.findtext('obj')
        lines.append('    ' + (frame.findtext('fn') or '???') + ' (' + str(place) + ')')
    return '\n'.join(lines)


def failures(errors, program):
    return [error for error in errors
            if error.findtext('kind') in ACCESS_ERRORS
            or (error.findtext('kind') in OWN_CODE_ERRORS and in_program(error, program))]


class MemcheckTest(unittest.TestCase):

    def test_a_whole_session_misuses_and_loses_no_memory(self):
        program = os.path.realpath(PROGRAM)
        with tempfile.TemporaryDirectory() as scratch, XServer() as server:
            xml_path = os.path.join(scratch, 'memcheck.xml')
            status = quizsession.click_through(valgrind_command(program, SUPPRESSIONS, xml_path), server,
                                               server.environment(), STARTUP_TIMEOUT, EXIT_TIMEOUT)
            errors = ElementTree.parse(xml_path).getroot().findall('error')

        counts = collections.Counter(error.findtext('kind') for error in errors)
        print('memcheck reports by kind: ' + (', '.join(f'{kind} {count}' for kind, count in sorted(counts.items()))
                                              or 'none'))
        self.assertEqual(status, 0, 'the session under memcheck ended with a failure')
        found = failures(errors, program)
        self.assertFalse(found, '\n'.join(describe(error) for error in found))


if __name__ == '__main__':
    PROGRAM, SUPPRESSIONS = x11test.arguments(__doc__, 1)
    x11test.run()
