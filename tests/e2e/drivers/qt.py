"""The Linux (Qt) program on a private Xvfb with its own session and accessibility bus.

Implements: start (arguments, QT_SCALE_FACTOR), presses and keys as real X input (xdotool),
typing, edit boxes and the speed bar read through AT-SPI, screenshots of the window (ImageMagick's
import), resizing, the error box read through AT-SPI, closing as the close button does, the X
clipboard through xclip; Debian's Orca as the screen reader on the same session (screen_reader.py).
Gaps: no window manager runs, so the window has no frame and the client area is the whole window.
No drag and drop: an X drag needs a drag source speaking the XDND protocol, which no tool here
offers; the Qt backend's own tests (tests/qt) drop files on the window instead.
"""
import io
import os
import subprocess
import tempfile
import time

from PIL import Image

from drivers.atspi import AtSpi
from drivers.base import Driver
from drivers.desktop import end_processes, start_session_bus, start_x_server
from drivers.xclose import close_window
from drivers.xinput import XInput
from screen_reader import Orca
from waiting import wait_for


class QtDriver(XInput, Driver):
    PARKED = ("1900", "1400")
    capabilities = frozenset({"resize", "scale", "device-presses", "exact-presses", "accessible-tree", "announcements",
                              "close", "patterns", "console", "file-argument", "screen_reader", "grid-place",
                              "reader_keys_after_press", "flat-review"})

    def __init__(self, config, design):
        super().__init__(config, design)
        self.runtime = tempfile.TemporaryDirectory(prefix="life-e2e-")
        self.server, self.server_log, self.display = start_x_server(self.runtime.name)
        self.start_session_bus()
        self.program = None
        self.window = None
        self.atspi = None
        self.reader = None

    def start_session_bus(self):
        self.bus, self.bus_address = start_session_bus(self.environment())

    def environment(self, scale=1.0):
        env = {k: v for k, v in os.environ.items()
               if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "QT_SCALE_FACTOR")}
        env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime.name,
                   # Qt offers its widgets on the accessibility bus only when asked, as no screen reader runs here.
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        if getattr(self, "bus_address", None):
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        if scale != 1.0:
            env["QT_SCALE_FACTOR"] = str(scale)
        return env

    def run(self, *command, timeout=20):
        return subprocess.run(command, env=self.environment(), capture_output=True, text=True, timeout=timeout).stdout

    def start(self, args=(), scale=1.0, program="game-of-life"):
        self.scale = scale
        self.use_design_of(program)
        path = self.config.getoption("program") if program == "game-of-life" else self.config.getoption("fault_program")
        self.program_errors = open(os.path.join(self.runtime.name, "stderr.txt"), "w+")
        self.program = subprocess.Popen([path, *args], env=self.environment(scale), stderr=self.program_errors)
        # Polled here rather than with xdotool's --sync, which looks only every half second.
        self.window = wait_for(self.find_window, bool, 20, "the window to appear", interval=0.02).split()[0]
        self.take_first_shot(time.monotonic())
        self.atspi = AtSpi(self.bus_address)
        # Qt's bridge starts passing keys through the accessibility bus when the first reader comes;
        # a key pressed at that moment is lost, so the reader comes first.
        for name in self.design.edits():
            self.read(name)
        # No window manager gives the window the keyboard focus, and keys must not follow the pointer.
        self.run("xdotool", "windowfocus", "--sync", self.window)

    def standard_error(self):
        """What the started program has written to standard error so far."""
        self.program_errors.seek(0)
        return self.program_errors.read()

    def run_to_end(self, args, timeout=20):
        """The program run with the arguments and no display at all, so that any window it opens
        fails it: (exit status, standard output, standard error)."""
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        done = subprocess.run([self.config.getoption("program"), *args], env=env, capture_output=True, text=True,
                              timeout=timeout)
        return done.returncode, done.stdout, done.stderr

    def find_window(self):
        if self.program.poll() is not None:
            raise RuntimeError("the program ended with status %d before its window showed" % self.program.returncode)
        return self.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % self.design.title)

    def read(self, name):
        return wait_for(lambda: self.atspi.value(self.design.title, self.design.accessible_name(name)),
                        lambda v: v is not None, 15, "%s on the accessibility bus" % name)

    def accessible_tree(self):
        return self.atspi.tree(self.design.title)

    def listen_for_announcements(self):
        self.atspi.listen_for_names()

    def announcements(self):
        return self.atspi.names_heard()

    def start_screen_reader(self):
        self.reader = Orca(self.environment(), self.runtime.name)
        self.reader.wait_ready()
        return self.reader

    def screenshot(self):
        png = subprocess.run(["import", "-window", self.window, "png:-"], env=self.environment(), capture_output=True,
                             timeout=20, check=True).stdout
        return Image.open(io.BytesIO(png)).convert("RGB")

    def resize(self, width, height):
        w, h = self.device(width, height)
        self.run("xdotool", "windowsize", "--sync", self.window, w, h)

    def set_clipboard(self, text):
        # xclip stays in the background to hand the text over until another owner takes the clipboard,
        # so it gets no pipe to hold open; it ends with the X server at the latest.
        subprocess.run(["xclip", "-selection", "clipboard", "-in"], input=text.encode(), env=self.environment(),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20, check=True)

    def clipboard(self):
        result = subprocess.run(["xclip", "-selection", "clipboard", "-out"], env=self.environment(),
                                capture_output=True, timeout=20)
        return result.stdout.decode() if result.returncode == 0 else ""

    def drop_file(self, path):
        raise NotImplementedError("no XDND drag source to drive here; tests/qt drops files on the window")

    def error_text(self):
        return self.atspi.alert_text()

    def dismiss_error(self):
        # The box is a window of its own, which no window manager gives the keyboard focus here.
        assert self.atspi.press_alert_button(), "no error box to dismiss"

    def close(self):
        close_window(self.display, self.window)
        return self.program.wait(15)

    def running(self):
        return self.program is not None and self.program.poll() is None

    def stop(self):
        if self.reader is not None:
            self.reader.stop()
        end_processes(self.program, self.bus, self.server)
        self.server_log.close()
        self.runtime.cleanup()


DRIVER = QtDriver
