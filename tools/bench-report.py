#!/usr/bin/env python3
"""Runs the benchmarks and writes their figures, with the machine they ran on, as one table.

Usage: bench-report.py --build DIR --out FILE [--web-site DIR] [--web-python PYTHON]
                       [--win32-build DIR]

The core and window benchmarks of the Linux build in --build always run. The browser's run loop
runs when --web-site names a built page, the Windows run loop under Wine when --win32-build names
a build holding its benchmark; rows of what did not run say so. Figures are put beside the plain
form or the Linux peer they can be compared with, and beside their targets, as speed ratios
(above 1: faster than the peer, better than the target). Python's standard library only.
"""

import argparse
import datetime
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
WINDOW_REPETITIONS = 3
FRAME_US = 1e6 / 60
RUN_LOOP_TARGET = 10_000


def run(command, env=None):
    """Runs command, echoing its output as it comes, and returns that output."""
    print("$", " ".join(str(part) for part in command), flush=True)
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                               env=env)
    lines = []
    for line in process.stdout:
        sys.stdout.write(line)
        lines.append(line)
    if process.wait() != 0:
        sys.exit("bench-report.py: %s failed with status %d" % (command[0], process.returncode))
    return "".join(lines)


def google_benchmark(program, arguments=(), env=None):
    """Runs a Google Benchmark program; returns {(name, aggregate or None): entry} in microseconds."""
    with tempfile.TemporaryDirectory() as folder:
        out = pathlib.Path(folder) / "out.json"
        run([program, "--benchmark_out=%s" % out, "--benchmark_out_format=json", *arguments], env)
        report = json.loads(out.read_text())
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    entries = {}
    for entry in report["benchmarks"]:
        entry["cpu_us"] = entry["cpu_time"] * scale[entry["time_unit"]]
        entries[(entry["run_name"], entry.get("aggregate_name"))] = entry
    return entries


def web_site(site, python):
    """The page's bytes and Lighthouse's paint times (bench/web/site-bench.py)."""
    with tempfile.TemporaryDirectory() as folder:
        out = pathlib.Path(folder) / "out.json"
        run([python, ROOT / "bench/web/site-bench.py", site, "--json", out])
        return json.loads(out.read_text())


def web_run_loop(site, python):
    with tempfile.TemporaryDirectory() as folder:
        out = pathlib.Path(folder) / "out.json"
        run([python, ROOT / "bench/web/run-loop-bench.py", site, "--json", out])
        return {(case["run_ms"], case["plot"]): case for case in json.loads(out.read_text())}


WINE_LINE = re.compile(r"plot (\d+), first (\d+) ms of a soup: (\d+) iterations per second")


def wine_run_loop(build):
    """The Windows build's run loop under Wine on a private X server; None without its benchmark."""
    build = pathlib.Path(build)
    program = build / "bench/win32/life_run_loop_bench.exe"
    if not program.is_file():
        return None
    session = build / "wine-session"
    run([ROOT / "tools/wine-session.sh", "start", session])
    try:
        output = run([ROOT / "tools/wine-run.sh", session, program])
    finally:
        run([ROOT / "tools/wine-session.sh", "stop", session])
    return {(int(ms), int(plot)): float(rate) for plot, ms, rate in WINE_LINE.findall(output)}


def duration(us):
    if us is None:
        return None
    if us >= 1000:
        return "%.3g ms" % (us / 1000)
    if us >= 1:
        return "%.3g us" % us
    return "%.3g ns" % (us * 1000)


def rate(value):
    return None if value is None else "{:,.0f} /s".format(value)


def ratio(faster_by):
    if faster_by is None:
        return ""
    return "%.3gx" % faster_by if faster_by < 1000 else "{:,.0f}x".format(faster_by)


class Table:
    def __init__(self):
        self.rows = []

    def time(self, what, us, peer=None, peer_us=None, target_us=None, missing=None):
        self._row(what, duration(us), peer, duration(peer_us), duration(target_us), missing,
                  peer_us / us if us and peer_us else None, target_us / us if us and target_us else None)

    def rate(self, what, value, peer=None, peer_value=None, target=None, missing=None):
        self._row(what, rate(value), peer, rate(peer_value), rate(target), missing,
                  value / peer_value if value and peer_value else None,
                  value / target if value and target else None)

    def _row(self, what, figure, peer, peer_figure, target, missing, against_peer, against_target):
        against = "%s: %s" % (peer, peer_figure) if peer and peer_figure else (peer or "")
        if figure is None:
            figure, against_peer, against_target = "not measured: %s" % missing, None, None
        verdict = "" if against_target is None else " (%s)" % ("met" if against_target >= 1 else "missed")
        self.rows.append([what, figure, against, ratio(against_peer), target or "",
                          ratio(against_target) + verdict])

    def size(self, what, value, target=None, missing=None):
        figure = None if value is None else "{:,} bytes".format(value)
        self._row(what, figure, None, None, None if target is None else "{:,} bytes".format(target), missing,
                  None, target / value if value and target else None)

    def score(self, what, value, target=None, missing=None):
        self._row(what, None if value is None else "%.2f" % value, None, None,
                  None if target is None else "%.2f" % target, missing, None,
                  value / target if value is not None and target else None)

    def markdown(self):
        head = ["What", "Figure", "Plain form or peer", "Speed against it", "Target", "Speed against target"]
        lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
        lines += ["| " + " | ".join(row) + " |" for row in self.rows]
        return "\n".join(lines)


