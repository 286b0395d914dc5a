"""The page's weight and paint times: each file of the built site with its size raw, at gzip -9 and
at Brotli's best; what a first visit fetches before the first picture, as headless Chromium counts
it from the site served as `make serve` serves it (tools/serve-site.py); and Lighthouse on its
default mobile profile (the copy pinned in tests/e2e/audit), the median of a few runs.

Usage: site-bench.py SITE_FOLDER [--json FILE] [--runs N]
With --json the figures are also written to FILE.
"""

import argparse
import json
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))

from drivers.chromium import StaticSite, start_chromium  # noqa: E402
from drivers.page_scripts import SHOWN  # noqa: E402
from page_load import (FIRST_VISIT_BUDGET, PAINT_TARGETS, PERFORMANCE_TARGET, first_visit,  # noqa: E402
                       first_visit_bytes, lighthouse, paints, site_files)
from waiting import wait_for  # noqa: E402

RUNS = 3


def measure_first_visit(folder):
    site = StaticSite(folder)
    profile = tempfile.mkdtemp(prefix="life-chromium-")
    browser = start_chromium(profile, 869, 682)
    try:
        browser.get(site.url)
        wait_for(lambda: browser.execute_script(SHOWN), bool, 20, "the first picture", interval=0.02)
        return first_visit(browser)
    finally:
        browser.quit()
        site.close()
        shutil.rmtree(profile, ignore_errors=True)


def measure_paints(folder, runs):
    results = []
    site = StaticSite(folder)
    work = tempfile.mkdtemp(prefix="life-lighthouse-")
    try:
        for run in range(runs):
            profile = tempfile.mkdtemp(dir=work)
            results.append(paints(lighthouse(site.url, os.path.join(work, "report-%d.json" % run), profile,
                                             categories="performance")))
    finally:
        site.close()
        shutil.rmtree(work, ignore_errors=True)
    return {name: statistics.median(r[name] for r in results) for name in results[0]}


def main(folder, json_path=None, runs=RUNS):
    files = site_files(folder)
    print("%-30s %10s %10s %10s" % ("File", "bytes", "gzip -9", "brotli"))
    for f in files:
        print("%-30s %10d %10d %10d" % (f["name"], f["bytes"], f["gzip"], f["brotli"]))
    responses = measure_first_visit(folder)
    counted = first_visit_bytes(responses)
    first = sum(counted.values())
    print("\nFirst visit, before the first picture (on the network, with headers):")
    for name, size in counted.items():
        print("  %-28s %10d" % (name, size))
    print("  %-28s %10d (budget %d)" % ("total", first, FIRST_VISIT_BUDGET))
    figures = measure_paints(folder, runs)
    print("\nLighthouse, mobile profile, median of %d runs:" % runs)
    for name, value in figures.items():
        target = PAINT_TARGETS.get(name, PERFORMANCE_TARGET if name == "performance" else None)
        print("  %-26s %10.2f%s" % (name, value, "" if target is None else " (target %g)" % target))
    if json_path:
        with open(json_path, "w", encoding="utf-8") as out:
            json.dump({"files": files, "first_visit": counted, "first_visit_bytes": first,
                       "first_visit_budget": FIRST_VISIT_BUDGET, "lighthouse": figures, "lighthouse_runs": runs,
                       "paint_targets": PAINT_TARGETS, "performance_target": PERFORMANCE_TARGET}, out, indent=1)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", help="the page's site folder")
    parser.add_argument("--json", help="also write the figures to this file")
    parser.add_argument("--runs", type=int, default=RUNS, help="Lighthouse runs (the median is reported)")
    arguments = parser.parse_args()
    main(arguments.site, arguments.json, arguments.runs)
