"""The Linux (Qt) program native on Wayland: a private headless sway, with its own session and
accessibility bus, at the output scale the scenario asks for.

Implements: start (arguments, the output's scale), presses from a virtual pointer at any fraction
of a logical pixel and keys and typing from a virtual keyboard (drivers/virtual_input.py), edit
boxes, the speed bar and the error box read through AT-SPI (as on X11, from the qt driver),
screenshots of the window
(grim, in the output's device pixels), closing as the close button does (sway's kill: the
toplevel's close request), resizing (sway's resize command), the clipboard (wl-clipboard), the
window's title and app id as the compositor knows them, the program's standard error and its runs
without any display (from the qt driver).
Gaps: sway refuses to run as root, so under root it runs as nobody (the program and the tools
stay the caller's and reach its socket). No drag and drop (no Wayland drag source here); the Qt
backend's own tests drop files.
At scale 1.5 sway (1.7) has the program draw at scale 2 and shrinks the frame: this session's sway
shrinks it without smoothing and places the window at a whole device pixel, so cells still read
back as solid blocks, but text and lines are the compositor's resampling, not the program's.
"""
import io
import json
import os
import shutil
import subprocess
import tempfile
import time

from PIL import Image

from drivers.atspi import AtSpi
from drivers.base import Driver
from drivers.qt import QtDriver
from drivers.virtual_input import VirtualInput
from waiting import wait_for

OUTPUT = "HEADLESS-1"
# The output's size in logical pixels at every scale; the window fits on it with room to spare.
LAYOUT = (1280, 1024)
# Where the pointer rests between presses, so that the next press is never a double click.
REST = (1270, 1014)
# The keysyms of xdotool's modifier names, as the scenarios give them; its other names are keysyms.
MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "super": "Super_L"}


def sway_config(scale):
    width, height = (round(side * scale) for side in LAYOUT)
    return "\n".join([
        "xwayland disable",
        "output %s resolution %dx%d scale %s scale_filter nearest" % (OUTPUT, width, height, scale),
        # The window floats at its own size and shows its client area alone, as the X11 runs have it,
        # at a place that is a whole device pixel at every scale.
        "default_border none",
        "default_floating_border none",
        "for_window [app_id=\".*\"] floating enable, move position 100 100",
        "focus_follows_mouse no",
        "",
    ])


def keysyms(key):
    """The keysyms to hold down together for one xdotool key name such as "ctrl+shift+Tab"."""
    *held, last = key.split("+")
    return [MODIFIERS[modifier.lower()] for modifier in held] + [last]


