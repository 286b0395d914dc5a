"""Holds a backend's checklist to what the backend suite's cases did: every duty the backend's main
header marks [x] needs a case of that duty that ran on its driver, went through the backend under
test and was not skipped (the records DutyRecord writes, one file a case). When fewer cases left a record than the
suite holds, the run was partial and nothing is claimed: the check is skipped (exit code 77).

    check-duties.py HEADER RECORD_FOLDER
    check-duties.py --empty RECORD_FOLDER     (before the cases run)
"""
import os
import re
import shutil
import sys

SKIPPED = 77


def checklist(header):
    marks = {}
    with open(header, encoding="utf-8") as text:
        for line in text:
            found = re.match(r"//\s*\[(.)\]\s*([A-Za-z0-9]+)", line)
            if found:
                marks[found.group(2)] = found.group(1)
    return marks


def records(folder):
    cases = {}
    total = 0
    for name in os.listdir(folder) if os.path.isdir(folder) else []:
        with open(os.path.join(folder, name), encoding="utf-8") as text:
            fields = text.read().split()
        # Case.Name Duty counted|not-counted OF total
        if len(fields) != 5 or fields[3] != "OF":
            print("unreadable record %s: %s" % (name, " ".join(fields)))
            sys.exit(1)
        cases[fields[0]] = (fields[1], fields[2] == "counted")
        total = max(total, int(fields[4]))
    return cases, total


def main():
    if sys.argv[1] == "--empty":
        shutil.rmtree(sys.argv[2], ignore_errors=True)
        os.makedirs(sys.argv[2])
        return 0
    header, folder = sys.argv[1:3]
    marks = checklist(header)
    cases, total = records(folder)
    if not marks:
        print("%s opens with no checklist" % header)
        return 1
    if total == 0 or len(cases) < total:
        print("only %d of %d cases left a record: a partial run proves no checklist" % (len(cases), total))
        return SKIPPED
    missing = []
    for duty, mark in sorted(marks.items()):
        driving = sorted(case for case, (of, counted) in cases.items() if of == duty and counted)
        if mark == "x" and not driving:
            missing.append(duty)
        print("%s [%s] %s" % (duty, mark, ", ".join(driving) if driving else "no case ran on the driver"))
    if missing:
        print("marked [x], but no case ran on the driver for: " + ", ".join(missing))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
