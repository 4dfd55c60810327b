# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Starts the built quiz with hostile command lines and environments on a private X server,
clicks through one whole session each time and expects the window to close with status 0;
then starts it with no display at all and expects the toolkit's own message and a failure.

usage: hostilecommandline.py PROGRAM LOCALE_DIR"""
import os
import signal
import subprocess
import sys
import time

import quizsession
from xserver import XServer

LOCALE_VARIABLES = (b'LANG', b'LANGUAGE', b'LC_ALL', b'LC_CTYPE', b'LC_MESSAGES', b'LC_NUMERIC', b'LC_COLLATE')
GENERATED_LOCALES = (b'uk_UA.UTF-8', b'uk_UA.KOI8-U', b'tr_TR.UTF-8', b'tr_TR.ISO-8859-9')
NOT_UTF8 = [b'\xff\xfe\xfd', b'\xc3\x28', b'\x80', b'\xed\xa0\x80', b'\xc0\xaf']
NO_PLATFORM_MESSAGE = b'no Qt platform plugin could be initialized'
# Hang guards only: a session takes about a second, several under the sanitizers.
SESSION_TIMEOUT = 120
NO_DISPLAY_TIMEOUT = 60

COMMAND_LINES = {
    'unknown options': [b'--help', b'--version', b'-x', b'--no-such=value', b'--', b'-'],
    'empty arguments': [b'', b'', b''],
    '100000 characters': [b'a' * 100000],
    '10000 arguments': [b'argument%d' % index for index in range(10000)],
    'not UTF-8': NOT_UTF8,
    'control characters and format directives': [b'\t\n\r', b'\x1b[31m', b'%s%n%n'],
    'style without a name': [b'-style'],
    'unknown style': [b'-style', b'no-such-style'],
    '-style fusion': [b'-style', b'fusion'],
    '-reverse': [b'-reverse'],
    '-style=fusion -reverse': [b'-style=fusion', b'-reverse'],
}


def only_locale(environment, **settings):
    changed = {name: value for name, value in environment.items() if name not in LOCALE_VARIABLES}
    changed.update({name.encode(): value for name, value in settings.items()})
    return changed


def environments(base, locale_dir):
    cases = {
        'LANG=C': only_locale(base, LANG=b'C'),
        'no locale set': only_locale(base),
        'unknown locale': only_locale(base, LANG=b'xx_XX.NOPE'),
        'locale name not UTF-8': only_locale(base, LANG=b'\xff\xfe'),
        'no HOME': {name: value for name, value in base.items() if name not in (b'HOME', b'XDG_RUNTIME_DIR')},
    }
    for locale in GENERATED_LOCALES:
        if os.path.exists(os.path.join(locale_dir, locale, b'LC_CTYPE')):
            cases[locale.decode()] = only_locale(base, LOCPATH=locale_dir, LC_ALL=locale)
        else:
            print(f'{locale.decode()} skipped: it was not generated (localedef or the locales package is missing)')
    return cases


def run_case(name, program, arguments, environment, server):
    started = time.monotonic()
    try:
        status = quizsession.click_through([program] + arguments, server, environment, SESSION_TIMEOUT, SESSION_TIMEOUT)
    except subprocess.SubprocessError as error:
        status = f'no session ({error.__class__.__name__})'
    print(f'{name}: status {status} after {time.monotonic() - started:.1f} s')
    return status == 0


def no_display_environment():
    unset = (b'DISPLAY', b'WAYLAND_DISPLAY', b'QT_QPA_PLATFORM', b'XDG_SESSION_TYPE')
    return {name: value for name, value in os.environb.items() if name not in unset}


def check_no_display(program):
    started = time.monotonic()
    try:
        result = subprocess.run([program], env=no_display_environment(), stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=NO_DISPLAY_TIMEOUT)
    except subprocess.TimeoutExpired:
        print(f'no display: still running after {NO_DISPLAY_TIMEOUT} s')
        return False
    elapsed = time.monotonic() - started
    message = result.stdout + result.stderr
    print(f'no display: status {result.returncode} after {elapsed:.1f} s, message:')
    print(message.decode(errors='replace').rstrip())
    return result.returncode != 0 and NO_PLATFORM_MESSAGE in message


def main(program, locale_dir):
    missing = quizsession.missing_tools()
    if missing:
        print('hostile command lines skipped: ' + ', '.join(missing) + ' not found')
        return quizsession.SKIPPED
    program = os.fsencode(program)
    results = []
    with XServer() as server:
        base = {os.fsencode(name): os.fsencode(value) for name, value in server.environment().items()}
        results.append(run_case('plain', program, [], base, server))
        for name, arguments in COMMAND_LINES.items():
            results.append(run_case(name, program, arguments, base, server))
        for name, environment in environments(base, os.fsencode(locale_dir)).items():
            results.append(run_case(name, program, [], environment, server))
    results.append(check_no_display(program))
    print(f'{results.count(False)} of {len(results)} cases failed')
    return 0 if all(results) else 1


if __name__ == '__main__':
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main(*sys.argv[1:]))