class WaylandDriver(QtDriver):
    capabilities = frozenset({"resize", "scale", "exact-presses", "accessible-tree", "announcements", "close",
                              "patterns", "console", "file-argument", "app-id"})

    def __init__(self, config, design):
        # Not the qt driver's: that brings up an X server; sway comes with the first start.
        Driver.__init__(self, config, design)
        self.runtime = tempfile.TemporaryDirectory(prefix="life-e2e-wayland-")
        self.server = self.bus = self.program = self.input = self.atspi = self.sway_runtime = self.reader = None
        self.server_log = open(os.path.join(self.runtime.name, "sway.log"), "w+")
        self.start_session_bus()

    def environment(self, scale=1.0):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                            "SWAYSOCK", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP")}
        # As a Wayland desktop session has it, and no X server: the program must choose Wayland itself.
        env.update(XDG_RUNTIME_DIR=self.runtime.name, XDG_SESSION_TYPE="wayland",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        if getattr(self, "bus_address", None):
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        if getattr(self, "display", None):
            env["WAYLAND_DISPLAY"] = os.path.join(self.sway_runtime, self.display)
        if getattr(self, "sway_socket", None):
            env["SWAYSOCK"] = self.sway_socket
        return env

    def start_compositor(self, scale):
        # The compositor's own runtime folder, apart from the clients' (Qt wants its own to be the user's).
        folder = self.sway_runtime = tempfile.mkdtemp(prefix="life-e2e-sway-")
        config = os.path.join(folder, "sway.config")
        with open(config, "w") as out:
            out.write(sway_config(scale))
        command = ["sway", "--config", config]
        env = dict(self.environment(), WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman",
                   XDG_RUNTIME_DIR=folder, HOME=folder)
        if os.geteuid() == 0:
            # sway will not run as root; its runtime folder and log must be its own.
            for path in (folder, config):
                shutil.chown(path, "nobody", "nogroup")
            command = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", *command]
        self.server = subprocess.Popen(command, env=env, stdout=self.server_log, stderr=subprocess.STDOUT)
        self.display, self.sway_socket = wait_for(self.compositor_sockets, bool, 15, "sway to take clients")
        self.input = VirtualInput(os.path.join(folder, self.display), *LAYOUT)
        self.input.move_to(*REST)

    def compositor_sockets(self):
        if self.server.poll() is not None:
            self.server_log.seek(0)
            raise RuntimeError("sway ended: " + self.server_log.read())
        names = os.listdir(self.sway_runtime)
        display = [n for n in names if n.startswith("wayland-") and not n.endswith(".lock")]
        ipc = [n for n in names if n.startswith("sway-ipc.")]
        if not display or not ipc:
            return None
        return display[0], os.path.join(self.sway_runtime, ipc[0])

    def start(self, args=(), scale=1.0, program="game-of-life"):
        if self.server is None:
            self.start_compositor(scale)
        elif scale != self.scale:
            raise ValueError("one scale a session")
        self.scale = scale
        self.use_design_of(program)
        path = self.config.getoption("program") if program == "game-of-life" else self.config.getoption("fault_program")
        self.program_errors = open(os.path.join(self.runtime.name, "stderr.txt"), "w+")
        self.program = subprocess.Popen([path, *args], env=self.environment(), stderr=self.program_errors)
        self.window = wait_for(self.find_window, bool, 20, "the window to appear", interval=0.02)
        self.take_first_shot(time.monotonic())
        self.atspi = AtSpi(self.bus_address)
        for name in self.design.edits():
            self.read(name)

    def windows(self):
        """The compositor's windows of the program, as its tree has them."""
        tree = json.loads(self.run("swaymsg", "-t", "get_tree", "--raw") or "{}")
        found, nodes = [], [tree]
        while nodes:
            node = nodes.pop()
            nodes += node.get("nodes", []) + node.get("floating_nodes", [])
            if node.get("pid") == self.program.pid and node.get("visible"):
                found.append(node)
        return found

    def find_window(self):
        if self.program.poll() is not None:
            raise RuntimeError("the program ended with status %d before its window showed" % self.program.returncode)
        size = (self.design.client_width, self.design.client_height)
        for node in self.windows():
            # A window of the xdg shell: native, not through XWayland.
            if node.get("name") == self.design.title and node.get("shell") == "xdg_shell" and \
                    (node["rect"]["width"], node["rect"]["height"]) == size:
                return node
        return None

    def window_identity(self):
        """The title and app id of each window of the program, as the compositor has them."""
        return [(node.get("name"), node.get("app_id")) for node in self.windows()]

    def origin(self):
        rect = self.window["rect"]
        return rect["x"], rect["y"]

    def press(self, x, y, button=1):
        left, top = self.origin()
        self.input.click(left + x, top + y, button)
        self.input.move_to(*REST)

    def type_into(self, name, text):
        self.click(name)
        self.keys("ctrl+a")
        self.input.type_text(text)

    def keys(self, *keys):
        for key in keys:
            self.input.press_keys(keysyms(key))

    def screenshot(self):
        rect = self.window["rect"]
        region = "%d,%d %dx%d" % (rect["x"], rect["y"], rect["width"], rect["height"])
        png = subprocess.run(["grim", "-g", region, "-t", "png", "-"], env=self.environment(), capture_output=True,
                             timeout=20, check=True).stdout
        return Image.open(io.BytesIO(png)).convert("RGB")

    def resize(self, width, height):
        self.run("swaymsg", "[con_id=%d]" % self.window["id"], "resize", "set", "width", "%d px" % width, "height",
                 "%d px" % height)
        self.window = wait_for(self.resized_window, lambda node: node and node["rect"]["width"] == width and
                               node["rect"]["height"] == height, 15, "the window at %d x %d" % (width, height))

    def resized_window(self):
        return next((node for node in self.windows() if node["id"] == self.window["id"]), None)

    def drop_file(self, path):
        raise NotImplementedError("no Wayland drag source to drive here; tests/qt drops files on the window")

    def set_clipboard(self, text):
        # wl-copy stays in the background to hand the text over until another owner takes the
        # clipboard; it ends with the compositor at the latest.
        subprocess.run(["wl-copy"], input=text.encode(), env=self.environment(), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=20, check=True)

    def clipboard(self):
        result = subprocess.run(["wl-paste", "--no-newline"], env=self.environment(), capture_output=True, timeout=20)
        return result.stdout.decode() if result.returncode == 0 else ""

    def close(self):
        self.run("swaymsg", "[pid=%d title=\"^%s$\"]" % (self.program.pid, self.design.title), "kill")
        return self.program.wait(15)

    def stop(self):
        if self.input is not None:
            self.input.close()
            self.input = None
        super().stop()
        if self.sway_runtime is not None:
            shutil.rmtree(self.sway_runtime, ignore_errors=True)
            self.sway_runtime = None


DRIVER = WaylandDriver
