# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The accessibility bus of the caller's D-Bus session, found by a program the two ways a desktop
offers it.

ROOT_WINDOW: the session bus starts it on demand with the X server in its environment, and it names
itself on the server's root window (AT_SPI_BUS), where a toolkit looks first; Xfce, MATE and Plasma
on X start it so.
SESSION_BUS: it is started on demand with no X server in its environment, as GNOME on Wayland and
Xwayland do, so nothing is named on the root window and a program must ask the session bus for its
address (org.a11y.Bus.GetAddress). The desktop's shell then starts the registry daemon on the display,
so that it hears the keys a screen reader listens to.
LATE_SESSION_BUS: as SESSION_BUS, but the launcher on the session bus, busy as on a desktop that has
just started, hands out the address half a second after it is asked (quiztest.lateaddress).
"""

import re
import subprocess
import sys

from Xlib.display import Display

from .running import Running
from .waiting import wait_until
from .xserver import die_with_parent, terminate

ROOT_WINDOW = "root-window"
SESSION_BUS = "session-bus"
LATE_SESSION_BUS = "late-session-bus"
PATHS = (ROOT_WINDOW, SESSION_BUS, LATE_SESSION_BUS)

LAUNCHER = "org.a11y.Bus"
REGISTRY = "org.a11y.atspi.Registry"
REGISTRY_DAEMON = "/usr/libexec/at-spi2-registryd"
BUS_CONFIGURATION = "/usr/share/defaults/at-spi2/accessibility.conf"
ADDRESS_DELAY_MS = 500
# What a desktop switches on with its screen reader.
STATUS = ("IsEnabled", "ScreenReaderEnabled")


def _dbus_call(bus, destination, path, method, *arguments):
    """One method call with dbus-send, its reply as dbus-send prints it."""
    return subprocess.run(["dbus-send", bus, "--print-reply=literal", "--dest=" + destination, path, method,
                           *arguments],
                          stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, timeout=30, check=True).stdout.strip()


def _owned_by(bus, name, process):
    """Whether process owns name on the bus, and is still running."""
    if process.poll() is not None:
        raise AssertionError("%s ended with status %s before it owned %s" % (process.args[0], process.returncode, name))
    try:
        owner = _dbus_call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:" + name)
    except subprocess.CalledProcessError:
        return False
    return owner.split()[-1] == str(process.pid)


def _spawn(command, **options):
    return subprocess.Popen(command, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            preexec_fn=die_with_parent, **options)


def named_on_root_window(server):
    """The address the accessibility bus names on the X server's root window, or None."""
    display = Display(server.display)
    try:
        atom = display.intern_atom("AT_SPI_BUS", only_if_exists=True)
        if not atom:
            return None
        found = display.screen().root.get_full_property(atom, 0)
        return found.value.decode() if found else None
    finally:
        display.close()


class AccessibilityBus(Running):
    """The accessibility bus for one test, in the D-Bus session of the caller, beside the display
    server the programs show on: an X server, or a Wayland compositor, which has no root window."""

    def __init__(self, server, path):
        if path not in PATHS:
            raise ValueError("no accessibility bus path %r; there are %s" % (path, ", ".join(PATHS)))
        self.on_x = hasattr(server, "display")
        if path == ROOT_WINDOW and not self.on_x:
            raise ValueError("a Wayland compositor has no root window to name the bus on")
        self.server = server
        self.path = path
        self.address = None
        self.processes = []

    def _start(self):
        if self.path == LATE_SESSION_BUS:
            self._start_late_launcher()
        if self.path == ROOT_WINDOW:
            subprocess.run(["dbus-update-activation-environment", "DISPLAY=" + self.server.display],
                           stdin=subprocess.DEVNULL, check=True, timeout=30)
        self.address = _dbus_call("--session", LAUNCHER, "/org/a11y/bus", "org.a11y.Bus.GetAddress")
        if self.path == ROOT_WINDOW:
            wait_until(lambda: named_on_root_window(self.server) == self.address,
                       "the accessibility bus named on the root window")
            return
        if self.on_x and named_on_root_window(self.server) is not None:
            raise AssertionError("the accessibility bus named itself on the root window, which a desktop "
                                 "without DISPLAY in its session bus's environment does not")
        self._start_registry()

    def application_names(self):
        """The names of the programs the registry holds now, asked afresh rather than from a cache that
        follows the registry's events."""
        children = _dbus_call("--bus=" + self.address, REGISTRY, "/org/a11y/atspi/accessible/root",
                              "org.a11y.atspi.Accessible.GetChildren")
        names = []
        for bus_name, path in re.findall(r"struct \{\s*(\S+)\s+(\S+)\s*\}", children):
            try:
                name = _dbus_call("--bus=" + self.address, bus_name, path, "org.freedesktop.DBus.Properties.Get",
                                  "string:org.a11y.atspi.Accessible", "string:Name")
            except subprocess.CalledProcessError:
                continue
            names.append(name.split(None, 1)[-1] if name.startswith("variant") else name)
        return names

    def turn_on(self):
        """Turns accessibility on, as a desktop's settings do, for programs that ask the launcher."""
        self._set_status(["IsEnabled"], True)

    def turn_on_for_screen_reader(self):
        """Turns accessibility on as a desktop does when its screen reader is switched on."""
        self._set_status(STATUS, True)

    def turn_off(self):
        """Turns accessibility off, as a desktop without a screen reader has it: the launcher keeps its
        state in the desktop's settings, which a run before may have left on."""
        self._set_status(STATUS, False)

    def _set_status(self, names, on):
        # dbus-send waits for each reply: the launcher ignores a Set whose sender does not wait for it.
        value = "true" if on else "false"
        for name in names:
            _dbus_call("--session", LAUNCHER, "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                       "string:org.a11y.Status", "string:" + name, "variant:boolean:" + value)
            if _dbus_call("--session", LAUNCHER, "/org/a11y/bus", "org.freedesktop.DBus.Properties.Get",
                          "string:org.a11y.Status", "string:" + name).split()[-1] != value:
                raise AssertionError("the launcher did not keep %s %s" % (name, value))

    def _start_late_launcher(self):
        bus = _spawn(["dbus-daemon", "--nofork", "--print-address=1", "--config-file=" + BUS_CONFIGURATION],
                     stdout=subprocess.PIPE, text=True)
        self.processes.append(bus)
        address = bus.stdout.readline().strip()
        launcher = _spawn([sys.executable, "-m", "quiztest.lateaddress", address, str(ADDRESS_DELAY_MS)],
                          stdout=subprocess.DEVNULL)
        self.processes.append(launcher)
        wait_until(lambda: _owned_by("--session", LAUNCHER, launcher),
                   "the late launcher owning %s" % LAUNCHER, timeout=30)

    def _start_registry(self):
        registry = _spawn([REGISTRY_DAEMON], env=self.server.environment(AT_SPI_BUS_ADDRESS=self.address),
                          stdout=subprocess.DEVNULL)
        self.processes.append(registry)
        wait_until(lambda: _owned_by("--bus=" + self.address, REGISTRY, registry),
                   "the registry daemon on the display owning %s" % REGISTRY, timeout=30)

    def _stop(self):
        for process in reversed(self.processes):
            terminate(process)
        self.processes = []
