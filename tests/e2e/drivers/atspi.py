"""The program's window read through the accessibility bus (AT-SPI) of a private session bus."""
import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

ACCESSIBLE = "org.a11y.atspi.Accessible"
TIMEOUT_MS = 10000


class AtSpi:
    def __init__(self, session_bus_address):
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        session = Gio.DBusConnection.new_for_address_sync(session_bus_address, flags, None, None)
        (address,) = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                       GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()
        self.bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        self.boxes = {}
        self.heard = None

    def call(self, ref, interface, method, args=None):
        return self.bus.call_sync(ref[0], ref[1], interface, method, args, None, Gio.DBusCallFlags.NONE, TIMEOUT_MS,
                                  None).unpack()

    def prop(self, ref, interface, name):
        (value,) = self.call(ref, "org.freedesktop.DBus.Properties", "Get", GLib.Variant("(ss)", (interface, name)))
        return value

    def children(self, ref):
        (refs,) = self.call(ref, ACCESSIBLE, "GetChildren")
        return [tuple(r) for r in refs]

    def windows(self, title):
        found = []
        for app in self.children(("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")):
            for window in self.children(app):
                if self.prop(window, ACCESSIBLE, "Name") == title:
                    found.append(window)
        return found

    def walk(self, ref):
        (role,) = self.call(ref, ACCESSIBLE, "GetRoleName")
        (interfaces,) = self.call(ref, ACCESSIBLE, "GetInterfaces")
        yield {"ref": ref, "name": self.prop(ref, ACCESSIBLE, "Name"), "role": role, "interfaces": interfaces}
        for child in self.children(ref):
            yield from self.walk(child)

    def tree(self, title):
        """Every accessible object of the titled windows as (role, name)."""
        return [(n["role"], n["name"]) for w in self.windows(title) for n in self.walk(w)]

    def value(self, title, name):
        """The text of an edit box or the value of a slider, by accessible name; None while not on the bus.
        The places of the boxes are found once: a walk during a slow run costs an iteration a call."""
        if name not in self.boxes:
            wanted = ("org.a11y.atspi.EditableText", "org.a11y.atspi.Value")
            for window in self.windows(title):
                for node in self.walk(window):
                    if any(i in node["interfaces"] for i in wanted):
                        self.boxes[node["name"]] = node
        node = self.boxes.get(name)
        if node is None:
            return None
        if "org.a11y.atspi.EditableText" in node["interfaces"]:
            (text,) = self.call(node["ref"], "org.a11y.atspi.Text", "GetText", GLib.Variant("(ii)", (0, -1)))
            return text
        return "%d" % round(self.prop(node["ref"], "org.a11y.atspi.Value", "CurrentValue"))

    def alerts(self):
        for app in self.children(("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")):
            for window in self.children(app):
                try:
                    nodes = list(self.walk(window))
                except GLib.Error:
                    continue  # a window that went while it was read: not the box being looked for
                if nodes[0]["role"] in ("alert", "alert message", "dialog"):
                    yield nodes

    def press_alert_button(self):
        """Presses the shown alert's button, as a click on it would; False when none is shown."""
        for nodes in self.alerts():
            for node in nodes:
                if node["role"] == "push button":
                    self.call(node["ref"], "org.a11y.atspi.Action", "DoAction", GLib.Variant("(i)", (0,)))
                    return True
        return False

    def alert_text(self):
        """The message of a shown alert (the error box), or None. The box carries the program's
        title, which need not be its window's."""
        for nodes in self.alerts():
            return "\n".join(n["name"] for n in nodes[1:] if n["role"] == "label" and n["name"])
        return None

    def listen_for_names(self):
        """From now on, keeps the objects that report a new name, as a screen reader hears of them:
        the bridge sends the events only once a listener has registered for them."""
        self.heard = []
        self.bus.signal_subscribe(None, "org.a11y.atspi.Event.Object", "PropertyChange", None, None,
                                  Gio.DBusSignalFlags.NONE, self.name_changed)
        registry = ("org.a11y.atspi.Registry", "/org/a11y/atspi/registry")
        self.call(registry, "org.a11y.atspi.Registry", "RegisterEvent",
                  GLib.Variant("(sass)", ("object:property-change:accessible-name", [], "")))

    def name_changed(self, connection, sender, path, interface, member, parameters):
        if parameters.unpack()[0] == "accessible-name":
            self.heard.append((sender, path))

    def names_heard(self):
        """One entry for each name change since listen_for_names, oldest first: the name that
        object has now, as a reader that asks on hearing of the change reads it."""
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return [self.prop(ref, ACCESSIBLE, "Name") for ref in self.heard]
