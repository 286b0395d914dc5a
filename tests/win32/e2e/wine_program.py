"""The Windows program under Wine on the session's private Xvfb, for the end-to-end tests.

ProgramTest starts game-of-life.exe for each test, clicks with real X input (xdotool), reads the
world view from screenshots (ImageMagick's import) and the edit boxes and the speed bar with
inspect-window.exe, a Windows helper that asks them with WM_GETTEXT and TBM_GETPOS. The caller
sets options to its parsed command line before running a test.
"""
import os
import subprocess
import time
import unittest

WORLD_LEFT, WORLD_TOP, SIZE = 24, 257, 100
BLACK, WHITE, GREY = 0x000000, 0xFFFFFF, 0x808080

# Centres of the buttons: each control's place plus those of its groups.
BUTTONS = {
    "Run": (24 + 24 + 30, 16 + 26 + 12),
    "Step": (24 + 95 + 30, 16 + 26 + 12),
    "Stop": (24 + 167 + 30, 16 + 26 + 12),
    "Re-Paint": (24 + 54 + 72, 16 + 186 + 10),
    "Dead": (24 + 24 + 15 + 35, 16 + 85 + 50 + 12),
    "Count Creatures": (312 + 225 + 69, 8 + 30 + 10),
}

# The boxes by their corners in the window: the statistics group's corner plus their own.
STATISTICS = (312, 8)
BOXES = {
    (128, 125): "Iterations", (128, 152): "Population", (128, 179): "Delta Population",
    (252, 63): "Block count", (477, 30): "Vertical hot dog count", (402, 30): "Horizontal hot dog count",
    (327, 63): "Cross count", (402, 63): "Horizontal bar count", (477, 63): "Vertical bar count",
    (252, 101): "North-east wide fish count", (327, 101): "South-east wide fish count",
    (402, 101): "South-west wide fish count", (477, 101): "North-west wide fish count",
    (252, 142): "North-east long fish count", (327, 142): "South-east long fish count",
    (402, 142): "South-west long fish count", (477, 142): "North-west long fish count",
    (252, 179): "North-east short fish count", (327, 179): "South-east short fish count",
    (402, 179): "South-west short fish count", (477, 179): "North-west short fish count",
}
SPEED_BAR = (24 + 58, 16 + 60)

options = None


class Screenshot:
    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return self.pixels[i] << 16 | self.pixels[i + 1] << 8 | self.pixels[i + 2]


