# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Plays one whole session of the quiz under valgrind's memcheck and fails on any invalid
access and on any definitely lost block that the quiz's own code allocated.

usage: memcheck.py PROGRAM SUPPRESSIONS"""
import collections
import os
import signal
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import quizsession
from xserver import XServer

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


def main(program, suppressions):
    missing = quizsession.missing_tools('valgrind')
    if missing:
        print('memcheck skipped: ' + ', '.join(missing) + ' not found')
        return quizsession.SKIPPED
    program = os.path.realpath(program)
    with tempfile.TemporaryDirectory() as scratch, XServer() as server:
        xml_path = os.path.join(scratch, 'memcheck.xml')
        status = quizsession.click_through(valgrind_command(program, suppressions, xml_path), server,
                                           server.environment(), STARTUP_TIMEOUT, EXIT_TIMEOUT)
        errors = ElementTree.parse(xml_path).getroot().findall('error')

    counts = collections.Counter(error.findtext('kind') for error in errors)
    print('memcheck reports by kind: ' + (', '.join(f'{kind} {count}' for kind, count in sorted(counts.items()))
                                          or 'none'))
    found = failures(errors, program)
    for error in found:
        print(describe(error))
    print(f'session ended with status {status}; {len(found)} of {len(errors)} reports fail the check')
    return 0 if status == 0 and not found else 1


if __name__ == '__main__':
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main(*sys.argv[1:]))
