"""Takes a screenshot of the page in headless Chromium once the start-up timer has drawn its world.

Usage: take-web-screenshot.py SITE_FOLDER OUTPUT.png
"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

from page import StaticSite, start_chromium, wait_for  # noqa: E402


def main(folder, output):
    site = StaticSite(folder)
    profile = tempfile.mkdtemp(prefix="life-chromium-")
    driver = start_chromium(profile)
    try:
        driver.get(site.url)
        # The world view is grey until the timer's random world is on the canvas.
        wait_for(lambda: driver.execute_script("""
            const canvas = document.querySelector('canvas');
            if (canvas === null) return false;
            const world = canvas.getContext('2d').getImageData(24, 257, 400, 400).data;
            for (let i = 0; i < world.length; i += 4)
                if (world[i] !== 128 || world[i + 1] !== 128 || world[i + 2] !== 128) return true;
            return false;"""), 15.0, "the start-up timer's world")
        # The boxes show their texts at the next frame.
        driver.execute_async_script("requestAnimationFrame(() => requestAnimationFrame(arguments[0]));")
        driver.save_screenshot(output)
    finally:
        driver.quit()
        site.close()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