def find(entries, name, aggregate):
    """The entry whose name is name or starts with name/ (options such as iterations:3 follow)."""
    for (run_name, kind), entry in entries.items():
        if kind == aggregate and (run_name == name or run_name.startswith(name + "/")):
            return entry
    sys.exit("bench-report.py: no %s result for %s" % (aggregate, name))


def core_rows(table, core):
    least = lambda name: find(core, name, "min")
    plain_rule = ("plain rule", least("PlainRuleOnFreshSoup")["cpu_us"])
    evolved = least("GenerationOnEvolvedSoup/50")
    table.time("One generation, soup after 1,000 generations (kernel: %s)" % evolved.get("label", "?"),
               evolved["per_generation"] * 1e6, *plain_rule, target_us=2.5)
    table.time("One generation, first 1,000 of a fresh soup",
               least("GenerationOnFreshSoup/1000")["per_generation"] * 1e6, *plain_rule)
    table.time("The first generation of a fresh soup", least("GenerationOnFreshSoup/1")["per_generation"] * 1e6,
               *plain_rule)
    table.time("Population count", least("PopulationOfFreshSoup")["cpu_us"])
    table.time("Census, soup after 1,000 generations", least("CensusOfEvolvedSoup")["cpu_us"],
               "plain census", least("PlainCensusOfEvolvedSoup")["cpu_us"], target_us=25)
    table.time("Census, fresh soup", least("CensusOfFreshSoup")["cpu_us"], target_us=25)
    # A full random world is the largest pattern there is; well under a millisecond is the aim.
    for name, what in [("WriteSoupRle", "Writing a random world as RLE"),
                       ("WriteSoupPlainText", "Writing a random world as plain text"),
                       ("ReadSoupRle", "Reading and placing a random world from RLE"),
                       ("ReadSoupPlainText", "Reading and placing a random world from plain text")]:
        table.time(what, least(name)["cpu_us"], target_us=1000)


RUN_CASES = [(100, 0), (1000, 0), (1000, 1)]


def case_name(run_ms, plot):
    return "first %s of a soup, plot %d" % ("second" if run_ms == 1000 else "%d ms" % run_ms, plot)


def window_rows(table, window):
    median = lambda name: find(window, name, "median")
    for plot in range(3):
        table.time("Whole iteration at Fast without event processing, plot %d" % plot,
                   median("WholeIteration/%d" % plot)["cpu_us"], target_us=20)
    table.time("Repaint of the whole world view", median("RepaintWholeWorld")["cpu_us"])
    linux = {}
    for run_ms, plot in RUN_CASES:
        entry = median("RunLoopAtFast/%d/%d" % (run_ms, plot))
        linux[(run_ms, plot)] = entry
        table.rate("Run loop at Fast, Qt offscreen, " + case_name(run_ms, plot), entry["iterations_per_second"],
                   target=RUN_LOOP_TARGET)
    table.time("From the Stop click to the end of the run, Qt offscreen, " + case_name(1000, 1),
               linux[(1000, 1)]["stop_to_end_us"], target_us=FRAME_US)
    return linux


def web_rows(table, web, linux, missing):
    where = "in headless Chromium"
    if web is None:
        table.rate("Run loop at Fast " + where, None, missing=missing)
        return
    for (run_ms, plot), case in sorted(web.items()):
        slowed = case["stop_to_end_ms"] is None
        peer = linux.get((run_ms, plot)) if not slowed else None
        table.rate("Run loop at Fast %s, %s%s" % (where, case_name(run_ms, plot),
                                                   " (up to its first slowdown)" if slowed else ""),
                   case["iterations_per_second"], "Qt offscreen" if peer else None,
                   peer["iterations_per_second"] if peer else None, target=RUN_LOOP_TARGET)
    stop = web.get((1000, 1))
    if stop and stop["stop_to_end_ms"] is not None:
        table.time("From the Stop click to the end of the run %s, %s" % (where, case_name(1000, 1)),
                   stop["stop_to_end_ms"] * 1000, "Qt offscreen", linux[(1000, 1)]["stop_to_end_us"],
                   target_us=FRAME_US)


def site_rows(table, site, missing):
    if site is None:
        table.size("Bytes a first visit fetches before the first picture", None, missing=missing)
        return
    table.size("Bytes a first visit fetches before the first picture, compressed as served",
               site["first_visit_bytes"], target=site["first_visit_budget"])
    paint = site["lighthouse"]
    where = "Lighthouse, mobile profile (median of %d runs)" % site["lighthouse_runs"]
    for name, what in [("first-contentful-paint", "first contentful paint"),
                       ("largest-contentful-paint", "largest contentful paint"),
                       ("speed-index", "speed index"), ("interactive", "time to interactive"),
                       ("total-blocking-time", "total blocking time")]:
        if name in paint:
            target = site["paint_targets"].get(name)
            table.time("%s: %s" % (where, what), paint[name] * 1000, target_us=target * 1000 if target else None)
    table.score("%s: Performance score" % where, paint["performance"], target=site["performance_target"])


