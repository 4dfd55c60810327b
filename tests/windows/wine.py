# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""A private Wine prefix for the Windows build's tests: made anew, set to a screen resolution, with
the system font Windows has and nothing of the host's desktop menus touched."""

import os
import re
import shutil
import subprocess
import tempfile

from quiztest.xserver import XServer, die_with_parent

WINE = shutil.which("wine") or "/usr/lib/wine/wine64"
# Buttons whose style sheet names no font take the system's GUI font, Tahoma, which Debian's
# Wine does not install into a prefix by itself.
TAHOMA = ("/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf")
# No Mono or Gecko download prompts, no menu entries in the host's desktop for what an installer
# under test adds to the Start menu, and no debugger: without one, a program that crashes is
# reported and ends at once, where winedbg would wait for a test's time to run out.
DLL_OVERRIDES = "mscoree=;mshtml=;winemenubuilder.exe=d;winedbg.exe=d"


def windows_path(path):
    # A fresh prefix maps drive Z: to the host's root.
    return "Z:" + path.replace("/", "\\")


def host_path(prefix, path):
    """Where a path on the prefix's drive C: is on the host."""
    drive, rest = path.split(":", 1)
    if drive.upper() != "C":
        raise ValueError("%s is not on drive C:" % path)
    return os.path.join(prefix, "drive_c", *[part for part in rest.split("\\") if part])


def wine_environment(prefix, server, **extra):
    """The Unix environment for Wine. Wine passes no QT_* variable on to Windows programs; those
    that a test needs go into the prefix's registry (make_prefix)."""
    environment = server.environment(WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES=DLL_OVERRIDES,
                                     WINEARCH="win64")
    environment.update(extra)
    return environment


def run(prefix, server, command, timeout=300, stdout=None):
    """Runs a Windows command line in the prefix and returns its exit status."""
    return subprocess.run([WINE, *command], env=wine_environment(prefix, server), stdin=subprocess.DEVNULL,
                          stdout=stdout, timeout=timeout, preexec_fn=die_with_parent).returncode


def wait_for_wineserver(prefix, server, timeout=120):
    subprocess.run(["wineserver", "-w"], env=wine_environment(prefix, server), timeout=timeout, check=True)


_ROOTS = {"HKCU": "HKEY_CURRENT_USER", "HKLM": "HKEY_LOCAL_MACHINE"}


def _reg_string(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


def import_settings(prefix, server, settings):
    """Writes settings, a sequence of (key, name, kind, value) with kind REG_SZ or REG_DWORD, into the
    prefix's registry in one Wine process. A reg add for each setting, one process after another,
    now and then ended with status 1 when tests ran side by side: the prefix's server ends a few
    seconds after its last process, so on a busy machine it ended and started again between them."""
    keys = {}
    for key, name, kind, value in settings:
        root, path = key.split("\\", 1)
        data = "dword:%08x" % int(value) if kind == "REG_DWORD" else _reg_string(value)
        keys.setdefault(_ROOTS[root] + "\\" + path, []).append("%s=%s" % (_reg_string(name), data))
    text = "Windows Registry Editor Version 5.00\r\n" + "".join(
        "\r\n[%s]\r\n%s\r\n" % (key, "\r\n".join(values)) for key, values in keys.items())
    with tempfile.NamedTemporaryFile(suffix=".reg") as file:
        file.write(text.encode("utf-16"))
        file.flush()
        status = run(prefix, server, ["reg", "import", windows_path(file.name)], stdout=subprocess.DEVNULL)
    if status != 0:
        raise RuntimeError("reg import of %s ended with status %d" % (", ".join(s[1] for s in settings), status))


def make_prefix(prefix, dpi, variables=(), managed=True, colours=None):
    """A new prefix at prefix, replacing any there, whose desktop is set to dpi and whose user
    environment holds variables, a sequence of (name, value); colours, where given, are the system
    colours by the registry's name, as Windows' colour settings store them.

    With managed false, Wine leaves its windows to no window manager: on an X server without one
    it otherwise waits two seconds for the manager at every window it hides."""
    shutil.rmtree(prefix, ignore_errors=True)
    os.makedirs(os.path.dirname(os.path.abspath(prefix)), exist_ok=True)
    with XServer(dpi=dpi) as server:
        subprocess.run(["wineboot", "--init"], env=wine_environment(prefix, server), stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300, check=True)
        wait_for_wineserver(prefix, server)
        settings = [(r"HKCU\Control Panel\Desktop", "LogPixels", "REG_DWORD", str(dpi)),
                    # Where a test traces a window's messages, only the close (winewindow).
                    (r"HKCU\Software\Wine\Debug", "SpyInclude", "REG_SZ", "WM_CLOSE")]
        settings += [(r"HKCU\Environment", name, "REG_SZ", value) for name, value in variables]
        settings += [(r"HKCU\Control Panel\Colors", name, "REG_SZ", " ".join(str(channel) for channel in colour))
                     for name, colour in (colours or {}).items()]
        if not managed:
            settings.append((r"HKCU\Software\Wine\X11 Driver", "Managed", "REG_SZ", "N"))
        import_settings(prefix, server, settings)
        wait_for_wineserver(prefix, server)
    fonts = os.path.join(prefix, "drive_c", "windows", "Fonts")
    for font in TAHOMA:
        shutil.copy(font, fonts)


_ESCAPE = re.compile(r"\\(x[0-9a-fA-F]{1,4}|.)")
_KEY = re.compile(r"^\[(.*)\] \d+$")
_VALUE = re.compile(r'^("(?:[^"\\]|\\.)*"|@)=(.*)$')
_STRING = re.compile(r'^(?:str\(2\):)?"((?:[^"\\]|\\.)*)"$')


def _unescape(text):
    def character(match):
        escaped = match.group(1)
        return chr(int(escaped[1:], 16)) if escaped[0] == "x" else {"n": "\n", "r": "\r", "t": "\t", "0": "\0"}.get(
            escaped, escaped)
    return _ESCAPE.sub(character, text)


def registry(prefix):
    """The prefix's registry as the Wine server last saved it, once it has ended (wait_for_wineserver):
    every key by its full name under HKLM or HKCU, with its values by name ("" for the default), the
    strings as text and the others as Wine writes them."""
    keys = {}
    for root, name in (("HKLM", "system.reg"), ("HKCU", "user.reg")):
        values = None
        with open(os.path.join(prefix, name), encoding="utf-8", errors="surrogateescape") as saved:
            for line in saved:
                line = line.rstrip("\n")
                key = _KEY.match(line)
                value = _VALUE.match(line)
                if key:
                    values = keys.setdefault(root + "\\" + _unescape(key.group(1)), {})
                elif value and values is not None:
                    string = _STRING.match(value.group(2))
                    values["" if value.group(1) == "@" else _unescape(value.group(1)[1:-1])] = (
                        _unescape(string.group(1)) if string else value.group(2))
    return keys
