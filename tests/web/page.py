"""The program's page in headless Chromium, driven through WebDriver with real input.

Each test serves a site folder from a plain static server on 127.0.0.1 (no special headers) and
opens it in a fresh browser whose viewport is the window's size. Clicks are real pointer input at
the designed places; the picture is read back from the canvas and the boxes from their elements.
"""

import base64
import functools
import http.server
import os
import shutil
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By

CHROMIUM = os.environ.get("LIFE_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("LIFE_CHROMEDRIVER", "/usr/bin/chromedriver")
# The flags that headless Chromium needs as root and on a machine without network.
CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
]

GREY = (128, 128, 128)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class StaticSite:
    """A folder served over HTTP on a free port of 127.0.0.1, as any plain static server would."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()


def start_chromium(profile, width=869, height=682, scale=1, log_console=False):
    """Headless Chromium with its own profile folder, showing pages at the given size and density."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in CHROMIUM_FLAGS + ["--user-data-dir=" + profile]:
        options.add_argument(flag)
    if log_console:
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": False})
    return driver


def wait_for(condition, timeout=10.0, message="the condition"):
    """Calls condition until it returns something true, and returns that; fails at the deadline."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out after %.0f s waiting for %s" % (timeout, message))
        time.sleep(0.02)


def generation_colour(value, range_):
    """The core's colour ramp (black, blue, cyan, green, yellow, red, magenta, white) as (r, g, b)."""
    v = value * 1792 // range_
    red = green = blue = 0
    if v < 256:
        blue = v
    elif v < 512:
        green, blue = v - 256, 255
    elif v < 768:
        green, blue = 255, 255 - (v - 512)
    elif v < 1024:
        red, green = v - 768, 255
    elif v < 1280:
        red, green = 255, 255 - (v - 1024)
    elif v < 1536:
        red, blue = 255, v - 1280
    else:
        red, green, blue = 255, v - 1536, 255
    return (red & 0xFF, green & 0xFF, blue & 0xFF)


class Region:
    """A rectangle of the canvas's pixels, read at one moment."""

    def __init__(self, left, top, width, height, rgba):
        self.left, self.top, self.width, self.height = left, top, width, height
        self.rgba = rgba

    def colour(self, x, y):
        """The colour at (x, y) of the window, which must lie inside the region."""
        i = ((y - self.top) * self.width + (x - self.left)) * 4
        return tuple(self.rgba[i:i + 3])