class World:
    """The world view of a screenshot: one colour per cell, each the 4 x 4 square of the cell."""

    def __init__(self, shot):
        self.complete = True
        self.colours = [[GREY] * SIZE for _ in range(SIZE)]
        for x in range(SIZE):
            for y in range(SIZE):
                left, top = WORLD_LEFT + 4 * x, WORLD_TOP + 4 * y
                colour = shot.pixel(left, top)
                self.colours[x][y] = colour
                if colour == GREY or any(shot.pixel(left + p % 4, top + p // 4) != colour for p in (5, 10, 15)):
                    self.complete = False

    def colour(self, x, y):
        return self.colours[x % SIZE][y % SIZE]

    def alive(self, x, y):
        return self.colour(x, y) != BLACK

    def population(self):
        return sum(self.alive(x, y) for x in range(SIZE) for y in range(SIZE))

    def all_grey(self):
        return all(c == GREY for column in self.colours for c in column)

    def alive_next(self, x, y):
        neighbours = sum(self.alive(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy)
        return neighbours == 3 or (neighbours == 2 and self.alive(x, y))

    def same_cells(self, other):
        return all(self.alive(x, y) == other.alive(x, y) for x in range(SIZE) for y in range(SIZE))


class ProgramTest(unittest.TestCase):
    """The program, fresh for each test, on the session's X server."""

    def setUp(self):
        self.env = dict(os.environ)
        with open(os.path.join(options.wine_dir, "display")) as display:
            self.env["DISPLAY"] = display.read().strip()
        self.started = time.monotonic()
        self.program = subprocess.Popen([options.wine, options.wine_dir, options.program],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = self.wait_for(self.find_window, timeout=30)
        self.assertTrue(self.window, "the window did not appear")

    def tearDown(self):
        if self.program.poll() is None:
            self.close_window()
            try:
                self.program.wait(10)
            except subprocess.TimeoutExpired:
                subprocess.run(["wineserver", "-k"], env=dict(self.env, WINEPREFIX=options.wine_dir + "/prefix"))
                self.program.wait(10)

    def wait_for(self, produce, condition=bool, timeout=15):
        """Calls produce until what it returns satisfies the condition or the deadline passes; the last result."""
        deadline = time.monotonic() + timeout
        while True:
            result = produce()
            if condition(result) or time.monotonic() > deadline:
                return result
            time.sleep(0.05)

    def find_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % options.title],
                               env=self.env, capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def screenshot(self):
        ppm = subprocess.run(["import", "-window", self.window, "-depth", "8", "ppm:-"], env=self.env, capture_output=True,
                             check=True).stdout
        fields = ppm.split(maxsplit=4)
        return Screenshot(int(fields[1]), int(fields[2]), fields[4])

    def world(self, condition=lambda w: True, timeout=15):
        return self.wait_for(lambda: World(self.screenshot()), lambda w: w.complete and condition(w), timeout)

    def still_screen(self):
        previous = [None]

        def settled(shot):
            same = previous[0] is not None and shot.pixels == previous[0].pixels
            previous[0] = shot
            return same
        return self.wait_for(self.screenshot, settled)

    def click(self, at):
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(at[0]), str(at[1]), "click", "1"],
                       env=self.env, check=True)
        # Leaves the pointer outside the window, so that the next click is never a double click.
        subprocess.run(["xdotool", "mousemove", "1000", "1000"], env=self.env, check=True)

    def click_cell(self, x, y):
        self.click((WORLD_LEFT + 4 * x + 2, WORLD_TOP + 4 * y + 2))

    def inspect(self, command):
        return subprocess.run([options.wine, options.wine_dir, options.inspector, options.title, command], env=self.env,
                              capture_output=True, text=True).stdout

    def close_window(self):
        self.inspect("close")

    def read_controls(self):
        controls = {}
        for line in self.inspect("controls").splitlines():
            parts = line.split(" ", 3)
            if len(parts) < 3:
                continue
            left, top = int(parts[1]), int(parts[2])
            value = parts[3] if len(parts) > 3 else ""
            if parts[0] == "trackbar" and (left, top) == SPEED_BAR:
                controls["Speed"] = value
            elif parts[0] == "edit":
                name = BOXES.get((left - STATISTICS[0], top - STATISTICS[1]))
                if name:
                    controls[name] = value
        return controls

    def controls(self, condition, timeout=15):
        return self.wait_for(self.read_controls, condition, timeout)

    def number(self, controls, name):
        return int(controls[name])

    def start_with_first_world(self):
        """Waits until the start-up timer has drawn its random world."""
        world = self.world(lambda w: w.population() > 0, timeout=20)
        self.assertTrue(world.complete and world.population() > 0, "no random world after start-up")
        return world

    def run_for_a_while_and_stop(self):
        self.click(BUTTONS["Run"])
        running = self.controls(lambda c: c.get("Iterations", "0").isdigit() and int(c["Iterations"]) >= 30)
        self.assertGreaterEqual(int(running.get("Iterations", "0")), 30, "the run did not go on")
        self.click(BUTTONS["Stop"])
        iterations = self.settled_iterations()
        return iterations, World(self.still_screen())

    def settled_iterations(self):
        """The iteration count once it has stood still for a while, as it does after a run."""
        seen = []

        def settled(controls):
            seen.append(controls.get("Iterations"))
            return len(seen) >= 3 and seen[-1] == seen[-2] == seen[-3]
        return int(self.wait_for(self.read_controls, settled)["Iterations"])

    def expect_exit_code_zero_after_closing(self):
        self.close_window()
        self.assertEqual(self.program.wait(10), 0)
