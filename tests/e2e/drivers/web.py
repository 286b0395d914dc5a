"""The page in headless Chromium, served from its site folder by a plain static server, in a
viewport the size of the page at scale 1 (at least the error box's room), so that the page shows
the window at its designed size; or, for the scenarios of other screens, an emulated device's
viewport (size, pixel ratio, touch) or a browser zoom level, where the page scales the window to
fit. Places and screenshots follow the window wherever the page puts it and at whatever scale.

Implements: start (the main page or the fault window's, at a device pixel ratio), presses as real
pointer input through the DevTools protocol (in the middle of the device pixel, always a single
click), taps, drags and two-finger pinches as touch input (placed where the browser's pinch zoom
shows the point), keys and typing through WebDriver, edit boxes and the speed
bar read from their elements by their accessible names, screenshots of the client area, the error
box read from its dialog, the focused control and the accessibility tree as Chromium gives them to
screen readers, the service worker and the server stopped, and scripts in the page for the
scenarios that check the page itself. Each start checks at the end that the page reported no
errors. The clipboard is the browser's own, through the Clipboard API with the permission granted,
so Ctrl+C and Ctrl+V are real keys that reach the page as its copy and paste events. A drop is the
page's real path: a drop event carrying a DataTransfer with the file. The page has no command line;
the link is its way to start with a pattern, so start([FILE]) opens the page with the file's text
in the link (#rle=, URL-encoded), and the program names it "The link". With a screen reader
(start_screen_reader, before start), Chromium shows the page on a private X display with its
renderer's accessibility on, Debian's Orca listens on that display's accessibility bus, and keys
are real X input (xdotool), which Orca hears as a person's keys.
Gaps: the page has no window to resize or close, so resize and close are not offered. No drag
from the desktop: WebDriver cannot drive one, so the drop event is dispatched in the page.
"""
import base64
import io
import math
import os
import shutil
import tempfile
import time
import urllib.parse

from PIL import Image
from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.common.action_chains import ActionChains

import unwinding
from drivers.base import Driver
from drivers.chromium import StaticSite, start_chromium
from drivers.desktop import PrivateDesktop
from drivers.page_scripts import (BUTTONS, FOCUSED, GEOMETRY, KEYS, KEYS_TAKEN, MIN_HEIGHT, MIN_WIDTH,
                                  NATURAL_SIZE, PAGE_SIZE, SHOWN, VISUAL_VIEWPORT, WINDOW_ORIGIN)
from screen_reader import Orca
from waiting import wait_for

# A frame's time, in seconds, and how many frames a finger rests before it lifts after a gesture.
FRAME = 1 / 60
HOLD = 8


