"""What every target's driver offers the scenarios, and the helpers built on it once.

A driver starts the program, sends it a user's input and reads back what a user sees. Places are
logical (design) pixels of the client area; at a scale the driver sends the device pixel the
point lies in, and screenshots are device pixels.
"""
import abc
import os
import time

from design import Design
from waiting import wait_for
from world import ShownWorld


class Driver(abc.ABC):
    # What this target can do beyond the common duties; scenarios that need more are not collected.
    capabilities = frozenset()

    def __init__(self, config, design):
        self.config = config
        self.main_design = design
        self.design = design
        self.scale = 1.0
        # The screenshot start() takes as soon as it sees the window, and the seconds from then
        # until the shot was done.
        self.first_shot = None
        self.first_shot_after = None

    def use_design_of(self, program):
        """Places and names from now on come from the started program's design."""
        if program == "game-of-life":
            self.design = self.main_design
        else:
            self.design = Design.load(self.config.getoption("fault_design"))

    def option(self, key):
        """A setting of this target's driver, given as --driver-option KEY=VALUE."""
        try:
            return self.config.driver_options[key]
        except KeyError:
            raise KeyError("the %s driver needs --driver-option %s=..." % (type(self).__name__, key)) from None

    @abc.abstractmethod
    def start(self, args=(), scale=1.0, program="game-of-life"):
        """Starts the program ("fault": the test program whose handler throws), waits for its window
        and calls take_first_shot as soon as it sees it."""

    @abc.abstractmethod
    def press(self, x, y, button=1):
        """A mouse press and release at a point of the client area."""

    def click(self, name, item=None):
        """A click on a control, by its design name; a radio group's item by its index."""
        if item is None:
            self.press(*self.design.centre(name))
        else:
            self.press(*self.design.radio_item_centre(name, item))

    @abc.abstractmethod
    def type_into(self, name, text):
        """Focuses an edit box and types into it, as a user would."""

    @abc.abstractmethod
    def keys(self, *keys):
        """Key presses, by xdotool's names ("Left", "Page_Up", "ctrl+c"), to the focused control."""

    @abc.abstractmethod
    def read(self, name):
        """The text of an edit box, or the speed bar's position as text, by design name."""

    def start_screen_reader(self):
        """Starts a screen reader (screen_reader.Orca) on the target's session, before start; only
        drivers with "screen_reader" in capabilities. It ends with the driver."""
        raise NotImplementedError("this target runs no screen reader")

    @abc.abstractmethod
    def screenshot(self):
        """The client area as an RGB PIL image, in device pixels."""

    def resize(self, width, height):
        raise NotImplementedError("this target has no windows to resize")

    @abc.abstractmethod
    def set_clipboard(self, text):
        """Puts text on the clipboard the program pastes from, as another program would."""

    @abc.abstractmethod
    def clipboard(self):
        """The clipboard's text, as another program would paste it ("" when it holds none)."""

    @abc.abstractmethod
    def drop_file(self, path):
        """Drags the file onto the window and drops it there; only drivers with "drop" in capabilities."""

    @abc.abstractmethod
    def error_text(self):
        """The message of the error box shown, or None."""

    @abc.abstractmethod
    def dismiss_error(self):
        """Closes the error box as its OK button would."""

    @abc.abstractmethod
    def close(self):
        """Closes the window as its close button would; the program's exit code."""

    @abc.abstractmethod
    def running(self):
        """Whether the program is still running."""

    @abc.abstractmethod
    def stop(self):
        """Ends whatever is left of the program and its session; safe to call twice."""

    def startup_source(self, path):
        """What the program's messages call the pattern file that start was given."""
        return os.path.basename(path)

    # Helpers for the scenarios, the same on every target.

    def take_first_shot(self, seen_at):
        self.first_shot = self.screenshot()
        self.first_shot_after = time.monotonic() - seen_at

    def click_cell(self, x, y):
        self.press(*self.design.cell_centre(x, y))

    def number(self, name):
        return int(self.read(name))

    def world(self, condition=lambda w: True, timeout=15, message="a completely drawn world view"):
        return wait_for(lambda: ShownWorld(self.screenshot(), self.design, self.scale),
                        lambda w: w.complete and condition(w), timeout, message)

    def still_world(self, timeout=15):
        """The world view once two screenshots in a row are the same."""
        previous = [None]

        def settled(shot):
            same = previous[0] is not None and shot.tobytes() == previous[0].tobytes()
            previous[0] = shot
            return same
        shot = wait_for(self.screenshot, settled, timeout, "a still window")
        return ShownWorld(shot, self.design, self.scale)

    def wait_for_text(self, name, condition, timeout=15):
        return wait_for(lambda: self.read(name), condition, timeout, "%s to satisfy the condition" % name)

    def settled_iterations(self, timeout=20):
        """The iteration count once it has stood still for three reads in a row, as after a run."""
        seen = []

        def settled(text):
            seen.append(text)
            return len(seen) >= 3 and seen[-1] == seen[-2] == seen[-3]
        return int(wait_for(lambda: self.read("EditIterations"), settled, timeout, "the iteration count to settle",
                            interval=0.2))

    def start_with_first_world(self, args=(), scale=1.0):
        """Starts the program and waits until the start-up timer has drawn its random world."""
        self.start(args, scale)
        return self.world(lambda w: w.population() > 0, timeout=20, message="the start-up timer's random world")

    def dead_world(self):
        self.click("ButtonResetDead")
        return self.world(lambda w: w.population() == 0, message="an all-dead world")
