"""Headless Chromium through WebDriver, and a static server for the page it opens.

The web driver and the page's benchmark share these. Debian's chromium, chromium-driver and
python3-selenium; the flags are those headless Chromium needs on a machine without network (and
as root, without the sandbox).
"""
import importlib.util
import math
import os
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = os.environ.get("LIFE_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("LIFE_CHROMEDRIVER", "/usr/bin/chromedriver")
CHROMIUM_FLAGS = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
]


def chromium_flags(profile):
    """The flags for a headless Chromium with its own profile folder; as root, which Chromium's
    sandbox refuses, without the sandbox."""
    return CHROMIUM_FLAGS + (["--no-sandbox"] if os.geteuid() == 0 else []) + ["--user-data-dir=" + profile]


def _serve_site():
    """tools/serve-site.py, the server of `make serve`, as a module."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "serve-site.py")
    spec = importlib.util.spec_from_file_location("serve_site", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


serve_site = _serve_site()


class StaticSite:
    """A folder served over HTTP on a free port of 127.0.0.1 as `make serve` serves it: a static
    server with no special headers, which sends the compressed copies the build writes."""

    def __init__(self, folder):
        self.server = serve_site.server(folder, quiet=True)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        """Ends the server; safe to call twice."""
        if self.thread is None:
            return
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()
        self.thread = None


def start_chromium(profile, width, height, scale=1.0, log_console=False, zoom=1.0, mobile=False, desktop=None):
    """Headless Chromium with its own profile folder, showing pages at the given size (CSS pixels)
    and device pixel ratio; mobile: as a phone or tablet with a touch screen; zoom: the browser's
    zoom level, as a user sets it; desktop: a private X display with its session bus
    (desktop.PrivateDesktop) to show the browser on, with its renderer's accessibility on from the
    start, so that a screen reader on that bus hears the page."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    flags = chromium_flags(profile)
    if desktop is not None:
        flags = [f for f in flags if f != "--headless"] + [
            "--force-renderer-accessibility", "--window-position=0,0", "--window-size=%d,%d" % (width, height + 200)]
    for flag in flags:
        options.add_argument(flag)
    if log_console:
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    if zoom != 1.0:
        # Chromium keeps zoom levels as powers of 1.2.
        options.add_experimental_option("prefs", {"partition": {"default_zoom_level": {"x": math.log(zoom, 1.2)}}})
    service = Service(CHROMEDRIVER, env=desktop.environment() if desktop is not None else None)
    browser = webdriver.Chrome(service=service, options=options)
    browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                            {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
    if mobile:
        browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    return browser
