#!/usr/bin/env python3
"""A skipped case never hides a failed one, on this machine's ctest and in
scripts/debian-kernel's report.

    verdicts_test.py <build folder> <verdicts.py of scripts/debian-kernel> gtest|qt=<probe test>...

Each probe (tests/verdict/*_probe.cpp) is a test of the build, made by the
project's own functions: its planted runs go through ctest with the probe's
own command and properties, then through the Debian-kernel runner's verdict
on ctest's JUnit file. A run with a failed case, or one that ends with 1
after a skip, must read failed; one whose every case skipped, skipped with
its reason; one that passed, passed. The same runs under a skip pattern of
ctest's (SKIP_REGULAR_EXPRESSION, which marks a test skipped whatever its
exit status) must still read failed in the runner's verdict, as must a test
whose executable is missing. And no test of the build skips by a pattern.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

build, verdicts = sys.argv[1], sys.argv[2]
probes = [argument.split("=", 1) for argument in sys.argv[3:]]
failures = []

# mode: (ctest's result, the runner's outcome, the reason a skip gives)
GTEST_RUNS = {
    "mixed": ("Failed", "failed", None),
    "skipped": ("Skipped", "skipped", "the probe's first case skips"),
    "exit": ("Failed", "failed", None),
    "": ("Passed", "passed", None),
}
QT_RUNS = dict(GTEST_RUNS, **{
    "skipped": ("Skipped", "skipped", "the probe's first function skips"),
    "skipped-start": ("Skipped", "skipped", "the probe skips from its start"),
})
# The patterns the tests' skip rules had.
PATTERNS = {"gtest": r"\[  SKIPPED \]", "qt": "SKIP   :"}


def check(ok, what):
    print(("PASS: " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def cmake_quoted(value):
    if isinstance(value, bool):
        value = "TRUE" if value else "FALSE"
    elif isinstance(value, list):
        value = ";".join(str(v) for v in value)
    text = str(value).replace("\\", "\\\\").replace('"', '\\"').replace("$", "\\$")
    return f'"{text}"'


listing = json.loads(subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], check=True,
                                    capture_output=True, text=True).stdout)
tests = {test["name"]: test for test in listing["tests"]}
by_pattern = sorted(name for name, test in tests.items()
                    if any(p["name"] == "SKIP_REGULAR_EXPRESSION" for p in test.get("properties", [])))
check(not by_pattern, "no test of the build skips for a pattern in its output" +
      (f" ({', '.join(by_pattern)} do)" if by_pattern else ""))

with tempfile.TemporaryDirectory() as work:
    planted = []  # (test name, ctest's result, the runner's outcome, the reason a skip gives)
    lines = []
    for kind, probe in probes:
        test = tests.get(probe)
        if test is None:
            check(False, f"the build has the probe {probe}")
            continue
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        for mode, (result, verdict, reason) in (QT_RUNS if kind == "qt" else GTEST_RUNS).items():
            for rule in ("own", "pattern"):
                name = f"{probe}.{mode or 'passed'}.{rule}"
                these = dict(properties)
                these["ENVIRONMENT"] = list(these.get("ENVIRONMENT", [])) + [f"CORVANE_VERDICT_PROBE={mode}"]
                if rule == "pattern":
                    # ctest skips every run that printed a skip here; the
                    # runner must not follow it, as the exit status is not
                    # what skipped it.
                    these.pop("SKIP_RETURN_CODE", None)
                    these["SKIP_REGULAR_EXPRESSION"] = [PATTERNS[kind]]
                lines.append(f"add_test({name} {' '.join(cmake_quoted(a) for a in test['command'])})")
                lines.append(f"set_tests_properties({name} PROPERTIES " +
                             " ".join(f"{key} {cmake_quoted(value)}" for key, value in these.items()) + ")")
                if rule == "own":
                    planted.append((name, result, verdict, reason))
                else:
                    planted.append((name, None, "passed" if not mode else "failed", None))
    # An executable that is not there (not built, say): ctest does not run
    # it, which its JUnit file tells as a skip.
    lines.append(f'add_test(missing_executable {cmake_quoted(os.path.join(work, "not-built"))})')
    lines.append("set_tests_properties(missing_executable PROPERTIES SKIP_RETURN_CODE 77)")
    planted.append(("missing_executable", "Not Run", "failed", None))
    with open(os.path.join(work, "CTestTestfile.cmake"), "w") as testfile:
        testfile.write("\n".join(lines) + "\n")
    run = subprocess.run(["ctest", "--test-dir", work, "-j", "4", "--output-junit", os.path.join(work, "junit.xml")],
                         capture_output=True, text=True)
    results = dict(re.findall(r"Test +#\d+: (\S+) \.+[ *]*(Passed|Failed|Skipped|Not Run|Timeout|Exception)",
                              run.stdout))
    with open(os.path.join(work, "tests"), "w") as names:
        names.write("\n".join(name for name, *_ in planted) + "\n")
    verdict_run = subprocess.run([sys.executable, verdicts, work], capture_output=True, text=True)
    outcomes = dict(line.split("|")[:2] for line in verdict_run.stdout.splitlines() if line.count("|") == 2)
    check(verdict_run.returncode == 0, "the runner's verdict ran" + (": " + verdict_run.stderr if verdict_run.stderr else ""))
    for name, result, verdict, reason in planted:
        if result is not None:
            check(results.get(name) == result, f"ctest reads {name} {result} (read {results.get(name, 'nothing')})")
        outcome = outcomes.get(name, "nothing")
        ok = outcome == verdict if verdict == "passed" else outcome.startswith(verdict)
        if reason is not None:
            ok = ok and reason in outcome
        check(ok, f"the runner reads {name} {verdict}{' for ' + repr(reason) if reason else ''} (read {outcome!r})")

if failures:
    print(f"{len(failures)} check(s) failed")
sys.exit(1 if failures else 0)