class WebDriver(Driver):
    capabilities = frozenset({"scale", "device-presses", "page", "focus", "accessible-tree", "thumb-length", "patterns",
                              "drop", "screen_reader"})

    def __init__(self, config, design):
        super().__init__(config, design)
        self.site = None
        self.browser = None
        self.profile = None
        self.checked = False
        self.viewport = None
        self.device = None
        self.ratio = self.device_ratio = 1.0
        self.origin = (0, 0)
        self.desktop = None
        self.reader = None
        self.runtime = None
        self.program = "game-of-life"
        self.wait_stacks = []

    def start(self, args=(), scale=1.0, program="game-of-life", device=None, zoom=1.0, folder=None):
        """device: (width, height, touch) of a viewport to emulate at the scale, as a phone's or a
        large screen's, instead of one the size of the page; zoom: the browser's zoom level;
        folder: a site to serve instead of the program's."""
        if len(args) > 1:
            raise ValueError("the page's link carries one pattern")
        self.ratio = scale
        self.device = device
        self.use_design_of(program)
        folder = folder or self.config.getoption("program" if program == "game-of-life" else "fault_program")
        self.site = StaticSite(folder)
        self.profile = tempfile.mkdtemp(prefix="life-chromium-")
        if device is None:
            self.viewport = (max(self.design.client_width, MIN_WIDTH), max(self.design.client_height, MIN_HEIGHT))
        else:
            self.viewport = device[:2]
        self.browser = start_chromium(self.profile, *self.viewport, scale, log_console=True, zoom=zoom,
                                      mobile=device is not None and device[2], desktop=self.desktop)
        self.program = program
        self.wait_stacks = []
        self.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": unwinding.RECORD_WAITS})
        # The page may use the clipboard, as a user lets a page do.
        self.browser.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.site.url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.open(self.link(*args))
        self.take_first_shot(time.monotonic())
        if self.desktop is not None:
            # No window manager gives the browser the keyboard focus, and keys must not follow the pointer.
            window = wait_for(lambda: self.desktop.run("xdotool", "search", "--onlyvisible", "--class", "chromium"),
                              bool, 20, "the browser's window").split()[-1]
            self.desktop.run("xdotool", "windowfocus", "--sync", window)
            # The browser's own bar takes the keys until the page is clicked, at its empty top left.
            left, top, bar = self.script(WINDOW_ORIGIN)
            self.desktop.run("xdotool", "mousemove", str(left + 2), str(top + bar + 2), "click", "1")
            wait_for(lambda: self.script("return document.hasFocus()"), bool, 10, "the page to take the keys")
            # As a person waits for the reader to have the page before using it.
            self.reader.wait_heard(lambda texts: any(t.startswith("Finished loading") for t in texts), 20,
                                   "Orca to have loaded the page")

    def real_keys(self, keys):
        """Keys as X input, which reaches the page later than the DevTools input that may follow:
        waits until the page has taken each key's release, or the screen reader kept the keys."""
        taken = self.script(KEYS_TAKEN)
        self.desktop.run("xdotool", "key", "--delay", "0", *keys)
        try:
            wait_for(lambda: self.script(KEYS_TAKEN), lambda n: n >= taken + len(keys), 2,
                     "the page to take the keys", interval=0.01)
        except AssertionError:
            pass  # the reader's own keys (its browse mode's arrows) never reach the page

    def start_screen_reader(self):
        self.runtime = tempfile.mkdtemp(prefix="life-e2e-")
        self.desktop = PrivateDesktop(self.runtime)
        self.reader = Orca(self.desktop.environment(), self.runtime)
        self.reader.wait_ready()
        return self.reader

    def open(self, address):
        """Loads the page anew at the address and waits for its window."""
        self.keep_wait_stacks()
        # A new fragment alone would not load the page again.
        self.browser.get("about:blank")
        self.browser.get(address)
        # The window is shown once its picture is on the canvas: until then the canvas is transparent.
        wait_for(lambda: self.browser.execute_script(SHOWN), bool, 20, "the window to be shown", interval=0.02)
        self.show_whole_page()

    def show_whole_page(self):
        """Without a device to emulate, makes the viewport the size of the page at scale 1, as a
        browser window that just holds it: the page then shows the window at the top left at its
        designed size. Whatever the viewport, nothing may scroll."""
        if self.device is None:
            width, height = self.script(NATURAL_SIZE)
            size = (max(width, MIN_WIDTH), max(height, MIN_HEIGHT))
            if size != self.viewport:
                self.viewport = size
                self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": size[0], "height": size[1], "deviceScaleFactor": self.ratio, "mobile": False})
        width, height, shown_width, shown_height = self.script(PAGE_SIZE)
        assert width <= shown_width and height <= shown_height, \
            "the page, %dx%d, scrolls in the viewport, %dx%d" % (width, height, shown_width, shown_height)
        self.measure()

    def measure(self):
        """Reads where the page shows the window once its fit has settled: the canvas's first device
        pixel, and the scale in device pixels per design pixel (the page counts it in 64ths)."""
        def settled(geometry):
            settled.seen.append(geometry)
            return len(settled.seen) >= 2 and settled.seen[-1] == settled.seen[-2]
        settled.seen = []
        left, top, width, _, ratio = wait_for(lambda: self.script(GEOMETRY), settled, 10, "the page's fit to settle",
                                              interval=0.05)
        self.device_ratio = ratio
        self.origin = (round(left * ratio), round(top * ratio))
        self.scale = math.floor(width * 64 / self.design.client_width) / 64

    def wait_until_kept_offline(self, timeout=20):
        """Waits until the page's service worker has kept the site and serves the page."""
        wait_for(lambda: self.browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready.then(() => done(navigator.serviceWorker.controller !== null));"""),
                 bool, timeout, "the service worker to keep the site")

    def stop_server(self):
        """Ends the site's server, as when the network or the server is gone; the address stays."""
        self.site.close()

    def startup_source(self, path):
        return "The link"

    def link(self, pattern_file=None):
        """The page's address, with the file's pattern in it if one is given."""
        if pattern_file is None:
            return self.site.url
        with open(pattern_file, encoding="utf-8") as pattern:
            return self.site.url + "#rle=" + urllib.parse.quote(pattern.read(), safe="")

    def script(self, source, *args):
        """Runs a script in the page; what it returns."""
        return self.browser.execute_script(source, *args)

    def mouse(self, kind, x, y, button=1, buttons=0):
        name, _ = BUTTONS[button]
        self.browser.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": x, "y": y, "button": name, "buttons": buttons, "clickCount": 1})

    def client_point(self, x, y):
        """The page's CSS point in the middle of the device pixel that the design's point lies in."""
        return ((self.origin[0] + math.floor(x * self.scale) + 0.5) / self.device_ratio,
                (self.origin[1] + math.floor(y * self.scale) + 0.5) / self.device_ratio)

    def press(self, x, y, button=1):
        x, y = self.client_point(x, y)
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, button, BUTTONS[button][1])
        self.mouse("mouseReleased", x, y, button)

    def screen_point(self, x, y):
        """Where the page's CSS point of the client area's point shows on the screen, in CSS pixels
        of the screen: the browser's pinch zoom magnifies the page and moves it under the finger."""
        scale, left, top = self.zoom()
        x, y = self.client_point(x, y)
        return (x - left) * scale, (y - top) * scale

    def touch_point(self, x, y):
        """The client area's point as the DevTools protocol places a finger: in the page's CSS
        pixels from the screen's top left, which the pinch zoom moves but does not scale."""
        _, left, top = self.zoom()
        x, y = self.client_point(x, y)
        return x - left, y - top

    def zoom(self):
        """The pinch zoom: its scale, and the page's CSS point at the screen's top left."""
        return self.script(VISUAL_VIEWPORT)

    def settled_zoom(self):
        """The pinch zoom once the page has stopped moving under the screen after a gesture."""
        def settled(zoom):
            settled.seen.append(zoom)
            return len(settled.seen) >= 3 and settled.seen[-1] == settled.seen[-2] == settled.seen[-3]
        settled.seen = []
        return wait_for(self.zoom, settled, 10, "the pinch zoom to settle")

    def tap(self, x, y):
        """A tap of one finger at a point of the client area, as a touch screen sends it."""
        x, y = self.touch_point(x, y)
        self.touch("touchStart", [{"x": x, "y": y}])
        self.touch("touchEnd", [])

    def tap_element(self, selector):
        """A tap of one finger in the middle of the page's element, wherever the page and its zoom show it."""
        x, y = self.script("""
            const r = document.querySelector(arguments[0]).getBoundingClientRect(), zoom = window.visualViewport;
            return [r.x + r.width / 2 - zoom.offsetLeft, r.y + r.height / 2 - zoom.offsetTop];""", selector)
        self.touch("touchStart", [{"x": x, "y": y}])
        self.touch("touchEnd", [])

    def drag(self, points):
        """One finger put down at the first point of the client area, moved through the others and lifted."""
        first, *rest = [self.touch_point(*p) for p in points]
        self.touch("touchStart", [{"x": first[0], "y": first[1]}])
        for x, y in rest:
            self.touch("touchMove", [{"x": x, "y": y}])
        self.touch("touchEnd", [])

    def pan(self, points):
        """One finger put down at the first point of the client area, moved through the others a
        frame apart, held still and lifted: the page moves with it and stops."""
        screen = [self.touch_point(*p) for p in points]
        screen += screen[-1:] * HOLD
        times = self.finger_times(len(screen) + 1)
        for step, ((x, y), when) in enumerate(zip(screen, times)):
            self.touch("touchStart" if step == 0 else "touchMove", [{"x": x, "y": y}], when)
        self.touch("touchEnd", [], times[-1])

    def pinch(self, x, y, start, end, steps=40):
        """Two fingers put down side by side around a point of the client area, `start` CSS pixels
        apart (as the protocol counts them), moved to `end` apart (farther zooms in, nearer out), held still and
        lifted."""
        centre_x, centre_y = self.touch_point(x, y)
        moves = [(start + (end - start) * step / steps) / 2 for step in range(steps + 1)] + [end / 2] * HOLD
        times = self.finger_times(len(moves) + 1)
        for step, (half, when) in enumerate(zip(moves, times)):
            fingers = [{"x": centre_x - half, "y": centre_y, "id": 0}, {"x": centre_x + half, "y": centre_y, "id": 1}]
            self.touch("touchStart" if step == 0 else "touchMove", fingers, when)
        self.touch("touchEnd", [], times[-1])

    @staticmethod
    def finger_times(count):
        """Times for that many touch events a frame apart, all past: the browser takes a gesture's
        speed from them, and a finger moved at the protocol's pace would fling the page on."""
        start = time.time() - count * FRAME - 1
        return [start + n * FRAME for n in range(count)]

    def show_in_middle(self, x, y):
        """Moves the zoomed page so that a point of the client area shows in the screen's middle,
        as a person pans to what they want to touch (the pan itself is the browser's)."""
        x, y = self.client_point(x, y)
        self.script("""
            const mark = document.createElement('div');
            mark.style.cssText = 'position: absolute; width: 0; height: 0; left: ' + arguments[0] + 'px; top: ' +
                arguments[1] + 'px';
            document.body.appendChild(mark);
            mark.scrollIntoView({block: 'center', inline: 'center'});
            mark.remove();""", x, y)
        return self.settled_zoom()

    def touch(self, kind, points, when=None):
        event = {"type": kind, "touchPoints": points}
        if when is not None:
            event["timestamp"] = when
        self.browser.execute_cdp_cmd("Input.dispatchTouchEvent", event)

    def type_into(self, name, text):
        self.click(name)
        self.keys("ctrl+a")
        ActionChains(self.browser, duration=0).send_keys(text).perform()

    def keys(self, *keys):
        if self.desktop is not None:
            self.real_keys(keys)
            return
        actions = ActionChains(self.browser, duration=0)
        for combination in keys:
            parts = [KEYS.get(part.lower(), part) for part in combination.split("+")]
            for part in parts:
                actions.key_down(part)
            for part in reversed(parts):
                actions.key_up(part)
        actions.perform()

    def read(self, name):
        value = self.script("""
            const node = document.querySelector('input[aria-label="' + arguments[0] + '"]');
            return node === null ? null : node.value;""", self.design.accessible_name(name))
        if value is None:
            raise KeyError("the page has no box or bar named %r" % self.design.accessible_name(name))
        return value

    def screenshot(self):
        shot = Image.open(io.BytesIO(self.browser.get_screenshot_as_png())).convert("RGB")
        left, top = self.origin
        return shot.crop((left, top, left + math.floor(self.design.client_width * self.scale),
                          top + math.floor(self.design.client_height * self.scale)))

    def page_screenshot(self):
        """The whole viewport, in device pixels."""
        return Image.open(io.BytesIO(self.browser.get_screenshot_as_png())).convert("RGB")

    def clipboard_call(self, call, *args):
        answer = self.browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.clipboard.""" + call + """.then(value => done({value: value}), error => done({error: String(error)}));
            """, *args)
        if "error" in answer:
            raise RuntimeError("the browser's clipboard: %s" % answer["error"])
        return answer["value"]

    def set_clipboard(self, text):
        self.clipboard_call("writeText(arguments[0])", text)

    def clipboard(self):
        return self.clipboard_call("readText()")

    def drop_file(self, path):
        with open(path, "rb") as dropped:
            content = base64.b64encode(dropped.read()).decode("ascii")
        self.script("""
            const transfer = new DataTransfer();
            const bytes = Uint8Array.from(atob(arguments[0]), c => c.charCodeAt(0));
            transfer.items.add(new File([bytes], arguments[1]));
            const target = document.querySelector('canvas');
            const r = target.getBoundingClientRect();
            for (const kind of ['dragenter', 'dragover', 'drop'])
                target.dispatchEvent(new DragEvent(kind, {bubbles: true, cancelable: true, dataTransfer: transfer,
                                                          clientX: r.x + r.width / 2, clientY: r.y + r.height / 2}));
            """, content, os.path.basename(path))

    def alert(self):
        """The page's open prompt or alert, or None."""
        try:
            return self.browser.switch_to.alert
        except NoAlertPresentException:
            return None

    def error_text(self):
        return self.script("""
            const box = document.querySelector('dialog[open]');
            return box === null ? null : box.querySelector('.message').textContent;""")

    def dismiss_error(self):
        x, y = self.script("""
            const r = document.querySelector('dialog[open] button').getBoundingClientRect();
            return [r.x + r.width / 2, r.y + r.height / 2];""")
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, 1, 1)
        self.mouse("mouseReleased", x, y)

    def close(self):
        raise NotImplementedError("a page has no window to close")

    def running(self):
        # A program that ended or aborted leaves the page with its note instead of the window.
        return self.browser is not None and not self.script("return document.querySelector('.failure') !== null")

    def focused(self):
        """The accessible name of the control that has the keyboard focus (a radio button's
        caption), or None."""
        return self.script(FOCUSED)

    def accessible_tree(self):
        """(role, name) of every node that Chromium offers screen readers, but plain containers and
        the parts a text is laid out in."""
        nodes = self.browser.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        plain = {"generic", "none", "InlineTextBox", "RootWebArea", "LineBreak", "paragraph",
                 "LabelText", "Legend"}
        tree = []
        for node in nodes:
            role = node.get("role", {}).get("value", "")
            if node.get("ignored") or role in plain:
                continue
            tree.append((role, node.get("name", {}).get("value", "")))
        return tree

    def keep_wait_stacks(self):
        """Keeps the stacks the page recorded where its program waited, before it goes."""
        self.wait_stacks += self.browser.execute_script("return window.waitStacks || []")

    def functions_left_alone(self):
        """The program's functions that were on its stack when it waited but that Asyncify was not
        told to instrument, named from the linked WebAssembly beside the site (the fault window has
        whole-program Asyncify, so only the program is checked)."""
        if self.program != "game-of-life" or not self.wait_stacks:
            return []
        names = os.path.join(self.config.getoption("program"), "..", "ui", "game-of-life.wasm")
        return unwinding.left_alone(unwinding.unwound(self.wait_stacks, unwinding.function_names(names)),
                                    unwinding.instrumented_patterns())

    def page_errors(self):
        return [entry["message"] for entry in self.browser.get_log("browser") if entry["level"] == "SEVERE"]

    def stop(self):
        errors, left_alone = [], []
        if self.browser is not None:
            if not self.checked:
                self.checked = True
                errors = self.page_errors()
                self.keep_wait_stacks()
                left_alone = self.functions_left_alone()
            self.browser.quit()
            self.browser = None
        if self.site is not None:
            self.site.close()
            self.site = None
        if self.profile is not None:
            shutil.rmtree(self.profile, ignore_errors=True)
            self.profile = None
        if self.reader is not None:
            self.reader.stop()
            self.reader = None
        if self.desktop is not None:
            self.desktop.stop()
            self.desktop = None
            shutil.rmtree(self.runtime, ignore_errors=True)
        assert errors == [], "the page reported errors: %s" % errors
        assert left_alone == [], "on the stack where the program waited, not instrumented: %s" % left_alone


DRIVER = WebDriver
