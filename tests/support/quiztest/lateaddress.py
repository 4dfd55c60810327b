# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Stands in for the accessibility bus's launcher on the session bus, answering what it answers but
handing out the bus's address only after a delay, as a launcher on a busy desktop does.

usage: python3 -m quiztest.lateaddress ADDRESS DELAY_MS

It owns org.a11y.Bus until it is ended.
"""

import sys

from gi.repository import Gio, GLib

INTERFACES = """
<node>
  <interface name="org.a11y.Bus">
    <method name="GetAddress"><arg type="s" direction="out"/></method>
  </interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="readwrite"/>
    <property name="ScreenReaderEnabled" type="b" access="readwrite"/>
  </interface>
</node>
"""


def main(address, delay_ms):
    status = {"IsEnabled": False, "ScreenReaderEnabled": False}
    loop = GLib.MainLoop()

    def call(connection, sender, path, interface, method, parameters, invocation):
        def answer():
            invocation.return_value(GLib.Variant("(s)", (address,)))
            return GLib.SOURCE_REMOVE

        GLib.timeout_add(delay_ms, answer)

    def get_property(connection, sender, path, interface, name):
        return GLib.Variant("b", status[name])

    # As the launcher does, it tells of each change: a toolkit that follows accessibility being turned
    # on learns of it so.
    def set_property(connection, sender, path, interface, name, value):
        status[name] = value.get_boolean()
        connection.emit_signal(None, path, "org.freedesktop.DBus.Properties", "PropertiesChanged",
                               GLib.Variant("(sa{sv}as)", (interface, {name: value}, [])))
        return True

    def register(connection, name):
        for interface in Gio.DBusNodeInfo.new_for_xml(INTERFACES).interfaces:
            connection.register_object("/org/a11y/bus", interface, call, get_property, set_property)

    Gio.bus_own_name(Gio.BusType.SESSION, "org.a11y.Bus", Gio.BusNameOwnerFlags.NONE,
                     register, None, lambda *_: loop.quit())
    loop.run()
    return 1


if __name__ == "__main__":
    if len(sys.argv) != 3 or not sys.argv[2].isdigit():
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], int(sys.argv[2])))
