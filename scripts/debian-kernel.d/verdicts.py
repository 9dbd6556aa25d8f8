#!/usr/bin/env python3
"""The verdict of each test of one boot of scripts/debian-kernel.

    verdicts.py <boot folder>

Reads the boot's `tests` (a name a line) and ctest's JUnit file `junit.xml`
there; prints a line per test, "name|outcome|seconds", and appends what
tells of each failure to `failed-output`.

A test reported skipped whose output shows a failed case counts as failed:
a case that skips marks its whole binary skipped.
"""
import re
import sys
import xml.etree.ElementTree as tree

FAILED_CASE = re.compile(r"^(\[  FAILED  \] \w|FAIL!  :|FAIL: )", re.M)
FAILURE_MARK = re.compile(r"Failure$|^FAIL|\[  FAILED  \] \w")


def outcome(case):
    output = case.findtext("system-out") or ""
    failure = case.find("failure")
    if failure is not None:
        return "failed: " + (failure.get("message") or "failed")
    if case.find("skipped") is not None:
        if FAILED_CASE.search(output):
            return "failed: a case failed, another skipped"
        reason = next((line.strip() for line in output.splitlines() if "SKIP" in line), "")
        return "skipped" + (": " + reason[:100] if reason else "")
    return "passed"


def main(ctl):
    names = open(ctl + "/tests").read().split()
    cases = {}
    try:
        for case in tree.parse(ctl + "/junit.xml").getroot().iter("testcase"):
            cases[case.get("name")] = case
    except (OSError, tree.ParseError):
        pass
    for name in names:
        case = cases.get(name)
        if case is None:
            print(f"{name}|not run: the boot ended first|")
            continue
        verdict = outcome(case)
        if not verdict.startswith(("passed", "skipped")):
            # What tells of the failures, else the end of the output.
            lines = (case.findtext("system-out") or "").splitlines()
            marks = [i for i, line in enumerate(lines) if FAILURE_MARK.search(line)]
            keep = sorted({j for i in marks for j in range(max(0, i - 2), min(len(lines), i + 12))})[:300]
            shown = [lines[j] for j in keep] if keep else lines[-60:]
            with open(ctl + "/failed-output", "a") as out:
                out.write(f"--- {name}\n" + "\n".join(shown) + "\n")
        print(f"{name}|{verdict}|{float(case.get('time') or 0):.0f}")


if __name__ == "__main__":
    main(sys.argv[1])