class World:
    """The world view as the canvas shows it: cell (x, y) is the 4 x 4 square at
    (24 + 4x, 257 + 4y) of the window; a cell is alive when it is anything but black."""

    SIZE = 100
    LEFT, TOP = 24, 257

    def __init__(self, region):
        self.colours = {}
        self.complete = True
        for x in range(self.SIZE):
            for y in range(self.SIZE):
                left, top = self.LEFT + 4 * x, self.TOP + 4 * y
                colour = region.colour(left, top)
                self.colours[x, y] = colour
                if colour == GREY:
                    self.complete = False
                for p in range(1, 16):
                    if region.colour(left + p % 4, top + p // 4) != colour:
                        self.complete = False

    @staticmethod
    def centre(x, y):
        return (World.LEFT + 4 * x + 2, World.TOP + 4 * y + 2)

    def colour(self, x, y):
        return self.colours[x % self.SIZE, y % self.SIZE]

    def alive(self, x, y):
        return self.colour(x, y) != BLACK

    def all_grey(self):
        return all(colour == GREY for colour in self.colours.values())

    def population(self):
        return sum(1 for colour in self.colours.values() if colour != BLACK)

    def alive_next(self, x, y):
        """Whether the cell lives in the next generation: born with 3 neighbours, surviving with 2 or 3."""
        neighbours = sum(self.alive(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy)
        return neighbours == 3 or (neighbours == 2 and self.alive(x, y))

    def same_cells(self, other):
        return all(self.alive(x, y) == other.alive(x, y) for x in range(self.SIZE) for y in range(self.SIZE))


class PageTest(unittest.TestCase):
    """A fresh browser on a fresh copy of the page for each test."""

    # The folder of the site under test, from CTest.
    SITE = os.environ.get("LIFE_SITE", "")
    WIDTH, HEIGHT = 869, 682
    SCALE = 1

    def setUp(self):
        self.assertTrue(os.path.isfile(os.path.join(self.SITE, "index.html")), "no site at LIFE_SITE")
        self.site = StaticSite(self.SITE)
        self.addCleanup(self.site.close)
        profile = tempfile.mkdtemp(prefix="life-chromium-")
        self.addCleanup(shutil.rmtree, profile, ignore_errors=True)
        self.driver = start_chromium(profile, self.WIDTH, self.HEIGHT, self.SCALE, log_console=True)
        self.addCleanup(self.driver.quit)
        self.driver.get(self.site.url)
        self.addCleanup(self.check_no_page_errors)
        # The window is shown once its picture is on the canvas: until then the canvas is transparent.
        wait_for(lambda: self.driver.execute_script("""
            const canvas = document.querySelector('canvas');
            return canvas !== null && !canvas.closest('[hidden]') && canvas.width > 0 &&
                canvas.getContext('2d').getImageData(0, 0, 1, 1).data[3] === 255;"""), 15.0, "the window to be shown")

    def check_no_page_errors(self):
        errors = [entry["message"] for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [], "the page reported errors")

    # Input.

    def click(self, x, y):
        """A real left click at (x, y) of the window."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(x, y)
        actions.pointer_action.click()
        actions.perform()

    def press_keys(self, *keys):
        actions = ActionBuilder(self.driver)
        for key in keys:
            actions.key_action.key_down(key).key_up(key)
        actions.perform()

    # What the page shows.

    def element(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def box(self, name):
        """The text of the edit box with this accessible name."""
        return self.element('input[aria-label="%s"]' % name).get_attribute("value")

    def boxes(self, names):
        return self.driver.execute_script(
            "return arguments[0].map(n => document.querySelector('input[aria-label=\"' + n + '\"]').value);", names)

    def number(self, name):
        text = self.box(name)
        return int(text) if text else None

    def wait_for_box(self, name, value, timeout=10.0):
        wait_for(lambda: self.box(name) == value, timeout, "%s to show %r (shows %r)" % (name, value, self.box(name)))

    def region(self, left, top, width, height):
        """The canvas's pixels in a rectangle of the window."""
        data = self.driver.execute_script("""
            const canvas = document.querySelector('canvas');
            const bytes = canvas.getContext('2d').getImageData(...arguments).data;
            let text = '';
            for (let i = 0; i < bytes.length; i += 0x8000)
                text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            return btoa(text);""", left, top, width, height)
        return Region(left, top, width, height, base64.b64decode(data))

    def world(self):
        return World(self.region(World.LEFT, World.TOP, 4 * World.SIZE, 4 * World.SIZE))

    def wait_for_world(self, condition, timeout=10.0, message="the world view"):
        """The world view once it is completely drawn and satisfies the condition."""
        def satisfied():
            world = self.world()
            return world if world.complete and condition(world) else None
        return wait_for(satisfied, timeout, message)

    def wait_for_first_world(self):
        """The random world that the start-up timer draws about a second after the program starts."""
        return self.wait_for_world(lambda w: not w.all_grey(), 15.0, "the start-up timer's random world")

    def wait_for_settled(self, name="Iterations", still=0.5, timeout=15.0):
        """The box's text once it has stood still for a while, as it does when a run has ended."""
        state = {"text": None, "since": 0.0}

        def settled():
            text = self.box(name)
            now = time.monotonic()
            if text != state["text"]:
                state["text"], state["since"] = text, now
                return None
            return text if now - state["since"] >= still else None
        return wait_for(settled, timeout, "%s to stand still" % name)
