"""Runs the backend suite compiled for the browser in its page in headless Chromium: serves the
suite's site folder locally, opens the page, waits for the suite to finish and prints what it
printed. Fails unless the suite ran and every case passed.

    run-suite.py SITE_FOLDER [--timeout SECONDS] [GTEST_ARGUMENT...]
"""
import argparse
import os
import shutil
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from drivers.chromium import StaticSite, start_chromium  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--timeout", type=float, default=240)
    # Every other argument is GoogleTest's.
    options, gtest = parser.parse_known_args()
    site = StaticSite(options.site)
    profile = tempfile.mkdtemp(prefix="life-suite-chromium-")
    browser = None
    try:
        browser = start_chromium(profile, 800, 600)
        # The page may use the clipboard, as a user lets a page do.
        browser.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": site.url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        query = "&".join(urllib.parse.quote(argument, safe="=") for argument in gtest)
        browser.get(site.url + ("?" + query if query else ""))
        deadline = time.monotonic() + options.timeout
        result = None
        while result is None and time.monotonic() < deadline:
            time.sleep(0.2)
            result = browser.execute_script("return window.LifeSuite ? window.LifeSuite.result : null;")
        lines = browser.execute_script("return window.LifeSuite ? window.LifeSuite.lines : [];")
        print("\n".join(lines))
        if result is None:
            print("the suite did not finish within %g s" % options.timeout)
            return 1
        if result != 0 or not any(line.startswith("[  PASSED  ]") for line in lines):
            return 1
        return 0
    finally:
        if browser is not None:
            browser.quit()
        site.close()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
