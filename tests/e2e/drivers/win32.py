"""The Windows program under Wine, on the Wine session's private Xvfb.

Implements: start (arguments), presses and keys as real X input (xdotool), typing, edit boxes and
the speed bar read with inspect-window.exe (WM_GETTEXT, TBM_GETPOS) by their places, screenshots of
the window (ImageMagick's import), resizing and closing through the window's own messages, the
error box read and dismissed with inspect-window.exe, the names screen readers see (Active
Accessibility, read from another process as a screen reader does), the clipboard through xclip on
the session's display, which Wine shares (it hands LF line ends over as CR LF); the program run to
its end when it answers its command line with a message box and no window (capability
"console-box").
Gaps: no scale (Wine takes the screen's density from its prefix, which the session shares); no
window manager runs, so the window has no frame and the client area is the whole X window; no drag
and drop: an X drag needs a drag source speaking XDND, which no tool here offers; the backend's own
tests (tests/win32) drop files on the window instead.
"""
import io
import os
import subprocess
import time

from PIL import Image

from drivers.base import Driver
from drivers.xinput import XInput
from waiting import wait_for


def rgb_of(colour):
    """A design colour (0x00BBGGRR) as the RGB tuple of a screenshot pixel."""
    return (colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF)


class Win32Driver(XInput, Driver):
    PARKED = ("1270", "1010")
    capabilities = frozenset({"resize", "accessible-tree", "close", "thumb-length", "patterns", "file-argument",
                              "console-box", "answer-times"})

    def __init__(self, config, design):
        super().__init__(config, design)
        self.wine_run = self.option("wine-run")
        self.wine_dir = self.option("wine-dir")
        self.inspector = self.option("inspector")
        with open(os.path.join(self.wine_dir, "display")) as display:
            self.env = dict(os.environ, DISPLAY=display.read().strip())
        self.program = None
        self.window = None

    def run(self, *command, timeout=20):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=timeout).stdout

    def inspect(self, *command):
        return self.run(self.wine_run, self.wine_dir, self.inspector, self.design.title, *command, timeout=30)

    def run_to_end(self, args, timeout=30):
        """The program with arguments it answers with a message box alone: (exit status, the box's
        text, whether a main window showed), the box answered with OK."""
        program = subprocess.Popen([self.wine_run, self.wine_dir, self.config.getoption("program"), *args],
                                   env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            text = wait_for(lambda: self.inspect_box("box"), bool, timeout, "the message box")
            # The main window's controls, if it showed.
            window = bool(self.inspect("controls").strip())
            self.inspect_box("box-dismiss")
            return program.wait(timeout), text, window
        finally:
            if program.poll() is None:
                program.kill()

    def inspect_box(self, command):
        return self.run(self.wine_run, self.wine_dir, self.inspector, self.design.title, command, timeout=30).strip()

    def start(self, args=(), scale=1.0, program="game-of-life"):
        if scale != 1.0:
            raise NotImplementedError("the win32 driver has no scale")
        self.use_design_of(program)
        path = self.config.getoption("program") if program == "game-of-life" else self.config.getoption("fault_program")
        self.program = subprocess.Popen([self.wine_run, self.wine_dir, path, *args], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = wait_for(lambda: self.run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % self.design.title),
                               bool, 30, "the window to appear", interval=0.02).split()[0]
        # X maps Wine's window before Wine has painted it; the first shot is the first painted one,
        # known by the form's colour in the client area's last pixel, which no control covers.
        seen_at = time.monotonic()
        corner = (self.design.client_width - 1, self.design.client_height - 1)
        self.first_shot = wait_for(self.screenshot, lambda shot: shot.getpixel(corner) == rgb_of(self.design.data["colour"]),
                                   15, "the window's first paint", interval=0.01)
        self.first_shot_after = time.monotonic() - seen_at
        # No window manager gives the window the keyboard focus, and keys must not follow the pointer.
        self.run("xdotool", "windowfocus", "--sync", self.window)

    def controls(self):
        """What the edit boxes and track bars hold, by their places in the client area."""
        held = {}
        for line in self.inspect("controls").splitlines():
            parts = line.split(" ", 3)
            if len(parts) >= 3:
                held[(int(parts[1]), int(parts[2]))] = parts[3] if len(parts) > 3 else ""
        return held

    def read(self, name):
        place = self.design.place(name)
        return wait_for(lambda: self.controls().get((place.left, place.top)), lambda v: v is not None, 15,
                        "%s in the window" % name)

    def answer_times(self, rounds):
        """The seconds that a screen reader's calls on each window took from another process
        (inspect-window's answers: AccessibleObjectFromWindow, get_accName, get_accFocus)."""
        return [float(line) / 1000 for line in self.inspect("answers", str(rounds)).split()]

    def accessible_tree(self):
        lines = wait_for(lambda: self.inspect("names").splitlines(), bool, 15, "the window's accessible objects")
        return [tuple(line.split("\t", 1)) for line in lines if "\t" in line]

    def screenshot(self):
        png = subprocess.run(["import", "-window", self.window, "png:-"], env=self.env, capture_output=True,
                             timeout=20, check=True).stdout
        return Image.open(io.BytesIO(png)).convert("RGB")

    def resize(self, width, height):
        self.inspect("resize", str(width), str(height))
        wait_for(self.screenshot, lambda shot: shot.size == (width, height), 15, "the window at its new size")

    def set_clipboard(self, text):
        # xclip stays in the background to hand the text over until another owner takes the clipboard,
        # so it gets no pipe to hold open; it ends with the session's X server at the latest.
        subprocess.run(["xclip", "-selection", "clipboard", "-in"], input=text.encode(), env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20, check=True)

    def clipboard(self):
        result = subprocess.run(["xclip", "-selection", "clipboard", "-out"], env=self.env, capture_output=True,
                                timeout=20)
        return result.stdout.decode() if result.returncode == 0 else ""

    def drop_file(self, path):
        raise NotImplementedError("no XDND drag source to drive here; tests/win32 drops files on the window")

    def error_text(self):
        return self.inspect("error").strip() or None

    def dismiss_error(self):
        self.inspect("dismiss")

    def close(self):
        self.inspect("close")
        return self.program.wait(15)

    def running(self):
        return self.program is not None and self.program.poll() is None

    def stop(self):
        if self.running():
            self.inspect("close")
            try:
                self.program.wait(10)
            except subprocess.TimeoutExpired:
                # The loader script waits for Wine's processes; ending them ends it.
                server = subprocess.run(["sh", "-c", "command -v wineserver || echo /usr/lib/wine/wineserver"],
                                        capture_output=True, text=True).stdout.strip()
                subprocess.run([server, "-k"], env=dict(self.env, WINEPREFIX=os.path.join(self.wine_dir, "prefix")))
                self.program.wait(10)


DRIVER = Win32Driver
