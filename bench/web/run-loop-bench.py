"""The real run loop at Fast in headless Chromium, with painting and message processing.

Starts and stops runs of a fresh random world with clicks (real input through the DevTools
protocol) and reports, for each kind of run, the iterations per second and the time from the Stop
click to the end of the run: from the moment the browser took the click to the end of the
program's turn in which the run ended, after which the page is idle.

With the population plot a run slows itself down on purpose once six populations in a row are
equal, which a fresh soup on this small world reaches after about a thousand iterations. The
speed bar cannot be set back between two iterations from outside, so for that plot the figure is
the rate up to the first such wait (a pause of the program's turns of 50 ms or more), with the
count that the page showed during it.

Every place it clicks and every box it reads comes from the window's design as the build exports
it (tests/e2e/design.json of the build that made the site, or the file --design names).

Usage: run-loop-bench.py SITE_FOLDER [--json FILE] [--design FILE]
With --json the figures are also written to FILE, one object per kind of run.
"""

import argparse
import json
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))

from design import Design  # noqa: E402
from drivers.chromium import StaticSite, start_chromium  # noqa: E402
from drivers.web import NATURAL_SIZE  # noqa: E402
from waiting import wait_for  # noqa: E402

REPETITIONS = 3
# (run length in ms, plot choice): short runs of a busy soup, and longer ones with the world it
# settles into.
RUNS = [(100, 0), (100, 1), (100, 2), (1000, 1), (1000, 2)]
SLOWDOWN_MS = 50
FRAME_MS = 1000 / 60

# Before the program loads: every turn that the program takes in the browser (a message on its
# channel) is timed, and so is every click the page takes.
INSTRUMENT = """
window.turns = [];
window.clicks = [];
const onmessage = Object.getOwnPropertyDescriptor(MessagePort.prototype, 'onmessage');
Object.defineProperty(MessagePort.prototype, 'onmessage', {
    configurable: true,
    get() { return onmessage.get.call(this); },
    set(handler) {
        onmessage.set.call(this, function (event) {
            const start = performance.now();
            try { return handler.call(this, event); } finally { turns.push([start, performance.now()]); }
        });
    },
});
addEventListener('click', event => clicks.push([event.target.textContent, event.timeStamp, performance.now()]), true);
window.shown = [];
const sample = () => {
    const box = document.querySelector('input[aria-label="' + ITERATIONS + '"]');
    if (box) shown.push([performance.now(), box.value]);
    requestAnimationFrame(sample);
};
requestAnimationFrame(sample);
"""


def main(folder, json_path=None, design_path=None):
    design = Design.load(design_path or os.path.join(folder, "..", "tests", "e2e", "design.json"))
    run_at, stop_at = design.centre("ButtonRun"), design.centre("ButtonStop")
    run_caption, stop_caption = design.control("ButtonRun")["caption"], design.control("ButtonStop")["caption"]
    random_at = design.centre("ButtonResetRandom")
    plot_items = [design.radio_item_centre("RadioGroupShow", item)
                  for item in range(len(design.control("RadioGroupShow")["items"]))]
    iterations_box = design.accessible_name("EditIterations")
    population_box = design.accessible_name("EditPopulation")
    results = []
    site = StaticSite(folder)
    profile = tempfile.mkdtemp(prefix="life-chromium-")
    driver = start_chromium(profile, 869, 682)
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                               {"source": "const ITERATIONS = %s;\n%s" % (json.dumps(iterations_box), INSTRUMENT)})
        driver.get(site.url)
        box = lambda name: driver.execute_script(
            "const b = document.querySelector('input[aria-label=\"' + arguments[0] + '\"]'); return b ? b.value : '';",
            name)
        wait_for(lambda: box(population_box) not in ("", "0"), timeout=15.0, message="the program to start")
        # A viewport the size of the page at scale 1 shows the window at the top left, where the
        # clicks below take it to be.
        width, height = driver.execute_script(NATURAL_SIZE)
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        wait_for(lambda: driver.execute_script("""
            const c = document.querySelector('canvas'), r = c.getBoundingClientRect();
            return r.x === 0 && r.y === 0 && c.width === c.parentNode.offsetWidth;"""), timeout=5.0,
                 message="the window at scale 1")
        wait_for(lambda: driver.execute_script("return clicks.length === 0 && turns.length > 0"), timeout=5.0,
                 message="the page")

        def click(at):
            for kind in ("mousePressed", "mouseReleased"):
                driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                                       {"type": kind, "x": at[0], "y": at[1], "button": "left", "clickCount": 1})

        print("%-28s %18s %26s" % ("Run", "iterations/s", "Stop click to end (ms)"))
        for run_ms, plot in RUNS:
            rates, latencies = [], []
            for _ in range(REPETITIONS):
                click(plot_items[plot])
                click(random_at)
                wait_for(lambda: box(iterations_box) == "0", timeout=10.0, message="the random reset")
                driver.execute_script("clicks.length = 0; turns.length = 0; shown.length = 0;")
                click(run_at)
                time.sleep(run_ms / 1000)
                click(stop_at)

                def ended():
                    # The page idle for ten frames after the Stop click: the run is over.
                    last = driver.execute_script("return turns.length ? turns[turns.length - 1][1] : 0;")
                    now = driver.execute_script("return performance.now();")
                    return now - last > 10 * FRAME_MS and len(driver.execute_script("return clicks")) >= 2
                wait_for(ended, timeout=15.0, message="the run to end")
                clicks = driver.execute_script("return clicks")
                turns = driver.execute_script("return turns")
                shown = driver.execute_script("return shown")
                started = next(c[2] for c in clicks if c[0] == run_caption)
                stop_input, stop_taken = next((c[1], c[2]) for c in clicks if c[0] == stop_caption)
                end = next(t[1] for t in turns if t[0] >= stop_taken)
                iterations = int(wait_for(lambda: box(iterations_box), timeout=5.0, message="the count"))
                ran = [t for t in turns if started <= t[0] <= end]
                waits = [(a[1], b[0]) for a, b in zip(ran, ran[1:]) if b[0] - a[1] >= SLOWDOWN_MS]
                if waits:
                    slowed, resumed = waits[0]
                    during = [int(value) for at, value in shown if slowed < at < resumed and value]
                    rates.append(during[-1] / ((slowed - started) / 1000))
                else:
                    rates.append(iterations / ((end - started) / 1000))
                    latencies.append(end - stop_input)
            latency = ("%.1f (%.1f-%.1f)" % (statistics.median(latencies), min(latencies), max(latencies))
                       if latencies else "(slowed down)")
            print("%-28s %18s %26s" % (
                "%d ms, plot %d" % (run_ms, plot),
                "%.0f (%.0f-%.0f)" % (statistics.median(rates), min(rates), max(rates)), latency))
            results.append({
                "run_ms": run_ms, "plot": plot, "runs": REPETITIONS,
                "iterations_per_second": statistics.median(rates),
                "iterations_per_second_range": [min(rates), max(rates)],
                # Runs that slowed themselves down have no Stop figure.
                "stop_to_end_ms": statistics.median(latencies) if latencies else None,
            })
    finally:
        driver.quit()
        site.close()
        shutil.rmtree(profile, ignore_errors=True)
    if json_path:
        with open(json_path, "w", encoding="utf-8") as out:
            json.dump(results, out, indent=1)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", help="the page's site folder")
    parser.add_argument("--json", help="also write the figures to this file")
    parser.add_argument("--design", help="the window's design (default: the site's build's)")
    arguments = parser.parse_args()
    main(arguments.site, arguments.json, arguments.design)
