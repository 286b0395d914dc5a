"""Runs the backend suite compiled for the browser in its page in headless Chromium: serves the
suite's site folder locally, opens the page, waits for the suite to finish and prints what it
printed.

    run-suite.py SITE_FOLDER [--timeout SECONDS] [GTEST_ARGUMENT...]
        fails unless the suite ran and every case passed
    run-suite.py SITE_FOLDER --results FILE [--record FOLDER] [GTEST_ARGUMENT...]
        keeps what the suite printed in FILE for the cases' reports, and each case's duty record
        (DutyRecord) as a file in FOLDER; fails only when the suite did not run to its end
    run-suite.py SITE_FOLDER --list FILE
        writes the suite's cases, one a line
    run-suite.py --report FILE CASE
        prints what CASE printed in the run kept in FILE: passes when it passed, fails when it
        failed or did not run, and prints GoogleTest's skip line when it was skipped

A page starts in seconds and the whole suite runs in one, so CTest has one entry for the run
(the fixture) and one for each case's report.
"""
import argparse
import os
import re
import shutil
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))


def run_in_page(site_folder, timeout, gtest):
    """The lines the suite printed, and its result (None when it did not finish)."""
    from drivers.chromium import StaticSite, start_chromium  # noqa: E402
    site = StaticSite(site_folder)
    profile = tempfile.mkdtemp(prefix="life-suite-chromium-")
    browser = None
    try:
        browser = start_chromium(profile, 800, 600)
        # The page may use the clipboard, as a user lets a page do.
        browser.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": site.url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        query = "&".join(urllib.parse.quote(argument, safe="=") for argument in gtest)
        browser.get(site.url + ("?" + query if query else ""))
        deadline = time.monotonic() + timeout
        result = None
        while result is None and time.monotonic() < deadline:
            time.sleep(0.2)
            result = browser.execute_script("return window.LifeSuite ? window.LifeSuite.result : null;")
        lines = browser.execute_script("return window.LifeSuite ? window.LifeSuite.lines : [];")
        return lines, result
    finally:
        if browser is not None:
            browser.quit()
        site.close()
        shutil.rmtree(profile, ignore_errors=True)


def cases_listed(lines):
    """The cases of GoogleTest's --gtest_list_tests output."""
    cases = []
    suite = None
    for line in lines:
        name = line.split("#")[0].rstrip()
        if not name:
            continue
        if not name.startswith(" "):
            suite = name
        elif suite is not None:
            cases.append(suite + name.strip())
    return cases


def write_records(lines, folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for line in lines:
        found = re.match(r"\[ DUTY     \] (\S+) (.*)$", line)
        if found:
            with open(os.path.join(folder, found.group(1).replace("/", "_")), "w", encoding="utf-8") as record:
                record.write(found.group(1) + " " + found.group(2) + "\n")


def report(results, case):
    with open(results, encoding="utf-8") as text:
        lines = text.read().splitlines()
    start = "[ RUN      ] " + case
    try:
        first = lines.index(start)
    except ValueError:
        print("%s did not run" % case)
        return 1
    for line in lines[first:]:
        print(line)
        if line.startswith("[       OK ] " + case + " ") or line == "[       OK ] " + case:
            return 0
        if line.startswith("[  SKIPPED ] " + case):
            return 0
        if line.startswith("[  FAILED  ] " + case):
            return 1
    print("%s did not end" % case)
    return 1


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--report":
        return report(sys.argv[2], sys.argv[3])
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--timeout", type=float, default=240)
    parser.add_argument("--results")
    parser.add_argument("--record")
    parser.add_argument("--list")
    # Every other argument is GoogleTest's.
    options, gtest = parser.parse_known_args()
    if options.list:
        lines, result = run_in_page(options.site, options.timeout, ["--gtest_list_tests"])
        if result != 0:
            print("\n".join(lines))
            return 1
        with open(options.list, "w", encoding="utf-8") as out:
            out.write("".join(case + "\n" for case in cases_listed(lines)))
        return 0
    lines, result = run_in_page(options.site, options.timeout, gtest)
    print("\n".join(lines))
    if result is None:
        print("the suite did not finish within %g s" % options.timeout)
        return 1
    if options.results:
        with open(options.results, "w", encoding="utf-8") as out:
            out.write("".join(line + "\n" for line in lines))
        if options.record:
            write_records(lines, options.record)
        return 0 if any(line.startswith("[==========]") for line in lines) else 1
    if result != 0 or not any(line.startswith("[  PASSED  ]") for line in lines):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