def site_files_table(site):
    """The site's files with their sizes raw and compressed, as Markdown."""
    if site is None:
        return ""
    lines = ["| File | Bytes | gzip -9 | Brotli (best) | Fetched before the first picture |", "|---|---|---|---|---|"]
    for f in site["files"]:
        fetched = site["first_visit"].get(f["name"])
        lines.append("| %s | {:,} | {:,} | {:,} | %s |".format(f["bytes"], f["gzip"], f["brotli"]) % (
            f["name"], "" if fetched is None else "{:,} bytes".format(fetched)))
    return "\n".join(lines)


def wine_rows(table, wine, linux, missing):
    where = "under Wine on Xvfb"
    if not wine:
        table.rate("Run loop at Fast " + where, None, missing=missing)
        return
    for (run_ms, plot), value in sorted(wine.items()):
        peer = linux.get((run_ms, plot))
        table.rate("Run loop at Fast %s, %s" % (where, case_name(run_ms, plot)), value,
                   "Qt offscreen" if peer else None, peer["iterations_per_second"] if peer else None,
                   target=RUN_LOOP_TARGET)


def processor():
    for line in pathlib.Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            return line.split(":", 1)[1].strip()
    return "unknown"


def load_average():
    return " / ".join(pathlib.Path("/proc/loadavg").read_text().split()[:3])


def commit():
    git = lambda *arguments: subprocess.run(["git", "-C", ROOT, *arguments], capture_output=True, text=True)
    head = git("rev-parse", "--short", "HEAD")
    if head.returncode != 0:
        return "unknown"
    # The report itself does not make the tree dirty: it is rewritten by every run.
    dirty = git("diff", "--quiet", "HEAD", "--", ".", ":(exclude)docs/benchmarks.md").returncode != 0
    return head.stdout.strip() + ("-dirty" if dirty else "")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True, help="the Linux build with the benchmarks")
    parser.add_argument("--out", required=True, help="the Markdown file to write")
    parser.add_argument("--web-site", help="the built page, for the browser's run loop")
    parser.add_argument("--web-python", default="python3", help="the Python that has Selenium")
    parser.add_argument("--win32-build", help="the Windows build, for its run loop under Wine")
    options = parser.parse_args()

    load_before = load_average()
    started = datetime.datetime.now(datetime.timezone.utc)
    build = pathlib.Path(options.build)
    core = google_benchmark(build / "bench/life_core_bench")
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    window = google_benchmark(build / "bench/life_window_bench",
                              ["--benchmark_repetitions=%d" % WINDOW_REPETITIONS], env)
    site = options.web_site
    built = site and (pathlib.Path(site) / "index.html").is_file()
    web = web_run_loop(site, options.web_python) if built else None
    weight = web_site(site, options.web_python) if built else None
    wine = wine_run_loop(options.win32_build) if options.win32_build else None

    table = Table()
    core_rows(table, core)
    linux = window_rows(table, window)
    web_rows(table, web, linux, "no page built (`make web`, or `make bench BENCH_ALL=1`)")
    site_rows(table, weight, "no page built (`make web`, or `make bench BENCH_ALL=1`)")
    wine_rows(table, wine, linux, "no Windows build (`make win32`, or `make bench BENCH_ALL=1`)")

    report = """# Benchmarks

Written by `make bench` (`tools/bench-report.py`) from the figures of that run; not edited by hand.

- Date: {date}
- Commit: {commit}
- Processor: {processor}, {cpus} logical processors
- Load average (1, 5, 15 minutes): {load_before} at the start, {load_after} at the end (other
  work on the machine slows every figure down)

Core figures are the least CPU time of 5 repetitions, the window's the median of {window}
repetitions (the run loop's each the mean of 3 runs), the browser's and Wine's the median of 3
runs. The run loop runs the real window at Fast with painting and event processing, started and
stopped by clicks. The plain rule reads every cell's eight wrapped neighbours; the plain census
(`tests/reference`) matches every template at every origin. Speed ratios above 1 are faster than
the peer or better than the target.

{table}
{files}""".format(date=started.strftime("%Y-%m-%d %H:%M UTC"), commit=commit(), processor=processor(),
           cpus=os.cpu_count(), load_before=load_before, load_after=load_average(), window=WINDOW_REPETITIONS,
           table=table.markdown(),
           files="" if weight is None else """
The page's files as the build writes them (`build-web/site`), with what a first visit in headless
Chromium fetched of each before the first picture, served as `make serve` serves them (Brotli where
the browser accepts it; headers included; `bench/web/site-bench.py`):

%s
""" % site_files_table(weight))
    pathlib.Path(options.out).write_text(report)
    print("Wrote", options.out)


if __name__ == "__main__":
    main()
