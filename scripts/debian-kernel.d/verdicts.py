#!/usr/bin/env python3
"""The verdict of each test of one boot of scripts/debian-kernel.

    verdicts.py <boot folder>

Reads the boot's `tests` (a name a line) and ctest's JUnit file `junit.xml`
there; prints a line per test, "name|outcome|seconds", and appends what
tells of each failure to `failed-output`.

A test is skipped only where ctest skipped it for its exit status (its
SKIP_RETURN_CODE, which a binary gives only when every case of it skipped)
and its output shows no failed case. ctest marks a test skipped as well
when a pattern in its output matches, whatever the status, and "not run"
(in the JUnit file a skip too) when its executable or a required file is
missing: both count as failed here.
"""
import re
import sys
import xml.etree.ElementTree as tree

FAILED_CASE = re.compile(r"^(\[  FAILED  \] \w|FAIL!  :|FAIL: )", re.M)
FAILURE_MARK = re.compile(r"Failure$|^FAIL|\[  FAILED  \] \w")
SKIPPED_BY_STATUS = re.compile(r"SKIP_RETURN_CODE=\d+")


def skip_reason(output):
    """GoogleTest's message under its "Skipped" line, else the first line
    that says SKIP (Qt Test's, a script's)."""
    lines = output.splitlines()
    for line, following in zip(lines, lines[1:]):
        if line.endswith(": Skipped") and following.strip() and not following.startswith("["):
            return following.strip()
    return next((line.strip() for line in lines if "SKIP" in line), "")


def outcome(case):
    output = case.findtext("system-out") or ""
    failure = case.find("failure")
    skipped = case.find("skipped")
    if failure is not None:
        return "failed: " + (failure.get("message") or "failed")
    if case.get("status") == "disabled":
        return "skipped: disabled"
    if skipped is None:
        return "passed"
    message = skipped.get("message") or ""
    if message == "SKIP_REGULAR_EXPRESSION_MATCHED":
        return "failed: skipped for its output, whatever its exit status"
    if not SKIPPED_BY_STATUS.fullmatch(message):
        return "failed: not run: " + (message or "no reason given")
    if FAILED_CASE.search(output):
        return "failed: a case failed, yet it exited with the skip code"
    reason = skip_reason(output)
    return "skipped" + (": " + reason[:100] if reason else "")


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
