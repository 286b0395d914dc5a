#!/usr/bin/python3
"""Reads the program's window through the accessibility bus (AT-SPI) of the current session.

  read-accessible.py [NAME...]   one line "name=text" per edit box and "name=value" per slider,
                                 all of them or only those named
  read-accessible.py --tree      one line "role|name" per accessible object of the window

Prints nothing while the window is not (yet) on the bus, so callers poll until the lines they need
appear. The program answers between two iterations of a run, so a read during a slow run costs an
iteration per call: the places of the boxes are found once, kept in the session's runtime
directory, and later reads make one call per box.
"""
import json
import os
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

TITLE = os.environ["LIFE_PROGRAM_TITLE"]  # set by the test session
ACCESSIBLE = "org.a11y.atspi.Accessible"
TIMEOUT_MS = 10000
CACHE = os.path.join(os.environ.get("XDG_RUNTIME_DIR", "/nonexistent"), "game-of-life-accessibles.json")


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    (address,) = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                   GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def call(bus, ref, interface, method, args=None):
    return bus.call_sync(ref[0], ref[1], interface, method, args, None, Gio.DBusCallFlags.NONE, TIMEOUT_MS,
                         None).unpack()


def prop(bus, ref, interface, name):
    (value,) = call(bus, ref, "org.freedesktop.DBus.Properties", "Get", GLib.Variant("(ss)", (interface, name)))
    return value


def children(bus, ref):
    (refs,) = call(bus, ref, ACCESSIBLE, "GetChildren")
    return [tuple(r) for r in refs]


def find_window(bus):
    for app in children(bus, ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")):
        for window in children(bus, app):
            if prop(bus, window, ACCESSIBLE, "Name") == TITLE:
                return window
    return None


def walk(bus, ref):
    (role,) = call(bus, ref, ACCESSIBLE, "GetRoleName")
    (interfaces,) = call(bus, ref, ACCESSIBLE, "GetInterfaces")
    yield {"ref": list(ref), "name": prop(bus, ref, ACCESSIBLE, "Name"), "role": role, "interfaces": interfaces}
    for child in children(bus, ref):
        yield from walk(bus, child)


def discover(bus):
    window = find_window(bus)
    return [] if window is None else list(walk(bus, window))


def value_of(bus, node):
    ref = tuple(node["ref"])
    if "org.a11y.atspi.EditableText" in node["interfaces"]:
        (text,) = call(bus, ref, "org.a11y.atspi.Text", "GetText", GLib.Variant("(ii)", (0, -1)))
        return text
    return "%d" % round(prop(bus, ref, "org.a11y.atspi.Value", "CurrentValue"))


def boxes(nodes):
    wanted = ("org.a11y.atspi.EditableText", "org.a11y.atspi.Value")
    return [n for n in nodes if any(i in n["interfaces"] for i in wanted)]


def read(bus, known, names):
    lines = []
    for node in known:
        if not names or node["name"] in names:
            lines.append("%s=%s" % (node["name"], value_of(bus, node)))
    return lines


def main():
    arguments = sys.argv[1:]
    try:
        bus = accessibility_bus()
        if arguments == ["--tree"]:
            print("\n".join("%s|%s" % (n["role"], n["name"]) for n in discover(bus)))
            return 0
        try:
            with open(CACHE) as f:
                known = json.load(f)
            lines = read(bus, known, arguments)
        except (OSError, ValueError, GLib.Error):
            known = boxes(discover(bus))
            lines = read(bus, known, arguments)
            if known:
                with open(CACHE, "w") as f:
                    json.dump(known, f)
        print("\n".join(lines))
    except GLib.Error as error:
        print(error.message, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
