"""What the page costs to load: the bytes a first visit fetches before the first picture, as
Chromium's resource timing counts them, and Lighthouse's run on its default mobile profile (the
copy pinned in tests/e2e/audit). The page's tests hold the bytes to the budget and the audits to
their scores; the page's benchmark (bench/web/site-bench.py) reports both."""
import gzip
import json
import os
import subprocess

import brotli

from drivers.chromium import CHROMIUM, chromium_flags

# At most this many bytes, compressed as they travel, before the first picture.
FIRST_VISIT_BUDGET = 200_000
# Lighthouse's mobile profile: first and largest contentful paint, in ms, and the Performance score.
PAINT_TARGETS = {"first-contentful-paint": 1500, "largest-contentful-paint": 1800}
PERFORMANCE_TARGET = 0.95

AUDIT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "audit")
LIGHTHOUSE = os.path.join(AUDIT, "node_modules", "lighthouse", "cli", "index.js")

# Every response of the page so far, the page itself first: its address, the bytes it took on the
# network (headers and the body as it travelled) and the body's size as sent and as used.
RESOURCES = """
return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource')).map(e => ({
    name: new URL(e.name).pathname.replace(/^\\//, '') || 'index.html',
    transfer: e.transferSize, encoded: e.encodedBodySize, decoded: e.decodedBodySize}));
"""


def first_visit(browser):
    """The responses of a page loaded once in a fresh profile (nothing cached, no service worker
    yet), read once its first picture has shown."""
    return browser.execute_script(RESOURCES)


def first_visit_bytes(responses):
    """The bytes of a first visit: each address once (a second request of the same file comes from
    the browser's cache), at the larger of what travelled and the body as sent (a response the
    browser fetched for itself, such as the page's icon, shows no transfer to the page)."""
    sizes = {}
    for response in responses:
        sizes[response["name"]] = max(sizes.get(response["name"], 0), response["transfer"], response["encoded"])
    return sizes


def site_files(folder):
    """Each file of a built site with its size, and its size at gzip -9 and Brotli's best."""
    files = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.endswith((".gz", ".br")) or not os.path.isfile(path):
            continue
        with open(path, "rb") as content:
            data = content.read()
        files.append({"name": name, "bytes": len(data), "gzip": len(gzip.compress(data, 9, mtime=0)),
                      "brotli": len(brotli.compress(data, quality=11))})
    return files


def lighthouse(url, report, profile, categories="performance,accessibility,best-practices,seo", timeout=150):
    """Lighthouse's result (the parsed JSON report, also left at report) for the page at url, on its
    default mobile profile in Debian's Chromium with its own profile folder."""
    if not os.path.exists(LIGHTHOUSE):
        raise FileNotFoundError("%s is missing: run `npm ci` in %s (make test-web does)" % (LIGHTHOUSE, AUDIT))
    subprocess.run(["node", LIGHTHOUSE, url, "--output=json", "--output-path=%s" % report, "--quiet",
                    "--only-categories=%s" % categories, "--chrome-flags=%s" % " ".join(chromium_flags(profile))],
                   env=dict(os.environ, CHROME_PATH=CHROMIUM), check=True, timeout=timeout)
    with open(report, encoding="utf-8") as result:
        return json.load(result)


def paints(result):
    """The paint times (ms) and the Performance score of a Lighthouse result."""
    audits = result["audits"]
    figures = {name: audits[name]["numericValue"] for name in
               ("first-contentful-paint", "largest-contentful-paint", "speed-index", "interactive",
                "total-blocking-time")}
    figures["performance"] = result["categories"]["performance"]["score"]
    return figures
